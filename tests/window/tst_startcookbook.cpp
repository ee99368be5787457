// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"
#include "ModalDialog.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "browser/EntryList.h"
#include "frame/QtPrompts.h"
#include "frame/RecentCookbooks.h"
#include "import/ImportForm.h"
#include "store/Database.h"
#include "window/CBTitlePage.h"
#include "window/ViewCookbook.h"

#include "browser/EntryList.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// A cookbook named on the command line (quelbo BOOK.qcb, as the desktop's
// file manager starts it) opens after the title page as File > Open opens it.
// The first start: the title page, the empty window's first steps; later
// starts reopen the last cookbook, and File > Open Recent lists the last five.
class TestStartCookbook : public QObject {
    Q_OBJECT

private:
    // The title page through its four ticks, with path to open at start; the
    // boxes that follow the Open dialog are answered Yes.
    static ViewCookbook* startWith(TestEnvironment& env, CBTitlePage& page, const QString& path,
                                   int yesAnswers = 0)
    {
        // The callback gets the path when the page comes to open it, and only then queues the Open
        // answer and the Yes answers behind it. It holds env by reference, so env must outlive the
        // page, while the count is copied because this function returns first.
        page.openAtStart(path, [&env, yesAnswers](const QString& chosen) {
            env.prompts.answerOpen(chosen);
            for (int answer = 0; answer < yesAnswers; ++answer)
                env.prompts.answerMessage(Prompts::Yes);
        });
        // The ticks are called by hand, so the test doesn't wait for a real timer. The main window
        // is there after the fourth.
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        return page.mainWindow();
    }

    // What the window looks like with no cookbook open: it's on show, but the recipe's controls
    // are hidden and the Edit and Recipes menus are disabled, while File > Open can be used. A
    // failure in here leaves only this helper, so the calling test still runs on.
    static void verifyStartState(ViewCookbook& window)
    {
        QVERIFY(window.isVisible());
        QVERIFY(!window.controls.nameBox->isVisible());
        QVERIFY(!window.controls.chapterCombo->isVisible());
        // A menu is disabled in the menu bar through its menuAction().
        QVERIFY(!window.menus.editMenu->menuAction()->isEnabled());
        QVERIFY(!window.menus.recipesMenu->menuAction()->isEnabled());
        QVERIFY(window.menus.fileOpen->isEnabled());
    }

    // A cookbook of one chapter and one recipe, closed again.
    static QString makeBook(TestEnvironment& env, const QString& name)
    {
        auto book = StoreFixture::newCookbook(env, name);
        const qint32 soups = StoreFixture::addChapter(*book, QStringLiteral("Soups"));
        // The recipe is named after the file, for example "Family.qcb soup", so the name box alone
        // tells which cookbook is open.
        StoreFixture::addRecipe(*book, soups, name + QStringLiteral(" soup"),
                                QStringLiteral("1 cup barley"));
        book->close();
        // Absolute, so that it can be compared directly with CookbookPath and the entries of the
        // recent list.
        return QFileInfo(env.path(name)).absoluteFilePath();
    }

    static QStringList recentItems(ViewCookbook& window)
    {
        QStringList items;
        // Separators are left out, so positions and counts here cover only the files and the Clear
        // item.
        for (QAction* item : window.menus.recentMenu->actions())
            if (!item->isSeparator())
                items << item->text();
        return items;
    }

private Q_SLOTS:
    void aCookbookNamedAtStartOpensAfterTheTitlePage()
    {
        TestEnvironment env;
        {
            auto book = StoreFixture::newCookbook(env, QStringLiteral("Family.qcb"));
            QVERIFY(book);
            const qint32 soups = StoreFixture::addChapter(*book, QStringLiteral("Soups"));
            StoreFixture::addRecipe(*book, soups, QStringLiteral("Grandma's Barley Soup"),
                                    QStringLiteral("1 cup barley"));
            book->close();
        }
        // A name relative to the current folder, as a shell passes it.
        const QString previous = QDir::currentPath();
        // The relative name below can only be found from this folder. The folder belongs to the
        // whole process, so it's put back right after the start, before the first check that could
        // leave the function.
        QDir::setCurrent(env.folder());
        CBTitlePage page(*env.context);
        ViewCookbook* window = startWith(env, page, QStringLiteral("Family.qcb"));
        QDir::setCurrent(previous);

        QVERIFY(window && window->isVisible());
        QCOMPARE(QFileInfo(env.context->CookbookPath).absoluteFilePath(),
                 QFileInfo(env.path(QStringLiteral("Family.qcb"))).absoluteFilePath());
        // The stored path has to be absolute in itself: the current folder has changed back by
        // now, and a relative name would point to another place.
        QVERIFY(QFileInfo(env.context->CookbookPath).isAbsolute());
        QVERIFY(window->controls.chapterCombo->isVisible());
        QCOMPARE(window->controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        // The first chapter and its recipe are on show although the test picked neither.
        QCOMPARE(window->controls.recipeList->count(), 1);
        QCOMPARE(window->controls.nameBox->text(), QStringLiteral("Grandma's Barley Soup"));
        QVERIFY(window->menus.editMenu->menuAction()->isEnabled());
        QVERIFY(env.prompts.messages().isEmpty());
        // The one queued answer has been used, so the file came in through the Open dialog's path.
        QCOMPARE(env.prompts.pendingAnswers(), 0);
    }

    void aFileThatCannotBeOpenedAtStartIsReportedAndLeavesTheStartState_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content stands for no file at all: the test writes the file only when there is
        // something to put into it.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a cookbook") << QByteArray("Shopping list: eggs, milk\r\n");
    }

