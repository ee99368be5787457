// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "frame/ProgramVersion.h"

#include <QProcess>
#include <QRegularExpression>

using namespace StoreFixture;

// quelbo-batch run as a process: commands, exit codes, the JSON it prints.
class TestBatchTool : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 when the tool could not be started or did not finish in time. A finished
        // process on Unix cannot return that, so a comparison with 0, 1 or 2 fails.
        int exitCode = -1;
        QByteArray out;
        QString err;
    };

    // Runs the tool with stdout and stderr kept apart and returns both whole once it has ended. It
    // runs in the test's own working directory, so the tests hand it paths from TestEnvironment.
    static Run batch(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(QUELBO_BATCH_TOOL), arguments);
        Run run;
        if (!tool.waitForFinished(60000))
            return run;
        run.exitCode = tool.exitCode();
        run.out = tool.readAllStandardOutput();
        run.err = QString::fromUtf8(tool.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    // Makes the same cookbook three times: at first, again without the option, and with it. The
    // refusal has to leave the file byte for byte as it was; the overwrite has to leave an empty
    // cookbook that dump can read.
    void newRefusesAnExistingFileUnlessOverwrite()
    {
        TestEnvironment env;
        const QString book = env.path(QStringLiteral("b.qcb"));
        QCOMPARE(batch({"new", book}).exitCode, 0);
        QVERIFY(QFileInfo::exists(book));
        const QByteArray before = fileBytes(book);
        const Run again = batch({"new", book});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.err,
                 QStringLiteral("quelbo-batch: %1 already exists; give --overwrite to replace it "
                                "(3204)\n")
                     .arg(book));
        QCOMPARE(fileBytes(book), before);
        const QString question =
            book + QStringLiteral(" is a cookbook. Making a new, empty cookbook under its name "
                                  "deletes every recipe in it. Do you want to replace the "
                                  "cookbook with a new one?");
        const Run overwritten = batch({"new", book, "--overwrite"});
        QCOMPARE(overwritten.exitCode, 0);
        // The question the option answered is said, as every question is.
        QCOMPARE(overwritten.err, question + u'\n');
        QCOMPARE(batch({"dump", book}).out, QByteArray("{\"chapters\":[],\"recipes\":[]}\n"));
    }

    void dumpPrintsRowsExactly()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("d.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soupes \"chaudes\""));
        // The last argument is an empty source, not a missing one. It has to come out as "",
        // whereas the recipe Plain, given no source, shows null.
        addRecipe(*db, soups, QStringLiteral("Crème\tbrûlée"), QStringLiteral("line 1\r\nline 2\\"),
                  QDate(2024, 2, 29), QStringLiteral(""));
        addRecipe(*db, soups, QStringLiteral("Plain"));
        // Closed first, so that the tool reads the file while this process has no connection open
        // on it.
        db->close();
        const Run run = batch({"dump", env.path(QStringLiteral("d.qcb"))});
        QCOMPARE(run.exitCode, 0);
        // The literal is broken after \xa9 because a hex escape takes in all the hex digits that
        // follow: with the letter e next to it, both would be read as one value.
        QCOMPARE(
            run.out,
            QByteArray("{\"chapters\":[{\"ChapterID\":1,\"Chapter\":\"Soupes \\\"chaudes\\\"\"}],"
                       "\"recipes\":[{\"RecipeID\":1,\"RecipeName\":\"Cr\xc3\xa8me\\tbr\xc3\xbbl"
                       "\xc3\xa9"
                       "e\",\"Source\":\"\",\"ChapterID\":1,\"Servings\":null,"
                       "\"Recipe\":\"line 1\\r\\nline 2\\\\\",\"Notes\":null,"
                       "\"DateModified\":\"2024-02-29\"},"
                       "{\"RecipeID\":2,\"RecipeName\":\"Plain\",\"Source\":null,"
                       "\"ChapterID\":1,\"Servings\":null,\"Recipe\":null,\"Notes\":null,"
                       "\"DateModified\":null}]}\n"));
    }

    // A page of the file damaged after it was written is met while reading
    // the recipes: the failure names the cookbook.
    void aDamagedCookbookIsNamed_data()
    {
        // The commands leave out the book, whose path is known only inside the test; OUT stands
        // for the target file.
        QTest::addColumn<QStringList>("command");
        // A page written over, or only the place of its first row (then
        // that row is listed by the table's keys but not found).
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("damage");
        // As long as one page of the file, 4096 bytes, the size by which the test also counts
        // pages.
        const QByteArray page(4096, char(0xa5));
        // Overwrites two bytes and leaves the rest of the page. In an SQLite table leaf the list
        // of cell positions starts at byte 8, so at that offset the first position becomes 65535,
        // far outside a page of 4096 bytes.
        const QByteArray header("\xff\xff", 2);
        QTest::newRow("dump") << QStringList{"dump"} << qint64(0) << page;
        QTest::newRow("dump, row place") << QStringList{"dump"} << qint64(8) << header;
        QTest::newRow("text export")
            << QStringList{"export", "--scope", "file", "--text", "OUT"} << qint64(0) << page;
        QTest::newRow("Meal-Master export")
            << QStringList{"export", "--scope", "file", "--mealmaster", "OUT"} << qint64(0) << page;
        QTest::newRow("cookbook export")
            << QStringList{"export", "--scope", "chapter:1", "--cookbook", "OUT"} << qint64(0)
            << page;
        // Offset 3 is where an SQLite leaf page keeps its number of cells, so here the page claims
        // to hold 65535 of them.
        QTest::newRow("cookbook export, row place")
            << QStringList{"export", "--scope", "chapter:1", "--cookbook", "OUT"} << qint64(3)
            << header;
    }
    void aDamagedCookbookIsNamed()
    {
        QFETCH(QStringList, command);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, damage);
        TestEnvironment env;
        const QString book = env.path(QStringLiteral("damaged.qcb"));
        {
            auto db = newCookbook(env, QStringLiteral("damaged.qcb"));
            const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
            // 200 recipes of 1500 characters make at least 300000 bytes, more than 73 pages. The
            // file thus consists largely of recipe pages, and one in its middle can be damaged
            // without touching the file's header.
            for (int i = 0; i < 200; ++i)
                addRecipe(*db, soups, QStringLiteral("Soup %1").arg(i), QString(1500, u'x'));
            db->close();
        }
        QFile file(book);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 pages = file.size() / 4096;
        // A much smaller file would mean that the recipes take less room than assumed, and the
        // middle page might then belong to something else.
        QVERIFY(pages > 40);
        // In a file of 100 pages this is byte 204800 plus the offset, in the page with index 50.
        // ReadWrite does not truncate, so the other bytes stay as they were.
        QVERIFY(file.seek(4096 * (pages / 2) + offset));
        file.write(damage);
        file.close();
        // Position 1 is right after the command's name: {"dump"} becomes dump and the book, and
        // the export options move up behind the book.
        command.insert(1, book);
        command.replaceInStrings(QStringLiteral("OUT"), env.path(QStringLiteral("out")));
        const Run run = batch(command);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("The cookbook '%1' is damaged").arg(book)),
                 qPrintable(run.err));
        // One line end means one message: the damage must not be reported twice or be followed by
        // a second failure.
        QCOMPARE(run.err.count(u'\n'), 1);
    }

    void queryPrintsOneRowPerLineInOrder()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("q.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        // Stored as b, then A, and asked for by name, so the IDs have to come out as 2, 1. Rows in
        // the order of storage would fail.
        addRecipe(*db, soups, QStringLiteral("b"));
        addRecipe(*db, soups, QStringLiteral("A"));
        db->close();
        const Run run =
            batch({"query", env.path(QStringLiteral("q.qcb")),
                   "SELECT * FROM Recipes WHERE RecipeName LIKE '*' ORDER BY RecipeName"});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Two rows, each ended by a newline, split into three parts, the last one empty.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith("{\"RecipeID\":2,\"RecipeName\":\"A\""));
        QVERIFY(lines.at(1).startsWith("{\"RecipeID\":1,\"RecipeName\":\"b\""));
    }

    // The rows as they are stored: quotes, backslashes, control characters,
    // accents, emoji and CR LF, byte for byte.
    void queryWritesAwkwardTextsExactly()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("j.qcb"));
        // The query asks for recipes alone, so this chapter shows up as ChapterID 1 and its
        // awkward name is not in the expected output.
        const qint32 soups = addChapter(*db, QStringLiteral("Mom's \"best\" \\ soups"));
        // JSON requires characters 1 and 31 to be escaped but not 127, which is expected as a
        // plain byte. The emoji lies beyond U+FFFF, so it is a surrogate pair in the QString and
        // four bytes, f0 9f 8d b2, in the output.
        addRecipe(*db, soups,
                  QStringLiteral("Crème ") + QChar(1) + QChar(31) + QChar(127) +
                      QStringLiteral(" \U0001F372 ½"),
                  QStringLiteral("line 1\r\ntab\tback\\slash \"q\""), QDate(2024, 2, 29),
                  QStringLiteral(""));
        addRecipe(*db, soups, QStringLiteral("Plain"));
        db->close();
        const Run run =
            batch({"query", env.path(QStringLiteral("j.qcb")), "SELECT * FROM Recipes"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QByteArray("{\"RecipeID\":1,\"RecipeName\":\"Cr\xc3\xa8me \\u0001\\u001f\x7f "
                            "\xf0\x9f\x8d\xb2 \xc2\xbd\",\"Source\":\"\",\"ChapterID\":1,"
                            "\"Servings\":null,\"Recipe\":\"line 1\\r\\ntab\\tback\\\\slash "
                            "\\\"q\\\"\",\"Notes\":null,\"DateModified\":\"2024-02-29\"}\n"
                            "{\"RecipeID\":2,\"RecipeName\":\"Plain\",\"Source\":null,"
                            "\"ChapterID\":1,\"Servings\":null,\"Recipe\":null,\"Notes\":null,"
                            "\"DateModified\":null}\n"));
    }

    // Command lines with their exit status, stdout and stderr, exactly. BOOK is an
    // empty cookbook, TEXT a text file, MISSING and OUT names of no file.
    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");
        // An empty command gives the hint 'quelbo-batch --help', and dump gives 'quelbo-batch dump
        // --help'. The space comes with the command, so the first form has no double one.
        const auto wrong = [](const QString& command, const QString& fault) {
            return QStringLiteral("quelbo-batch: %1; try 'quelbo-batch%2 --help'\n")
                .arg(fault, command.isEmpty() ? QString() : u' ' + command);
        };
        // The version is taken from ProgramVersion, so the row follows the program when its number
        // changes.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "quelbo-batch (Quelbo Recipe File) " +
                                        ProgramVersion::text().toUtf8() + '\n'
                                 << QString();
        QTest::newRow("dump") << QStringList{"dump", "BOOK"} << 0
                              << QByteArray("{\"chapters\":[],\"recipes\":[]}\n") << QString();
        // The rows from here to "unknown paper" are faults in the command line itself, with status
        // 2 and a hint to the help. The rows after them get past that check and fail in the work,
        // with status 1 and no hint.
        QTest::newRow("no command")
            << QStringList{} << 2 << QByteArray() << wrong({}, "no command given");
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << QByteArray()
                                         << wrong({}, "unknown command 'frobnicate'");
        QTest::newRow("unknown option of the tool") << QStringList{"--pretty"} << 2 << QByteArray()
                                                    << wrong({}, "unknown option '--pretty'");
        QTest::newRow("unknown option")
            << QStringList{"dump", "BOOK", "--pretty"} << 2 << QByteArray()
            << wrong("dump", "unknown option '--pretty'");
        // The message quotes the option's name alone, without the value given after the equals
        // sign.
        QTest::newRow("unknown option with a value")
            << QStringList{"dump", "--pretty=2", "BOOK"} << 2 << QByteArray()
            << wrong("dump", "unknown option '--pretty'");
        QTest::newRow("unknown short option")
            << QStringList{"dump", "-x", "BOOK"} << 2 << QByteArray()
            << wrong("dump", "unknown option '-x'");
        QTest::newRow("a flag with a value")
            << QStringList{"new", "OUT", "--overwrite=yes"} << 2 << QByteArray()
            << wrong("new", "unexpected value after '--overwrite'");
        QTest::newRow("dump without book")
            << QStringList{"dump"} << 2 << QByteArray() << wrong("dump", "dump needs BOOK");
        QTest::newRow("query without text") << QStringList{"query", "BOOK"} << 2 << QByteArray()
                                            << wrong("query", "query needs BOOK and QUERY");
        QTest::newRow("one argument too many")
            << QStringList{"dump", "BOOK", "TEXT"} << 2 << QByteArray()
            << wrong("dump", "unexpected argument 'TEXT'");
        QTest::newRow("restore without IDs") << QStringList{"restore", "BOOK"} << 2 << QByteArray()
                                             << wrong("restore", "restore needs BOOK and ID...");
        // 7 is a proper number and has to pass without complaint; the fault names the other
        // argument. BOOK in this message is usage text and stays as it is, since none of the
        // test's replacements matches it there.
        QTest::newRow("restore, an ID that is none")
            << QStringList{"restore", "BOOK", "7", "seven"} << 2 << QByteArray()
            << wrong("restore", "'seven' is not the ID of a recipe in the trash (see trash BOOK)");
        QTest::newRow("missing value")
            << QStringList{"import", "BOOK", "TEXT", "--type"} << 2 << QByteArray()
            << wrong("import", "missing value after '--type'");
        // The value is joined by an equals sign here and is a separate argument in the next rows,
        // so both ways of giving one are covered.
        QTest::newRow("unknown type") << QStringList{"import", "BOOK", "TEXT", "--type=doc"} << 2
                                      << QByteArray() << wrong("import", "unknown type 'doc'");
        QTest::newRow("unknown encoding")
            << QStringList{"import", "BOOK", "TEXT", "--type", "mmf", "--encoding", "latin-9"} << 2
            << QByteArray() << wrong("import", "unknown encoding 'latin-9'");
        QTest::newRow("unknown policy")
            << QStringList{"import", "BOOK", "TEXT", "--type", "mmf", "--on-error", "later"} << 2
            << QByteArray() << wrong("import", "unknown policy 'later'");
        QTest::newRow("a database from stdin")
            << QStringList{"import", "BOOK", "-", "--type", "qcb"} << 2 << QByteArray()
            << wrong("import",
                     "standard input (-) is read for the text types mxp, mmf and html only");
        // TEXT in this message becomes the file's path before the comparison, through the
        // replacement for a name followed by the word with.
        QTest::newRow("no type") << QStringList{"import", "BOOK", "TEXT"} << 2 << QByteArray()
                                 << wrong("import", "give the type of TEXT with --type");
        QTest::newRow("unknown scope")
            << QStringList{"export", "BOOK", "--scope=Foo", "--text", "OUT"} << 2 << QByteArray()
            << wrong("export", "unknown scope 'Foo'");
        QTest::newRow("scope without a number")
            << QStringList{"export", "BOOK", "--scope", "chapter:x", "--text", "OUT"} << 2
            << QByteArray() << wrong("export", "unknown scope 'chapter:x'");
        // 4294967296 is 2 to the power 32. Cut to 32 bits it would become 0, so the range has to
        // be checked on a wider number. The largest ID is 2 to the power 31 minus 1.
        QTest::newRow("ID out of range")
            << QStringList{"export", "BOOK", "--scope", "recipe:4294967296", "--text", "OUT"} << 2
            << QByteArray()
            << wrong("export", "the ID 4294967296 in --scope recipe:4294967296 is out of range "
                               "(IDs go up to 2147483647)");
        QTest::newRow("no scope") << QStringList{"export", "BOOK", "--text", "OUT"} << 2
                                  << QByteArray()
                                  << wrong("export", "give the selection with --scope");
        QTest::newRow("no target")
            << QStringList{"export", "BOOK", "--scope", "file"} << 2 << QByteArray()
            << wrong("export", "give one of --text, --clipboard-text, --cookbook or --mealmaster");
        // The message is expected to list the options that were given, not all four that could be.
        QTest::newRow("two targets")
            << QStringList{"export", "BOOK", "--scope",    "file",
                           "--text", "OUT",  "--cookbook", "OUT"}
            << 2 << QByteArray() << wrong("export", "give only one of --text, --cookbook");
        QTest::newRow("encoding without --mealmaster")
            << QStringList{"export", "BOOK", "--scope",    "file",
                           "--text", "OUT",  "--encoding", "utf-8"}
            << 2 << QByteArray() << wrong("export", "--encoding goes with --mealmaster only");
        QTest::newRow("unknown encoding")
            << QStringList{"export",       "BOOK", "--scope",    "file",
                           "--mealmaster", "OUT",  "--encoding", "auto"}
            << 2 << QByteArray() << wrong("export", "unknown encoding 'auto'");
        QTest::newRow("unknown paper")
            << QStringList{"print", "BOOK", "--scope", "file", "--pdf", "OUT", "--paper", "Foo"}
            << 2 << QByteArray() << wrong("print", "unknown paper 'Foo'");
        // The ID is well formed, but the cookbook is empty. This is a failure, not an empty
        // export, and OUT must not be made.
        QTest::newRow("empty selection")
            << QStringList{"export", "BOOK", "--scope=recipe:99", "--text=OUT"} << 1 << QByteArray()
            << "quelbo-batch: the selection holds no recipes; nothing was written\n";
        QTest::newRow("existing book") << QStringList{"new", "BOOK"} << 1 << QByteArray()
                                       << "quelbo-batch: BOOK already exists; give --overwrite to "
                                          "replace it (3204)\n";
        QTest::newRow("missing book") << QStringList{"dump", "MISSING"} << 1 << QByteArray()
                                      << "quelbo-batch: Couldn't find file 'MISSING'. (3024)\n";
        QTest::newRow("text file")
            << QStringList{"dump", "TEXT"} << 1 << QByteArray()
            << "quelbo-batch: Unrecognized database format 'TEXT'. The file is not a database "
               "file. (3343)\n";
        // A second statement after the semicolon makes the whole text a syntax error, quoted back
        // in full. The test compares the book's bytes afterwards, so a table dropped all the same
        // would be noticed.
        QTest::newRow("break-out query")
            << QStringList{"query", "BOOK",
                           "SELECT * FROM Recipes WHERE RecipeName = '' OR 1=1; DROP TABLE Recipes"}
            << 1 << QByteArray()
            << "quelbo-batch: Syntax error in query expression 'SELECT * FROM Recipes WHERE "
               "RecipeName = '' OR 1=1; DROP TABLE Recipes'. (3075)\n";
    }

    // Each row gets new files. The placeholders in the arguments and in the expected message are
    // turned into their paths, and only then is the tool run. None of the rows is meant to change
    // or create a file, so the checks on the files at the end are the same for all.
    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        TestEnvironment env;
        newCookbook(env, QStringLiteral("book.qcb"));
        QFile text(env.path(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some text\n");
        text.close();
        const QByteArray bookBefore = fileBytes(env.path(QStringLiteral("book.qcb")));
        const QMap<QString, QString> files{{"BOOK", env.path(QStringLiteral("book.qcb"))},
                                           {"TEXT", text.fileName()},
                                           {"MISSING", env.path(QStringLiteral("missing.qcb"))},
                                           {"OUT", env.path(QStringLiteral("out.txt"))}};
        for (auto file = files.begin(); file != files.end(); ++file) {
            // Matches a placeholder as a whole argument or as the value after an equals sign,
            // which \1 puts back: --text=OUT becomes --text= and the path. The same word inside a
            // longer argument stays.
            arguments.replaceInStrings(
                QRegularExpression(QStringLiteral("(^|=)%1$").arg(file.key())),
                QStringLiteral("\\1") + file.value());
            // The expected messages show a path in three ways: in single quotes, between a colon
            // and a space, or before the word with. Replacing just these lets usage texts such as
            // "dump needs BOOK" keep the word.
            err.replace(u'\'' + file.key() + u'\'', u'\'' + file.value() + u'\'');
            err.replace(QStringLiteral(": %1 ").arg(file.key()),
                        QStringLiteral(": %1 ").arg(file.value()));
            err.replace(QStringLiteral(" %1 with").arg(file.key()),
                        QStringLiteral(" %1 with").arg(file.value()));
        }
        const Run run = batch(arguments);
        // Compared first, because the text on stderr says more about a failed row than a wrong
        // number would.
        QCOMPARE(run.err, err);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(fileBytes(env.path(QStringLiteral("book.qcb"))), bookBefore);
        QCOMPARE(fileBytes(text.fileName()), QByteArray("just some text\n"));
        // A dump of a cookbook that is not there must fail without creating it, and a refused new,
        // export or print must not leave its target behind.
        QVERIFY(!QFileInfo::exists(files.value("MISSING")));
        QVERIFY(!QFileInfo::exists(files.value("OUT")));
    }

    void helpDocumentsEveryCommand()
    {
        const Run run = batch({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* command : {"new BOOK [--overwrite]", "dump BOOK", "query BOOK QUERY"})
            QVERIFY(run.out.contains(command));
        // The size is in bytes, which equals columns for ASCII text; a character outside ASCII
        // would count more than once.
        for (const QByteArray& line : run.out.split('\n'))
            QVERIFY2(line.size() <= 80, line.constData());
    }

    // Each command's own help, on stdout, in 80 columns: its usage line and every option.
    void commandHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("new") << QStringList{"new", "--help"} << QStringList{"--overwrite"};
        // Help is expected even after another argument, and with status 0, though the test makes
        // no file x.qcb: the book must not be opened first.
        QTest::newRow("dump, -h after the book")
            << QStringList{"dump", "x.qcb", "-h"} << QStringList{"usage: quelbo-batch dump BOOK"};
        QTest::newRow("import") << QStringList{"import", "--help"}
                                << QStringList{"--type qcb|mxp|mmf|otm|html",
                                               "One of qcb, mxp, mmf, otm, html;", "--encoding",
                                               "--remove-spaces", "--on-error continue|stop"};
        QTest::newRow("query, its dialect")
            << QStringList{"query", "--help"}
            << QStringList{"* for any run of characters and ? for any", "#2026-12-31#",
                           "LIKE '%dip%'", "exit status 0", "sqlite3 BOOK.qcb"};
        QTest::newRow("export") << QStringList{"export", "--help"}
                                << QStringList{"--scope SCOPE",    "--text",
                                               "--clipboard-text", "--cookbook",
                                               "--delete-after",   "--confirm"};
        QTest::newRow("print") << QStringList{"print", "--help"}
                               << QStringList{"--pdf", "--cards", "--paper"};
    }

    void commandHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, mentions);
        const Run run = batch(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QString help = QString::fromUtf8(run.out);
        // The first argument is the command, so dump x.qcb -h has to begin with "usage:
        // quelbo-batch dump ". The closing space rules out a longer command name that merely
        // starts with the same letters.
        QVERIFY2(help.startsWith(QStringLiteral("usage: quelbo-batch ") + arguments.first() + u' '),
                 qPrintable(help));
        // Mentions are looked for across the lines' wrapping.
        for (const QString& mention : mentions)
            QVERIFY2(help.simplified().contains(mention), qPrintable(mention));
        QVERIFY(help.contains(QStringLiteral("-h, --help")));
        // Works on the text as printed, because simplified() joins the lines and would lose their
        // lengths. After decoding, the size counts UTF-16 units, so an accented letter is normally
        // one column here.
        for (const QString& line : help.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

// No graphical application is needed, as the tool under test runs as a process of its own and the
// test only reads its streams and files.
QTEST_GUILESS_MAIN(TestBatchTool)
#include "tst_batchtool.moc"
