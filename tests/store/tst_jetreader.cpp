// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"
#include "store/foreign/JetCopier.h"
#include "store/foreign/JetCopy.h"
#include "store/foreign/SourceDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The Access/Jet reader quelbo-jetcopy and JetCopy, which runs it as a child
// process: real Jet files copied whole, damaged copies refused without harm,
// a helper that crashes, hangs or writes nothing reported as a failure.
class TestJetReader : public QObject {
    Q_OBJECT

private:
    // A file of the shared real files, else of the repository's own copies
    // (tests/data/jet, which a bare clone has too); empty when neither has it.
    static QString jetFile(const QString& name)
    {
        // A file found in both places is taken from the shared folder. Callers treat the empty
        // result as a reason to skip, not to fail.
        const QString shared = TestEnvironment::realData(QStringLiteral("mdb/") + name);
        if (!shared.isEmpty())
            return shared;
        const QString own = QStringLiteral(QUELBO_OWN_TESTDATA "/jet/") + name;
        return QFileInfo::exists(own) ? own : QString();
    }

    // Taken before and after a copy, the hash shows whether the source's bytes changed. A file
    // that cannot be opened gives an empty array, which differs from the 32-byte hash of an empty
    // file.
    static QByteArray hashOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result();
    }

    // For tests that need the real helper; those with a scripted or missing one build a
    // TestEnvironment themselves. The copies made from its context refer to it, so the environment
    // has to outlive them.
    static std::unique_ptr<TestEnvironment> environment()
    {
        auto env = std::make_unique<TestEnvironment>();
        env->context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        return env;
    }

    // "Table=rows;..." of every table of the copy, in text order.
    static QString tableCounts(Database& copy)
    {
        QStringList counts;
        for (const QString& table : copy.tableNames()) {
            auto rows = copy.openRecordset(table);
            counts << QStringLiteral("%1=%2").arg(table).arg(rows->recordCount());
        }
        // Whole "name=count" entries are sorted, so the '=' takes part: "Table10=5" comes before
        // "Table1=275" because '0' sorts below '='. An expected list must be sorted in the same
        // way, not by table name alone.
        counts.sort();
        return counts.join(u';');
    }

    // Files left in the temporary folder by copies that should be gone.
    static QStringList leftOverCopies()
    {
        // This looks through the whole temporary folder, not just this test's own files. entryList
        // sorts by name, which the comparisons with more than one entry rely on.
        return QDir(QDir::tempPath())
            .entryList({QStringLiteral("quelbo-jet-*")}, QDir::AllEntries | QDir::Hidden);
    }

    // The file's bytes with one change, written beside the test's files.
    static QString damagedCopy(TestEnvironment& env, const QString& source, const QString& how,
                               int amount)
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read a test file");
        // The source is only read; the change is made in memory. A cut to 0 leaves an empty file.
        // For flips with amount 7 the first changed byte is at 4096 + 3 = 4099, then 4106 and so
        // on. XOR with a value other than zero changes every byte it touches, whatever that byte
        // was.
        QByteArray bytes = in.readAll();
        if (how == QLatin1String("cut")) {
            bytes.truncate(amount);
        } else {
            // Flips every amount-th byte after the header page, a fixed
            // pattern, so that a failure is the same at every run.
            for (qsizetype i = 4096 + amount / 2; i < bytes.size(); i += amount)
                bytes[i] = char(bytes[i] ^ 0x5a);
        }
        const QString path = env.path(QStringLiteral("damaged-%1-%2.mdb").arg(how).arg(amount));
        QFile out(path);
        // Comparing the count catches a short write. The file is flushed and closed when out goes
        // out of scope, so the caller gets a path whose bytes are all on disk.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write a test file");
        return path;
    }

    static QString script(TestEnvironment& env, const QString& name, const QByteArray& body)
    {
        const QString path = env.path(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + '\n') < 0)
            qFatal("cannot write a script");
        // Closing writes out the buffer and also matters for the start: Linux refuses to execute a
        // file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private Q_SLOTS:
    void copiesEveryTable_data()
    {
        // Tables and row counts as mdb-tables and mdb-count of mdbtools 1.0
        // list them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("counts");
        QTest::newRow("Jet 3, Northwind, memo and OLE fields")
            << "nwind.mdb"
            << "Categories=8;Customers=91;Employees=9;Order Details=2155;Orders=830;"
               "Products=77;Shippers=3;Suppliers=29;Umsätze=830";
        QTest::newRow("Jet 3, four tables") << "testV1997.mdb"
                                            << "Table1=2;Table2=0;Table3=0;Table4=0";
        QTest::newRow("Jet 4, four tables") << "testV2000.mdb"
                                            << "Table1=2;Table2=0;Table3=0;Table4=0";
        QTest::newRow("Jet 3, deleted rows") << "delTestV1997.mdb"
                                             << "Table=2";
        QTest::newRow("Jet 3, deleted column") << "delColTestV1997.mdb"
                                               << "Table1=2";
        QTest::newRow("Jet 4, deleted column") << "delColTestV2000.mdb"
                                               << "Table1=2";
        QTest::newRow("Jet 3, overflow rows") << "overflowTestV1997.mdb"
                                              << "Table1=7";
        QTest::newRow("Jet 4, overflow rows") << "overflowTestV2000.mdb"
                                              << "Table1=7";
        QTest::newRow("Jet 3, 89 columns") << "test2V1997.mdb"
                                           << "MSP_PROJECTS=1";
        QTest::newRow("Jet 4, 89 columns") << "test2V2000.mdb"
                                           << "MSP_PROJECTS=1";
        QTest::newRow("Jet 4, fixed text") << "fixedTextTestV2000.mdb"
                                           << "users=2";
        QTest::newRow("Jet 4, compressed Unicode") << "testUnicodeCompV2003.mdb"
                                                   << "Table=8";
        QTest::newRow("Jet 4, dates out of range") << "DateTestDatabase.mdb"
                                                   << "DateTest=6";
        // An empty text means that the copy must hold no tables at all.
        QTest::newRow("Jet 4 made by ADOX, no user tables") << "adox_jet4.mdb"
                                                            << "";
        QTest::newRow("Jet 4, no user tables") << "emptyJet4.mdb"
                                               << "";
        QTest::newRow("ACE 12") << "ASampleDatabase.accdb"
                                << "Asset Items=65";
        QTest::newRow("Jet 3, 29 indexed tables")
            << "testIndexCodesV1997.mdb"
            << "Table1=275;Table10=5;Table10_desc=5;Table11=52;Table12=10;"
               "Table12_asc_desc=10;Table12_desc_asc=10;Table12_desc_desc=10;"
               "Table13=20;Table13_desc=20;Table14=256;Table14_desc=256;Table15=52;"
               "Table15_desc=52;Table1_desc=275;Table2=9;Table2_desc=9;Table3=11;"
               "Table3_desc=11;Table4=20;Table4_desc=20;Table5=20;Table5_desc=20;Table6=23;"
               "Table6_desc=23;Table8=20;Table8_desc=20;Table9=11;Table9_desc=11";
    }
    void copiesEveryTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, counts);
        const QString source = jetFile(file);
        if (source.isEmpty())
            QSKIP("The real Access/Jet files (../shared/testdata/real/mdb) are not here.");
        auto env = environment();
        const QByteArray before = hashOf(source);
        QVERIFY(JetCopy::isJetFile(source));
        {
            // The block ends the copy's life before the checks below it. Inside it the temporary
            // folder still exists, so leftOverCopies would find it.
            SourceDatabase copy(*env->context, source);
            QVERIFY(copy.isJetCopy());
            QVERIFY(copy.database().isReadOnly());
            // The table's order need not be the sorted one, as both sides go through the same
            // sort. SkipEmptyParts turns "" into an empty list; without it the list would hold one
            // empty entry.
            QStringList expected = counts.split(u';', Qt::SkipEmptyParts);
            expected.sort();
            QCOMPARE(tableCounts(copy.database()), expected.join(u';'));
        }
        // Reading must leave the source as it was, byte for byte.
        QCOMPARE(hashOf(source), before);
        QCOMPARE(leftOverCopies(), QStringList());
    }

    void copiesValuesAsStored()
    {
        // An exception that left the slot would end the test without its description. Catching it
        // here puts the reader's own message into the failure.
        try {
            copyValues();
        } catch (const QuelboError& e) {
            QFAIL(qPrintable(e.description()));
        }
    }

