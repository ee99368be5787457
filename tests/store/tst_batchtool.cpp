// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include <QProcess>

using namespace StoreFixture;

// quelbo-batch run as a process: commands, exit codes, the JSON it prints.
class TestBatchTool : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QByteArray out;
        QString err;
    };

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
    void newRefusesAnExistingFileUnlessOverwrite()
    {
        TestEnvironment env;
        const QString book = env.path(QStringLiteral("b.qcb"));
        QCOMPARE(batch({"new", book}).exitCode, 0);
        QVERIFY(QFileInfo::exists(book));
        const QByteArray before = fileBytes(book);
        const Run again = batch({"new", book});
        QCOMPARE(again.exitCode, 1);
        QVERIFY(again.err.contains(
            book + QStringLiteral(" already exists. Do you want to overwrite it?")));
        QCOMPARE(fileBytes(book), before);
        QCOMPARE(batch({"new", book, "--overwrite"}).exitCode, 0);
        QCOMPARE(batch({"dump", book}).out, QByteArray("{\"chapters\":[],\"recipes\":[]}\n"));
    }

    void dumpPrintsRowsExactly()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("d.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soupes \"chaudes\""));
        addRecipe(*db, soups, QStringLiteral("Crème\tbrûlée"), QStringLiteral("line 1\r\nline 2\\"),
                  QDate(2024, 2, 29), QStringLiteral(""));
        addRecipe(*db, soups, QStringLiteral("Plain"));
        db->close();
        const Run run = batch({"dump", env.path(QStringLiteral("d.qcb"))});
        QCOMPARE(run.exitCode, 0);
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

    void queryPrintsOneRowPerLineInOrder()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("q.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        addRecipe(*db, soups, QStringLiteral("b"));
        addRecipe(*db, soups, QStringLiteral("A"));
        db->close();
        const Run run =
            batch({"query", env.path(QStringLiteral("q.qcb")),
                   "SELECT * FROM Recipes WHERE RecipeName LIKE '*' ORDER BY RecipeName"});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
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
        const qint32 soups = addChapter(*db, QStringLiteral("Mom's \"best\" \\ soups"));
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

    void failuresAndUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("no command") << QStringList{} << 2 << "usage:";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
        QTest::newRow("dump without book") << QStringList{"dump"} << 2 << "dump needs";
        QTest::newRow("query without text") << QStringList{"query", "BOOK"} << 2 << "query needs";
        QTest::newRow("missing book")
            << QStringList{"dump", "MISSING"} << 1 << "Error Number: 3024";
        QTest::newRow("text file") << QStringList{"dump", "TEXT"} << 1 << "Error Number: 3343";
        QTest::newRow("break-out query")
            << QStringList{"query", "BOOK",
                           "SELECT * FROM Recipes WHERE RecipeName = '' OR 1=1; DROP TABLE Recipes"}
            << 1
            << "Description: Syntax error in query expression 'SELECT * FROM Recipes WHERE "
               "RecipeName = '' OR 1=1; DROP TABLE Recipes'.";
    }

    void failuresAndUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHas);
        TestEnvironment env;
        newCookbook(env, QStringLiteral("book.qcb"));
        QFile text(env.path(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some text\n");
        text.close();
        const QByteArray bookBefore = fileBytes(env.path(QStringLiteral("book.qcb")));
        for (QString& argument : arguments) {
            if (argument == QLatin1String("BOOK"))
                argument = env.path(QStringLiteral("book.qcb"));
            else if (argument == QLatin1String("TEXT"))
                argument = text.fileName();
            else if (argument == QLatin1String("MISSING"))
                argument = env.path(QStringLiteral("missing.qcb"));
        }
        const Run run = batch(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(stderrHas), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(fileBytes(env.path(QStringLiteral("book.qcb"))), bookBefore);
        QCOMPARE(fileBytes(text.fileName()), QByteArray("just some text\n"));
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("missing.qcb"))));
    }

    void helpDocumentsEveryCommand()
    {
        const Run run = batch({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* command : {"new BOOK [--overwrite]", "dump BOOK", "query BOOK"})
            QVERIFY(run.out.contains(command));
    }
};

QTEST_GUILESS_MAIN(TestBatchTool)
#include "tst_batchtool.moc"
