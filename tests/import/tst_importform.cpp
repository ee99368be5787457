// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"
#include "CookbookFixture.h"
#include "OtmFixture.h"
#include "TestEnvironment.h"
#include "frame/MousePointer.h"
#include "import/ImportForm.h"
#include "import/ProgressSink.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace CookbookFixture;

// The Import dialog, driven by its control names while it is shown modally.
class TestImportForm : public QObject {
    Q_OBJECT

private:
    // The text the tests expect from a successful import. They compare it with the whole list of
    // messages, so a second message box would fail them too.
    static const QString Done;

    // Looks up a child by object name and widget type together: a label asked for as a button
    // counts as missing. The result is never null, since a miss aborts the run, so callers use it
    // unchecked. The form keeps ownership.
    template <class T> static T* control(ImportForm& form, const char* name)
    {
        T* found = form.findChild<T*>(QLatin1String(name));
        // qFatal and not QVERIFY, because QVERIFY leaves the function with a plain return and this
        // one has to return a pointer.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Sends a mouse press and release to the button, so its own event handling runs, as it would
    // for a user.
    static void click(ImportForm& form, const char* name)
    {
        QTest::mouseClick(control<QPushButton>(form, name), Qt::LeftButton);
    }

    // Shows the form modally and runs fill while it is up.
    static void showAndDo(ImportForm& form, const std::function<void()>& fill)
    {
        // Set at the end of the queued steps. A failing QVERIFY in the lambda only leaves the
        // lambda, so this flag tells the outer function that the steps were reached and finished.
        bool ran = false;
        // Has to be queued before the form is shown: showModally blocks until the form closes, and
        // the zero timer fires in the event loop that runs meanwhile. The captures by reference
        // hold because this function is still waiting in showModally at that point.
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.isVisible());
            fill();
            ran = true;
            // Steps that leave the form open would keep showModally from returning, so Cancel
            // closes it here. Tests that count importEnded have to reckon with this click.
            if (form.isVisible())
                click(form, "CancelCommand");
        });
        form.showModally();
        QVERIFY(ran);
    }