private:
    // Outside the slots, so that QTest does not run it as a test of its own. A failed check or a
    // skip returns from here, and copiesValuesAsStored then simply ends.
    void copyValues()
    {
        const QString northwind = jetFile(QStringLiteral("nwind.mdb"));
        const QString dates = jetFile(QStringLiteral("DateTestDatabase.mdb"));
        const QString unicode = jetFile(QStringLiteral("testUnicodeCompV2003.mdb"));
        if (northwind.isEmpty() || dates.isEmpty() || unicode.isEmpty())
            QSKIP("The real Access/Jet files (../shared/testdata/real/mdb) are not here.");
        auto env = environment();
        {
            SourceDatabase copy(*env->context, northwind);
            auto employees = copy.database().openRecordset(
                QStringLiteral("SELECT * FROM Employees WHERE EmployeeID = 1"));
            employees->moveFirst();
            QCOMPARE(employees->field(QStringLiteral("LastName")).toString(), "Davolio");
            QCOMPARE(employees->field(QStringLiteral("BirthDate")).toDate(), QDate(1948, 12, 8));
            // Both ends of the memo are compared, so a text cut short or one that lost its first
            // part fails.
            const QString notes = employees->field(QStringLiteral("Notes")).toString();
            QVERIFY2(notes.startsWith(QLatin1String("Education includes a BA in psychology")) &&
                         notes.endsWith(QLatin1String("Toastmasters International.")),
                     qPrintable(notes));
            QVERIFY(employees->field(QStringLiteral("Photo")).toByteArray().size() > 1000);
            // An unset text stays unset; code-page text arrives as Unicode.
            auto customers = copy.database().openRecordset(
                QStringLiteral("SELECT * FROM Customers WHERE CustomerID = 'GROSR'"));
            // The ª lies outside ASCII, so it comes out right only if the file's code page was
            // converted.
            customers->moveFirst();
            QCOMPARE(customers->field(QStringLiteral("Address")).toString(),
                     "5ª Ave. Los Palos Grandes");
            customers = copy.database().openRecordset(
                QStringLiteral("SELECT * FROM Customers WHERE CustomerID = 'ALFKI'"));
            customers->moveFirst();
            // A null is asked for, not an empty text: the two are different values, and a query on
            // Null would tell them apart.
            QVERIFY(customers->field(QStringLiteral("Region")).isNull());
            // PrimaryKey is the copy's primary key; other indexes keep their names.
            const TableInfo& orders = copy.database().table(QStringLiteral("Orders"));
            QCOMPARE(orders.primaryKey, "OrderID");
            QCOMPARE(orders.indexField(QStringLiteral("CustomerID")), "CustomerID");
            // Seeking works on a recordset of type Table with an index set first. The field is
            // read after noMatch, since a failed seek leaves no record that it could belong to.
            auto seek = copy.database().openRecordset(QStringLiteral("Orders"), Recordset::Table);
            seek->setIndex(QStringLiteral("PrimaryKey"));
            seek->seek(QStringLiteral("="), 10310);
            QVERIFY(!seek->noMatch());
            QCOMPARE(seek->field(QStringLiteral("ShipName")).toString(), "The Big Cheese");
        }
        {
            // Years outside 1900-9999 come from the stored number, not libmdb.
            SourceDatabase copy(*env->context, dates);
            // Sorting by IDCol fixes the order of the rows, so the dates can be compared as one
            // list.
            auto rows = copy.database().openRecordset(
                QStringLiteral("SELECT * FROM DateTest ORDER BY IDCol"));
            QStringList shown;
            for (rows->moveFirst(); !rows->eof(); rows->moveNext())
                shown << rows->field(QStringLiteral("DateTimeCol")).toDate().toString(Qt::ISODate);
            // The ISO form fills the year up to four digits, so the year 632 shows as "0632".
            QCOMPARE(shown, QStringList({"2021-12-02", "9999-01-01", "1898-01-01", "0632-01-01",
                                         "2021-12-02", "2021-12-02"}));
        }
        {
            SourceDatabase copy(*env->context, unicode);
            auto rows = copy.database().openRecordset(QStringLiteral("Table"));
            // The query sets no order, so the texts are looked up by content. One fits into
            // Latin-1 and the other, in Cyrillic, does not, so a reader that handled just one-byte
            // characters would fail here. All texts are shown on failure.
            QStringList texts;
            for (rows->moveFirst(); !rows->eof(); rows->moveNext())
                texts << rows->field(QStringLiteral("Unicode")).toString();
            QVERIFY2(texts.contains(QStringLiteral("ääkkösiä")) &&
                         texts.contains(QStringLiteral("Мир")),
                     qPrintable(texts.join(u'|')));
        }
    }