    // `quelbo soups.mmf`, as a newcomer types it: one question that offers
    // to open or create a cookbook for its recipes; Cancel leaves the start
    // state and the file as it was.
    void aRecipeTextNamedAtStartSaysHowToImportIt()
    {
        TestEnvironment env;
        const QString source = env.path(QStringLiteral("soups.mmf"));
        // The test works on a copy, so the shared test data can't be changed by it.
        QVERIFY(QFile::copy(TestEnvironment::realCopy(QStringLiteral("Dips.mmf")), source));
        const QByteArray before = StoreFixture::fileBytes(source);
        CBTitlePage page(*env.context);
        // Queues its own answers, because startWith can only follow the file with Yes and this
        // question needs Cancel.
        page.openAtStart(source, [&env](const QString& chosen) {
            env.prompts.answerOpen(chosen);
            env.prompts.answerMessage(Prompts::Cancel);
        });
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        ViewCookbook* window = page.mainWindow();
        QVERIFY(window);
        const QStringList shown = env.prompts.messages();
        // Exactly one box: after Cancel nothing more may be asked or reported.
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QLatin1String("is a Meal-Master file of recipes")) &&
                     shown.first().contains(QLatin1String("No to create a new cookbook")),
                 qPrintable(shown.first()));
        // The message speaks of No and the test answers Cancel, so the box must offer all three
        // buttons.
        QCOMPARE(env.prompts.shown().back().style, int(Prompts::YesNoCancel));
        QVERIFY(env.context->CookbookPath.isEmpty());
        verifyStartState(*window);
        QCOMPARE(StoreFixture::fileBytes(source), before);
    }

    void aFileThatCannotBeOpenedAtStartIsReportedAndLeavesTheStartState()
    {
        QFETCH(QByteArray, content);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("Strange.qcb"));
        // Leaving the block closes the file, so its content is on disk before the program reads
        // it.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        CBTitlePage page(*env.context);
        // Four Yes answers cover the boxes that may follow. How many are used isn't checked, as
        // the two rows needn't ask the same number of questions.
        ViewCookbook* window = startWith(env, page, path, 4);
        QVERIFY(window);
        QVERIFY(!env.prompts.messages().isEmpty());
        // The name may stand in any one of the messages, so they are searched as one text.
        QVERIFY2(env.prompts.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Strange")),
                 qPrintable(env.prompts.messages().join(QLatin1Char('\n'))));
        QVERIFY(env.context->CookbookPath.isEmpty());
        verifyStartState(*window);
        // A failed start must not leave a trace: a missing file isn't created, even after a Yes to
        // each question, and a file that isn't a cookbook keeps its bytes.
        if (content.isEmpty())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(StoreFixture::fileBytes(path), content);
    }

    void noCookbookNamedStartsWithNoneOpen()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        // openAtStart isn't called, so the ticks have no path to open.
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        QVERIFY(page.mainWindow());
        verifyStartState(*page.mainWindow());
        // shown() records the file dialogs as well as the messages, so this is stricter than a
        // look at messages().
        QVERIFY(env.prompts.shown().empty());
    }

    // Qt gives the window the application name as its class (WM_CLASS on
    // X11); the launcher names that class, so the desktop ties the two.
    void theLauncherNamesTheWindowsClass()
    {
        QFile launcher(
            QStringLiteral(QUELBO_OWN_TESTDATA "/../../desktop/org.quelbo.RecipeFile.desktop"));
        QVERIFY(launcher.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList classes;
        // Each matching line is collected, so the comparison with a list of one fails on a missing
        // entry and on a double one.
        for (const QString& line : QString::fromUtf8(launcher.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("StartupWMClass=")))
                classes.append(line.section(u'=', 1));
        // nameProgram changes the name for the whole process. The old name is put back before the
        // comparison, which leaves the function if it fails.
        const QString before = QCoreApplication::applicationName();
        CBTitlePage::nameProgram();
        const QString named = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(before);
        QCOMPARE(classes, QStringList{named});
    }

    // The first start: the title page in the middle of the screen, its title
    // on one line; a key ends it at once, and the empty window offers the
    // three first steps.
    void theFirstStartShowsTheTitlePageUntilAKey()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        page.start();
        QVERIFY(page.isVisible());
        // The main window doesn't exist until the title page has ended.
        QVERIFY(!page.mainWindow());
        // The label is at least as wide as its text needs. Together with wrapping turned off, this
        // keeps the title whole on one line.
        QVERIFY(page.Label1->sizeHint().width() <= page.Label1->width());
        QVERIFY(!page.Label1->wordWrap());
        const QPoint screenCentre = page.screen()->availableGeometry().center();
        // Allows for rounding when the sizes are odd: an offset of 1,1 adds up to 2 and passes,
        // one of 2,1 adds up to 3 and fails.
        QVERIFY2((page.geometry().center() - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(page.x()).arg(page.y())));
        QTest::keyClick(&page, Qt::Key_Space);
        QVERIFY(page.mainWindow());
        QVERIFY(!page.isVisible());
        ViewCookbook& window = *page.mainWindow();
        verifyStartState(window);
        // Without a cookbook the title is the program's name alone. With one, the file name comes
        // before it.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quelbo Recipe File"));
        for (const char* name :
             {"NewCookbookCommand", "OpenCookbookCommand", "ImportRecipesCommand"}) {
            auto* button = window.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
        }
        // The caption ends in the single ellipsis character, not in three dots.
        QCOMPARE(shownCaption(
                     window.findChild<QPushButton*>(QStringLiteral("NewCookbookCommand"))->text()),
                 QStringLiteral("New Cookbook\u2026"));
        QVERIFY(env.prompts.shown().empty());
    }

    void aClickEndsTheTitlePage()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        page.start();
        // With no position given, QTest clicks the middle of the page.
        QTest::mouseClick(&page, Qt::LeftButton);
        QVERIFY(page.mainWindow() && page.mainWindow()->isVisible());
        QVERIFY(!page.isVisible());
    }

    // The second start opens the cookbook the first one ended with, at once,
    // and the window's title names it.
    void theNextStartReopensTheLastCookbook()
    {
        TestEnvironment env;
        const QString family = makeBook(env, QStringLiteral("Family.qcb"));
        {
            // The block destroys the first page before the second one is made. Both use the same
            // environment, so what the first run saved is there for the second.
            CBTitlePage first(*env.context);
            first.start();
            QTest::keyClick(&first, Qt::Key_Escape);
            ViewCookbook& window = *first.mainWindow();
            // Replaces the step that ends the program with one that does nothing, so ExitCB can
            // run its course without stopping the test.
            window.setEndProgram([] {});
            window.openCookbookFile(family);
            QCOMPARE(window.windowTitle(), QStringLiteral("Family.qcb \u2014 Quelbo Recipe File"));
            QVERIFY(window.ExitCB());
        }
        // Both starts share one context. With the path cleared, the value found after the second
        // start can't be a leftover of the first.
        env.context->CookbookPath.clear();
        CBTitlePage second(*env.context);
        second.start();
        // No key was pressed: with a last cookbook that opens, the title page isn't left standing.
        QVERIFY(!second.isVisible());
        QVERIFY(second.mainWindow() && second.mainWindow()->isVisible());
        QCOMPARE(env.context->CookbookPath, family);
        QCOMPARE(second.mainWindow()->controls.nameBox->text(), QStringLiteral("Family.qcb soup"));
        QCOMPARE(second.mainWindow()->windowTitle(),
                 QStringLiteral("Family.qcb \u2014 Quelbo Recipe File"));
        // The button still exists, but the first steps are hidden once a cookbook is open.
        QVERIFY(!second.mainWindow()
                     ->findChild<QPushButton*>(QStringLiteral("NewCookbookCommand"))
                     ->isVisible());
        QVERIFY(env.prompts.shown().empty());
    }

    void aLastCookbookThatDoesNotOpenLeavesTheEmptyWindowWithoutAWord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("gone") << QByteArray();
        QTest::newRow("no longer a cookbook") << QByteArray("Shopping list\r\n");
    }
    void aLastCookbookThatDoesNotOpenLeavesTheEmptyWindowWithoutAWord()
    {
        QFETCH(QByteArray, content);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("Family.qcb"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Sets the last cookbook directly, so the test needs no first run, and the path can name a
        // file that is missing or isn't a cookbook.
        RecentCookbooks(*env.settings).setLastOpen(path);
        CBTitlePage page(*env.context);
        page.start();
        // Unlike a last cookbook that opens, this one leaves the title page on show until a key
        // ends it.
        QVERIFY(page.isVisible());
        QTest::keyClick(&page, Qt::Key_Return);
        QVERIFY(page.mainWindow());
        verifyStartState(*page.mainWindow());
        QVERIFY(env.context->CookbookPath.isEmpty());
        // The user didn't ask for this file just now, so there is no message. A file named on the
        // command line does get one when it can't be opened.
        QVERIFY(env.prompts.shown().empty());
        if (!content.isEmpty())
            QCOMPARE(StoreFixture::fileBytes(path), content);
    }

    // A cookbook named on the command line wins over the last one, and no
    // title page comes first.
    void aCookbookNamedAtStartWinsOverTheLastOne()
    {
        TestEnvironment env;
        const QString family = makeBook(env, QStringLiteral("Family.qcb"));
        const QString party = makeBook(env, QStringLiteral("Party.qcb"));
        // Family.qcb would open by itself, so the path checked at the end shows which of the two
        // has won.
        RecentCookbooks(*env.settings).setLastOpen(family);
        CBTitlePage page(*env.context);
        // Only one Open answer is queued, the one for Party.qcb.
        page.openAtStart(party, [&env](const QString& chosen) { env.prompts.answerOpen(chosen); });
        page.start();
        QVERIFY(!page.isVisible());
        QVERIFY(page.mainWindow() && page.mainWindow()->isVisible());
        QCOMPARE(env.context->CookbookPath, party);
    }

    // File > Open Recent: the last five, newest first; an item opens its
    // cookbook, a missing one says so and goes; Clear empties the list.
    void openRecentListsTheLastFive()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        page.start();
        QTest::keyClick(&page, Qt::Key_Space);
        ViewCookbook& window = *page.mainWindow();
        QCOMPARE(recentItems(window), QStringList{"&Clear"});
        // With no files in the list, Clear is there but can't be used.
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("FileMenuRecentClear"))->isEnabled());
        QStringList books;
        // Six cookbooks for a list of five, so the first one has to drop out.
        for (int i = 1; i <= 6; ++i) {
            books << makeBook(env, QStringLiteral("Book%1.qcb").arg(i));
            window.openCookbookFile(books.last());
        }
        QStringList expected;
        // Counts down from the newest: i = 6 gives "&1" with Book6 from books.at(5), and i = 2
        // gives "&5" with Book2 from books.at(1). Book1 is no longer listed.
        for (int i = 6; i >= 2; --i)
            expected << QStringLiteral("&%1 %2").arg(7 - i).arg(books.at(i - 1));
        expected << QStringLiteral("&Clear");
        QCOMPARE(recentItems(window), expected);

        // The third item opens Book4, which moves to the front.
        window.findChild<QAction*>(QStringLiteral("FileMenuRecent3"))->trigger();
        // The list was 6, 5, 4, 3, 2, so the third item is Book4, which is books.at(3) as the list
        // counts from 0.
        QCOMPARE(env.context->CookbookPath, books.at(3));
        QCOMPARE(window.windowTitle(), QStringLiteral("Book4.qcb \u2014 Quelbo Recipe File"));
        QCOMPARE(RecentCookbooks(*env.settings).files().first(), books.at(3));
        // Book4 has moved and wasn't added a second time, so there are still five.
        QCOMPARE(RecentCookbooks(*env.settings).files().size(), 5);

        // A cookbook deleted since: one message, and it leaves the list.
        QVERIFY(QFile::remove(books.at(1)));
        env.prompts.answerMessage(Prompts::Ok);
        // The order is now 4, 6, 5, 3, 2. Book2 is still the fifth item, and it's the file removed
        // above.
        window.findChild<QAction*>(QStringLiteral("FileMenuRecent5"))->trigger();
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("Couldn't find ") + books.at(1)});
        // A failed open leaves the cookbook that was open before, Book4, in place.
        QCOMPARE(env.context->CookbookPath, books.at(3));
        QVERIFY(!RecentCookbooks(*env.settings).files().contains(books.at(1)));
        // Four files and the Clear item.
        QCOMPARE(recentItems(window).size(), 5);

        window.findChild<QAction*>(QStringLiteral("FileMenuRecentClear"))->trigger();
        QCOMPARE(recentItems(window), QStringList{"&Clear"});
        QVERIFY(RecentCookbooks(*env.settings).files().isEmpty());
        QCoreApplication::processEvents();
    }

    // "Import Recipes…" in the empty window: after a Yes, the cookbook
    // Recipes.qcb in the documents folder, and the Import dialog for it.
    void importRecipesMakesTheFirstCookbookAndOpensTheImport()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        page.start();
        QTest::keyClick(&page, Qt::Key_Space);
        ViewCookbook& window = *page.mainWindow();
        auto* button = window.findChild<QPushButton*>(QStringLiteral("ImportRecipesCommand"));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The cookbook is expected in the documents folder if that exists, and otherwise in the
        // home folder.
        const QString expected = QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
                                     .filePath(QStringLiteral("Recipes.qcb"));
        // A Recipes.qcb that is already there would make the check after the No fail.
        QFile::remove(expected);

        // First the refusal: after a No there is neither a file nor an open cookbook, and the same
        // button can be used again.
        env.prompts.answerMessage(Prompts::No);
        button->click();
        QVERIFY(!QFile::exists(expected));
        QVERIFY(env.context->CookbookPath.isEmpty());

        env.prompts.answerMessage(Prompts::Yes);
        QString destination;
        // The Yes must be queued before this, as the question comes before the dialog within the
        // same click. The destination is read while the dialog is still open, and Cancel then
        // closes it without an import.
        QVERIFY(ModalDialog::run<ImportForm>([&] { button->click(); },
                                             [&](ImportForm& dialog) {
                                                 destination = dialog.DestLabel->text();
                                                 dialog.CancelCommand->click();
                                             }));
        // Cancelling the import doesn't undo the new cookbook, which stays open.
        QCOMPARE(env.context->CookbookPath, expected);
        // Only the end is compared, since the label may have a caption in front of the path.
        QVERIFY(destination.endsWith(expected));
        QVERIFY(window.controls.chapterCombo->isVisible());
        QVERIFY(!button->isVisible());
        // One question for each of the two clicks, the refused one and the accepted one.
        QCOMPARE(env.prompts.messages().size(), 2);
        QVERIFY2(env.prompts.messages().last().contains(QDir::toNativeSeparators(expected)),
                 qPrintable(env.prompts.messages().last()));
        // Removes the cookbook, which lies outside the test's own folder, and shows at the same
        // time that it was really created.
        QVERIFY(QFile::remove(expected));
    }

    void theProgramsPromptsAnswerTheNextOpenDialogOnceWithTheNamedFile()
    {
        // The program's real prompts this time, not the scripted ones. With an answer set
        // beforehand, openFile returns it without waiting for a user.
        QtPrompts prompts;
        prompts.answerNextOpen(QStringLiteral("/home/cook/Family.qcb"));
        int filterIndex = 1;
        QCOMPARE(prompts.openFile(QStringLiteral("Quelbo Recipe Files (*.qcb)|*.qcb"), filterIndex,
                                  QString()),
                 QStringLiteral("/home/cook/Family.qcb"));
        // The filter index is passed as a variable that openFile could change. A prepared answer
        // leaves it as it was.
        QCOMPARE(filterIndex, 1);
    }
};

QTEST_MAIN(TestStartCookbook)
#include "tst_startcookbook.moc"
