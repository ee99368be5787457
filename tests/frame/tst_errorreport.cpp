// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <sys/mount.h>

// The error report, the log file and the guard every procedure runs its steps in.
class TestErrorReport : public QObject {
    Q_OBJECT

private:
    // A log that can't be opened reads as empty, so a test that must tell a missing log from an
    // empty one checks for the file itself. Each call opens the file afresh and so sees what has
    // reached it by then, even while the report is still in use.
    static QByteArray readLog(const TestEnvironment& env)
    {
        QFile log(env.context->errorReport.logFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

private Q_SLOTS:
    void reportTextHasTheSevenLines()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        // The form name comes from a callback rather than a stored string; its result fills the
        // Active Form line.
        report.setActiveFormSource([] { return QStringLiteral("ViewCookbook"); });
        report.ErrorLocation = QStringLiteral("ViewCookbook.OpenCB");
        // The lines are joined by CR LF and nothing follows "Continue?"; the blank second line
        // counts among the seven. A negative number keeps its sign.
        QCOMPARE(report.reportText(-2147217900, QStringLiteral("Bad thing")),
                 QStringLiteral(
                     "ERROR!\r\n\r\nActive Form: ViewCookbook\r\nModule: ViewCookbook.OpenCB\r\n"
                     "Error Number: -2147217900\r\nDescription: Bad thing\r\nContinue?"));
    }

    // In another language the box speaks it; the log keeps its English
    // layout, the same file whatever the language.
    void theBoxIsTranslatedAndTheLogIsNot()
    {
        // Puts angle brackets round each source text of the ErrorReport context, so a translated
        // piece can be told from a value inserted beside it. For other contexts it returns a null
        // string, which Qt takes as "no translation here".
        struct Marked : QTranslator {
            // The base class calls a translator without a loaded file empty, and
            // installTranslator() doesn't count an empty one as installed.
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*,
                              int) const override
            {
                return qstrcmp(context, "ErrorReport") == 0
                           ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                           : QString();
            }
        } marked;
        QCoreApplication::installTranslator(&marked);
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        report.LogOn = true;
        env.prompts.answerMessage(Prompts::Yes);
        Guard guard(report, QStringLiteral("Test.Step"), Guard::ReportAndContinue);
        guard.run([] { throw QuelboError(3051, QStringLiteral("Locked")); });
        // The box text and the log entry were both made while the translator was active, so the
        // English found in the log below doesn't come from removing it here.
        QCoreApplication::removeTranslator(&marked);
        QVERIFY(env.prompts.shown().front().text.startsWith(
            QStringLiteral("<ERROR!>\r\n\r\n<Active Form: >")));
        // The label is translated with its colon and blank, and the value is added after it:
        // "Module: " becomes "<Module: >", followed by the untouched "Test.Step".
        QVERIFY(env.prompts.shown().front().text.contains(QStringLiteral("<Module: >Test.Step")));
        const QByteArray log = readLog(env);
        QVERIFY2(log.startsWith("ERROR!\r\n\r\nActive Form: "), log.constData());
        QVERIFY(log.contains("Module: Test.Step\r\nError Number: 3051\r\nDescription: Locked"));
    }

