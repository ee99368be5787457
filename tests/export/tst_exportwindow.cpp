// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "Caption.h"
#include "ExportFixture.h"
#include "export/ClipboardCopy.h"
#include "export/ExportCommands.h"
#include "export/ExportEnding.h"
#include "export/ExportForm.h"
#include "export/PreferencesForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace ExportFixture;

// The File menu's Preferences, Copy to Clipboard and Export items in the
// main window, with the Preferences and Export dialogs.
class TestExportWindow : public QObject {
    Q_OBJECT

    // The window on a cookbook of Breakfast (Pancakes, Toast) and Soups (Pea).
    struct Window : BrowserFixture {
        // Path of the cookbook the window has open. Tests read this file directly to see whether
        // an export left its recipes in place.
        QString book;
        // Builds a fresh cookbook and window for each instance, so no test depends on what another
        // one exported or deleted. The file has to be written before open() and the prompt record
        // emptied last.
        Window()
        {
            // Besides the three recipes this adds a chapter "Empty" without any. It gives
            // emptySelectionAsksNothing() something to pick and makes the chapter count three.
            writeBook(env, QStringLiteral("open.qcb"),
                      breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "Peas", {}}},
                      {"Empty"});
            book = env.path(QStringLiteral("open.qcb"));
            open(book);
            // Drops whatever opening the cookbook may have recorded, so that shown().front() and
            // messages() in the tests refer only to the action under test.
            env.prompts.clear();
        }
        ExportCommands& commands() { return window.exportCommands(); }
        // Looks an action up by object name. Callers build the name from a prefix and the scope,
        // for example "FileMenuCC" + "Rec" gives "FileMenuCCRec". A name that matches nothing
        // yields a null pointer.
        QAction* item(const QString& name) { return window.findChild<QAction*>(name); }

        // File > Preferences, filled in and closed with OK or Cancel.
        void setPreferences(const std::function<void(PreferencesForm&)>& fill, bool ok = true)
        {
            // The callback works on the open dialog. Checks made in fill therefore see the values
            // the dialog has loaded, and changes made there are in place before OK or Cancel is
            // clicked.
            onModal<PreferencesForm>(window.menus.preferences, [&](PreferencesForm& form) {
                fill(form);
                (ok ? form.OKCommand : form.CancelCommand)->click();
            });
        }
        // An Export item, with the kind chosen and the Save dialog answered.
        void exportTo(QAction* action, bool textFile, const QString& target,
                      std::initializer_list<int> answers = {})
        {
            // All answers are queued before the action runs, because the prompts come up while the
            // click on OK is still being handled. An empty target stands for a cancelled Save
            // dialog.
            if (target.isEmpty())
                env.prompts.cancelSave();
            else
                env.prompts.answerSave(target);
            // Message answers are used in the order the messages appear. With {Yes, Ok}, Yes goes
            // to a question and Ok to the report that follows it.
            for (int answer : answers)
                env.prompts.answerMessage(answer);
            onModal<ExportForm>(action, [&](ExportForm& form) {
                (textFile ? form.TextFileOption : form.QCBOption)->setChecked(true);
                form.OKCommand->click();
            });
        }
        // Runs the action; a modal dialog that opens is recorded and closed.
        QString modalOpenedBy(QAction* action)
        {
            QString opened;
            // The timer has to be set before trigger(): a modal dialog blocks inside trigger(),
            // and only its own event loop can then run this lambda. Hiding the dialog ends that
            // loop and lets trigger() return.
            QTimer::singleShot(0, [&] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    opened = modal->objectName();
                    modal->hide();
                }
            });
            action->trigger();
            // If no dialog opened, the timer is still pending here. Running it now matters because
            // the lambda refers to the local variable opened, which is gone once the function
            // returns.
            QCoreApplication::processEvents();
            return opened;
        }
    };

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    // The recipe names and chapter headings of a copied or exported text.
    static QStringList namesAndHeadings(const QString& text, const QString& separator)
    {
        // Finds a recipe name by its position, as the line right after a separator line, and a
        // heading by its "Chapter: " prefix. The order of the text is kept, so a comparison with
        // the result also checks the order of the recipes.
        QStringList found;
        // Splitting at CR LF also checks the line ends: a text with bare LF would stay one long
        // line and yield none of the expected names.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // The bound on i + 1 covers a separator that is the last line and has no name after it.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(QLatin1String("Chapter: ")))
                found << lines.at(i);
            else if (lines.at(i) == separator && i + 1 < lines.size())
                found << lines.at(i + 1);
        }
        return found;
    }

    static void scopes()
    {
        // The table is shared by the copy, export and Meal-Master tests. The scope is the end of
        // the menu item's object name, headings is the setting for chapter names, and expected
        // lists names and headings in output order.
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("headings");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"Pancakes", "Toast", "Pea"};
        QTest::newRow("recipe file") << "RF" << false << all;
        QTest::newRow("recipe file, chapter names")
            << "RF" << true
            << QStringList({"Chapter: Breakfast", "Pancakes", "Toast", "Chapter: Soups", "Pea"});
        QTest::newRow("chapter") << "Ch" << false << QStringList{"Pea"};
        QTest::newRow("chapter, chapter names")
            << "Ch" << true << QStringList({"Chapter: Soups", "Pea"});
        QTest::newRow("recipe") << "Rec" << false << QStringList{"Toast"};
        // Sorted by name the recipes come as Pancakes, Pea, Toast, so the chapter changes at each
        // one. A heading is written at every change, not once per chapter, which is why Breakfast
        // appears twice.
        QTest::newRow("search results, chapter names")
            << "SR" << true
            << QStringList({"Chapter: Breakfast", "Pancakes", "Chapter: Soups", "Pea",
                            "Chapter: Breakfast", "Toast"});
    }

    // Picks what the scope needs: Soups for a chapter, Toast for a recipe,
    // a search by name for the search results (the main window stays in the
    // chapter view).
    static void prepare(Window& w, const QString& scope, bool headings)
    {
        // The dialog is accepted even when headings is false. Until it has been shown the
        // separator text is empty, as preferencesDialog() checks, and namesAndHeadings() needs the
        // separator to find any name.
        w.setPreferences([&](PreferencesForm& form) { form.ChapterCheck->setChecked(headings); });
        if (scope == "Ch")
            w.pickChapter(QStringLiteral("Soups"));
        // The chapter is picked first, since Toast belongs to Breakfast and is chosen from within
        // that chapter.
        if (scope == "Rec") {
            w.pickChapter(QStringLiteral("Breakfast"));
            w.pickRecipe(QStringLiteral("Toast"));
        }
        // The query is put straight into the context without running a search. The two result
        // items are then enabled by hand, because an action that was explicitly disabled ignores
        // trigger(). Both steps are harmless for the other scopes, which do not use the search.
        w.env.context->SearchSQL = QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeName");
        w.window.menus.copyResults->setEnabled(true);
        w.window.menus.exportResults->setEnabled(true);
    }

