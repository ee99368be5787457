// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "Caption.h"
#include "search/SearchCommands.h"
#include "search/SelectRecipeForm.h"
#include "store/SqliteConnection.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <sqlite3.h>

// The search dialog driven in the main window by control name: the query it
// stores, what the recipe list then shows, the two views and the dialog's
// life between showings.
class TestSearchWindow : public QObject {
    Q_OBJECT

    using Fill = std::function<void(SelectRecipeForm&)>;

    // Runs what on the search dialog once it is shown modally. The dialog
    // comes up only after a changed recipe was saved, and saving lets pending
    // events run, so the check is made again on every pass of the event loop
    // until the dialog is there.
    static void onSearchDialog(BrowserFixture& f, const Fill& what)
    {
        // Set by the callback once it has finished. Without the check at the end, a dialog that
        // never came up would skip the assertions inside what and the test would still pass.
        bool ran = false;
        QTimer poll;
        // Capturing the locals by reference is sound because trigger() below returns only after
        // the modal dialog has closed, so they outlive every timer tick that uses them.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<SelectRecipeForm*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before what runs: a click inside it can process events, and another tick
            // would then find the same dialog and run what a second time.
            poll.stop();
            what(*dialog);
            ran = true;
        });
        // The timer has to run before trigger(), which blocks in the dialog's own event loop. An
        // interval of 0 fires on each pass of that loop.
        poll.start(0);
        f.window.menus.enterSearch->trigger();
        // A failing QVERIFY here returns from this helper only. The calling test is marked as
        // failed but carries on with its next statement.
        QVERIFY(ran);
    }

    // Search > Enter Search Criteria, filled in and closed with OK or Cancel.
    static void search(BrowserFixture& f, const Fill& fill, bool ok = true)
    {
        // The click ends the modal loop, so when search() returns the window already shows the
        // outcome and tests can check it straight away. A failing check inside fill leaves just
        // fill; the button is still clicked and the dialog does not stay open and block the run.
        onSearchDialog(f, [&](SelectRecipeForm& dialog) {
            fill(dialog);
            (ok ? dialog.OKCommand : dialog.CancelCommand)->click();
        });
    }

    // Adds the named entries to whatever is already selected; nothing is cleared first. This goes
    // through the list widget, so the dialog reacts as it would to a selection made by hand.
    static void selectChapters(SelectRecipeForm& dialog, const QStringList& names)
    {
        for (const QString& name : names) {
            const auto items = dialog.ChapterList->findItems(name, Qt::MatchExactly);
            // Leaves the function on a missing name, so constFirst() is never called on an empty
            // list, and puts the name in the failure message.
            QVERIFY2(!items.isEmpty(), qPrintable(name));
            items.constFirst()->setSelected(true);
        }
    }

    // The fixture's helper takes no notes, so the recipe is stored first and its row is then found
    // again by ID to write the Notes field.
    static void addRecipe(Database& db, qint32 chapter, const QString& name, const QString& body,
                          const QDate& date, const QString& source, const QString& notes)
    {
        const qint32 id = StoreFixture::addRecipe(db, chapter, name, body, date, source);
        auto row = db.openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        // seek() looks the ID up in the index named here, so the index has to be chosen before it.
        row->setIndex(QStringLiteral("RecipeID"));
        row->seek(QStringLiteral("="), id);
        // The field is set between edit() and update(): the first makes the current row writable,
        // the second stores the change.
        row->edit();
        row->setField(QStringLiteral("Notes"), notes);
        row->update();
    }

    // Soups: Onion soup (5 Mar 2024), Pea soup (6 Mar 2024);
    // Cakes: Garlic bread cake (4 Mar 2024), Sponge cake (31 Dec 1999).
    static QString kitchenBook(BrowserFixture& f)
    {
        // The order of the calls matters. Soups is added first and gets ID 1, Cakes gets ID 2, and
        // tests below spell out both numbers. The dialog lists chapters by name, so there Cakes
        // comes before Soups.
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("kitchen.qcb"));
        const qint32 soups = StoreFixture::addChapter(*db, QStringLiteral("Soups"));
        const qint32 cakes = StoreFixture::addChapter(*db, QStringLiteral("Cakes"));
        // The texts overlap on purpose: garlic is in the body of this recipe and of Garlic bread
        // cake, but onions only in this one, so a search for all words and one for any word give
        // different lists.
        addRecipe(*db, soups, QStringLiteral("Onion soup"), QStringLiteral("onions\r\ngarlic"),
                  QDate(2024, 3, 5), QStringLiteral("Grandma's book"), QStringLiteral("hot"));
        addRecipe(*db, soups, QStringLiteral("Pea soup"), QStringLiteral("peas\r\nwater"),
                  QDate(2024, 3, 6), QStringLiteral("Magazine"), QStringLiteral("cold or hot"));
        addRecipe(*db, cakes, QStringLiteral("Garlic bread cake"), QStringLiteral("garlic, flour"),
                  QDate(2024, 3, 4), QStringLiteral("Own"), QStringLiteral("odd"));
        // The only recipe from 1999 and the only one without source and notes, so it stays out of
        // the ranges within 2024 and out of keyword searches in those two fields.
        addRecipe(*db, cakes, QStringLiteral("Sponge cake"), QStringLiteral("eggs, flour"),
                  QDate(1999, 12, 31), QString(), QString());
        db->close();
        return f.env.path(QStringLiteral("kitchen.qcb"));
    }

    // For comparing which recipes were found without depending on the order of the list. The list
    // is taken by value, so the caller's copy keeps its order.
    static QStringList sorted(QStringList names)
    {
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    // Three signs have to agree: the button back to the cookbook is offered, the chapter box is
    // gone and the label names the results. isHidden() asks whether the widget itself was hidden,
    // so the answer does not depend on the window being on screen.
    static bool inSearchResultsView(BrowserFixture& f)
    {
        return !f.window.controls.cookbookViewButton->isHidden() &&
               f.window.controls.chapterCombo->isHidden() &&
               f.window.controls.chapterLabel->text() == QLatin1String("Viewing search results");
    }

    // Reads the name from the cookbook file through a newly opened database, not from the window,
    // and so tells a saved change from one that is only typed.
    static QString storedName(BrowserFixture& f, qint32 recipeId)
    {
        auto db = f.reopen(f.env.context->CookbookPath);
        auto row = db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeID = ") +
                                     QString::number(recipeId));
        // A missing recipe gives a null string, which fails the caller's comparison, instead of
        // reading a field from an empty recordset.
        if (row->recordCount() == 0)
            return QString();
        row->moveFirst();
        return row->field(QStringLiteral("RecipeName")).toString();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. It undoes the default locale
    // that the date range test sets for the whole process; tests that type dates such as 1/1/1999
    // rely on month/day/year.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void theDialogStartsWithItsInitialValues()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        // The checks run inside the callback because they need the dialog while it is open.
        // Passing false then closes it with Cancel, so no search runs.
        search(
            f,
            [](SelectRecipeForm& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Select Recipes"));
                QCOMPARE(d.ChaptersFrame->title(),
                         QStringLiteral("Select recipes from which chapters"));
                QCOMPARE(d.DateFrame->title(),
                         QStringLiteral("Select recipes which were last modified"));
                const std::pair<QRadioButton*, const char*> options[] = {
                    {d.AllChaptersOption, "All chapters"},
                    {d.SelChaptersOption, "Selected chapters"},
                    {d.AllDatesOption, "All dates"},
                    {d.SelDatesOption, "Between"},
                    {d.NameOption, "Sort by recipe name"},
                    {d.OrderOption, "Sort by entry order"}};
                for (const auto& [option, caption] : options)
                    QCOMPARE(shownCaption(option->text()), QLatin1String(caption));
                // One default from each pair of options: chapters, dates and sort order.
                QVERIFY(d.AllChaptersOption->isChecked() && d.AllDatesOption->isChecked() &&
                        d.NameOption->isChecked());
                QCOMPARE(d.Label1->text(), QStringLiteral("and"));
                QVERIFY(d.StartDateText->text().isEmpty() && d.EndDateText->text().isEmpty());
                // The position in this array is the index shared by Frame1, KeywordsText,
                // AllKWOption and AnyKWOption. Later tests use the bare numbers: 0 body, 1 title,
                // 2 source, 3 notes.
                const char* const frames[] = {"recipe body", "title", "source", "notes"};
                for (int i = 0; i < 4; ++i) {
                    const QString index = QString::number(i);
                    // Looks the frame up by object name, "Frame10" to "Frame13", and compares it
                    // with the array member, so a wrong name or a swapped index shows up as a
                    // different pointer.
                    auto* frame = d.findChild<QGroupBox*>(QStringLiteral("Frame1") + index);
                    QCOMPARE(frame, d.Frame1[i]);
                    QCOMPARE(frame->title(),
                             QStringLiteral("Select recipes with these keywords in the ") +
                                 QLatin1String(frames[i]));
                    auto* keywords =
                        d.findChild<QLineEdit*>(QStringLiteral("KeywordsText") + index);
                    // The pointer is tested first; a control that was not found fails the check
                    // instead of being dereferenced.
                    QVERIFY(keywords && keywords->text().isEmpty());
                    auto* all = d.findChild<QRadioButton*>(QStringLiteral("AllKWOption") + index);
                    auto* any = d.findChild<QRadioButton*>(QStringLiteral("AnyKWOption") + index);
                    QVERIFY(all && any);
                    QCOMPARE(shownCaption(all->text()), QStringLiteral("all"));
                    QCOMPARE(shownCaption(any->text()), QStringLiteral("any"));
                    QVERIFY(all->isChecked() && !any->isChecked());
                }
                QCOMPARE(d.ChapterList->selectionMode(), QAbstractItemView::ExtendedSelection);
                // Both chapters in order of name, although Soups was added first and has the lower
                // ID.
                QCOMPARE(d.ChapterList->count(), 2);
                QCOMPARE(d.ChapterList->item(0)->text(), QStringLiteral("Cakes"));
                QCOMPARE(d.ChapterList->item(1)->text(), QStringLiteral("Soups"));
                QCOMPARE(shownCaption(d.OKCommand->text()), QStringLiteral("OK"));
                QCOMPARE(shownCaption(d.CancelCommand->text()), QStringLiteral("Cancel"));
            },
            false);
        // Cancel in the chapter view changes nothing in the window.
        QVERIFY(f.window.controls.cookbookViewButton->isHidden());
        // The text of the last search is what the results view is built from. With none stored
        // there is nothing to go back to, hence the disabled menu item below.
        QVERIFY(f.env.context->SearchSQL.isEmpty());
        QVERIFY(!f.window.menus.viewResults->isEnabled());
    }

    void okWithInitialValuesListsEveryRecipe()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        // An empty fill presses OK on the initial values. No condition is set, so the query has no
        // WHERE clause at all.
        search(f, [](SelectRecipeForm&) {});
        QCOMPARE(f.env.context->SearchSQL,
                 QStringLiteral("SELECT * FROM Recipes ORDER BY ChapterID, RecipeName"));
        QVERIFY(inSearchResultsView(f));
        // The query orders by ChapterID first, which would give Onion soup, Pea soup (chapter 1),
        // Garlic bread cake, Sponge cake (chapter 2). The list nevertheless shows the recipes by
        // name across chapters.
        QCOMPARE(f.listTexts(),
                 QStringList({"Garlic bread cake", "Onion soup", "Pea soup", "Sponge cake"}));
        // The first entry of the list is selected and loaded into the editor without any click.
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Garlic bread cake"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Garlic bread cake"));
        for (QAction* item : {f.window.menus.viewResults, f.window.menus.copyResults,
                              f.window.menus.exportResults, f.window.menus.printResults})
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        QVERIFY(f.env.context->mainRecordset);
        QCOMPARE(f.env.context->mainRecordset->recordCount(), 4);
    }

    void clickingAChapterSelectsSelectedChapters()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        // The test never touches the option itself: selecting an entry has to switch it from all
        // chapters to selected chapters, and this is checked before OK is pressed.
        search(f, [](SelectRecipeForm& d) {
            selectChapters(d, {QStringLiteral("Soups")});
            QVERIFY(d.SelChaptersOption->isChecked());
        });
        QCOMPARE(f.listTexts(), QStringList({"Onion soup", "Pea soup"}));
        // As the only condition, the chapter stands without parentheses. Joined with others it is
        // wrapped, as in the queries of theWorkedExample and okKeepsTheDialogAndCancelResetsIt.
        QVERIFY(f.env.context->SearchSQL.contains(QLatin1String("WHERE Recipes.ChapterID = ")));
    }

    void selectedChaptersWithoutAnEntryMeansAll()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        // Selected chapters with an empty selection must add no condition. A condition that
        // matches no chapter would leave the list empty instead.
        search(f, [](SelectRecipeForm& d) { d.SelChaptersOption->setChecked(true); });
        QCOMPARE(f.env.context->SearchSQL,
                 QStringLiteral("SELECT * FROM Recipes ORDER BY ChapterID, RecipeName"));
        QCOMPARE(f.listTexts().size(), 4);
    }

    // Each row gives a locale, the two texts typed in and the recipes expected, in order of name
    // because the test sorts what it finds. Both ends of a range count: with the same day typed
    // twice, the recipe of that day is found.
    void dateRangesInEitherOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("names");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("en_US one day") << us << "3/5/2024"
                                       << "3/5/2024" << QStringList{"Onion soup"};
        QTest::newRow("en_US two-digit years")
            << us << "3/4/24"
            << "3/5/24" << QStringList{"Garlic bread cake", "Onion soup"};
        // From 6 back to 5 March: both soups are found, while Garlic bread cake, dated 4 March,
        // stays out.
        QTest::newRow("en_US end before start")
            << us << "3/6/2024"
            << "3/5/2024" << QStringList{"Onion soup", "Pea soup"};
        QTest::newRow("de_DE one day") << de << "05.03.2024"
                                       << "05.03.2024" << QStringList{"Onion soup"};
        // The range runs backwards from the end of 2024 to the start of 1999 and so takes in the
        // Sponge cake of 31 December 1999 as well.
        QTest::newRow("de_DE end before start")
            << de << "31.12.2024"
            << "01.01.1999"
            << QStringList{"Garlic bread cake", "Onion soup", "Pea soup", "Sponge cake"};
        // As people write dates: unpadded, month names, the C locale's month/day/year.
        QTest::newRow("en_US month names") << us << "Mar 5, 2024"
                                           << "March 5, 2024" << QStringList{"Onion soup"};
        // The day comes first here: 5/3/2024 is 5 March. Read in the US order it would be 3 May,
        // and no recipe has that date.
        QTest::newRow("en_GB unpadded")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "5/3/2024"
            << "5/3/24" << QStringList{"Onion soup"};
        QTest::newRow("de_DE unpadded") << de << "5.3.2024"
                                        << "5. März 2024" << QStringList{"Onion soup"};
        QTest::newRow("C month/day/year") << QLocale::c() << "3/5/2024"
                                          << "5 Mar 2024" << QStringList{"Onion soup"};
    }
    void dateRangesInEitherOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, names);
        // Set before the dialog is opened, so that the typed dates are read in the locale of the
        // row. init() puts US English back before the next one.
        QLocale::setDefault(locale);
        BrowserFixture f;
        f.open(kitchenBook(f));
        search(f, [&](SelectRecipeForm& d) {
            d.StartDateText->setText(first);
            QVERIFY(d.SelDatesOption->isChecked()); // typing a date selects "Between"
            d.EndDateText->setText(second);
        });
        QCOMPARE(sorted(f.listTexts()), names);
        // The stored query names four-digit years.
        QVERIFY2(f.env.context->SearchSQL.contains(QLatin1String("2024#")),
                 qPrintable(f.env.context->SearchSQL));
    }

    // Three ways to fail: one of the two dates left out, text that is no date, and a well-formed
    // date that does not exist, 30 February.
    void anInvalidDateKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("empty end") << "3/5/2024"
                                   << "";
        QTest::newRow("no date") << "soon"
                                 << "3/5/2024";
        QTest::newRow("no such day") << "2/30/2024"
                                     << "3/5/2024";
    }
    void anInvalidDateKeepsTheDialogOpen()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        BrowserFixture f;
        f.open(kitchenBook(f));
        // The answer is queued beforehand because the message comes up in the middle of the OK
        // click, inside the callback.
        f.env.prompts.answerMessage(Prompts::Ok);
        bool stayedOpen = false;
        // Uses onSearchDialog() and not search(), since the dialog has to be examined between the
        // refused OK and the Cancel that finally closes it.
        onSearchDialog(f, [&](SelectRecipeForm& d) {
            d.StartDateText->setText(start);
            d.EndDateText->setText(end);
            d.OKCommand->click();
            // Recorded now and checked later: after Cancel the dialog is closed and could no
            // longer show that it had stayed open with the typed text in place.
            stayedOpen = d.isVisible() && d.StartDateText->text() == start;
            // OK was refused, so the modal loop is still running. Without this click trigger()
            // would not return and the test would hang.
            d.CancelCommand->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{"Please enter two valid dates for recipe date selection."});
        // back() needs a non-empty list. The comparison above guarantees that, since it leaves the
        // test unless exactly one message was shown.
        const ScriptedPrompts::Shown& box = f.env.prompts.shown().back();
        QCOMPARE(box.style, int(Prompts::OkOnly));
        QCOMPARE(box.title, QStringLiteral("Quelbo Recipe File"));
        // A refused search leaves no trace: no query is stored and the window stays in the chapter
        // view.
        QVERIFY(f.env.context->SearchSQL.isEmpty());
        QVERIFY(f.window.controls.cookbookViewButton->isHidden());
    }

    // The field is an index into the keyword arrays. "all" and "any" are the recipes expected for
    // the same words under either option.
    void keywordsAllOrAnyInEachField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("any");
        // Onion soup has both words in its body, Garlic bread cake only garlic, so it joins the
        // list only under "any".
        QTest::newRow("body") << 0 << "garlic onions" << QStringList{"Onion soup"}
                              << QStringList{"Garlic bread cake", "Onion soup"};
        QTest::newRow("title") << 1 << "cake garlic" << QStringList{"Garlic bread cake"}
                               << QStringList{"Garlic bread cake", "Sponge cake"};
        // The apostrophe lands inside a query text that is itself quoted with apostrophes and must
        // not end it early. BOOK in capitals has to match "book" as well.
        QTest::newRow("source, quote")
            << 2 << "grandma's BOOK" << QStringList{"Onion soup"} << QStringList{"Onion soup"};
        // The doubled space must not produce an empty keyword. Under "any", a pattern of nothing
        // but wildcards would also let in Garlic bread cake, whose notes are "odd".
        QTest::newRow("notes") << 3 << "hot  cold" << QStringList{"Pea soup"}
                               << QStringList{"Onion soup", "Pea soup"};
    }
    void keywordsAllOrAnyInEachField()
    {
        QFETCH(int, field);
        QFETCH(QString, keywords);
        QFETCH(QStringList, all);
        QFETCH(QStringList, any);
        BrowserFixture f;
        f.open(kitchenBook(f));
        // The first search relies on "all" being the initial option. The second finds the dialog
        // still filled in and changes that option alone.
        search(f, [&](SelectRecipeForm& d) { d.KeywordsText[field]->setText(keywords); });
        QCOMPARE(sorted(f.listTexts()), all);
        search(f, [&](SelectRecipeForm& d) {
            QCOMPARE(d.KeywordsText[field]->text(), keywords); // kept after OK
            d.AnyKWOption[field]->setChecked(true);
        });
        QCOMPARE(sorted(f.listTexts()), any);
    }

    void theWorkedExample()
    {
        BrowserFixture f;
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("eight.qcb"));
        QList<qint32> ids;
        for (int i = 1; i <= 8; ++i)
            ids << StoreFixture::addChapter(*db, QStringLiteral("Chapter %1").arg(i));
        // The recipes and the expected query use the chapter numbers 3 and 7 directly. This makes
        // sure that IDs are given in order from 1, so that "Chapter 3" really has ID 3.
        QCOMPARE(ids.at(2), 3);
        QCOMPARE(ids.at(6), 7);
        addRecipe(*db, 3, QStringLiteral("Garlic soup"), QStringLiteral("garlic"),
                  QDate(1999, 6, 1), QString(), QString());
        addRecipe(*db, 7, QStringLiteral("Onion soup"), QStringLiteral("onion"),
                  QDate(1999, 12, 31), QString(), QString());
        // This recipe and the two after it each miss exactly one condition: Onion tart has no
        // "soup" in its title, Garlic soup too is in chapter 4, and Late garlic soup is dated one
        // day past the range. A condition dropped from the query would bring one of them into the
        // list.
        addRecipe(*db, 7, QStringLiteral("Onion tart"), QStringLiteral("onion"),
                  QDate(1999, 12, 31), QString(), QString());
        addRecipe(*db, 4, QStringLiteral("Garlic soup too"), QStringLiteral("garlic"),
                  QDate(1999, 6, 1), QString(), QString());
        addRecipe(*db, 3, QStringLiteral("Late garlic soup"), QStringLiteral("garlic"),
                  QDate(2000, 1, 1), QString(), QString());
        db->close();
        f.open(f.env.path(QStringLiteral("eight.qcb")));
        search(f, [](SelectRecipeForm& d) {
            selectChapters(d, {QStringLiteral("Chapter 3"), QStringLiteral("Chapter 7")});
            d.StartDateText->setText(QStringLiteral("1/1/1999"));
            d.EndDateText->setText(QStringLiteral("12/31/1999"));
            // Two words with "any" become two LIKE terms joined by OR. The title has a single
            // word, so its option makes no difference.
            d.KeywordsText[0]->setText(QStringLiteral("garlic onion"));
            d.AnyKWOption[0]->setChecked(true);
            d.KeywordsText[1]->setText(QStringLiteral("soup"));
        });
        // Chapters, dates and keywords are joined by AND. Within the keywords each field has its
        // own parentheses, so the OR of the body words cannot spill over to the title. The later
        // date is written first, yet the recipes of 1999 are found: BETWEEN accepts its bounds in
        // either order here.
        QCOMPARE(f.env.context->SearchSQL,
                 QStringLiteral(
                     "SELECT * FROM Recipes WHERE (Recipes.ChapterID = 3 OR Recipes.ChapterID = 7) "
                     "AND (DateModified BETWEEN #12/31/1999# AND #1/1/1999#) AND "
                     "((Recipes.Recipe LIKE '*garlic*' OR Recipes.Recipe LIKE '*onion*') AND "
                     "(Recipes.RecipeName LIKE '*soup*')) ORDER BY ChapterID, RecipeName"));
        QCOMPARE(f.listTexts(), QStringList({"Garlic soup", "Onion soup"}));
    }

    void okKeepsTheDialogAndCancelResetsIt()
    {
        BrowserFixture f;
        const QString path = kitchenBook(f);
        f.open(path);
        search(f, [](SelectRecipeForm& d) {
            selectChapters(d, {QStringLiteral("Soups")});
            d.KeywordsText[3]->setText(QStringLiteral("hot"));
            d.AnyKWOption[3]->setChecked(true);
            // Changes the end of the query from RecipeName to RecipeID, the order in which the
            // recipes were added.
            d.OrderOption->setChecked(true);
        });
        // After OK the dialog is hidden, not discarded. The pointer is kept to show that the next
        // showing uses the same object.
        SelectRecipeForm* kept = f.window.search().loadedSelectRecipeForm();
        QVERIFY(kept && kept->isHidden());
        QCOMPARE(f.env.context->SearchSQL,
                 QStringLiteral("SELECT * FROM Recipes WHERE (Recipes.ChapterID = 1) AND "
                                "((Recipes.Notes LIKE '*hot*')) ORDER BY ChapterID, RecipeID"));

        // A chapter added meanwhile to the file.
        {
            // The block closes this second handle on the file before the dialog is shown again.
            auto db = f.reopen(path);
            StoreFixture::addChapter(*db, QStringLiteral("Breads"));
        }
        search(
            f,
            [&](SelectRecipeForm& d) {
                // Compares addresses: a new dialog filled with the old values would not pass.
                QCOMPARE(&d, kept);
                QVERIFY(d.SelChaptersOption->isChecked());
                QCOMPARE(d.ChapterList->selectedItems().size(), 1);
                QCOMPARE(d.ChapterList->selectedItems().constFirst()->text(),
                         QStringLiteral("Soups"));
                QCOMPARE(d.KeywordsText[3]->text(), QStringLiteral("hot"));
                QVERIFY(d.AnyKWOption[3]->isChecked());
                QVERIFY(d.OrderOption->isChecked());
                // Typed only to be thrown away. It must reach neither the stored query, which
                // still looks for "hot", nor the next dialog, whose keyword fields have to be
                // empty.
                d.KeywordsText[0]->setText(QStringLiteral("typed, then cancelled"));
            },
            false);
        // The window has let go of the dialog, so kept must not be used from here on.
        QVERIFY(!f.window.search().loadedSelectRecipeForm());
        // Cancel in the search-results view shows the results of the stored query anew.
        QVERIFY(inSearchResultsView(f));
        QCOMPARE(f.listTexts(), QStringList({"Onion soup", "Pea soup"}));

        search(
            f,
            [](SelectRecipeForm& d) {
                QVERIFY(d.AllChaptersOption->isChecked() && d.NameOption->isChecked());
                QVERIFY(d.ChapterList->selectedItems().isEmpty());
                // The new dialog reads the chapters from the file and so includes Breads, which
                // sorts first although it was added last.
                QCOMPARE(d.ChapterList->count(), 3);
                QCOMPARE(d.ChapterList->item(0)->text(), QStringLiteral("Breads"));
                for (int i = 0; i < 4; ++i)
                    QVERIFY(d.KeywordsText[i]->text().isEmpty() && d.AllKWOption[i]->isChecked());
            },
            false);
    }

    // Cancel discards the dialog; the one made for the next showing searches too.
    void okInADialogMadeAfterCancelSearches()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        search(
            f, [](SelectRecipeForm& d) { d.KeywordsText[1]->setText(QStringLiteral("cake")); },
            false);
        QVERIFY(!f.window.search().loadedSelectRecipeForm());
        search(f, [](SelectRecipeForm& d) { d.KeywordsText[1]->setText(QStringLiteral("soup")); });
        // The word "cake" from the cancelled dialog does not appear: the query comes from the new
        // dialog's fields alone.
        QCOMPARE(f.env.context->SearchSQL,
                 QStringLiteral("SELECT * FROM Recipes WHERE (Recipes.RecipeName LIKE '*soup*') "
                                "ORDER BY ChapterID, RecipeName"));
        QVERIFY(inSearchResultsView(f));
        QCOMPARE(f.listTexts(), QStringList({"Onion soup", "Pea soup"}));
        QVERIFY(f.window.menus.printResults->isEnabled());
    }

    // A search belongs to the cookbook it ran on: opening another cookbook,
    // or making a new one, ends it. View Search Results and the three Search
    // Results items are off until the next search, which turns them on again.
    void anotherCookbookEndsTheSearch_data()
    {
        QTest::addColumn<bool>("newBook");
        QTest::newRow("File > Open") << false;
        QTest::newRow("File > New") << true;
    }
    void anotherCookbookEndsTheSearch()
    {
        QFETCH(bool, newBook);
        BrowserFixture f;
        f.open(kitchenBook(f));
        const MainMenus& menus = f.window.menus;
        // The four items that depend on a stored search. They are checked together after each
        // step, so none can lag behind the others.
        const QList<QAction*> resultItems{menus.viewResults, menus.exportResults,
                                          menus.printResults, menus.copyResults};
        search(f, [](SelectRecipeForm& d) { selectChapters(d, {QStringLiteral("Soups")}); });
        for (QAction* item : resultItems)
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        if (newBook) {
            // The file name has to be queued before the menu item is triggered, because the save
            // prompt comes up during the call.
            f.env.prompts.answerSave(f.env.path(QStringLiteral("new.qcb")));
            f.window.menus.fileNew->trigger();
        } else {
            f.open(f.makeBook(QStringLiteral("other.qcb"),
                              {{QStringLiteral("Breads"), {QStringLiteral("Rye")}}}));
        }
        // Shows first that the cookbook really changed, so that the checks below speak of the new
        // one.
        QVERIFY(f.env.context->CookbookPath.endsWith(newBook ? "new.qcb" : "other.qcb"));
        QVERIFY(f.env.context->SearchSQL.isEmpty());
        for (QAction* item : resultItems)
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        // A cancelled File > New refills the same cookbook and keeps a search.
        search(f, [](SelectRecipeForm&) {});
        for (QAction* item : resultItems)
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        // Makes the next save prompt return as cancelled. The same menu item that ended the search
        // above now has to leave the query and the menu items alone.
        f.env.prompts.cancelSave();
        f.window.menus.fileNew->trigger();
        QVERIFY(!f.env.context->SearchSQL.isEmpty());
        QVERIFY(menus.exportResults->isEnabled());
    }

    void aKeptChapterListFollowsTheOpenCookbook_data()
    {
        QTest::addColumn<QStringList>("chapters");
        // Two chapters replace Soups and Cakes; the other row opens a cookbook without any, where
        // the list must end up empty instead of keeping the old names.
        QTest::newRow("other chapters") << QStringList({"Breads", "Drinks"});
        QTest::newRow("no chapters") << QStringList();
    }
    void aKeptChapterListFollowsTheOpenCookbook()
    {
        QFETCH(QStringList, chapters);
        BrowserFixture f;
        f.open(kitchenBook(f));
        search(f, [](SelectRecipeForm& d) { selectChapters(d, {QStringLiteral("Soups")}); });
        QList<QPair<QString, QStringList>> book;
        for (const QString& chapter : chapters)
            book.push_back({chapter, {QStringLiteral("Recipe of ") + chapter}});
        f.open(f.makeBook(QStringLiteral("other.qcb"), book));
        QVERIFY(f.window.controls.cookbookViewButton
                    ->isHidden()); // opening returns to the chapter view
        // The dialog was kept after OK, so this is the one in which Soups was selected. Its list
        // has to be refilled for the new cookbook before it is shown.
        search(f, [&](SelectRecipeForm& d) {
            QStringList listed;
            for (int i = 0; i < d.ChapterList->count(); ++i)
                listed << d.ChapterList->item(i)->text();
            QCOMPARE(listed, chapters);
            // Soups (ID 1) is gone; Breads has that ID now and must not be chosen for it.
            QVERIFY(d.ChapterList->selectedItems().isEmpty());
        });
        // With nothing selected the search covers the whole cookbook, whichever chapter option is
        // on. The expected list is therefore one recipe per chapter, or empty for the cookbook
        // without chapters.
        QStringList recipes;
        for (const QString& chapter : chapters)
            recipes << QStringLiteral("Recipe of ") + chapter;
        QCOMPARE(f.listTexts(), recipes);
    }

    void changesAreSavedBeforeTheDialogAndEachViewSwitch()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        // The ID is remembered because the name changes three times below and could not be used to
        // find the row.
        const qint32 onion = f.env.context->CurrentRecipeID;
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Onion soup"));

        f.window.controls.nameBox->setText(QStringLiteral("Onion soup 1"));
        QString storedWhileShown;
        search(f, [&](SelectRecipeForm& d) {
            // Read while the dialog is still open. This proves that the edit was saved before the
            // dialog came up and not by the OK that follows.
            storedWhileShown = storedName(f, onion);
            d.KeywordsText[1]->setText(QStringLiteral("soup"));
        });
        QCOMPARE(storedWhileShown, QStringLiteral("Onion soup 1"));
        QVERIFY(inSearchResultsView(f));
        QCOMPARE(f.listTexts(), QStringList({"Onion soup 1", "Pea soup"}));

        f.pickRecipe(QStringLiteral("Onion soup 1"));
        // The second unsaved edit, this time made in the results view. Leaving that view by the
        // button has to store it.
        f.window.controls.nameBox->setText(QStringLiteral("Onion soup 2"));
        f.window.controls.cookbookViewButton->click();
        QCOMPARE(storedName(f, onion), QStringLiteral("Onion soup 2"));
        QCOMPARE(shownCaption(f.window.controls.chapterLabel->text()), QStringLiteral("Chapter"));
        QVERIFY(!f.window.controls.chapterCombo->isHidden() &&
                f.window.controls.cookbookViewButton->isHidden());
        // The chapter shown before the search, from its first recipe.
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        QCOMPARE(f.listTexts(), QStringList({"Onion soup 2", "Pea soup"}));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Onion soup 2"));

        // The third edit is made in the chapter view. Viewing the results stores it first and then
        // runs the kept query again, so the list already has the new name.
        f.window.controls.nameBox->setText(QStringLiteral("Onion soup 3"));
        f.window.menus.viewResults->trigger();
        QCOMPARE(storedName(f, onion), QStringLiteral("Onion soup 3"));
        QVERIFY(inSearchResultsView(f));
        QCOMPARE(f.listTexts(), QStringList({"Onion soup 3", "Pea soup"}));
        // Loading a recipe into the editor must not itself count as a change, or the next switch
        // would save without need.
        QVERIFY(!f.window.editor().RecipeChanged());
    }

    void savingInTheResultsViewKeepsTheChapter()
    {
        BrowserFixture f;
        const QString path = kitchenBook(f);
        f.open(path);
        search(f,
               [](SelectRecipeForm& d) { d.KeywordsText[0]->setText(QStringLiteral("garlic")); });
        // Garlic occurs in one recipe of each chapter, so the results mix chapters. The chapter
        // box is hidden in this view, and the recipe has to keep the chapter it is stored with.
        f.pickRecipe(QStringLiteral("Garlic bread cake"));
        f.window.controls.notesBox->setPlainText(QStringLiteral("very odd"));
        f.window.controls.cookbookViewButton->click();
        auto db = f.reopen(path);
        auto row = db->openRecordset(
            QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Garlic bread cake'"));
        row->moveFirst();
        QCOMPARE(row->field(QStringLiteral("Notes")).toString(), QStringLiteral("very odd"));
        // Cakes was added second and has ID 2.
        QCOMPARE(row->field(QStringLiteral("ChapterID")).toInt(), 2);
    }

    // A search over hundreds of chapters (real Meal-Master archives make
    // them) runs through the dialog and lists every recipe of them.
    void aSearchOverHundredsOfChapters()
    {
        BrowserFixture f;
        {
            auto db = StoreFixture::newCookbook(f.env, QStringLiteral("wide.qcb"));
            for (int i = 0; i < 300; ++i) {
                // Padding the number to three digits makes the order by name equal the order by
                // number: "Chapter 002" comes before "Chapter 010". List rows 0 to 296 are thus
                // the first 297 chapters.
                const qint32 chapter = StoreFixture::addChapter(
                    *db, QStringLiteral("Chapter %1").arg(i, 3, 10, QLatin1Char('0')));
                StoreFixture::addRecipe(*db, chapter, QStringLiteral("Recipe %1").arg(i));
            }
        }
        f.open(f.env.path(QStringLiteral("wide.qcb")));
        search(f, [](SelectRecipeForm& d) {
            // Three of the 300 chapters stay unselected, so a search that ignored the selection
            // would list 300 recipes and not 297.
            for (int row = 0; row < 297; ++row)
                d.ChapterList->item(row)->setSelected(true);
        });
        QVERIFY(f.env.prompts.messages().isEmpty());
        QVERIFY(inSearchResultsView(f));
        QCOMPARE(f.listTexts().size(), 297);
        // 297 chapter conditions are joined by 296 ORs, so the query names each selected chapter
        // and none is left out.
        QCOMPARE(f.env.context->SearchSQL.count(QStringLiteral(" OR ")), 296);
    }

    // A search that fails (here: another program holds the file) reports
    // it, and the results view no longer shows the rows of the search before.
    void aFailedSearchLeavesNoRowsOfTheSearchBefore()
    {
        BrowserFixture f;
        const QString book = kitchenBook(f);
        f.open(book);
        search(f, [](SelectRecipeForm& d) { d.KeywordsText[1]->setText(QStringLiteral("soup")); });
        QCOMPARE(sorted(f.listTexts()), (QStringList{"Onion soup", "Pea soup"}));

        // With a timeout of 0 a locked file is reported at once instead of after a wait.
        f.env.context->database->connection().setBusyTimeout(0);
        sqlite3* other = nullptr;
        // A plain SQLite handle plays the other program. It is separate from the window's
        // connection, so its lock works against the window.
        sqlite3_open(QFile::encodeName(book).constData(), &other);
        // BEGIN EXCLUSIVE takes the lock immediately, without waiting for a first write.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Queued in advance, since the prompts come up inside search(). The checks below look at
        // what the messages say, not at how many there are.
        for (int i = 0; i < 8; ++i)
            f.env.prompts.answerMessage(Prompts::Yes);
        // Searches for a different word than before, so any soup left in the list can only come
        // from the earlier search.
        search(f, [](SelectRecipeForm& d) { d.KeywordsText[1]->setText(QStringLiteral("cake")); });
        // The lock is given up before the checks, because a failing one leaves the test at once
        // and would otherwise leave the file locked.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        const QStringList messages = f.env.prompts.messages();
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages.first().contains(QStringLiteral("is in use by another program")),
                 qPrintable(messages.first()));
        // The search itself fails as a step of the dialog's OK.
        QVERIFY2(std::any_of(messages.begin(), messages.end(),
                             [](const QString& message) {
                                 return message.contains(
                                     QLatin1String("Module: SelectRecipeForm.OKCommand"));
                             }),
                 qPrintable(messages.join(u'|')));
        QVERIFY2(f.listTexts().isEmpty(), qPrintable(f.listTexts().join(u',')));
        // The editor has to be emptied along with the list, or it would go on showing a recipe of
        // the earlier search.
        QVERIFY(!f.window.controls.nameBox->text().contains(QStringLiteral("soup")));
        // With no recipe loaded the current ID is -1, the same state as after a search that finds
        // nothing.
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
    }

    void aSearchThatFindsNothingShowsABlankNewRecipe()
    {
        BrowserFixture f;
        f.open(kitchenBook(f));
        search(f,
               [](SelectRecipeForm& d) { d.KeywordsText[1]->setText(QStringLiteral("nothing")); });
        // An empty result still switches to the results view; the window does not fall back to the
        // chapter.
        QVERIFY(inSearchResultsView(f));
        QVERIFY(f.listTexts().isEmpty());
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
        // Finding nothing is an ordinary outcome and is not reported by a message.
        QVERIFY(f.env.prompts.messages().isEmpty());
    }
};

// The generated main() runs the private slots as tests, apart from init() and the _data functions,
// which serve the others. The class is declared in a .cpp file, so its moc output has to be
// included after it.
QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