private Q_SLOTS:
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("amount");
        for (const char* file : {"testV1997.mdb", "delColTestV2000.mdb", "nwind.mdb"}) {
            // The cuts go from an empty file to one that keeps its first 40000 bytes.
            for (const int size : {0, 100, 2048, 6000, 20000, 40000})
                QTest::addRow("%s cut to %d bytes", file, size) << file << "cut" << size;
            // The smaller the step, the denser the damage: 7 spoils nearly every structure after
            // the header, while 4093 leaves long stretches whole, so that the damage may sit where
            // the reader does not notice it.
            for (const int every : {7, 61, 509, 4093})
                QTest::addRow("%s with every %dth byte changed", file, every)
                    << file << "flip" << every;
        }
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(int, amount);
        const QString source = jetFile(file);
        if (source.isEmpty())
            QSKIP("The real Access/Jet files (../shared/testdata/real/mdb) are not here.");
        auto env = environment();
        // libmdb loops for ever on some of these; a shorter limit than the
        // program's keeps the test short (a whole copy takes milliseconds).
        env->context->jetReaderTimeLimitMs = 5000;
        // The damaged file lies in the environment's folder, so the real one stays intact for the
        // next rows.
        const QString damaged = damagedCopy(*env, source, how, amount);
        // Either libmdb still reads it (a changed text is no damage it can
        // see) or the reader refuses it; nothing else, and no copy is left.
        try {
            // The constructor runs the helper and throws if it fails. The copy must stay alive
            // while its path is opened, because its folder goes with it.
            JetCopy copy(*env->context, damaged);
            QVERIFY(Workspace().openDatabase(copy.path(), true)->isOpen());
        } catch (const QuelboError& e) {
            // The catch also covers openDatabase. A helper that reported success but wrote a
            // database that cannot be opened would bring another error number and fail here.
            QCOMPARE(e.number(), ErrorNumbers::ForeignReaderFailed);
            QVERIFY2(e.description().contains(QLatin1String(" is damaged or is not an "
                                                            "Access/Jet file (")),
                     qPrintable(e.description()));
        }
        // On a refusal the JetCopy constructor threw, so no destructor ran for the object; the
        // folder must be gone all the same.
        QCOMPARE(leftOverCopies(), QStringList());
    }

    void helperFailuresAreReported_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        // $$ is the shell's own process number, so the process that JetCopy started is the one
        // that dies of the signal.
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << "(the reader crashed).";
        // With exec, sleep takes the place of the shell, so stopping the reader stops the sleep.
        // As a child of the shell it could outlive it and keep its output open. The 0.5 seconds
        // come from the limit of 500 ms set in the test.
        QTest::newRow("hang") << QByteArray("exec sleep 60")
                              << "(the reader took longer than 0.5 seconds and was stopped).";
        QTest::newRow("no copy") << QByteArray("exit 0") << "(the reader wrote no copy).";
        // The exit code is 0 and the output file exists, but it is no SQLite database. Neither
        // sign is enough to count as a copy.
        QTest::newRow("not SQLite")
            << QByteArray("echo garbage > \"$2\"") << "(the reader wrote no copy).";
        // The helper's line begins with its name and the source's path. The message names the file
        // already, so just the part after them, "a row of Table1 is damaged", goes into the
        // brackets.
        QTest::newRow("exit 1 with a reason")
            << QByteArray("echo \"quelbo-jetcopy: $1: a row of Table1 is damaged\" >&2; exit 1")
            << "(a row of Table1 is damaged).";
        QTest::newRow("exit 3 without a reason")
            << QByteArray("exit 3") << "(the reader ended with exit code 3).";
    }
    void helperFailuresAreReported()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        TestEnvironment env;
        env.context->jetReader = script(env, QStringLiteral("reader.sh"), body);
        env.context->jetReaderTimeLimitMs = 500;
        // This file is not created. The scripts do not open it; its path just has to turn up in
        // the message.
        const QString source = env.path(QStringLiteral("source.mdb"));
        try {
            JetCopy copy(*env.context, source);
            // Reaching this line means that no exception came. QFAIL records the failure and
            // returns, so the checks below are not reached.
            QFAIL("a failing reader was taken for a copy");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), ErrorNumbers::ForeignReaderFailed);
            QCOMPARE(e.description(),
                     QDir::toNativeSeparators(source) +
                         QStringLiteral(" is damaged or is not an Access/Jet file ") + reason);
        }
        QCOMPARE(leftOverCopies(), QStringList());
    }

    // A named pipe that nobody writes to stands in for a file on which
    // libmdb loops for ever: the helper waits in it until something ends it.
    static QString neverEndingSource(TestEnvironment& env)
    {
        // Opening a named pipe for reading blocks until somebody opens it for writing. QTest runs
        // slots that take no arguments, so this function can stand among them without being taken
        // for a test.
        const QString path = env.path(QStringLiteral("never.mdb"));
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a named pipe");
        return path;
    }

    // The helper keeps its own time limit, also when no program stops it.
    void helperEndsAtItsOwnTimeLimit()
    {
        TestEnvironment env;
        const QString source = neverEndingSource(env);
        const QString out = env.path(QStringLiteral("out.sqlite"));
        // setProcessEnvironment replaces the whole environment, so the helper's variable is added
        // to a copy of this process's own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUELBO_JETCOPY_SECONDS"), QStringLiteral("1"));
        QProcess reader;
        reader.setProcessEnvironment(environment);
        reader.start(QStringLiteral(QUELBO_JETCOPY_TOOL), {source, out});
        // The minute is a bound for slow machines; the helper should end after about one second.
        // If it does not end, waitForFinished returns false and the test fails.
        QVERIFY(reader.waitForFinished(60000));
        // A normal exit with code 1 shows that the helper ended itself in an orderly way and was
        // not killed by a signal.
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardError()),
                 QStringLiteral("quelbo-jetcopy: %1: the reader took longer than 1 seconds and "
                                "was stopped\n")
                     .arg(source));
        // A run that was stopped must not leave a partly written output file behind.
        QVERIFY(!QFileInfo::exists(out));
    }

    // A program killed while its helper reads takes the helper with it,
    // however long the helper's own limit. The test takes the orphan in
    // (child subreaper) to see how it ended.
    void helperEndsWithItsParent()
    {
        TestEnvironment env;
        const QString source = neverEndingSource(env);
        // From here on an orphaned descendant becomes a child of this process instead of going to
        // init, and waitpid can collect it. This must be set before the parent dies.
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        // The guard undoes the setting on every way out, also when a check returns early, so later
        // tests do not inherit orphans.
        const auto noLongerReaper = qScopeGuard([] { ::prctl(PR_SET_CHILD_SUBREAPER, 0); });
        QProcess parent;
        // The arguments after the script become $0, $1 and $2: tool, source and output. The shell
        // starts the helper in the background, prints its process number ($!) and then turns into
        // sleep. exec keeps the process number, so $$ still names the parent that the test kills.
        parent.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"),
                      QStringLiteral("QUELBO_JETCOPY_PARENT=$$ QUELBO_JETCOPY_SECONDS=600 "
                                     "\"$0\" \"$1\" \"$2\" & echo $!; exec sleep 600"),
                      QStringLiteral(QUELBO_JETCOPY_TOOL), source,
                      env.path(QStringLiteral("out.sqlite"))});
        QVERIFY(parent.waitForStarted());
        QByteArray line;
        // The number may arrive in pieces, so reading goes on to the line's end. A timeout or the
        // parent's end makes waitForReadyRead return false and leaves the loop.
        while (!line.contains('\n') && parent.waitForReadyRead(60000))
            line += parent.readAllStandardOutput();
        const pid_t helper = pid_t(line.trimmed().toLong());
        // A text that is no number gives 0, and waitpid would take 0 as any child of the process
        // group.
        QVERIFY(helper > 0);
        // kill sends SIGKILL, which the parent cannot catch, so it has no chance to stop the
        // helper itself.
        parent.kill();
        // The parent has to be gone before the first waitpid. Until then the helper is not a child
        // of this process, and the call would fail with -1.
        QVERIFY(parent.waitForFinished(60000));
        int status = 0;
        pid_t ended = 0;
        // WNOHANG returns 0 while the helper runs, so this asks up to 600 times at 100 ms, about a
        // minute in all. An error gives -1, which also ends the loop and then fails the comparison
        // with the helper's number.
        for (int i = 0; i < 600 && ended == 0; ++i) {
            ended = ::waitpid(helper, &status, WNOHANG);
            if (ended == 0)
                QTest::qWait(100);
        }
        QCOMPARE(ended, helper);
        // Killed with its parent, or, when the parent had gone before the
        // helper asked for that, ended by its own check.
        QVERIFY2((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                     (WIFEXITED(status) && WEXITSTATUS(status) == 1),
                 qPrintable(QString::number(status)));
    }

    // Folders of copies whose program was killed are removed by the next
    // program that reads a Jet file, and by the batch tool at its start;
    // folders of running programs, and folders not of this form, stay.
    void staleCopyFoldersAreRemoved()
    {
        TestEnvironment env;
        QProcess ended;
        ended.start(QStringLiteral("/bin/true"));
        QVERIFY(ended.waitForStarted());
        // Read while the process has not been waited for: QProcess gives 0 once it knows that the
        // program has ended. The number then belongs to a program that no longer runs.
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QDir temporary(QDir::tempPath());
        const auto folder = [&](const QString& name) {
            QVERIFY(temporary.mkpath(name));
            QFile file(temporary.filePath(name + QStringLiteral("/copy.sqlite")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        // The number after "quelbo-jet-" is that of the program that made the folder, which tells
        // a stale one from one in use.
        const QString stale = QStringLiteral("quelbo-jet-%1-a1B2c3").arg(endedPid);
        const QString mine =
            QStringLiteral("quelbo-jet-%1-d4E5f6").arg(QCoreApplication::applicationPid());
        const QString other = QStringLiteral("quelbo-jet-x7Y8z9");
        for (const QString& name : {stale, mine, other})
            folder(name);
        // Two of the folders are meant to survive the removal, so the test deletes them itself,
        // also when a check returns early. A folder that is already gone does no harm here.
        const auto removeAll = qScopeGuard([&] {
            for (const QString& name : {stale, mine, other})
                QDir(temporary.filePath(name)).removeRecursively();
        });
        JetCopy::removeStaleFolders();
        // In order of name: after the common "quelbo-jet-" mine goes on with a digit, which sorts
        // before the x of other.
        QCOMPARE(leftOverCopies(), QStringList({mine, other}));

        // The first call removed this folder, so it is made again for the batch tool to find.
        folder(stale);
        QProcess tool;
        // Without arguments the tool has no work and ends with exit code 2, yet the stale folder
        // must be gone, so the removal comes before that exit.
        tool.start(QStringLiteral(QUELBO_BATCH_TOOL), {});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 2);
        QCOMPARE(leftOverCopies(), QStringList({mine, other}));
    }

    void missingHelperIsReported()
    {
        TestEnvironment env;
        // Nothing is made at this path, so it is the start of the process that fails, before any
        // reader could give a reason.
        env.context->jetReader = env.path(QStringLiteral("no-such-reader"));
        try {
            JetCopy copy(*env.context, env.path(QStringLiteral("source.mdb")));
            QFAIL("a missing reader was taken for a copy");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), ErrorNumbers::ForeignReaderFailed);
            QVERIFY2(e.description().contains(QLatin1String("cannot be started")),
                     qPrintable(e.description()));
        }
    }

    // The helper alone: one line on stderr and exit 1 for what it cannot read.
    void helperRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("outputExists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file")
            << QByteArray("Just some text\n") << false << "not an Access/Jet file";
        // The length is given so that the closing zero byte belongs to the content; without it the
        // array would end before that byte.
        QTest::newRow("SQLite file")
            << QByteArray("SQLite format 3\0", 16) << false << "not an Access/Jet file";
        // 0x18 zero bytes, 24 in all, with the signature put in from the fifth. It is 15
        // characters long and replaces 15 bytes, so the length stays. The helper then takes the
        // file for Jet but finds no full page.
        QByteArray header(0x18, '\0');
        header[1] = 1;
        header.replace(4, 15, "Standard Jet DB");
        QTest::newRow("Jet header alone") << header << false << "the file is cut short";
        // The same header as in the row before, with another reason: an existing output is
        // reported ahead of a source that is cut short.
        QTest::newRow("output exists") << header << true << "the output file exists already";
    }
    void helperRefusesWhatItCannotRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, outputExists);
        QFETCH(QString, reason);
        TestEnvironment env;
        const QString source = env.path(QStringLiteral("source.mdb"));
        const QString out = env.path(QStringLiteral("out.sqlite"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes the content out before the helper, a separate process, opens the file.
        file.close();
        if (outputExists) {
            QFile existing(out);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("mine");
        }
        QProcess reader;
        reader.start(QStringLiteral(QUELBO_JETCOPY_TOOL), {source, out});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardError()),
                 QStringLiteral("quelbo-jetcopy: %1: %2\n").arg(source, reason));
        // The output's state is the same as before the run: what was missing is still missing, and
        // what was there was not removed.
        QCOMPARE(QFileInfo::exists(out), outputExists);
        // The file was there before, so its content must still be "mine": refusing an existing
        // output means leaving it untouched.
        if (outputExists)
            QCOMPARE(hashOf(out), QCryptographicHash::hash("mine", QCryptographicHash::Sha256));
    }

    // The whole part counts days from 1899-12-30 and the fraction is the time of day. A number
    // that lies outside the range or is no number gives an empty text.
    void datesFromTheStoredNumber_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("day zero") << 0.0 << "1899-12-30 00:00:00";
        QTest::newRow("noon of the next day") << 1.5 << "1899-12-31 12:00:00";
        // The sign belongs to the day alone: -1 is 29 December and .25 is 06:00. Adding -1.25 days
        // to day zero would give 28 December 18:00 instead.
        QTest::newRow("before day zero, the time counts forward") << -1.25 << "1899-12-29 06:00:00";
        QTest::newRow("noon of day zero written negative") << -0.5 << "1899-12-30 12:00:00";
        QTest::newRow("2000") << 36526.0 << "2000-01-01 00:00:00";
        // 0.9999999 of a day is 86399.99 seconds, which rounds to 86400. That must carry over into
        // the next day and not show as 24:00:00.
        QTest::newRow("rounded up to the next midnight") << 0.9999999 << "1899-12-31 00:00:00";
        QTest::newRow("first day Jet stores") << -657434.0 << "0100-01-01 00:00:00";
        QTest::newRow("last second Jet stores")
            << 2958465.0 + 86399.0 / 86400.0 << "9999-12-31 23:59:59";
        // This row and the next lie one day outside the two limits tried above, 2958465 and
        // -657434.
        QTest::newRow("after 9999") << 2958466.0 << "";
        QTest::newRow("before 100") << -657435.0 << "";
        // Comparisons with NaN are false, so a test for too small or too large alone would let it
        // through.
        QTest::newRow("not a number") << std::nan("") << "";
    }
    void datesFromTheStoredNumber()
    {
        QFETCH(double, stored);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(JetCopier::dateText(stored)), text);
    }

    void firstBytesTellAJetFile()
    {
        TestEnvironment env;
        const QString named = env.path(QStringLiteral("looks.mdb"));
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .mdb but the content is SQLite's, so an answer based on the name would
        // be wrong here.
        file.write("SQLite format 3");
        file.close();
        QVERIFY(!JetCopy::isJetFile(named));
        // A file that does not exist gives false, not an error.
        QVERIFY(!JetCopy::isJetFile(env.path(QStringLiteral("missing.mdb"))));
        // The checks that need no real file come first, so they run even where this one skips.
        const QString jet = jetFile(QStringLiteral("testV1997.mdb"));
        if (jet.isEmpty())
            QSKIP("No Access/Jet file is here.");
        // The opposite case: Jet content under a name with another ending must still be
        // recognised.
        const QString renamed = env.path(QStringLiteral("cookbook.qcb"));
        QVERIFY(QFile::copy(jet, renamed));
        QVERIFY(JetCopy::isJetFile(renamed));
    }
};

QTEST_GUILESS_MAIN(TestJetReader)
#include "tst_jetreader.moc"