    void loggingOffShowsTheBoxAndWritesNothing()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Yes);
        Guard guard(env.context->errorReport, QStringLiteral("Test.Step"),
                    Guard::ReportAndContinue);
        // run() returns true although the step threw, because this policy lets the procedure go on
        // after the box.
        QVERIFY(guard.run([] { throw QuelboError(3051, QStringLiteral("Locked")); }));
        QCOMPARE(env.prompts.shown().size(), size_t(1));
        QCOMPARE(env.prompts.shown().front().style, 52);
        QCOMPARE(env.prompts.shown().front().title, QStringLiteral("Quelbo Recipe File"));
        QVERIFY(env.prompts.shown().front().text.contains(QStringLiteral("Module: Test.Step")));
        QCOMPARE(env.context->errorReport.ErrorAnswer, 6);
        // Existence is checked here instead of the content, since readLog() would give the same
        // empty result for a file created but left empty.
        QVERIFY(!QFile::exists(env.context->errorReport.logFilePath()));
    }

    // Two logged failures, one alerted and one log-only: the log's bytes.
    void logHoldsAlertedAndLogOnlyEntriesSeparatedByAnEmptyLine()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        report.setActiveFormSource([] { return QStringLiteral("ViewCookbook"); });
        report.LogOn = true;
        env.prompts.answerMessage(Prompts::No);
        Guard alerted(report, QStringLiteral("ViewCookbook.FileMenuOpen_Click"),
                      Guard::ReportAndContinue);
        QVERIFY(alerted.run(
            [] { throw QuelboError(3343, QStringLiteral("Unrecognized database format.")); }));
        // Only one answer was queued, and the alerted failure has used it. This guard has to get
        // by without a box.
        Guard logOnly(report, QStringLiteral("ViewCookbook.PositionControls"), Guard::LogOnly);
        // of() takes just the number; the description comes with it, as "Invalid property value"
        // for 380 in the expected log shows.
        QVERIFY(logOnly.run([] { throw QuelboError::of(ErrorNumbers::InvalidPropertyValue); }));
        QCOMPARE(env.prompts.shown().size(), size_t(1));
        QCOMPARE(report.ErrorAnswer, 7); // the log-only failure left the answer alone

        // An entry is the report text, CR LF, a line telling whether the user was alerted, and an
        // empty line. The log therefore also ends with an empty line, and the next entry can be
        // appended without looking at what is there.
        const QByteArray expected =
            "ERROR!\r\n\r\nActive Form: ViewCookbook\r\nModule: ViewCookbook.FileMenuOpen_Click\r\n"
            "Error Number: 3343\r\nDescription: Unrecognized database format.\r\nContinue?\r\n"
            "User alerted\r\n\r\n"
            "ERROR!\r\n\r\nActive Form: ViewCookbook\r\nModule: ViewCookbook.PositionControls\r\n"
            "Error Number: 380\r\nDescription: Invalid property value\r\nContinue?\r\n"
            "No alert\r\n\r\n";
        QCOMPARE(readLog(env), expected);
    }

    // Thousands of entries (an import with a failure per recipe): each is in
    // the file, in order, before the next is reported; a log deleted or
    // replaced meanwhile by another program is written anew.
    void manyEntriesAreInTheFileInOrder()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        report.LogOn = true;
        report.ErrorLocation = QStringLiteral("ImportForm.ImportMMF");
        // The expected entry is built with reportText() itself, so this test checks order and
        // completeness, while the layout is pinned by the literal text in the test before. It uses
        // the ErrorLocation of the moment, which must stay unchanged during the test.
        const auto entry = [&](int i) {
            return report.reportText(3163, QStringLiteral("recipe %1").arg(i)) +
                   QStringLiteral("\r\nNo alert\r\n\r\n");
        };
        QString expected;
        for (int i = 0; i < 3000; ++i) {
            report.report(3163, QStringLiteral("recipe %1").arg(i), false);
            expected += entry(i);
            // Looks at i = 0, 1000 and 2000 whether the entry just reported can already be read
            // from the file. Reading the whole growing log after every report would make the loop
            // quadratic.
            if (i % 1000 == 0)
                QVERIFY(readLog(env).endsWith(entry(i).toUtf8()));
        }
        QCOMPARE(QString::fromUtf8(readLog(env)), expected);

        // On Unix a removed file goes on accepting writes through a handle still open on it. The
        // next entry must instead land in a new file, which then holds that entry alone.
        QVERIFY(QFile::remove(report.logFilePath()));
        report.report(3163, QStringLiteral("recipe 3000"), false);
        QCOMPARE(readLog(env), entry(3000).toUtf8());
        // After the rename the entry must go to whatever file now has the log's name, not follow
        // the old one to old.txt. The foreign content is kept and the entry is appended after it.
        QVERIFY(QFile::rename(report.logFilePath(), env.path(QStringLiteral("old.txt"))));
        QFile replaced(report.logFilePath());
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write("kept\r\n");
        replaced.close();
        report.report(3163, QStringLiteral("recipe 3001"), false);
        QCOMPARE(readLog(env), "kept\r\n" + entry(3001).toUtf8());
        report.deleteLog();
        QVERIFY(!QFileInfo::exists(report.logFilePath()));
    }

    // The same failure at the same place, with only its place in the file
    // changing, is shown ten times; the rest are logged and counted.
    void aRepeatedReportIsShownTenTimes()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        report.LogOn = true;
        report.ErrorLocation = QStringLiteral("ImportForm.ImportMMF");
        for (int i = 0; i < ErrorReport::ShownRepeats; ++i)
            env.prompts.answerMessage(Prompts::Yes);
        for (int line = 1; line <= 15; ++line)
            report.report(3163, QStringLiteral("Too long. (soups.mmf, line %1)").arg(line), true);
        QCOMPARE(env.prompts.shown().size(), size_t(ErrorReport::ShownRepeats));
        QCOMPARE(report.ErrorAnswer, int(Prompts::Yes));
        // Taking the count also resets it: 15 reports less 10 shown gives 5, and a second call
        // gives 0.
        QCOMPARE(report.takeLeftOut(), 5);
        QCOMPARE(report.takeLeftOut(), 0);
        const QString log = QString::fromUtf8(readLog(env));
        QCOMPARE(log.count(QStringLiteral("Error Number: 3163")), 15);
        QCOMPARE(log.count(QStringLiteral("Not shown (repeated)")), 5);
        QCOMPARE(ErrorReport::leftOutText(5, true),
                 QStringLiteral("5 more reports like the last one were not shown. The error log "
                                "keeps every one."));
        // Another failure is shown again.
        env.prompts.answerMessage(Prompts::Yes);
        // ErrorLocation is still the same, so the new number and description are enough to end the
        // run of repeats. This box needs an answer of its own.
        report.report(3021, QStringLiteral("No current record."), true);
        QCOMPARE(env.prompts.shown().size(), size_t(ErrorReport::ShownRepeats + 1));
    }

    // A log on a full disk says so once, as a full disk, and drops the
    // entries after it, instead of a report after every report.
    void aFullLogDiskIsSaidOnce()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        const QString folder = report.programFolder().path();
        // The folder is otherwise made by the first entry written, but a mount needs an existing
        // directory.
        QVERIFY(QDir().mkpath(folder));
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        // Declared after env, so it runs before env is destroyed and the folder is unmounted by
        // then. MNT_DETACH lets the unmount succeed even if a file in it is still open.
        const auto unmount =
            qScopeGuard([folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'f');
        // flush() is part of the condition because QFile buffers: write() alone can report success
        // for bytes that never reach the disk. The loop ends at the first block that no longer
        // fits.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        report.LogOn = true;
        report.ErrorLocation = QStringLiteral("ImportForm.ImportMMF");
        QStringList failures;
        for (int i = 0; i < 5; ++i) {
            try {
                // The padding makes each entry larger than the 1024-byte block that just failed to
                // fit. No Guard is involved, so a failure to write the log arrives here as an
                // exception; of the five calls one throws and four return quietly.
                report.report(3163, QStringLiteral("recipe %1 ").arg(i) + QString(2000, 'x'),
                              false);
            } catch (const QuelboError& e) {
                failures << QString::number(e.number()) + u' ' + e.description();
            }
        }
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.front().startsWith(QStringLiteral("3035 The disk is full: '")) &&
                     failures.front().contains(QStringLiteral("LogFile.Txt")),
                 qPrintable(failures.front()));
    }

    // The column goesOn is what run() must return for the failing step. Only ReportAndAsk answered
    // with No (7) gives false; under ReportAndContinue the same No changes nothing. The log-only
    // row has no box, so its answer is unused.
    void guardPolicies_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("boxes");
        QTest::newRow("continue, Yes") << int(Guard::ReportAndContinue) << 6 << true << 1;
        QTest::newRow("continue, No") << int(Guard::ReportAndContinue) << 7 << true << 1;
        QTest::newRow("ask, Yes") << int(Guard::ReportAndAsk) << 6 << true << 1;
        QTest::newRow("ask, No") << int(Guard::ReportAndAsk) << 7 << false << 1;
        QTest::newRow("log only") << int(Guard::LogOnly) << 0 << true << 0;
    }

    void guardPolicies()
    {
        QFETCH(int, policy);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(int, boxes);
        TestEnvironment env;
        if (boxes)
            env.prompts.answerMessage(answer);
        Guard guard(env.context->errorReport, QStringLiteral("Test.Policy"), Guard::Policy(policy));
        int stepsRun = 0;
        QCOMPARE(guard.run([&] {
            ++stepsRun;
            throw QuelboError::of(ErrorNumbers::Overflow);
        }),
                 goesOn);
        // A guard doesn't block later steps: even in the "ask, No" row, where the first run()
        // returned false, this step is executed and returns true. Stopping is up to the caller,
        // who has to act on the false.
        QCOMPARE(guard.run([&] { ++stepsRun; }), true);
        QCOMPARE(stepsRun, 2);
        QCOMPARE(int(env.prompts.shown().size()), boxes);
        // The later success doesn't clear the failure; failed() and lastError() still tell of the
        // first step.
        QVERIFY(guard.failed());
        QCOMPARE(guard.lastError(), int(ErrorNumbers::Overflow));
        QCOMPARE(env.context->errorReport.ErrorLocation, QStringLiteral("Test.Policy"));
    }

    void quietNumbersAreHandledWithoutAReport()
    {
        TestEnvironment env;
        bool handled = false;
        Guard guard(env.context->errorReport, QStringLiteral("Test.Quiet"), Guard::ReportAndAsk);
        // A quiet number takes precedence over the policy. With a handler, its result decides, and
        // Leave makes run() return false; without one the procedure goes on. The handler holds a
        // reference to handled, which is declared first so that it outlives the guard.
        guard
            .quietly(ErrorNumbers::NoCurrentRecord,
                     [&] {
                         handled = true;
                         return Guard::Leave;
                     })
            .quietly(ErrorNumbers::DialogCancelled);
        QVERIFY(guard.run([] { throw QuelboError::of(ErrorNumbers::DialogCancelled); }));
        QVERIFY(!guard.run([] { throw QuelboError::of(ErrorNumbers::NoCurrentRecord); }));
        QVERIFY(handled);
        QVERIFY(env.prompts.shown().empty());
        // A quiet failure leaves the report untouched, whereas a reported one puts the guard's
        // name into ErrorLocation.
        QVERIFY(env.context->errorReport.ErrorLocation.isEmpty());
    }

    void unexpectedExceptionsAreReportedToo()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Yes);
        Guard guard(env.context->errorReport, QStringLiteral("Test.Std"), Guard::ReportAndContinue);
        QVERIFY(guard.run([] { throw std::runtime_error("boom"); }));
        QCOMPARE(guard.lastError(), int(ErrorNumbers::Unexpected));
        QVERIFY(env.prompts.messages().front().contains(QStringLiteral("Description: boom")));
        env.prompts.answerMessage(Prompts::Yes);
        // The what() text of bad_alloc depends on the library, so "Out of memory" has to come from
        // separate treatment, unlike "boom" above, which is passed on as the description.
        QVERIFY(guard.run([] { throw std::bad_alloc(); }));
        QCOMPARE(guard.lastError(), int(ErrorNumbers::Unexpected));
        QVERIFY(
            env.prompts.messages().back().contains(QStringLiteral("Description: Out of memory")));
    }

    // A log that cannot be written is the calling procedure's failure too.
    void unwritableLogIsReportedUnderTheCallersPolicy()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        // A directory in the log's place makes opening it for writing fail even for root, whom
        // permission bits wouldn't stop.
        QVERIFY(QDir().mkpath(report.logFilePath())); // a folder where the log file should be
        report.LogOn = true;
        // Two answers for one failing step: the first box reports the overflow, the second the
        // failure to log it. That second failure doesn't lead to a third box, and logging stays
        // switched on.
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Yes);
        Guard guard(report, QStringLiteral("Test.Log"), Guard::ReportAndContinue);
        QVERIFY(guard.run([] { throw QuelboError::of(ErrorNumbers::Overflow); }));
        QCOMPARE(env.prompts.messages().size(), 2);
        QVERIFY(env.prompts.messages().at(1).contains(QStringLiteral("Error Number: 75")));
        QVERIFY(report.LogOn);
    }

    void logSettingRoundTrips()
    {
        TestEnvironment env;
        ErrorReport& report = env.context->errorReport;
        // With nothing stored yet, logging reads as off.
        report.readLogOn();
        QVERIFY(!report.LogOn);
        report.setLogging(true);
        QCOMPARE(
            env.settings->get(QStringLiteral("LogOptions"), QStringLiteral("LogOn"), QString()),
            QStringLiteral("True"));
        // Cleared by hand, so that the true after readLogOn() can only come from the stored
        // setting.
        report.LogOn = false;
        report.readLogOn();
        QVERIFY(report.LogOn);
        report.setLogging(false);
        QCOMPARE(
            env.settings->get(QStringLiteral("LogOptions"), QStringLiteral("LogOn"), QString()),
            QStringLiteral("False"));
    }

    // A missing log is an error for deleteLog(), not a silent success, so a caller must be ready
    // for this number.
    void deletingAMissingLogRaises53()
    {
        TestEnvironment env;
        try {
            env.context->errorReport.deleteLog();
            QFAIL("no failure");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), int(ErrorNumbers::FileNotFound));
        }
    }

    // The log and the backup live in the user's data folder, made by the
    // first entry written there; the executable's folder is never written.
    void theProgramFolderIsTheUsersDataFolderMadeWhenFirstWritten()
    {
        const QString applicationName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
        const ProgramFolder folder = ProgramFolder::userData();
        // Restored before the first check, because a failing QVERIFY returns at once and would
        // leave the changed name to later tests. The path checked below still has the new name, so
        // it is settled when the folder object is made.
        QCoreApplication::setApplicationName(applicationName);
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        // Must hold before the removal further down, which deletes a folder below this path.
        QVERIFY(!dataHome.isEmpty());
        QCOMPARE(folder.path(), dataHome + QStringLiteral("/QuelboRcpFl"));
        QCOMPARE(folder.logFile(), folder.path() + QStringLiteral("/LogFile.Txt"));
        QCOMPARE(folder.backupFile(), folder.path() + QStringLiteral("/Backup.QCB"));
        QDir(folder.path()).removeRecursively();

        TestEnvironment env;
        const ProgramFolder missing(env.path(QStringLiteral("data/QuelboRcpFl")));
        ErrorReport report(env.prompts, *env.settings, missing);
        // Reading the setting must not create the folder; only a written entry does.
        report.readLogOn();
        QVERIFY(!QFileInfo::exists(missing.path()));
        // Takes effect at once as well as being stored: the entry below is logged without another
        // readLogOn().
        report.setLogging(true);
        report.ErrorLocation = QStringLiteral("Test.Step");
        report.report(3051, QStringLiteral("Locked"), false);
        QFile log(missing.logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Module: Test.Step"));
    }
};

// Creates a QCoreApplication without a GUI, which is enough because the boxes go to the prompts
// object of the test environment. The moc include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
