// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "export/ExportCommands.h"
#include "export/ExportEnding.h"
#include "export/ExportForm.h"
#include "frame/MousePointer.h"
#include "import/ImportForm.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

// While a long operation runs (import, export, clipboard copy), the user can
// start no other command and cannot close or restart its dialog; the
// operation ends as if nobody had touched anything.
class TestLongOperations : public QObject {
    Q_OBJECT

    static constexpr int Recipes = 5;

    // Everything a user could try while the operation runs, tried once from
    // inside it (the first moment it lets events run).
    struct Intruder {
        ViewCookbook& window;
        QDialog* dialog = nullptr; // the operation's own dialog, if it has one
        // Set before the first click, so ticks that arrive while the attempts are being made
        // return at once. It also tells checkNothingElseRan that the operation let events run
        // while it was busy.
        bool tried = false;
        bool menuOpened = false;
        bool dialogHidden = false;
        QString popupText;
        QTimer timer;

        explicit Intruder(ViewCookbook& w) : window(w)
        {
            // A zero interval fires whenever events are processed. Ticks that come before the
            // operation is busy return at the guard and leave the timer running; the first one
            // under the busy scope makes the attempts and stops it.
            timer.setInterval(0);
            QObject::connect(&timer, &QTimer::timeout, [this] { tryEverything(); });
            timer.start();
        }