private Q_SLOTS:
    // Looks at a new form that has not been shown, so the texts and states are the ones the
    // constructor leaves.
    void controls()
    {
        TestEnvironment env;
        ImportForm form(*env.context, [] { return false; });
        QCOMPARE(form.objectName(), QStringLiteral("ImportForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Import"));
        QCOMPARE(shownCaption(control<QPushButton>(form, "SourceCommand")->text()),
                 QStringLiteral("Select Source File"));
        QCOMPARE(control<QLabel>(form, "SourceLabel")->text(), QStringLiteral("Source:"));
        QCOMPARE(shownCaption(control<QLabel>(form, "TypeLabel")->text()), QStringLiteral("Type:"));
        QCOMPARE(control<QLabel>(form, "DestLabel")->text(), QStringLiteral("Destination:"));
        QCOMPARE(shownCaption(control<QPushButton>(form, "OKCommand")->text()),
                 QStringLiteral("Transfer"));
        QCOMPARE(shownCaption(control<QPushButton>(form, "CancelCommand")->text()),
                 QStringLiteral("Cancel"));
        auto* list = control<QListWidget>(form, "TypeList");
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        // The order matters beyond the looks: the other tests name a type by its row, 0 for .qcb,
        // 1 for .mxp, 2 for .mmf, 3 for .otm and 4 for web pages.
        QCOMPARE(entries, (QStringList{"Quelbo Recipe File (.qcb)", "Mastercook Export File (.mxp)",
                                       "Mealmaster (.mmf)", "Cookworks or On the Menu (.otm)",
                                       "Web page (*.html *.htm)"}));
        // No type is chosen in advance; transferWithoutTypeAsks relies on this to get its
        // question.
        QVERIFY(list->selectedItems().isEmpty());
        auto* encodings = control<QComboBox>(form, "EncodingList");
        QCOMPARE(encodings->currentText(), QStringLiteral("Automatic"));
        QCOMPARE(encodings->count(), 4);
        // isHidden and not isVisible: before the form is shown isVisible is false for its children
        // anyway, while isHidden tells whether the label itself was hidden.
        QVERIFY(control<QLabel>(form, "PercentLabel")->isHidden());
    }

    // fileName is the second file chosen, after first.mmf has put the selection on row 2. An
    // expected 2 for a name that fits no type therefore means that the earlier selection was kept.
    void extensionSelectsType_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("row");
        QTest::newRow("SOUPS.mxp") << "SOUPS.mxp" << 1;
        QTest::newRow("lower case qcb") << "book.qcb" << 0;
        QTest::newRow("upper case MMF") << "ALL.MMF" << 2;
        QTest::newRow("otm") << "menu.Otm" << 3;
        QTest::newRow("html") << "soup.html" << 4;
        QTest::newRow("upper case HTM") << "SOUP.HTM" << 4;
        QTest::newRow(".txt keeps the selection") << "recipes.txt" << 2;
        // The database and text types go by the last three letters, a web
        // page by its ending with the dot.
        QTest::newRow("qcb without a dot") << "bookqcb" << 0;
        // The last three letters are "tml", which is no type, and the name does not end in
        // ".html", so row 2 from first.mmf stays.
        QTest::newRow("html without a dot keeps the selection") << "pagehtml" << 2;
        // Ends in "html" but not in ".html": the character before "html" is an x, so the web page
        // rule does not apply.
        QTest::newRow(".xhtml keeps the selection") << "page.xhtml" << 2;
    }

    // The file dialog's filter: every type with its patterns, the two names
    // of .otm, and all files.
    void fileFilterNamesEveryType()
    {
        // Descriptions and patterns alternate between the bars, with semicolons between the
        // patterns of one entry. The .otm pattern has two entries of its own but stands only once
        // among the supported files.
        QCOMPARE(ImportForm::fileFilter(),
                 QStringLiteral("Supported Files|*.qcb;*.mxp;*.mmf;*.otm;*.html;*.htm|"
                                "Quelbo Recipe Files (*.qcb)|*.qcb|"
                                "Mastercook Export Files (*.mxp)|*.mxp|"
                                "MealMaster Files (*.mmf)|*.mmf|"
                                "Cookworks Files (*.otm)|*.otm|"
                                "On the Menu Files (*.otm)|*.otm|"
                                "Web Pages (*.html *.htm)|*.html;*.htm|"
                                "All Files (*.*)|*.*"));
    }
    // Chooses two files in a row in one showing, so that the second name either moves the
    // selection or leaves the first one's type standing.
    void extensionSelectsType()
    {
        QFETCH(QString, fileName);
        QFETCH(int, row);
        TestEnvironment env;
        ImportForm form(*env.context, [] { return false; });
        // The answers are used in the order they are queued, one for each file dialog, so
        // first.mmf goes to the first click and fileName to the second.
        env.prompts.answerOpen(env.path(QStringLiteral("first.mmf")));
        env.prompts.answerOpen(env.path(fileName));
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            click(form, "SourceCommand");
        });
        QCOMPARE(env.prompts.lastOpenFilter, ImportForm::fileFilter());
        // Read after the dialog has closed: the form object lives on and its controls keep what
        // they held.
        QCOMPARE(control<QListWidget>(form, "TypeList")->currentRow(), row);
        QCOMPARE(control<QLabel>(form, "SourceLabel")->text(),
                 QStringLiteral("Source: ") + env.path(fileName));
        // Cancel in the file dialog keeps the name chosen before.
        env.prompts.cancelOpen();
        // This is a second showing, so the check below also proves that closing the form with
        // Cancel does not drop the source. A finished import does drop it, as
        // importsMealMasterFile shows.
        showAndDo(form, [&] { click(form, "SourceCommand"); });
        QCOMPARE(form.sourcePath(), env.path(fileName));
    }

    // Neither a source nor a type is chosen here, and the question is about the type, so the type
    // is checked before the source.
    void transferWithoutTypeAsks()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        ImportForm form(*env.context, [] { return false; });
        QSignalSpy ended(&form, &ImportForm::importEnded);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "OKCommand");
            // The form stays up after the question so that the choice can be made. It is then
            // showAndDo that closes it with Cancel, which accounts for the one importEnded counted
            // below.
            QVERIFY(form.isVisible());
        });
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("Select the import file type from the list.")});
        QCOMPARE(env.prompts.shown().front().style, int(Prompts::OkOnly));
        QCOMPARE(ended.count(), 1); // Cancel ends it too
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // Three pages with one, no and two recipes, imported in one Transfer.
    void importsSeveralWebPages()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // Writes a page whose only content is a JSON-LD array of the given recipes and returns its
        // full path. Empty recipes give "[]", which is valid but holds no recipe. The file closes
        // when the lambda returns, so the text is on disk before the import reads it.
        const auto page = [&](const char* name, const QByteArray& recipes) {
            QFile file(env.path(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write");
            file.write("<html><head><script type=\"application/ld+json\">[" + recipes +
                       "]</script></head><body></body></html>");
            return file.fileName();
        };
        // Soup names a category and stew does not, which gives the two cases for the chapter
        // checked at the end.
        const QByteArray soup = "{\"@type\":\"Recipe\",\"name\":\"Soup\",\"recipeCategory\":"
                                "\"Soups\",\"recipeIngredient\":[\"leeks\"]}";
        const QByteArray stew = "{\"@type\":\"Recipe\",\"name\":\"Stew\","
                                "\"recipeIngredient\":[\"meat\"]}";
        const QStringList pages{page("soup.html", soup), page("news.htm", ""),
                                page("two.HTML", soup + ',' + stew)};
        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpenFiles(pages);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            QCOMPARE(control<QListWidget>(form, "TypeList")->currentRow(), 4);
            // The label names the first file and counts the rest: three pages give "and 2 more".
            QCOMPARE(control<QLabel>(form, "SourceLabel")->text(),
                     QStringLiteral("Source: ") + pages.first() + QStringLiteral(" and 2 more"));
            click(form, "OKCommand");
            QVERIFY(!form.isVisible());
        });
        // 1 + 0 + 2 recipes make the 3 in the message, and the page that gave none is named with
        // its path.
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("3 recipes from 3 pages. 1 page without a recipe: ") +
                             pages.at(1) + u'.'});
        const Stored stored = readBack(book);
        // Soup is there twice, from soup.html and from two.HTML: equal titles are not merged. The
        // order is that of the pages, and within a page that of its array.
        QCOMPARE(stored.titles(), (QStringList{"Soup", "Soup", "Stew"}));
        QCOMPARE(stored.recipes.at(0).chapter, QStringLiteral("Soups"));
        // A recipe without a category goes into the chapter "Import".
        QCOMPARE(stored.recipes.at(2).chapter, QStringLiteral("Import"));
        // Done with: a second Transfer does not bring the pages in again.
        QVERIFY(form.sourcePaths().isEmpty());
    }

    // Several sources with a type other than the web page are turned down before anything is
    // stored, and the form stays open for another choice.
    void severalFilesOnlyAsWebPages()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString a = env.path(QStringLiteral("a.mmf"));
        writeMealMaster(a, {{"Leek soup", "Soups", "leeks"}});
        ImportForm form(*env.context, [] { return false; });
        // The same path twice is enough, since it is the number of files that is refused and not
        // their contents.
        env.prompts.answerOpenFiles({a, a});
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            click(form, "OKCommand");
            QVERIFY(form.isVisible());
        });
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("Several files are imported together only as web "
                                            "pages. Choose one file of this type, or the type "
                                            "Web page.")});
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // One form through three showings: an import, a Transfer without a source, and a change of
    // cookbook. The form is kept between them, so the test covers what it remembers and what it
    // drops.
    void importsMealMasterFile()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("soups.mmf"));
        // The apostrophes in the second title and chapter have to come back unchanged, which they
        // would not if they ended a quoted text in a query.
        writeMealMaster(source, {{"Leek soup", "Soups", "leeks  and  water"},
                                 {"Grandma's broth", "Grandma's", "bones"}});
        bool removeCheck = true;
        // The option is handed over as a function, so the form can ask for its value when it needs
        // it. Here the answer is true, while the other tests answer false.
        ImportForm form(*env.context, [&] { return removeCheck; });
        QSignalSpy ended(&form, &ImportForm::importEnded);
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            // Checked while the form is up, because the destination is taken from the context when
            // the form is shown, as the last showing below confirms.
            QCOMPARE(control<QLabel>(form, "DestLabel")->text(),
                     QStringLiteral("Destination: ") + book);
            click(form, "SourceCommand");
            QCOMPARE(control<QListWidget>(form, "TypeList")->currentRow(), 2);
            click(form, "OKCommand");
            // A successful import closes the form by itself, so showAndDo does not click Cancel
            // and the single importEnded comes from the import.
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(ended.count(), 1);
        QVERIFY(control<QLabel>(form, "PercentLabel")->isHidden());
        const Stored stored = readBack(book);
        QCOMPARE(stored.titles(), (QStringList{"Leek soup", "Grandma's broth"}));
        QCOMPARE(stored.recipes.at(1).chapter, QStringLiteral("Grandma's"));
        // The last the label said, before the success, is the whole file.
        QCOMPARE(control<QLabel>(form, "PercentLabel")->text(),
                 QStringLiteral("Importing file. 100.00% complete."));

        // Shown again: no source, so a second Transfer cannot bring the same
        // recipes in again; the same type, the current cookbook, and the
        // file dialog starts at the last source.
        env.prompts.clear();
        // Answers the message about the missing source; without an import there is no success
        // message to answer.
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            QCOMPARE(control<QLabel>(form, "SourceLabel")->text(), QStringLiteral("Source:"));
            QVERIFY(form.sourcePath().isEmpty());
            // The type survives the import while the source does not, so Transfer gets past the
            // question for a type and asks for the file.
            QCOMPARE(control<QListWidget>(form, "TypeList")->currentRow(), 2);
            click(form, "OKCommand");
            QVERIFY(form.isVisible());
            env.prompts.cancelOpen();
            click(form, "SourceCommand");
            // The full path of the last source is still known to the file dialog, although
            // sourcePath is already empty.
            QCOMPARE(env.prompts.lastStartName, source);
        });
        QCOMPARE(env.prompts.messages(),
                 QStringList{"Choose the file to import with Select Source File."});
        QCOMPARE(readBack(book).titles(), (QStringList{"Leek soup", "Grandma's broth"}));
        // The path need not exist: it is only displayed, and this showing ends with Cancel. The
        // form has to read the context again to show it.
        env.context->CookbookPath = QStringLiteral("/elsewhere/other.qcb");
        showAndDo(form, [&] {
            QCOMPARE(control<QLabel>(form, "DestLabel")->text(),
                     QStringLiteral("Destination: /elsewhere/other.qcb"));
        });
        // One for each showing: the import, then two closings by Cancel.
        QCOMPARE(ended.count(), 3);
    }

    // Transfer with "Cookworks or On the Menu (.otm)" runs ImportOTM.
    void importsCookworksFile()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("MENU.OTM"));
        // Builds a source with one chapter, one ingredient and one recipe, joined by the number 1.
        OtmSource(source)
            .cookbook(1, "Soups")
            .ingredient(1, "leeks")
            .recipe(1, "Leek soup", "Boil.")
            .quantity(1, QVariant(), "I", 1, 2, 2, "sliced");
        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            QCOMPARE(control<QListWidget>(form, "TypeList")->currentRow(), 3);
            click(form, "OKCommand");
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QVERIFY(control<QLabel>(form, "PercentLabel")->isHidden());
        // The text stays in the label after it is hidden, so the last progress reported, 100
        // percent, can still be read here.
        QCOMPARE(control<QLabel>(form, "PercentLabel")->text(), ProgressSink::text(100.0));
        const Stored stored = readBack(book);
        QCOMPARE(stored.titles(), QStringList{"Leek soup"});
        QCOMPARE(stored.recipes.at(0).chapter, QStringLiteral("Soups"));
        // The ingredient line is put together from the quantity, the ingredient's name and the
        // note, and the instructions follow after a CRLF.
        QCOMPARE(stored.recipes.at(0).Recipe.toString(), QStringLiteral("2 leeks sliced\r\nBoil."));
    }

    // While the Jet reader reads (a stand-in that waits until the test has
    // seen it running), the window's events run under the busy pointer.
    void windowRunsEventsWhileTheJetReaderReads()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // The real content for the import. The reader script copies this file to its output, while
        // the source given to the form only has to look like a Jet file.
        const QString prepared = env.path(QStringLiteral("prepared.sqlite"));
        OtmSource(prepared)
            .cookbook(1, "Soups")
            .ingredient(1, "leeks")
            .recipe(1, "Leek soup", "Boil.")
            .quantity(1, QVariant(), "I", 1, 2, 2, "sliced")
            .close();
        const QString source = env.path(QStringLiteral("MENU.OTM"));
        FakeJet::writeJetLookalike(source);
        // Two marker files let the script and the test wait for each other: the script creates
        // "reading" when it starts, and the test creates "seen" once it has noticed that.
        const QString reading = env.path(QStringLiteral("reading"));
        const QString seen = env.path(QStringLiteral("seen"));
        const QString script = env.path(QStringLiteral("reader.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script waits for "seen" for at most 200 turns of 0.1 seconds, about 20 seconds, so
        // it ends even if the window never reacts. It removes "reading" before it copies, so a
        // timer that fires only after the wait finds nothing and seenReading stays false. The copy
        // goes to the script's second argument.
        file.write(
            QStringLiteral("#!/bin/sh\ntouch '%1'\ni=0\nwhile [ ! -e '%2' ] && [ $i -lt 200 ]; "
                           "do sleep 0.1; i=$((i+1)); done\nrm '%1'\nexec cp '%3' \"$2\"\n")
                .arg(reading, seen, prepared)
                .toUtf8());
        // Closed before the script is run, so that the buffered text is on disk.
        file.close();
        // The execute permission is needed because the script is started as a program of its own.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.context->jetReader = script;

        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        bool seenReading = false;
        int pointer = -1;
        // This timer can only fire while the import lets events run, which is what the test wants
        // to prove. A blocked window would leave seenReading false.
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, &form, [&] {
            if (!QFileInfo::exists(reading))
                return;
            seenReading = true;
            pointer = MousePointer::current();
            // Creating the file is what releases the script; it stays empty, since only its
            // existence is tested. The temporary QFile closes it at once.
            QFile(seen).open(QIODevice::WriteOnly);
            watch.stop();
        });
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            // Started just before Transfer, because the click returns only when the import is
            // over.
            watch.start();
            click(form, "OKCommand");
        });
        QVERIFY(seenReading);
        QCOMPARE(pointer, int(MousePointer::Hourglass));
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(readBack(book).titles(), QStringList{"Leek soup"});
    }

    // The type chosen by hand wins over the extension.
    void typeChangedByHand()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("soups.mmf"));
        writeMealMaster(source, {{"Leek soup", "Soups", "leeks"}});
        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            // Has to follow the choice of the source, which sets row 2 from the .mmf ending. The
            // content is Meal-Master text, so the type Mastercook is refused on reading and
            // nothing is stored.
            control<QListWidget>(form, "TypeList")->setCurrentRow(1);
            click(form, "OKCommand");
        });
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("This file is not in Mastercook Export File format.")});
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // Sources refused before anything is read, whatever the type chosen:
    // one message and nothing else, no success, the dialog hidden.
    void refusedSources_data()
    {
        // kind picks the source, type is the row set by hand, and message is what has to follow
        // the path in the message box.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("the open cookbook, by a link") << "link" << 0 << " is the open cookbook.";
        // This row and the next use the same file. Only the chosen type differs, and with it the
        // table that is found missing.
        QTest::newRow("an Access file of another kind as Cookworks")
            << "access" << 3
            << " is not a Cookworks / On the Menu file: it has no table 'COOKBOOK'.";
        QTest::newRow("an Access file of another kind as a cookbook")
            << "access" << 0
            << " is not a cookbook: it has no table 'Recipes' with the fields of a cookbook.";
    }
    void refusedSources()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, message);
        TestEnvironment env;
        // Set for each row, though it is the Access file that needs a reader.
        env.context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        QString source = env.path(QStringLiteral("same.qcb"));
        // The link has another name than the cookbook, so comparing the two paths as text would
        // not show that they are one file.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(book, source));
        else
            source = QStringLiteral(QUELBO_OWN_TESTDATA "/jet/testV1997.mdb");
        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            control<QListWidget>(form, "TypeList")->setCurrentRow(type);
            click(form, "OKCommand");
            // These refusals close the form, unlike the questions for a missing type or source,
            // which leave it open.
            QVERIFY(!form.isVisible());
        });
        const QStringList shown = env.prompts.messages();
        QCOMPARE(shown.size(), 1);
        // Only the start is compared, so the message may go on after it; on failure the message
        // actually shown is printed.
        QVERIFY2(shown.first().startsWith(QDir::toNativeSeparators(source) + message),
                 qPrintable(shown.first()));
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // The encoding list overrides what the file's bytes suggest.
    void encodingChoice_data()
    {
        // Both rows read the same bytes. E8, FB and E9 are è, û and é in Latin-1, but Φ, √ and Θ
        // in code page 437, so the stored title tells which encoding was used.
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("title");
        QTest::newRow("Automatic") << "Automatic" << QStringLiteral("Crème brûlée");
        QTest::newRow("IBM437 (DOS)")
            << "IBM437 (DOS)" << QStringLiteral("Cr\u03a6me br\u221al\u0398e");
    }
    void encodingChoice()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, title);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("accents.mmf"));
        {
            // The block around this closes the file, and so writes it out, before the form reads
            // it.
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text is split after \xe9 and \xee because a hex escape takes in every hex digit
            // that follows: the "e" and the "c" after them would otherwise become part of the
            // escape.
            file.write("MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n"
                       "      Title: Cr\xe8me br\xfbl\xe9"
                       "e\r\n"
                       " Categories: Desserts\r\n   Servings:  4\r\n\r\n"
                       "      2 c  cr\xe8me fra\xee"
                       "che\r\n\r\nMMMMM\r\n");
        }
        ImportForm form(*env.context, [] { return false; });
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::Ok);
        showAndDo(form, [&] {
            click(form, "SourceCommand");
            auto* list = control<QComboBox>(form, "EncodingList");
            // Found by its text, so the test does not depend on the order of the list.
            list->setCurrentIndex(list->findText(encoding));
            click(form, "OKCommand");
        });
        QCOMPARE(readBack(book).titles(), QStringList{title});
    }

    // No cookbook is opened before the form is shown, so the import itself has to fail. The
    // failure must still close the form and send importEnded, on which a listener can refresh its
    // window.
    void noCookbookOpenIsReportedAndTheWindowRefreshed()
    {
        TestEnvironment env;
        const QString source = env.path(QStringLiteral("one.mmf"));
        writeMealMaster(source, {{"Only", "Soups", "water"}});
        ImportForm form(*env.context, [] { return false; });
        QSignalSpy ended(&form, &ImportForm::importEnded);
        env.prompts.answerOpen(source);
        env.prompts.answerMessage(Prompts::No);
        showAndDo(form, [&] {
            QCOMPARE(control<QLabel>(form, "DestLabel")->text(), QStringLiteral("Destination: "));
            click(form, "SourceCommand");
            click(form, "OKCommand");
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(env.prompts.messages().size(), 1);
        // The one message names the routine that failed, and with a list of one there is no
        // success message after it.
        QVERIFY(env.prompts.messages().first().contains(QLatin1String("ImportForm.ImportMMF")));
        QCOMPARE(ended.count(), 1);
    }
};

// Defined outside the class, as a static member of a class type needs unless it is declared
// inline.
const QString TestImportForm::Done = QStringLiteral("Import completed successfully.");

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestImportForm)
#include "tst_importform.moc"
