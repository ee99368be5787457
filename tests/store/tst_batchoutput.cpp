// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include <QDir>
#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace StoreFixture;

// What the programs do with their standard output in scripts: a full disk is
// a failure in one line, a closed pipe ends them quietly, "-" is stdout or
// stdin where a file can be one and refused where it cannot. The programs run
// in their own folder, so that a file they made by the name "-" would be seen.
class TestBatchOutput : public QObject {
    Q_OBJECT

    enum Output { Captured, FullDisk, ClosedPipe };

    // The defaults describe a run that gave no result. run() returns them untouched when the pipe
    // cannot be made or the program does not finish, so an exitCode of -1 tells a timeout from a
    // program ended by a signal: both carry CrashExit.
    struct Run {
        QProcess::ExitStatus status = QProcess::CrashExit;
        int exitCode = -1;
        QByteArray out;
        QString err;
    };

    // Runs one program to its end in the given folder and collects what it left. With FullDisk and
    // ClosedPipe its stdout does not reach QProcess, so out stays empty and those tests judge by
    // err, status and exitCode. The environment is the test's own, which the expected English
    // messages rely on.
    static Run run(const QString& program, const QStringList& arguments, const QString& folder,
                   Output output = Captured)
    {
        QProcess tool;
        tool.setWorkingDirectory(folder);
        int pipeEnds[2] = {-1, -1};
        // On Linux /dev/full opens like a file, but writing data to it fails with ENOSPC.
        if (output == FullDisk)
            tool.setStandardOutputFile(QStringLiteral("/dev/full"));
        if (output == ClosedPipe) {
            // A pipe whose reader has gone before the program writes a byte.
            if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
                return {};
            ::close(pipeEnds[0]);
            // Runs in the child between fork and exec, after QProcess has put its own pipe on
            // stdout, so this one replaces it. The copy made by dup2 lacks the close-on-exec flag
            // and survives into the program, while the original descriptor closes at exec.
            tool.setChildProcessModifier([writer = pipeEnds[1]] { ::dup2(writer, STDOUT_FILENO); });
        }
        tool.start(program, arguments);
        // False also when the program could not be started. One still running after two minutes is
        // killed when tool is destroyed on return.
        const bool ended = tool.waitForFinished(120000);
        if (output == ClosedPipe)
            ::close(pipeEnds[1]);
        Run result;
        if (!ended)
            return result;
        result.status = tool.exitStatus();
        // On Unix QProcess gives the signal's number here when a signal ended the program;
        // aClosedPipeEndsQuietly compares it with SIGPIPE.
        result.exitCode = tool.exitCode();
        result.out = tool.readAllStandardOutput();
        result.err = QString::fromUtf8(tool.readAllStandardError());
        return result;
    }

    static QString batchTool() { return QStringLiteral(QUELBO_BATCH_TOOL); }

    static QString fullDiskLine(const QString& program)
    {
        return program +
               QStringLiteral(": cannot write standard output: No space left on device\n");
    }

    // One short recipe, for the print commands.
    static QString shortScope()
    {
        // Picks Rye bread alone. The whole file would bring in the 20000 lines of Leek soup, and
        // aDashIsStandardOutputForAPdf counts on a single page.
        return QStringLiteral("query:SELECT * FROM Recipes WHERE RecipeName = 'Rye bread'");
    }