        void tryEverything()
        {
            if (!MousePointer::busy() || tried)
                return;
            tried = true;
            timer.stop();
            // The menus, by mouse and by keyboard (Alt+F, then Copy > Recipe File).
            QMenuBar* bar = window.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(window.menus.fileMenu->menuAction()).center());
            // The mouse attempt is cleared away first, so that a popup it opened cannot receive
            // the keys of the keyboard attempt.
            noteAndClosePopups();
            QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
            // If Alt+F is refused there is no popup, and the keys for the submenu are skipped.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                QTest::keyClick(popup, Qt::Key_C);
                if (QWidget* submenu = QApplication::activePopupWidget())
                    QTest::keyClick(submenu, Qt::Key_F);
            }
            noteAndClosePopups();
            // Shortcuts: Log Errors, New Recipe, Save, Replace.
            for (int key : {Qt::Key_L, Qt::Key_N, Qt::Key_S, Qt::Key_H})
                QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
            // The buttons of the main window, and its close box.
            for (QPushButton* button : {window.controls.newButton, window.controls.saveButton,
                                        window.controls.deleteButton})
                QTest::mouseClick(button, Qt::LeftButton);
            window.close();
            if (dialog) {
                // Escape, the close box and a second OK (or Transfer).
                QTest::keyClick(dialog, Qt::Key_Escape);
                dialog->close();
                // Looked up by object name, so the same code serves the export and the import
                // form.
                if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKCommand")))
                    QTest::mouseClick(ok, Qt::LeftButton);
                // Read after all three attempts, so a dialog hidden by any one of them counts.
                dialogHidden = !dialog->isVisible();
            }
        }

        void noteAndClosePopups()
        {
            // Closing a submenu can leave its parent menu as the active popup, hence the loop.
            // menuOpened is never reset: one popup from either route is enough to fail the test.
            while (QWidget* popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        }
    };

    // An open cookbook with one chapter, "Soups", holding "Recipe 1" to "Recipe 5". Intruder keeps
    // a reference to its window, so each test declares the Window first and the Intruder after it.
    struct Window : BrowserFixture {
        QString book;
        bool ended = false;
        Window()
        {
            QStringList names;
            for (int i = 1; i <= Recipes; ++i)
                names << QStringLiteral("Recipe %1").arg(i);
            book = makeBook(QStringLiteral("open.qcb"), {{QStringLiteral("Soups"), names}});
            open(book);
            // Cleared after opening, because the tests compare the complete list of messages and
            // should see just those of the operation.
            env.prompts.clear();
            window.setEndProgram([this] { ended = true; });
            window.show();
            window.activateWindow();
            // Qt matches window shortcuts against the active window. Without this wait the
            // intruder's keys could go nowhere and the test would pass for the wrong reason.
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
    };

    // What every test checks after the operation: nothing else was started.
    static void checkNothingElseRan(Window& w, const Intruder& intruder, bool logOn)
    {
        // Checked first: if the intruder never got its turn, the checks below would prove nothing.
        QVERIFY(intruder.tried);
        QVERIFY2(!intruder.menuOpened, "a menu opened during the operation");
        // Ctrl+L would have toggled this mark, so it is compared with the state read before the
        // operation.
        QCOMPARE(w.window.menus.logErrors->isChecked(), logOn);
        QVERIFY(!w.ended);
        QVERIFY(w.window.isVisible());
        // The answer queued for the closing message must have been used, which shows that the
        // operation reached its end.
        QCOMPARE(w.env.prompts.pendingAnswers(), 0);
        if (intruder.dialog)
            QVERIFY2(!intruder.dialogHidden, "the dialog closed under the operation");
    }

private Q_SLOTS:
    void copyTakesNoOtherCommand()
    {
        Window w;
        // A recipe in the middle, so that a selection moved to the first or last one would be
        // noticed at the end.
        w.pickRecipe(QStringLiteral("Recipe 3"));
        const bool logOn = w.window.menus.logErrors->isChecked();
        // Queued before the trigger, because the copy and its message have finished by the time
        // trigger() returns.
        w.env.prompts.answerMessage(Prompts::Ok); // "Copy complete. Paste now."
        Intruder intruder(w.window);
        w.window.menus.copyFile->trigger();
        checkNothingElseRan(w, intruder, logOn);
        QCOMPARE(w.env.prompts.messages(), QStringList{"Copy complete. Paste now."});
        const QString copied = QGuiApplication::clipboard()->text();
        for (int i = 1; i <= Recipes; ++i)
            QVERIFY(copied.contains(QStringLiteral("Recipe %1").arg(i)));
        QCOMPARE(w.selectedRecipe(), QStringLiteral("Recipe 3"));
    }

    void exportTakesNoOtherCommand_data()
    {
        QTest::addColumn<bool>("textFile");
        QTest::newRow("text file") << true;
        QTest::newRow("cookbook") << false;
    }
    void exportTakesNoOtherCommand()
    {
        QFETCH(bool, textFile);
        Window w;
        const bool logOn = w.window.menus.logErrors->isChecked();
        const QString target = w.env.path(textFile ? "out.txt" : "out.qcb");
        w.env.prompts.answerSave(target);
        w.env.prompts.answerMessage(Prompts::Ok); // "Export completed successfully. …"
        Intruder intruder(w.window);
        BrowserFixture::onModal<ExportForm>(w.window.menus.exportFile, [&](ExportForm& form) {
            // The form must be known before OK is clicked: the export runs inside that click, and
            // with a null dialog the intruder would skip its attempts on the form.
            intruder.dialog = &form;
            (textFile ? form.TextFileOption : form.QCBOption)->setChecked(true);
            form.OKCommand->click();
        });
        checkNothingElseRan(w, intruder, logOn);
        QVERIFY(!w.window.exportCommands().exportForm().isVisible());
        if (textFile) {
            QFile out(target);
            QVERIFY(out.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(out.readAll());
            for (int i = 1; i <= Recipes; ++i)
                QVERIFY(text.contains(QStringLiteral("Recipe %1").arg(i)));
        } else {
            // The exported cookbook is reopened and counted: five recipes went in, so five records
            // must be there.
            QCOMPARE(w.reopen(target)->openRecordset(QStringLiteral("Recipes"))->recordCount(),
                     qint64(Recipes));
        }
        QCOMPARE(w.env.prompts.messages(), QStringList{ExportEnding::text(Recipes, target)});
    }

    void importTakesNoOtherCommand()
    {
        Window w;
        const bool logOn = w.window.menus.logErrors->isChecked();
        w.env.prompts.answerOpen(TestEnvironment::realCopy(QStringLiteral("Dips.mmf")));
        w.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        Intruder intruder(w.window);
        BrowserFixture::onModal<ImportForm>(w.window.menus.fileImport, [&](ImportForm& form) {
            intruder.dialog = &form;
            // The source comes first, as this click uses the queued file answer; the import itself
            // runs inside the click on OK.
            form.SourceCommand->click();
            form.OKCommand->click();
        });
        checkNothingElseRan(w, intruder, logOn);
        QCOMPARE(w.env.prompts.messages(), QStringList{"Import completed successfully."});
        // The cookbook starts with 5 recipes and Dips.mmf adds 9, so 14 records are expected.
        QCOMPARE(w.reopen(w.book)->openRecordset(QStringLiteral("Recipes"))->recordCount(),
                 qint64(Recipes + 9));
    }

    // Any operation that holds the busy scope gets the rule (the print
    // layout too): its windows take no input; a window it opens (a question)
    // does; afterwards everything takes input again.
    void busyScopeHoldsInputOfTheWindowsThatWereOpen()
    {
        QDialog before;
        auto* button = new QPushButton(QStringLiteral("Go"), &before);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        {
            // Holds from here to the closing brace. The dialog above was already open and is
            // blocked; the one created below is not.
            const MousePointer::BusyScope busy;
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(clicks, 0);
            before.close();
            QVERIFY(before.isVisible());

            QDialog question;
            auto* answer = new QPushButton(QStringLiteral("OK"), &question);
            int answered = 0;
            QObject::connect(answer, &QPushButton::clicked, [&] { ++answered; });
            question.show();
            QVERIFY(QTest::qWaitForWindowExposed(&question));
            QTest::mouseClick(answer, Qt::LeftButton);
            QCOMPARE(answered, 1);
        }
        // The count must be exactly 1. Had the click made under the scope been held back and
        // delivered later, it would be 2.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestLongOperations)
#include "tst_longoperations.moc"
