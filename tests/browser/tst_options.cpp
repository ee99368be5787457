// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"
#include "TestEnvironment.h"
#include "browser/OptionsForm.h"
#include "window/ViewCookbook.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Edit > Program Options: four switches kept in the settings as "1"/"0".
class TestOptions : public QObject {
    Q_OBJECT

private:
    // Opens the dialog from the menu and, once it is up, runs fill on it.
    static void throughTheMenu(ViewCookbook& main, const std::function<void(OptionsForm&)>& fill)
    {
        // The single-shot timer has to be queued before the action is triggered: the modal dialog
        // blocks trigger() in its own event loop, and only that loop delivers the timer. The flag
        // shows afterwards that fill ran to its end.
        bool filled = false;
        QTimer::singleShot(0, &main, [&] {
            auto* dialog = qobject_cast<OptionsForm*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A failed QVERIFY returns only from this lambda, so filled stays false and the check
            // after the trigger fails as well. fill has to close the dialog, or trigger() does not
            // return.
            fill(*dialog);
            filled = true;
        });
        main.menus.programOptions->trigger();
        QVERIFY(filled);
    }

    // Reads a key of the Options section. The fallback "unset" tells a key that was never written
    // from one stored as "0".
    static QString stored(TestEnvironment& env, const char* key)
    {
        return env.settings->get(QStringLiteral("Options"), QLatin1String(key),
                                 QStringLiteral("unset"));
    }

private Q_SLOTS:
    void aFirstRunChecksOnlyConfirm()
    {
        TestEnvironment env;
        ViewCookbook main(*env.context);
        OptionsForm& options = main.optionsForm();
        QCOMPARE(options.windowTitle(), QStringLiteral("Options"));
        QVERIFY(!options.RemoveCheck->isChecked());
        QVERIFY(!options.DeleteCheck->isChecked());
        QVERIFY(options.ConfirmCheck->isChecked());
        QVERIFY(!options.BackupCheck->isChecked());
        QCOMPARE(shownCaption(options.RemoveCheck->text()),
                 QStringLiteral("Remove extra spaces from recipes when saving"));
        QCOMPARE(shownCaption(options.DeleteCheck->text()),
                 QStringLiteral("Delete recipes after transfer to another Quelbo Recipe File"));
        QCOMPARE(shownCaption(options.ConfirmCheck->text()),
                 QStringLiteral("Confirm deletes after transfer"));
        QCOMPARE(shownCaption(options.BackupCheck->text()), QStringLiteral("Create backup files"));
        // Missing keys are normal on a first run, so they fall back to the defaults without a
        // message.
        QVERIFY(env.prompts.shown().empty());
    }

    // Confirm has no row of its own because it starts checked; each row clears it next to the box
    // under test.
    void eachBoxComesBackFromItsOwnKeyAfterARestart_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("Remove") << "RemoveCheck"
                                << "Remove";
        QTest::newRow("Delete") << "DeleteCheck"
                                << "Delete";
        QTest::newRow("Backup") << "BackupCheck"
                                << "Backup";
    }

    void eachBoxComesBackFromItsOwnKeyAfterARestart()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        TestEnvironment env;
        {
            // The inner block destroys the first window before the second is built, so the boxes
            // can get their states only from the settings.
            ViewCookbook main(*env.context);
            throughTheMenu(main, [&](OptionsForm& dialog) {
                // The box is found by its object name, so the data column has to match that name
                // exactly.
                dialog.findChild<QCheckBox*>(box)->click();
                dialog.ConfirmCheck->click(); // clear the default too
                dialog.OKCommand->click();
            });
            QVERIFY(!main.optionsForm().isVisible());
        }
        QCOMPARE(stored(env, key.toLatin1().constData()), QStringLiteral("1"));
        QCOMPARE(stored(env, "Confirm"), QStringLiteral("0"));
        ViewCookbook restarted(*env.context);
        OptionsForm& options = restarted.optionsForm();
        // Only the clicked box may be on. For the row "Delete", DeleteCheck is expected checked
        // and Remove, Confirm and Backup clear, which also catches two boxes sharing a key.
        for (QCheckBox* check :
             {options.RemoveCheck, options.DeleteCheck, options.ConfirmCheck, options.BackupCheck})
            QCOMPARE(check->isChecked(), check->objectName() == box);
    }

    void cancelKeepsTheChangeInEffectButUnsaved()
    {
        TestEnvironment env;
        ViewCookbook main(*env.context);
        throughTheMenu(main, [](OptionsForm& dialog) {
            dialog.BackupCheck->click();
            dialog.CancelCommand->click();
        });
        QVERIFY(!main.optionsForm().isVisible());
        QVERIFY(main.optionsForm().BackupCheck->isChecked()); // still in effect
        // "unset" and not "0": Cancel writes nothing, although the box itself keeps its new state.
        QCOMPARE(stored(env, "Backup"), QStringLiteral("unset"));
        // The dialog is the same one next time, with the unsaved state.
        throughTheMenu(main, [](OptionsForm& dialog) {
            QVERIFY(dialog.BackupCheck->isChecked());
            dialog.reject();
        });
    }

    // The number column is the error number the report has to quote: "yes" gives 13, while "7",
    // which is a number but not a valid state, gives 380.
    void aStoredValueThatIsNotANumberIsReportedAndLeavesTheBoxClear_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("text") << "yes" << 13;
        QTest::newRow("other number") << "7" << 380;
    }

    void aStoredValueThatIsNotANumberIsReportedAndLeavesTheBoxClear()
    {
        QFETCH(QString, value);
        QFETCH(int, number);
        TestEnvironment env;
        env.settings->save(QStringLiteral("Options"), QStringLiteral("Confirm"), value);
        env.settings->save(QStringLiteral("Options"), QStringLiteral("Remove"),
                           QStringLiteral("1"));
        // The answer is queued before the window and its form exist, because the report comes up
        // while the stored values are being loaded.
        env.prompts.answerMessage(6);
        ViewCookbook main(*env.context);
        OptionsForm& options = main.optionsForm();
        QVERIFY(!options.ConfirmCheck->isChecked());
        QVERIFY(options.RemoveCheck->isChecked()); // the later boxes still load
        // One bad value gives one message; the valid "1" under Remove adds none.
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(env.prompts.messages().front().contains(
            QStringLiteral("Module: OptionsForm.Form_Load")));
        QVERIFY(env.prompts.messages().front().contains(
            QStringLiteral("Error Number: %1").arg(number)));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
