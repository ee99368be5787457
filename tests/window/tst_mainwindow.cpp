// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"
#include "TestEnvironment.h"
#include "browser/RecipeEditor.h"
#include "frame/ErrorNumbers.h"
#include "frame/MousePointer.h"
#include "frame/QtPrompts.h"
#include "frame/QuelboError.h"
#include "frame/Twips.h"
#include "store/Database.h"
#include "store/Workspace.h"
#include "window/CBTitlePage.h"
#include "window/ViewCookbook.h"

#include "browser/EntryList.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTimer>

// Start-up through the title page, the main window's start state, its
// layout rule, Log Errors and the orderly end.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Runs the title page through its four timer ticks without waiting.
    static ViewCookbook* startUp(CBTitlePage& page)
    {
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        return page.mainWindow();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        // Opening with WriteOnly replaces existing content, and the QFile closes on return, so the
        // bytes are on disk for the caller's next step. The folder must already exist.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private Q_SLOTS:
    void startUpRunsTheStagesAndShowsTheMainWindowOnTheFourthTick()
    {
        TestEnvironment env;
        // The old log and the saved setting must be in place before the page is activated:
        // activation deletes the one and reads the other.
        writeFile(env.context->errorReport.logFilePath(), "last run's log");
        env.settings->save(QStringLiteral("LogOptions"), QStringLiteral("LogOn"),
                           QStringLiteral("True"));

        CBTitlePage page(*env.context);
        QCOMPARE(page.stage(), CBTitlePage::Waiting);
        page.Form_Activate();
        QVERIFY(!QFile::exists(env.context->errorReport.logFilePath()));
        QVERIFY(env.context->errorReport.LogOn);
        QCOMPARE(MousePointer::current(), int(MousePointer::Hourglass));
        QVERIFY(page.Timer1->isActive());
        QCOMPARE(page.Timer1->interval(), 1000);

        // The ticks are made by hand to look at the stage after each: Waiting after the first,
        // Yielding after the second, Showing after the third, and the window itself on the fourth.
        page.Timer1_Timer();
        QCOMPARE(page.stage(), CBTitlePage::Waiting);
        page.Timer1_Timer();
        QCOMPARE(page.stage(), CBTitlePage::Yielding);
        page.Timer1_Timer();
        QCOMPARE(page.stage(), CBTitlePage::Showing);
        // Reaching the Showing stage does not create the window yet; that is left to the next
        // tick.
        QVERIFY(!page.mainWindow());
        page.Timer1_Timer();

        ViewCookbook* main = page.mainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QVERIFY(!page.isVisible());
        // The timer has to stop with the hand-over, or later ticks would run the start-up handler
        // again.
        QVERIFY(!page.Timer1->isActive());
        QCOMPARE(MousePointer::current(), int(MousePointer::Default));
        QCOMPARE(main->windowTitle(), QStringLiteral("Quelbo Recipe File"));
        // The check mark has to agree with the "True" saved above, not just the LogOn flag.
        QVERIFY(main->menus.logErrors->isChecked());
        QVERIFY(env.prompts.shown().empty());
    }

    void captionsAreNotSuffixedWithTheProgramsName()
    {
        // A static call that needs no page, so the test does not rely on another one having named
        // the program first.
        CBTitlePage::nameProgram();
        QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("QuelboRcpFl"));
        // A display name would be appended to every window's caption
        // ("Replace — Quelbo Recipe File"); unset, it is the application name.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    }

    void aMissingLogIsNoErrorAtStartUp()
    {
        // A fresh environment: this test writes neither a log file nor a LogOn setting. Activation
        // therefore has no log to delete, and logging stays off.
        TestEnvironment env;
        CBTitlePage page(*env.context);
        QVERIFY(startUp(page));
        QVERIFY(!env.context->errorReport.LogOn);
        QVERIFY(!page.mainWindow()->menus.logErrors->isChecked());
        QVERIFY(env.prompts.shown().empty());
    }

    void menuItemsOfTheStartState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        // An ampersand marks the mnemonic, and an empty shortcut means there is none. The enabled
        // value is the item's own state, not that of the menu above it: FileMenuExport is disabled
        // while FileMenuExportRF inside it is enabled.
        const struct {
            const char *name, *caption, *shortcut;
            bool enabled;
        } items[] = {
            {"FileMenu", "&File", "", true},
            {"FileMenuNew", "&New", "", true},
            {"FileMenuOpen", "&Open", "Ctrl+O", true},
            {"ImportMenu", "&Import", "", false},
            {"ImportAddressMenu", "Import from &Web Address\u2026", "", false},
            {"FileMenuExport", "&Export", "", false},
            {"FileMenuExportRF", "Recipe &File", "", true},
            {"FileMenuExportCh", "&Chapter", "", true},
            {"FileMenuExportRec", "&Recipe", "", true},
            {"FileMenuExportSR", "&Search Results", "", false},
            {"FileMenuDeleted", "&Deleted Recipes\u2026", "", false},
            {"FileMenuCC", "&Copy to Clipboard", "", false},
            {"FileMenuCCRF", "Recipe &File", "", true},
            {"FileMenuCCCh", "&Chapter", "", true},
            {"FileMenuCCRec", "&Recipe", "", true},
            {"FileMenuCCSR", "&Search Results", "", false},
            {"FileMenuPref", "P&references", "", true},
            {"FileMenuPrintSet", "Printer &Setup", "", true},
            {"FileMenuPrint", "&Print", "", false},
            {"FileMenuPrintRF", "Recipe &File", "", true},
            {"FileMenuPrintCh", "&Chapter", "", true},
            {"FileMenuPrintRecipe", "&Recipe", "Ctrl+P", true},
            {"FileMenuPrintSR", "&Search Results", "", false},
            {"FileMenuLogErr", "&Log Errors", "Ctrl+L", true},
            {"FileMenuClose", "E&xit", "", true},
            {"EditMenu", "&Edit", "", false},
            {"EditMenuUndo", "&Undo", "Ctrl+Z", false},
            {"EditMenuCut", "Cu&t", "Ctrl+X", true},
            {"EditMenuCopy", "&Copy", "Ctrl+C", true},
            {"EditMenuPaste", "&Paste", "Ctrl+V", true},
            {"EditMenuDelete", "&Delete", "", true},
            {"EditMenuReplace", "R&eplace", "Ctrl+H", true},
            {"EditMenuRCR", "&Remove Carriage Returns", "Ctrl+R", false},
            {"EditMenuPref", "Program &Options", "", true},
            {"ChaptersMenu", "&Chapters", "", false},
            {"ChaptersMenuNew", "&New", "", true},
            {"ChaptersMenuDel", "&Delete", "", true},
            {"ChaptersMenuEdit", "&Change Name", "", true},
            {"RecipesMenu", "&Recipes", "", false},
            {"RecipesMenuNew", "&New", "Ctrl+N", true},
            {"RecipesMenuSave", "&Save", "Ctrl+S", true},
            {"RecipesMenuDel", "&Delete", "", true},
            {"RecipesMenuCC", "&Change Chapter", "", true},
            {"SearchMenu", "&Search", "", false},
            {"SearchMenuESC", "&Enter Search Criteria", "Ctrl+F", true},
            {"SearchMenuVSR", "&View Search Results", "", false},
            {"HelpMenu", "&Help", "", true},
            {"HelpMenuGS", "&Getting Started", "", true},
            {"HelpMenuID", "&Index", "", true},
            {"HelpMenuTS", "&Technical Support", "", true},
            {"HelpMenuAB", "&About Quelbo Recipe File", "", true},
        };
        // One row per item, named after its action so that a failure tells which one is wrong.
        // Captions are read as UTF-8 because some end in an ellipsis character; names and
        // shortcuts are plain ASCII.
        for (const auto& item : items)
            QTest::newRow(item.name)
                << QString::fromLatin1(item.name) << QString::fromUtf8(item.caption)
                << QString::fromLatin1(item.shortcut) << item.enabled;
    }

    void menuItemsOfTheStartState()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        // Finds the action by object name. Menus are covered too, since the action that stands for
        // a menu carries the name looked for here.
        const QList<QAction*> found = main->findChildren<QAction*>(name);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        QAction* item = found.constFirst();
        QCOMPARE(item->text(), caption);
        // PortableText gives the same spelling, such as "Ctrl+O", on every platform and in every
        // language; an action without a shortcut gives an empty string, which matches the table.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(item->isEnabled(), enabled);
    }

    void menusStandInTheirOrder()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        QStringList bar;
        for (QAction* a : main->menuBar()->actions())
            bar << a->objectName();
        QCOMPARE(bar, QStringList({"FileMenu", "EditMenu", "ChaptersMenu", "RecipesMenu",
                                   "SearchMenu", "HelpMenu"}));
        // Separators are written as "-", so a line that moves or disappears breaks the comparison
        // just as a misplaced item does.
        QStringList file;
        for (QAction* a : main->menus.fileMenu->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(file,
                 QStringList({"FileMenuNew", "FileMenuOpen", "FileMenuRecent", "-", "ImportMenu",
                              "ImportAddressMenu", "FileMenuExport", "FileMenuDeleted",
                              "FileMenuCC", "FileMenuPref", "-", "FileMenuPrintSet",
                              "FileMenuPrint", "-", "FileMenuLogErr", "-", "FileMenuClose"}));
    }

    void cookbookControlsStartHidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Object name and expected caption. An empty caption means that the row checks just that
        // the control exists and is hidden.
        const char* controls[][2] = {
            {"ChapterLabel", "Chapter:"},
            {"ChapterCombo", ""},
            {"ViewCommand", "Return to Cookbook View"},
            {"Label1", "Recipes:"},
            {"RecipeList", ""},
            {"NewCommand", "New Recipe"},
            {"SaveCommand", "Save Recipe"},
            {"UndoCommand", "Undo Changes"},
            {"DeleteCommand", "Delete Recipe"},
            {"Label2", "Recipe Name"},
            {"NameText", ""},
            {"Label3", "Source"},
            {"SourceText", ""},
            {"Label5", "Servings"},
            {"ServingsText", ""},
            {"Label4", "Notes"},
            {"NotesText", ""},
            {"Label6", "Recipe"},
            {"RecipeText", ""},
        };
        for (const auto& c : controls)
            QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
    }

    void cookbookControlsStartHidden()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        QWidget* control = main->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY(!control->isVisible());
        // Read as a property by name, so labels, buttons and text boxes can share this code
        // without casts.
        const QVariant text = control->property("text");
        if (!caption.isEmpty())
            QCOMPARE(shownCaption(text.toString()), caption);
        // The counter-check: in a window that is not shown no child is visible, and the test above
        // would pass for every control. A visible Line1 shows that the window is up and the
        // control itself is hidden.
        QVERIFY(main->findChild<QWidget*>(QStringLiteral("Line1"))->isVisible());
    }

    // Meal-Master and MasterCook recipes line their ingredients up in columns:
    // every character of a recipe takes the same width on screen. (Some
    // monospaced fonts, such as Noto Sans Mono, do not say so in their data.)
    void theLongBoxesUseTheFixedPitchFont()
    {
        TestEnvironment env;
        ViewCookbook window(*env.context);
        // Mixes narrow and wide letters, digits, punctuation, spaces and two characters beyond
        // ASCII (a half sign and an accented e), so a proportional font gives itself away.
        const QString characters = QStringLiteral("iWm. 1/2 c  Flour,-lbTsp()\u00BD\u00E9");
        // Collects the distinct advance widths of the sample. A set of size 1 means that all its
        // characters are equally wide; measuring avoids asking the font whether it is monospaced.
        const auto advances = [&characters](const QFont& font) {
            const QFontMetricsF metrics(font);
            QSet<qreal> widths;
            for (const QChar c : characters)
                widths.insert(metrics.horizontalAdvance(c));
            return widths;
        };
        for (QPlainTextEdit* box : {window.controls.recipeBox, window.controls.notesBox}) {
            QCOMPARE(box->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
            QCOMPARE(advances(box->font()).size(), 1);
        }
        // Shows that the measurement can tell fonts apart: the name box uses a proportional font
        // and must yield more than one width.
        QVERIFY(advances(window.controls.nameBox->font()).size() > 1);
    }

    void resizingKeepsTheMargins()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        // Start-up leaves the window maximized, so it has to go back to its normal state before a
        // size of its own can take effect.
        main->showNormal();
        main->resize(Twips::toPixels(12000), Twips::toPixels(9000));
        QCoreApplication::processEvents();
        // Called once more after the events have run, so that the layout checked below belongs to
        // the final window size.
        main->PositionControls();
        // The layout rule counts from the outer frame, title bar and borders included, so the
        // window is measured by frameGeometry() rather than by its inner size.
        const int w = Twips::fromPixels(main->frameGeometry().width());
        const int h = Twips::fromPixels(main->frameGeometry().height());
        for (QWidget* box : {static_cast<QWidget*>(main->controls.nameBox),
                             static_cast<QWidget*>(main->controls.sourceBox),
                             static_cast<QWidget*>(main->controls.servingsBox),
                             static_cast<QWidget*>(main->controls.notesBox),
                             static_cast<QWidget*>(main->controls.recipeBox)}) {
            // For a frame 12000 twips wide, a box whose right edge lies at 11700 leaves the
            // expected margin of 300. The tolerance of 30 absorbs rounding between whole pixels
            // and twips.
            const int rightMargin = w - Twips::fromPixels(box->x() + box->width());
            QVERIFY2(qAbs(rightMargin - 300) <= 30, qPrintable(box->objectName()));
        }
        for (QWidget* tall : {static_cast<QWidget*>(main->controls.recipeBox),
                              static_cast<QWidget*>(main->controls.recipeList)}) {
            // The same sum downwards: with a frame 9000 high, the lower edge belongs at 8100,
            // which leaves 900. Only the recipe box and the recipe list are held to this margin.
            const int bottomMargin = h - Twips::fromPixels(tall->y() + tall->height());
            QVERIFY2(qAbs(bottomMargin - 900) <= 30, qPrintable(tall->objectName()));
        }
        // The list's width and the left edge of the name box are fixed values that do not follow
        // the window size; the boxes on the right take up the difference.
        QCOMPARE(main->controls.recipeList->width(), Twips::toPixels(2535));
        QCOMPARE(main->controls.nameBox->x(), Twips::toPixels(3960));
    }

    void aTooSmallWindowIsLoggedOnlyNeverAMessageBox()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        // Logging starts switched off in a fresh environment, and without it there would be no log
        // file to read below.
        env.context->errorReport.LogOn = true;
        main->showNormal();
        main->resize(40, 30);
        QCoreApplication::processEvents();
        main->PositionControls();
        // A minimized window is the second way to leave the layout without room, and it must stay
        // just as quiet.
        main->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(env.prompts.shown().empty());
        QFile log(env.context->errorReport.logFilePath());
        // Opened without the Text flag, so the "\r\n" pairs the log uses for its line ends reach
        // the comparison unchanged.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        QVERIFY(bytes.contains("Module: ViewCookbook.PositionControls\r\nError Number: 380"));
        QVERIFY(bytes.contains("No alert"));
        QVERIFY(!bytes.contains("User alerted"));
    }

    void logErrorsTogglesTwiceBackToItsFirstState()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        const QString key = QStringLiteral("LogOn"), section = QStringLiteral("LogOptions");
        // The first toggle, from off to on. The flag, the check mark and the saved setting have to
        // change together, so all three are looked at after each toggle.
        main->menus.logErrors->trigger();
        QVERIFY(main->menus.logErrors->isChecked());
        QVERIFY(env.context->errorReport.LogOn);
        QCOMPARE(env.settings->get(section, key, QString()), QStringLiteral("True"));
        // The shortcut reaches the same command.
        main->activateWindow();
        QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
        // If the shortcut arrived, the mark is already off and this is skipped; if not, the menu
        // makes the second toggle. Either way there is exactly one, and the state ends where it
        // began.
        if (main->menus.logErrors->isChecked()) // no keyboard focus offscreen: use the menu
            main->menus.logErrors->trigger();
        QVERIFY(!main->menus.logErrors->isChecked());
        QVERIFY(!env.context->errorReport.LogOn);
        QCOMPARE(env.settings->get(section, key, QString()), QStringLiteral("False"));
    }

    // A settings file that cannot be written is reported, and logging and its
    // check mark stay as they were.
    void logErrorsWithSettingsThatCannotBeWritten()
    {
        TestEnvironment env;
        ViewCookbook window(*env.context);
        // No title page is involved here, so the load step is called by hand.
        window.Form_Load();
        // The file has to go first, because mkpath() cannot create a folder where a file of the
        // same name stands.
        QFile::remove(env.settings->fileName());
        QVERIFY(QDir().mkpath(env.settings->fileName())); // a folder where the file should be
        // Queued in advance, since the error is reported while trigger() is still running.
        env.prompts.answerMessage(Prompts::Yes);
        window.menus.logErrors->trigger();
        QCOMPARE(env.prompts.messages().size(), 1);
        // Just the part that names the place and the error number is compared; the wording around
        // it may change.
        QVERIFY2(env.prompts.messages().constFirst().contains(QStringLiteral(
                     "Module: ViewCookbook.FileMenuLogErr_Click\r\nError Number: 75")),
                 qPrintable(env.prompts.messages().constFirst()));
        // The order matters in the command itself: the setting is saved first, and a failure there
        // must leave neither the mark nor the flag switched.
        QVERIFY(!window.menus.logErrors->isChecked());
        QVERIFY(!env.context->errorReport.LogOn);
    }

    void exitAndTheCloseBoxEndTheProgramInOrder_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addColumn<bool>("changed");
        QTest::newRow("File > Exit, unchanged") << false << false;
        QTest::newRow("File > Exit, typed recipe") << false << true;
        QTest::newRow("close box, typed recipe") << true << true;
    }

    // The end stores a typed recipe without asking to save (only the chapter
    // name a first recipe needs), closes the cookbook and ends the program.
    void exitAndTheCloseBoxEndTheProgramInOrder()
    {
        QFETCH(bool, byCloseBox);
        QFETCH(bool, changed);
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        const QString book = env.path(QStringLiteral("exit.qcb"));
        // File > New asks for a file name, so the answer must be waiting before the command is
        // triggered.
        env.prompts.answerSave(book);
        main->menus.fileNew->trigger();
        QVERIFY(env.context->database);
        bool ended = false;
        // Replaces the end of the program with a flag, so that the test can go on and look at what
        // was left behind.
        main->setEndProgram([&] { ended = true; });
        if (changed) {
            main->controls.nameBox->setText(QStringLiteral("Pea soup"));
            main->controls.recipeBox->setPlainText(QStringLiteral("Peas\nWater"));
            // Makes sure that typing was noticed as a change; otherwise nothing would be stored
            // and the checks at the end would fail for an unrelated reason.
            QVERIFY(main->editor().RecipeChanged());
            env.prompts.answerInput(QStringLiteral("Soups"));
        }
        if (byCloseBox)
            main->close();
        else
            main->menus.exit->trigger();
        QVERIFY(ended);
        QVERIFY(!env.context->database);
        QVERIFY(!env.context->workspace);
        QCOMPARE(env.prompts.pendingAnswers(), 0);

        // Opened afresh through a workspace of its own, so the checks read what was really stored
        // and not what the ended program still held.
        auto db = Workspace().openDatabase(book);
        auto recipes = db->openRecordset(QStringLiteral("Recipes"));
        // Without typing the count is 0 and the comparison is false against false; with a typed
        // recipe both sides are true.
        QCOMPARE(recipes->recordCount() > 0, changed);
        if (changed) {
            recipes->moveFirst();
            QCOMPARE(recipes->field(QStringLiteral("RecipeName")).toString(),
                     QStringLiteral("Pea soup"));
            // The box holds a bare "\n" between lines, while the cookbook stores "\r\n", so the
            // text differs from what was typed.
            QCOMPARE(recipes->field(QStringLiteral("Recipe")).toString(),
                     QStringLiteral("Peas\r\nWater"));
        }
    }

    void aFailingSaveDoesNotStopTheEnd()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        bool ended = false;
        main->setEndProgram([&] { ended = true; });
        // A changed recipe with no cookbook open: the save fails and is reported,
        // and once the user agrees to lose the changes the end goes on.
        main->editor().setRecipeChanged(true);
        env.prompts.answerInput(QStringLiteral("Chapter"));
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Yes); // exit anyway
        main->controls.nameBox->setText(QStringLiteral("Orphan"));
        // True means that the end went through; the failed save must not turn it into a refusal.
        QVERIFY(main->ExitCB());
        QVERIFY(ended);
        QCOMPARE(env.prompts.messages().constLast(),
                 QStringLiteral("The changes to the recipe 'Orphan' could not be stored. Exit "
                                "anyway and lose them?"));
        // Enter keeps the program and the typed text.
        QCOMPARE(env.prompts.shown().back().style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
    }

    void fileFiltersOfferBothLetterCases()
    {
        // Captions and patterns alternate between the bars. Each pattern keeps its own spelling
        // and gains the other case, so *.MXP adds *.mxp and *.mmf adds *.MMF. The pattern *.*
        // becomes a plain *, and the "(*.*)" in its caption is not repeated.
        QCOMPARE(QtPrompts::nameFilters(
                     QStringLiteral("Supported Files|*.MXP;*.mmf|All Files (*.*)|*.*")),
                 QStringList({"Supported Files (*.MXP *.mxp *.mmf *.MMF)", "All Files (*)"}));
    }

    // The Save dialog takes a new name, leaves the overwrite question to the
    // program and starts in the folder it is given; Open takes a folder too.
    void theFileDialogsStartWhereTheyAreTold_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void theFileDialogsStartWhereTheyAreTold()
    {
        QFETCH(bool, save);
        TestEnvironment env;
        // The real prompts, not the scripted ones of the environment, because it is the Qt dialog
        // itself that is examined.
        QtPrompts prompts;
        bool seen = false;
        // The call below blocks in the dialog's own event loop. This timer is set beforehand and
        // fires inside that loop, where the dialog is the active modal widget; reject() then lets
        // the call return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->acceptMode(),
                     save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(dialog->directory().absolutePath(), env.folder());
            dialog->reject();
        });
        int filterIndex = 1;
        const QString filter = QStringLiteral("Quelbo Recipe Files (*.qcb)|*.qcb");
        // Cancel comes back as a QuelboError and not as an empty name, so reaching the line after
        // the call means that a file was chosen.
        try {
            save ? prompts.saveFile(filter, filterIndex, env.folder(), QString())
                 : prompts.openFile(filter, filterIndex, env.folder());
            QFAIL("Cancel chose a file");
        } catch (const QuelboError& error) {
            QCOMPARE(error.number(), ErrorNumbers::DialogCancelled);
        }
        // Without this, a dialog that never ran the timer's checks could still pass by throwing
        // the expected error.
        QVERIFY(seen);
    }

    // While a long operation shows the hourglass, Exit and the close box wait.
    void theProgramDoesNotEndUnderALongOperation()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        ViewCookbook* main = startUp(page);
        bool ended = false;
        main->setEndProgram([&] { ended = true; });
        {
            // Stands in for a running operation; the pointer is busy until the closing brace.
            const MousePointer::BusyScope longOperation;
            main->menus.exit->trigger();
            // close() returns false when the window refuses to close, which is what the close box
            // would meet.
            QVERIFY(!main->close());
            QVERIFY(!ended);
        }
        QCOMPARE(MousePointer::current(), int(MousePointer::Default));
        // The same window closes normally once the scope has ended, so the refusal above came from
        // the busy state and leaves nothing behind.
        QVERIFY(main->close());
        QVERIFY(ended);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The .moc file is included after it because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