private Q_SLOTS:
    // Fixes the default locale for the whole run, so that text formatted with it does not vary
    // with the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void copyScopes_data() { scopes(); }

    void copyScopes()
    {
        QFETCH(QString, scope);
        QFETCH(bool, headings);
        QFETCH(QStringList, expected);
        Window w;
        prepare(w, scope, headings);
        // The copy reports its end with a message inside trigger(), so the answer must be waiting
        // beforehand.
        w.env.prompts.answerMessage(Prompts::Ok);
        w.item("FileMenuCC" + scope)->trigger();
        // Comparing the whole list shows that the report was the only message, with no question
        // before it.
        QCOMPARE(w.env.prompts.messages(), QStringList{"Copy complete. Paste now."});
        QCOMPARE(namesAndHeadings(clipboard(), Separator), expected);
    }

    void exportScopes_data()
    {
        scopes();
        QTest::addColumn<bool>("textFile");
    }

    void exportScopes()
    {
        QFETCH(QString, scope);
        QFETCH(bool, headings);
        QFETCH(QStringList, expected);
        // Each pass builds its own window and cookbook, so the text export starts without the
        // prompts or last target of the cookbook export.
        for (bool textFile : {false, true}) {
            Window w;
            prepare(w, scope, headings);
            const QString target = w.env.path(textFile ? "out.txt" : "out.qcb");
            w.exportTo(w.item("FileMenuExport" + scope), textFile, target, {Prompts::Ok});
            // Despite its name, lastOpenFilter is used here to read the filter that the Save
            // dialog was given.
            QCOMPARE(w.env.prompts.lastOpenFilter, ExportForm::filter(textFile));
            // Both end the same way: where the recipes went and how many.
            const qsizetype recipes = expected.size() - expected.filter("Chapter: ").size();
            // Headings are not counted as recipes. For the whole file with chapter names, expected
            // has 5 entries, 2 of them headings, which leaves 3 recipes.
            QCOMPARE(w.env.prompts.messages(), QStringList{ExportEnding::text(recipes, target)});
            // Spells the sentence out as well, so that the wording is not checked only against the
            // function that produces it. A single recipe reads "One recipe was", three read "3
            // recipes were".
            QVERIFY(w.env.prompts.messages().front().startsWith(
                "Export completed successfully. " +
                (recipes == 1 ? QStringLiteral("One recipe was")
                              : QString::number(recipes) + " recipes were") +
                " written to " + target + '.'));
            if (textFile) {
                QCOMPARE(
                    namesAndHeadings(QString::fromUtf8(StoreFixture::fileBytes(target)), Separator),
                    expected);
            } else {
                // A cookbook target holds recipes as rows and has no heading lines, so the
                // headings are taken out of the expected list before the names are compared.
                QStringList names;
                for (const QString& entry : expected)
                    if (!entry.startsWith(QLatin1String("Chapter: ")))
                        names << entry;
                QCOMPARE(column(target, "Recipes", "RecipeName"), names);
            }
            // The form object outlives its dialog run, so the label's last text can still be read.
            // It must be hidden again and show the final count, for example 3 of 3.
            auto* label = w.commands().exportForm().ProcessingLabel;
            QVERIFY(label->isHidden());
            QCOMPARE(label->text(),
                     ExportProgress::text(expected.size() - expected.filter("Chapter: ").size(),
                                          expected.size() - expected.filter("Chapter: ").size()));
        }
    }

    // The cookbook target is asked for with a Save dialog that starts in the
    // open cookbook's folder; a name without extension gets ".qcb".
    void aCookbookTargetIsANewNameWithTheCookbookExtension()
    {
        Window w;
        w.exportTo(w.item("FileMenuExportRF"), false, w.env.path("family"), {Prompts::Ok});
        QCOMPARE(w.env.prompts.shown().front().kind, QStringLiteral("save"));
        // Nothing has been exported yet, so the dialog starts in the cookbook's folder and not at
        // an earlier target.
        QCOMPARE(w.env.prompts.lastStartName, w.env.folder());
        // The bare name must not exist either, which shows that the extension was added before
        // anything was written.
        QVERIFY(!QFile::exists(w.env.path("family")));
        QCOMPARE(column(w.env.path("family.qcb"), "Recipes", "RecipeName").size(), 3);
        QCOMPARE(w.env.prompts.messages(),
                 QStringList{ExportEnding::text(3, w.env.path("family.qcb"))});
        // The next export offers the last target again.
        w.exportTo(w.item("FileMenuExportRF"), false, QString());
        // The cancelled dialog still records its start name. What is offered is the completed name
        // "family.qcb", not "family" as it was entered.
        QCOMPARE(w.env.prompts.lastStartName, w.env.path("family.qcb"));
    }

    // A text target is asked for with a Save dialog; a name without extension
    // gets ".txt", and a file that is there is replaced only after Yes to the
    // question. The cookbook export then does not offer the text file's name.
    void aTextTargetReplacesAFileOnlyAfterAsking_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Prompts::Yes);
        QTest::newRow("No") << int(Prompts::No);
    }
    void aTextTargetReplacesAFileOnlyAfterAsking()
    {
        QFETCH(int, answer);
        Window w;
        // The existing file has the extension, while the Save dialog is answered with "notes". The
        // question can therefore only come up if the program looks for the file after adding
        // ".txt".
        const QString notes = w.env.path("notes.txt");
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("My notes\r\n");
        }
        // The size in the question is that of the file on disk: "My notes" has 8 bytes and the
        // line end 2, which makes 10.
        const QString question = notes + " already exists. Do you want to overwrite it? All "
                                         "that it holds now (10 bytes) is replaced.";
        // No brings the file dialog back, here cancelled.
        w.env.prompts.answerSave(w.env.path("notes"));
        w.env.prompts.answerMessage(answer);
        // The next prompt depends on the answer. After Yes the export runs and reports, after No
        // the file dialog returns and needs an answer of its own.
        if (answer == Prompts::Yes)
            w.env.prompts.answerMessage(Prompts::Ok);
        else
            w.env.prompts.cancelSave();
        // The form is driven directly because exportTo() has no way to queue a second Save answer.
        w.onModal<ExportForm>(w.item("FileMenuExportRF"), [&](ExportForm& form) {
            form.TextFileOption->setChecked(true);
            form.OKCommand->click();
        });
        // No answer may be left over. In the No case this proves that the file dialog really came
        // back and used the cancel.
        QCOMPARE(w.env.prompts.pendingAnswers(), 0);
        QCOMPARE(w.env.prompts.shown().front().kind, QStringLiteral("save"));
        QCOMPARE(w.env.prompts.shown().at(1).text, question);
        // In a Yes/No box the second button is No, so pressing Enter keeps the file.
        QCOMPARE(w.env.prompts.shown().at(1).style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        QVERIFY(!QFile::exists(w.env.path("notes")));
        const QByteArray stored = StoreFixture::fileBytes(notes);
        if (answer == Prompts::Yes) {
            // Finding the new text is not enough: the old text must be gone too, or the export
            // would have appended to the file.
            QVERIFY(stored.contains("Pancakes") && !stored.contains("My notes"));
            QCOMPARE(w.env.prompts.messages(),
                     QStringList({question, ExportEnding::text(3, notes)}));
        } else {
            QCOMPARE(stored, QByteArray("My notes\r\n"));
            QCOMPARE(w.env.prompts.messages(), QStringList{question});
            QCOMPARE(w.env.prompts.shown().back().kind, QStringLiteral("save"));
            // The returning dialog starts at the completed name, with ".txt", so the user sees the
            // name that the question was about.
            QCOMPARE(w.env.prompts.lastStartName, notes);
        }
        // A folder is no file to replace: the export refuses it without the question.
        QVERIFY(QDir(w.env.folder()).mkdir("folder.txt"));
        w.env.prompts.clear();
        // Yes is queued on purpose. If the overwrite question came up it would be accepted, and
        // the checks on the single message and its text would fail.
        w.exportTo(w.item("FileMenuExportRF"), true, w.env.path("folder.txt"), {Prompts::Yes});
        QCOMPARE(w.env.prompts.messages().size(), 1);
        QVERIFY2(w.env.prompts.messages().constFirst().contains("is a folder"),
                 qPrintable(w.env.prompts.messages().constFirst()));
        // A new name is written without a question.
        w.env.prompts.clear();
        w.exportTo(w.item("FileMenuExportRF"), true, w.env.path("new.txt"), {Prompts::Ok});
        QCOMPARE(w.env.prompts.messages(),
                 QStringList{ExportEnding::text(3, w.env.path("new.txt"))});
        QVERIFY(StoreFixture::fileBytes(w.env.path("new.txt")).contains("Pancakes"));
        // Each kind offers its own last target.
        w.exportTo(w.item("FileMenuExportRF"), false, QString());
        // The text exports above must not influence the cookbook kind. No cookbook target was
        // chosen in this window, so its dialog still starts in the folder.
        QCOMPARE(w.env.prompts.lastStartName, w.env.folder());
        w.exportTo(w.item("FileMenuExportRF"), true, QString());
        QCOMPARE(w.env.prompts.lastStartName, w.env.path("new.txt"));
    }

    // A text export over another cookbook asks about the cookbook by name,
    // with No as the default, instead of the plain overwrite question.
    void aTextTargetThatIsACookbookIsAskedAboutAsOne_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Prompts::Yes);
        QTest::newRow("No") << int(Prompts::No);
    }
    void aTextTargetThatIsACookbookIsAskedAboutAsOne()
    {
        QFETCH(int, answer);
        Window w;
        const QString other = w.env.path("other.qcb");
        // The target is a real cookbook, made by copying the open one. Its name already has an
        // extension, so the text export keeps ".qcb" and does not add ".txt".
        QVERIFY(QFile::copy(w.env.path("open.qcb"), other));
        const QByteArray before = StoreFixture::fileBytes(other);
        // Yes is followed by the report and needs a second answer. After No the question stays the
        // only message.
        QList<int> answers{answer};
        if (answer == Prompts::Yes)
            answers.append(Prompts::Ok); // the export's report
        w.env.prompts.answerSave(other);
        for (int each : answers)
            w.env.prompts.answerMessage(each);
        w.onModal<ExportForm>(w.item("FileMenuExportRF"), [&](ExportForm& form) {
            form.TextFileOption->setChecked(true);
            form.OKCommand->click();
        });
        const auto asked = w.env.prompts.shown().at(1);
        QCOMPARE(asked.text, QDir::toNativeSeparators(other) +
                                 QStringLiteral(" is a cookbook. Saving the text file under its "
                                                "name deletes every recipe in it. Do you want to "
                                                "replace the cookbook with the text file?"));
        QCOMPARE(asked.style, int(Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2));
        if (answer == Prompts::Yes) {
            // A cookbook would contain the name Pancakes as well, so this line alone proves
            // little. The next one does: every SQLite database file starts with "SQLite format 3",
            // and its absence shows that the cookbook was replaced.
            QVERIFY(StoreFixture::fileBytes(other).contains("Pancakes"));
            QVERIFY(!StoreFixture::fileBytes(other).startsWith("SQLite format 3"));
        } else {
            // A byte-for-byte comparison shows that the cookbook was not even opened for writing
            // and emptied before the question was answered.
            QCOMPARE(StoreFixture::fileBytes(other), before);
            QCOMPARE(w.env.prompts.messages().size(), 1);
        }
    }

    // "Export to Meal-Master file": a Save dialog on its own filters, the
    // four scopes as for the other targets, and the cookbook export's
    // progress text.
    void mealMasterScopes_data() { scopes(); }

    void mealMasterScopes()
    {
        QFETCH(QString, scope);
        QFETCH(bool, headings);
        QFETCH(QStringList, expected);
        Window w;
        prepare(w, scope, headings);
        const QString target = w.env.path("out.mmf");
        w.env.prompts.answerSave(target);
        w.env.prompts.answerMessage(Prompts::Ok);
        // The form is driven directly because exportTo() can choose only between the text and the
        // cookbook option.
        w.onModal<ExportForm>(w.item("FileMenuExport" + scope), [&](ExportForm& form) {
            QCOMPARE(shownCaption(form.MealMasterOption->text()),
                     QStringLiteral("Export to Meal-Master file"));
            // Positions are compared while the dialog is open. A larger top value means lower
            // down, so the Meal-Master option has to stand below the text file option.
            QVERIFY(form.MealMasterOption->geometry().top() >
                    form.TextFileOption->geometry().top());
            form.MealMasterOption->setChecked(true);
            form.OKCommand->click();
        });
        QCOMPARE(w.env.prompts.shown().front().kind, QStringLiteral("save"));
        QCOMPARE(w.env.prompts.lastOpenFilter, ExportForm::mealMasterFilter());
        // The report counts recipes only, so the headings are removed before the size is taken.
        QStringList recipes = expected;
        recipes.removeIf([](const QString& entry) { return entry.startsWith("Chapter: "); });
        QCOMPARE(w.env.prompts.messages(), QStringList{ExportEnding::text(recipes.size(), target)});
        QStringList titles;
        // Each recipe in the file has one title line. The prefix is 6 spaces plus "Title: " with 7
        // characters, so mid(13) leaves the bare name. The titles must match whether chapter names
        // are switched on or off.
        for (const QString& line : QString::fromUtf8(StoreFixture::fileBytes(target)).split("\r\n"))
            if (line.startsWith(QLatin1String("      Title: ")))
                titles << line.mid(13);
        QStringList names = expected;
        names.removeIf([](const QString& entry) { return entry.startsWith("Chapter: "); });
        QCOMPARE(titles, names);
        auto* label = w.commands().exportForm().ProcessingLabel;
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), ExportProgress::text(names.size(), names.size()));
    }

    // A name without extension gets ".mmf"; a file that is there already is
    // replaced only on Yes; No exports nothing.
    void mealMasterTargetIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes replaces the file") << int(Prompts::Yes);
        QTest::newRow("No keeps it") << int(Prompts::No);
    }

    void mealMasterTargetIsAskedAbout()
    {
        QFETCH(int, answer);
        Window w;
        const QString target = w.env.path("family.mmf");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file\r\n");
        // Closing writes the buffered text to disk. Without it the size in the question could
        // differ from the 12 bytes expected below, 10 for "older file" and 2 for the line end.
        old.close();
        // The name is entered without its extension, so the existing file is met only once ".mmf"
        // has been added.
        w.env.prompts.answerSave(w.env.path("family"));
        w.env.prompts.answerMessage(answer);
        if (answer == Prompts::Yes)
            w.env.prompts.answerMessage(Prompts::Ok);
        else
            w.env.prompts.cancelSave(); // No brings the file dialog back
        w.onModal<ExportForm>(w.item("FileMenuExportRF"), [&](ExportForm& form) {
            form.MealMasterOption->setChecked(true);
            form.OKCommand->click();
        });
        QCOMPARE(w.env.prompts.pendingAnswers(), 0);
        const auto asked = w.env.prompts.shown().at(1);
        QCOMPARE(asked.text, QDir::toNativeSeparators(target) +
                                 QStringLiteral(" already exists. Do you want to overwrite it? "
                                                "All that it holds now (12 bytes) is replaced."));
        QCOMPARE(asked.style, Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        QVERIFY(!QFile::exists(w.env.path("family")));
        if (answer == Prompts::Yes) {
            // The new header has to be at the very start of the file, which rules out that the
            // recipes were added after the old content.
            QVERIFY(
                StoreFixture::fileBytes(target).startsWith("MMMMM----- Recipe via Meal-Master"));
            QCOMPARE(w.env.prompts.messages().last(), ExportEnding::text(3, target));
        } else {
            QCOMPARE(StoreFixture::fileBytes(target), QByteArray("older file\r\n"));
            QCOMPARE(w.env.prompts.messages().size(), 1);
            QCOMPARE(w.env.prompts.shown().back().kind, QStringLiteral("save"));
        }
        // The export form must be closed in both cases, also when the user said No and then
        // cancelled the file dialog.
        QVERIFY(w.commands().exportForm().isHidden());
    }

    // Delete after transfer belongs to the cookbook export: the recipes stay.
    void mealMasterExportDeletesNothing()
    {
        Window w;
        // Deletion is on and its confirmation off, so no question would announce a deletion. The
        // test therefore counts the recipes in the cookbook itself.
        w.window.optionsForm().DeleteCheck->setChecked(true);
        w.window.optionsForm().ConfirmCheck->setChecked(false);
        w.env.prompts.answerSave(w.env.path("all.mmf"));
        w.env.prompts.answerMessage(Prompts::Ok);
        w.onModal<ExportForm>(w.item("FileMenuExportRF"), [&](ExportForm& form) {
            form.MealMasterOption->setChecked(true);
            form.OKCommand->click();
        });
        QCOMPARE(column(w.book, "Recipes", "RecipeName").size(), 3);
        QCOMPARE(w.env.prompts.messages(),
                 QStringList{ExportEnding::text(3, w.env.path("all.mmf"))});
    }

    void workedExampleThroughTheWindow_data()
    {
        QTest::addColumn<bool>("textFile");
        QTest::newRow("clipboard") << false;
        QTest::newRow("text file") << true;
    }

    void workedExampleThroughTheWindow()
    {
        QFETCH(bool, textFile);
        Window w;
        // The dialog shows the separator; OK stores it with the rest.
        w.setPreferences([](PreferencesForm& form) {
            // The ampersand marks the label's keyboard shortcut and is not part of the visible
            // wording, so it is removed before the comparison.
            QCOMPARE(form.Label2->text().remove(u'&'),
                     QStringLiteral("Separate recipes with this text:"));
            QCOMPARE(form.SeparateText->text(), Separator);
        });
        w.pickChapter(QStringLiteral("Breakfast"));
        // The lines that follow the name Pancakes, the same in both outputs. The two expected
        // texts differ only in what stands before the first separator and after the last recipe.
        const QStringList recipe{"",     "Source: Grandma", "Servings: 4", "", "2 eggs",
                                 "Mix.", "Notes: Good"};
        if (textFile) {
            w.exportTo(w.window.menus.exportChapter, true, w.env.path("breakfast.txt"),
                       {Prompts::Ok});
            // The file starts with the separator at once and ends with an extra empty entry.
            // Comparing raw bytes also covers the line ends and the encoding.
            QCOMPARE(StoreFixture::fileBytes(w.env.path("breakfast.txt")),
                     lines(QStringList{Separator, "Pancakes"} + recipe +
                           QStringList{"", Separator, "Toast", "", "", "", "Bread", ""})
                         .toUtf8());
        } else {
            w.env.prompts.answerMessage(Prompts::Ok);
            w.window.menus.copyChapter->trigger();
            // On the clipboard an empty line comes before the first separator, and the text stops
            // after "Bread" without the extra entry that the file has.
            QCOMPARE(clipboard(), lines(QStringList{"", Separator, "Pancakes"} + recipe +
                                        QStringList{"", Separator, "Toast", "", "", "", "Bread"}));
        }
    }

    void preferencesDialog()
    {
        Window w;
        // Before the dialog was shown: first-use defaults, no separator.
        QVERIFY(w.commands().preferences().SepText.isEmpty());
        // The callback first checks what a first use shows, with notes on and the date off, and
        // then switches notes off. The false at the end closes the dialog with Cancel.
        w.setPreferences(
            [](PreferencesForm& form) {
                QCOMPARE(form.windowTitle(), QStringLiteral("Copying and Exporting Preferences"));
                QCOMPARE(form.SeparateText->text(), Separator);
                QVERIFY(form.NotesCheck->isChecked());
                QVERIFY(!form.DateCheck->isChecked());
                form.NotesCheck->setChecked(false);
            },
            false);
        // Cancel: nothing stored, but the change is in effect.
        QCOMPARE(w.env.settings->get("Preferences", "NotesCheck", "none"), QStringLiteral("none"));
        QVERIFY(!w.commands().preferences().NotesCheck);
        // Showing the dialog was enough to load the separator, although Cancel stored nothing.
        // Copies made from here on use it.
        QCOMPARE(w.commands().preferences().SepText, Separator);
        // A real copy confirms that the cancelled change reaches the output: Pancakes has a note,
        // and it must be missing from the clipboard.
        w.pickChapter(QStringLiteral("Breakfast"));
        w.env.prompts.answerMessage(Prompts::Ok);
        w.window.menus.copyChapter->trigger();
        QVERIFY(!clipboard().contains(QStringLiteral("Notes: Good")));
        // Shown again: the stored value (on) is back; OK stores all nine.
        w.setPreferences([](PreferencesForm& form) {
            QVERIFY(form.NotesCheck->isChecked());
            form.AppendText->setText(QStringLiteral("My Cookbook"));
            form.DateCheck->setChecked(true);
        });
        // The order of the keys fixes the order of the values compared below. A key that was never
        // written would come back as "none" and so be noticed.
        const QStringList keys{"AppendText",    "SepText",     "TitleCheck",
                               "RecipeCheck",   "SourceCheck", "NotesCheck",
                               "ServingsCheck", "DateCheck",   "ChapterCheck"};
        QStringList stored;
        for (const QString& key : keys)
            stored << w.env.settings->get("Preferences", key, "none");
        // Check boxes are stored as "1" or "0". The date is "1" because it was switched on above,
        // notes is "1" because the change was cancelled, and only the chapter names are off.
        QCOMPARE(stored,
                 QStringList({"My Cookbook", Separator, "1", "1", "1", "1", "1", "1", "0"}));
    }

    void changedRecipeIsSavedFirst()
    {
        Window w;
        w.pickChapter(QStringLiteral("Breakfast"));
        w.pickRecipe(QStringLiteral("Toast"));
        w.window.controls.nameBox->setText(QStringLiteral("French Toast"));
        // Makes sure the edit is pending before the copy. Otherwise the same check after the copy
        // would pass without anything having been saved.
        QVERIFY(w.window.editor().RecipeChanged());
        w.env.prompts.answerMessage(Prompts::Ok);
        w.window.menus.copyRecipe->trigger();
        // The line ends on both sides make this match a whole line, so the new name must stand
        // alone as the recipe's name.
        QVERIFY(clipboard().contains(QStringLiteral("\r\nFrench Toast\r\n")));
        QVERIFY(!w.window.editor().RecipeChanged());
        // The list in the window must show the new name as well, not only the copied text.
        QVERIFY(w.listTexts().contains(QStringLiteral("French Toast")));
    }

    void emptySelectionAsksNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("copy chapter") << "FileMenuCCCh";
        QTest::newRow("export chapter") << "FileMenuExportCh";
        QTest::newRow("copy recipe") << "FileMenuCCRec";
        QTest::newRow("export recipe") << "FileMenuExportRec";
    }

    void emptySelectionAsksNothing()
    {
        QFETCH(QString, item);
        Window w;
        w.pickChapter(QStringLiteral("Empty"));
        // -1 means that no recipe is current. A chapter without recipes thus leaves both the
        // chapter items and the recipe items with nothing to work on.
        QCOMPARE(w.env.context->CurrentRecipeID, -1);
        // A known text is placed first, so that an untouched clipboard can be told from one that
        // was overwritten or cleared.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // Two checks are needed: this one catches a dialog that opens as a window, the next one
        // catches messages and file dialogs, which go to the recorded prompts.
        QCOMPARE(w.modalOpenedBy(w.item(item)), QString());
        QVERIFY(w.env.prompts.shown().empty());
        QCOMPARE(clipboard(), QStringLiteral("kept"));
    }

    void cancelledFileDialogExportsNothing()
    {
        Window w;
        // The first export leaves a target that the second one could fall back on. Cancelling must
        // not reuse it.
        w.exportTo(w.window.menus.exportFile, false, w.env.path("first.qcb"), {Prompts::Ok});
        w.exportTo(w.window.menus.exportFile, false, QString());
        QCOMPARE(column(w.env.path("first.qcb"), "Recipes", "RecipeName").size(), 3);
        // One report for two attempts shows that the cancelled export also ended without a
        // message.
        QCOMPARE(w.env.prompts.messages(),
                 QStringList{ExportEnding::text(3, w.env.path("first.qcb"))});
        QVERIFY(w.commands().exportForm().isHidden());
    }

    void deleteAfterTransferRefreshesTheWindow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("listed");
        // Both recipes of Breakfast are exported, so after Yes the chapter's list is empty. After
        // No it is unchanged.
        QTest::newRow("Yes") << int(Prompts::Yes) << QStringList();
        QTest::newRow("No") << int(Prompts::No) << QStringList({"Pancakes", "Toast"});
    }

    void deleteAfterTransferRefreshesTheWindow()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        Window w;
        w.window.optionsForm().DeleteCheck->setChecked(true);
        w.window.optionsForm().ConfirmCheck->setChecked(true);
        w.pickChapter(QStringLiteral("Breakfast"));
        const QString target = w.env.path("moved.qcb");
        // The first answer goes to the question about deleting, the second to the report at the
        // end.
        w.exportTo(w.window.menus.exportChapter, false, target, {answer, Prompts::Ok});
        QCOMPARE(w.env.prompts.messages().constFirst(), "Delete the 2 recipes just exported to " +
                                                            target + " from " + w.book +
                                                            "? They go to the trash.");
        // Enter keeps them.
        QCOMPARE(w.env.prompts.shown().at(1).style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        // The list is read from the window without picking the chapter again, so the window must
        // have refreshed itself after the deletion.
        QCOMPARE(w.listTexts(), listed);
        QCOMPARE(w.comboTexts().size(), 3); // chapters stay
        // The target holds both recipes whatever the answer was, since the question only concerns
        // the originals.
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pancakes", "Toast"}));
    }

    void exportIntoTheOpenCookbookIsRefused_data()
    {
        QTest::addColumn<bool>("textFile");
        QTest::newRow("cookbook") << false;
        QTest::newRow("text file") << true;
    }
    void exportIntoTheOpenCookbookIsRefused()
    {
        QFETCH(bool, textFile);
        Window w;
        // With deletion on and no confirmation, a refused export that still went on to its last
        // step would empty the cookbook. The final comparison would show that.
        w.window.optionsForm().DeleteCheck->setChecked(true);
        w.window.optionsForm().ConfirmCheck->setChecked(false);
        // The "/./" spells the open cookbook's path differently while naming the same file. A
        // plain comparison of the two strings would miss it.
        w.exportTo(w.window.menus.exportFile, textFile, w.env.folder() + "/./open.qcb",
                   {Prompts::Ok});
        QCOMPARE(w.env.prompts.messages().size(), 1);
        QVERIFY(w.env.prompts.messages().constFirst().contains("is the open cookbook"));
        // The cookbook is closed before its file is read, so the check sees what is left on disk
        // once the window has let go of it.
        w.window.closeCookbook();
        QCOMPARE(column(w.book, "Recipes", "RecipeName"),
                 QStringList({"Pancakes", "Toast", "Pea"}));
    }
};

// Supplies main() with an application object and runs the private slots as tests, each once per
// row of its _data function. The moc file is included below because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(TestExportWindow)
#include "tst_exportwindow.moc"