    // Holds book_ and is the working directory of the runs that do not need an empty one. It is
    // removed with the test object, so book_ stays usable through all the tests.
    QTemporaryDir folder_;
    QString book_;
    QString source_;

private Q_SLOTS:
    // A cookbook of two chapters, a recipe long enough to fill a pipe, and
    // a recipe in its trash.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        TestEnvironment env;
        book_ = folder_.filePath(QStringLiteral("book.qcb"));
        {
            // The inner block ends the life of the database handle before the file is copied and
            // the copy is opened by another process.
            auto db = newCookbook(env, QStringLiteral("book.qcb"));
            QVERIFY(db);
            const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
            const qint32 breads = addChapter(*db, QStringLiteral("Breads"));
            // Eight bytes repeated 20000 times make 160000, well above the 65536 bytes a Linux
            // pipe holds by default. A dump therefore cannot finish by leaving everything in the
            // pipe's buffer, which headReadsTheStartOfADump needs.
            addRecipe(*db, soups, QStringLiteral("Leek soup"),
                      QStringLiteral("2 leeks\n").repeated(20000));
            addRecipe(*db, breads, QStringLiteral("Rye bread"), QStringLiteral("Rye flour"));
            addRecipe(*db, breads, QStringLiteral("Scones"), QStringLiteral("Flour, butter"));
        }
        QVERIFY(QFile::copy(env.path(QStringLiteral("book.qcb")), book_));
        // Puts Scones in the trash through the program itself: an export followed by deletion,
        // confirmed on the command line. Leek soup and Rye bread remain, hence the "2 recipes
        // written" in aDashIsStandardOutput_data.
        const Run deleted = run(batchTool(),
                                {"export", book_, "--scope",
                                 "query:SELECT * FROM Recipes WHERE "
                                 "RecipeName = 'Scones'",
                                 "--cookbook", folder_.filePath(QStringLiteral("scones.qcb")),
                                 "--delete-after", "--confirm", "yes"},
                                folder_.path());
        QVERIFY2(deleted.exitCode == 0, qPrintable(deleted.err));
        // The later trash rows need something to print. If a check fails here, Qt Test does not
        // run the test functions.
        QVERIFY(run(batchTool(), {"trash", book_}, folder_.path()).out.contains("Scones"));
        source_ = QStringLiteral(QUELBO_OWN_TESTDATA "/Dips.mmf");
        QVERIFY(QFileInfo::exists(source_));
    }

    // BOOK is a placeholder for the path of book_, which the test puts in. The rows range from
    // short help texts to the 160000 bytes of Leek soup, so the failure may show at a final flush
    // or in the middle of writing.
    void aFullDiskIsOneLineAndExitOne_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // What the program says on stderr before the failure, when anything.
        QTest::addColumn<QString>("before");
        const QString quelbo = QStringLiteral(QUELBO_PROGRAM);
        const QString tool = batchTool();
        QTest::newRow("--help") << tool << QStringList{"--help"} << QString();
        QTest::newRow("--version") << tool << QStringList{"--version"} << QString();
        QTest::newRow("dump --help") << tool << QStringList{"dump", "--help"} << QString();
        QTest::newRow("dump") << tool << QStringList{"dump", "BOOK"} << QString();
        QTest::newRow("query") << tool << QStringList{"query", "BOOK", "SELECT * FROM Chapters"}
                               << QString();
        QTest::newRow("query, a large row")
            << tool << QStringList{"query", "BOOK", "SELECT * FROM Recipes"} << QString();
        QTest::newRow("trash") << tool << QStringList{"trash", "BOOK"} << QString();
        QTest::newRow("export --text -")
            << tool << QStringList{"export", "BOOK", "--scope", "file", "--text", "-"} << QString();
        QTest::newRow("export --clipboard-text -")
            << tool << QStringList{"export", "BOOK", "--scope", "file", "--clipboard-text", "-"}
            << QString();
        // Nothing is said to be complete, nor counted, before the failure.
        QTest::newRow("export --mealmaster -")
            << tool << QStringList{"export", "BOOK", "--scope", "file", "--mealmaster", "-"}
            << QString();
        QTest::newRow("print --pdf -")
            << tool << QStringList{"print", "BOOK", "--scope", shortScope(), "--pdf", "-"}
            << QString();
        QTest::newRow("quelbo --help") << quelbo << QStringList{"--help"} << QString();
        QTest::newRow("quelbo --version") << quelbo << QStringList{"--version"} << QString();
    }

    void aFullDiskIsOneLineAndExitOne()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, before);
        arguments.replaceInStrings(QStringLiteral("BOOK"), book_);
        const Run full = run(program, arguments, folder_.path(), FullDisk);
        QCOMPARE(full.status, QProcess::NormalExit);
        // This is the whole of stderr, so a second line would fail too. The name expected in it is
        // the program's file name, which lets quelbo and quelbo-batch share the check.
        QCOMPARE(full.err, before + fullDiskLine(QFileInfo(program).fileName()));
        QCOMPARE(full.exitCode, 1);
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("-"))));
    }

    // The import's count is its output: a disk that cannot take it fails the
    // command, though the recipes are stored.
    void anImportWhoseCountCannotBeWrittenFails()
    {
        // The import changes its cookbook, so it gets one of its own and book_ keeps the two
        // recipes that other tests count.
        QTemporaryDir scratch;
        const QString book = scratch.filePath(QStringLiteral("import.qcb"));
        QCOMPARE(run(batchTool(), {"new", book}, scratch.path()).exitCode, 0);
        const Run full = run(batchTool(), {"import", book, source_}, scratch.path(), FullDisk);
        // Both lines are expected, in this order: the import itself succeeded, and the failure
        // comes afterwards, when its count is written.
        QCOMPARE(full.err, QStringLiteral("Import completed successfully.\n") +
                               fullDiskLine(QStringLiteral("quelbo-batch")));
        QCOMPARE(full.exitCode, 1);
        // An empty cookbook is dumped without column names, so the key RecipeName shows that at
        // least one recipe was stored.
        QVERIFY(run(batchTool(), {"dump", book}, scratch.path()).out.contains("\"RecipeName\""));
    }

    // As with other tools, "quelbo-batch dump BOOK | head" ends without a word.
    void aClosedPipeEndsQuietly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString tool = batchTool();
        // Even output shorter than a pipe's buffer ends the program, since run() closes the
        // reading end before the start: the first write raises SIGPIPE.
        QTest::newRow("--help") << tool << QStringList{"--help"};
        QTest::newRow("dump") << tool << QStringList{"dump", "BOOK"};
        QTest::newRow("query") << tool << QStringList{"query", "BOOK", "SELECT * FROM Recipes"};
        QTest::newRow("trash") << tool << QStringList{"trash", "BOOK"};
        QTest::newRow("export --text -")
            << tool << QStringList{"export", "BOOK", "--scope", "file", "--text", "-"};
        QTest::newRow("print --pdf -")
            << tool << QStringList{"print", "BOOK", "--scope", shortScope(), "--pdf", "-"};
        QTest::newRow("quelbo --version")
            << QStringLiteral(QUELBO_PROGRAM) << QStringList{"--version"};
    }

    void aClosedPipeEndsQuietly()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QStringLiteral("BOOK"), book_);
        const Run closed = run(program, arguments, folder_.path(), ClosedPipe);
        QCOMPARE(closed.err, QString());
        // Ended by SIGPIPE, as a shell's pipeline expects.
        QCOMPARE(closed.status, QProcess::CrashExit);
        // The signal's number separates this from other crashes and from the -1 of a run that did
        // not finish.
        QCOMPARE(closed.exitCode, SIGPIPE);
    }

    // Needs bash, because PIPESTATUS is not in POSIX sh and the pipeline's own status would be
    // that of head. The program and the book go in as $0 and $1, so their paths need no escaping
    // inside the script.
    void headReadsTheStartOfADump()
    {
        const Run head = run(QStringLiteral("bash"),
                             {"-c", "\"$0\" dump \"$1\" | head -c 12; echo \" ${PIPESTATUS[0]}\"",
                              batchTool(), book_},
                             folder_.path());
        QCOMPARE(head.err, QString());
        // The twelve bytes asked of head are {"chapters": and echo adds a space and the status of
        // the dump. The shell reports a program ended by signal n as 128 + n, so SIGPIPE, 13,
        // gives 141.
        QCOMPARE(head.out, QByteArray("{\"chapters\": 141\n"));
    }

    // "-" writes the same file to stdout, and the count goes to stderr.
    void aDashIsStandardOutput_data()
    {
        // The count is expected on stdout when the export goes to a file, and on stderr when
        // stdout carries the export. It is empty for the two text formats.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("count");
        QTest::newRow("--mealmaster")
            << "--mealmaster"
            << QStringLiteral("2 recipes written, 0 characters written as \"?\".\n");
        QTest::newRow("--text") << "--text" << QString();
        QTest::newRow("--clipboard-text") << "--clipboard-text" << QString();
    }

    // Exports the same recipes twice, to a file and to "-", and takes the first run as the model
    // for the second, so no expected contents are written down here.
    void aDashIsStandardOutput()
    {
        QFETCH(QString, option);
        QFETCH(QString, count);
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("out"));
        const Run toFile =
            run(batchTool(), {"export", book_, "--scope", "file", option, file}, scratch.path());
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(toFile.out, count.toUtf8());
        const Run toStdout =
            run(batchTool(), {"export", book_, "--scope", "file", option, "-"}, scratch.path());
        // The messages said on the way are the same, naming standard output; only
        // the count moves to stderr.
        QCOMPARE(toStdout.err,
                 QString(toFile.err).replace(file, QStringLiteral("standard output")) + count);
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.out, fileBytes(file));
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("-"))));
    }

    void aDashIsStandardOutputForAPdf()
    {
        QTemporaryDir scratch;
        const Run pdf = run(batchTool(), {"print", book_, "--scope", shortScope(), "--pdf", "-"},
                            scratch.path());
        QCOMPARE(pdf.exitCode, 0);
        QVERIFY2(pdf.out.startsWith("%PDF-"), pdf.out.left(40).constData());
        QVERIFY(pdf.out.trimmed().endsWith("%%EOF"));
        // The number of pages is said on stderr, out of the PDF's way.
        QCOMPARE(pdf.err, QStringLiteral("1\n"));
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("-"))));
        // The folder has to be empty altogether, which also catches a temporary file left beside
        // the output.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // Where no stream can stand for the file, "-" is refused in one line
    // (wrong usage) and no file of that name is made.
    void aDashIsRefusedWhereNoStreamCanBeTheFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        const QString tool = batchTool();
        const QString noBook = QStringLiteral(
            "a cookbook cannot be standard input or output (-); write ./- for a file named -");
        // Filling both places in one arg() call keeps the inserted fault from being searched for
        // markers. wrong("dump", noBook) ends in "named -; try 'quelbo-batch dump --help'" and a
        // newline.
        const auto wrong = [](const QString& command, const QString& fault) {
            return QStringLiteral("quelbo-batch: %1; try 'quelbo-batch %2 --help'\n")
                .arg(fault, command);
        };
        QTest::newRow("export --cookbook -")
            << tool << QStringList{"export", "BOOK", "--scope", "file", "--cookbook", "-"}
            << wrong(QStringLiteral("export"), noBook);
        QTest::newRow("new -") << tool << QStringList{"new", "-"} << wrong("new", noBook);
        QTest::newRow("dump -") << tool << QStringList{"dump", "-"} << wrong("dump", noBook);
        QTest::newRow("query -") << tool << QStringList{"query", "-", "SELECT * FROM Recipes"}
                                 << wrong("query", noBook);
        QTest::newRow("import - SOURCE")
            << tool << QStringList{"import", "-", "SOURCE"} << wrong("import", noBook);
        QTest::newRow("export -") << tool
                                  << QStringList{"export", "-", "--scope", "file", "--text", "x"}
                                  << wrong("export", noBook);
        QTest::newRow("print -") << tool
                                 << QStringList{"print", "-", "--scope", "file", "--pdf", "x.pdf"}
                                 << wrong("print", noBook);
        QTest::newRow("trash -") << tool << QStringList{"trash", "-"} << wrong("trash", noBook);
        QTest::newRow("restore -")
            << tool << QStringList{"restore", "-", "1"} << wrong("restore", noBook);
        QTest::newRow("import --type qcb from stdin")
            << tool << QStringList{"import", "BOOK", "-", "--type", "qcb"}
            << wrong("import",
                     QStringLiteral(
                         "standard input (-) is read for the text types mxp, mmf and html only"));
        QTest::newRow("quelbo -")
            << QStringLiteral(QUELBO_PROGRAM) << QStringList{"-"}
            << QStringLiteral("quelbo: standard input (-) cannot be opened; write ./- for a file "
                              "named -\n");
    }

    void aDashIsRefusedWhereNoStreamCanBeTheFile()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        // A fresh folder, as it must still be empty afterwards: targets such as x and x.pdf are
        // relative and would appear in it.
        QTemporaryDir scratch;
        arguments.replaceInStrings(QStringLiteral("BOOK"), book_);
        arguments.replaceInStrings(QStringLiteral("SOURCE"), source_);
        const QByteArray before = fileBytes(book_);
        const Run refused = run(program, arguments, scratch.path());
        QCOMPARE(refused.err, err);
        // 2 is expected for a wrong command line, 1 for a command that was understood and then
        // failed.
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(QDir(scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        QCOMPARE(fileBytes(book_), before);
    }

    // A wrong command line, told before any window or command runs, is told
    // in the user's language.
    void wrongUsageIsToldInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("arguments"); // for sh
        QTest::addColumn<QString>("err");
        const QString quelbo = QStringLiteral(QUELBO_PROGRAM);
        // The test compares with endsWith(), so err is just the end of what is said; text before
        // it on stderr is left open.
        QTest::newRow("unknown option")
            << quelbo << "--bogus"
            << QStringLiteral("Essayez «\u00a0quelbo --help\u00a0» pour en savoir plus.\n");
        QTest::newRow("two files") << quelbo << "a.qcb b.qcb"
                                   << QStringLiteral("quelbo: un seul fichier à la fois, pas 2\n");
        QTest::newRow("standard input")
            << quelbo << "-"
            << QStringLiteral("quelbo: l'entrée standard (-) ne peut pas être ouverte\u00a0; "
                              "écrivez ./- pour un fichier nommé -\n");
        // printf in the shell makes the byte 0xFF from \377, which cannot occur in UTF-8. Passing
        // it needs a shell, which is why this table holds shell text. Argument 1 is new, so the
        // file name is number 2.
        QTest::newRow("not UTF-8")
            << batchTool() << "new \"$(printf 'bad\\377.qcb')\""
            << QStringLiteral("quelbo-batch: l'argument 2 n'est pas en UTF-8 valide\u00a0; les "
                              "noms de fichiers doivent l'être (renommez le fichier)\n");
    }
    void wrongUsageIsToldInTheUsersLanguage()
    {
        QFETCH(QString, program);
        QFETCH(QString, arguments);
        QFETCH(QString, err);
        QTemporaryDir scratch;
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE and LANG ask for French. LC_ALL and LC_MESSAGES take precedence over LANG, so
        // values inherited from the session have to go.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(scratch.path());
        // The program is $0, in quotes, while arguments is pasted in as script text: "a.qcb b.qcb"
        // becomes two arguments and $(printf ...) is run. As the last command, the program gives
        // the shell its exit status.
        shell.start(QStringLiteral("sh"), {"-c", "\"$0\" " + arguments, program});
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.exitCode(), 2);
        const QString said = QString::fromUtf8(shell.readAllStandardError());
        QVERIFY2(said.endsWith(err), qPrintable(said));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

// Runs on a QCoreApplication, so the test itself needs no display. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestBatchOutput)
#include "tst_batchoutput.moc"
