// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "ExportFixture.h"
#include "PrintFixture.h"
#include "frame/Settings.h"

#include <QFile>
#include <QTest>

using namespace ExportFixture;
using namespace PrintFixture;

// quelbo-batch print: the selection laid out with the stored print settings
// and written as PDF, the page count on standard output.
class TestPrintBatch : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    TestEnvironment env_;
    QString book_;

    QString configHome() const { return env_.path(QStringLiteral("config")); }
    Settings toolSettings() const
    {
        return Settings(configHome() + QStringLiteral("/QuelboRcpFl/QuelboRcpFl.ini"));
    }
    QString pdf(const QString& name) const { return env_.path(name + QStringLiteral(".pdf")); }

    Run tool(const QStringList& arguments)
    {
        const BatchRun::Result run = BatchRun::run(QStringList{"print"} + arguments, 300000,
                                                   BatchRun::withConfigHome(configHome()));
        return {run.exitCode, QString::fromUtf8(run.out), run.err};
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeBook(env_, QStringLiteral("book.qcb"),
                  {{"Breakfast", "Pancakes", "Grandma", "4", "2 eggs\r\nMix.", "Good"},
                   {"Breakfast", "Toast", {}, {}, "Bread", {}},
                   {"Soups", "Pea Soup", {}, {}, "Peas", {}}});
        book_ = env_.path(QStringLiteral("book.qcb"));
    }

    void writesThePagesAndPrintsTheirNumber()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const Run run = tool({book_, "--scope", "file", "--pdf", pdf("file")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("2\n"));
        QCOMPARE(pdfInfo(pdf("file"), "Pages"), QStringLiteral("2"));
        const QString first = pdfText(pdf("file"), 1, 1);
        for (const char* text : {"Pancakes", "Source: Grandma", "2 eggs", "Notes: Good", "Toast",
                                 "Breakfast", "Page 1"})
            QVERIFY2(first.contains(QLatin1String(text)), text);
        QVERIFY(!first.contains(QStringLiteral("Servings: 4"))); // Servings is clear by default
        const QString second = pdfText(pdf("file"), 2, 2);
        QVERIFY(second.contains(QStringLiteral("Pea Soup")));
        QVERIFY(second.contains(QStringLiteral("Soups")));
        QVERIFY(second.contains(QStringLiteral("Page 2")));
    }

    void storedPrintSettingsApply()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Settings settings = toolSettings();
        settings.save("Print Fields", "Title", "0");
        settings.save("Print Fields", "Servings", "1");
        settings.save("PrintOptions", "Print Chapter Names", "0");
        const Run run = tool({book_, "--scope", "chapter:1", "--pdf", pdf("stored")});
        settings.save("Print Fields", "Title", "1");
        settings.save("Print Fields", "Servings", "0");
        settings.save("PrintOptions", "Print Chapter Names", "1");
        QCOMPARE(run.exitCode, 0);
        const QString text = pdfText(pdf("stored"));
        QVERIFY(!text.contains(QStringLiteral("Pancakes")));
        QVERIFY(text.contains(QStringLiteral("Servings: 4")));
        QVERIFY(!text.contains(QStringLiteral("Breakfast")));
        QVERIFY(text.contains(QStringLiteral("Page 1")));
    }

    void paperAndCards_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("default paper of the C locale")
            << QStringList{"--scope", "file"} << "595 x 842 pts";
        QTest::newRow("Letter") << QStringList{"--scope", "file", "--paper", "Letter"}
                                << "612 x 792 pts";
        QTest::newRow("Legal") << QStringList{"--scope", "file", "--paper", "legal"}
                               << "612 x 1008 pts";
        QTest::newRow("3 x 5 card")
            << QStringList{"--scope", "recipe:1", "--cards", "3x5"} << "360 x 216 pts";
        QTest::newRow("4 x 6 card")
            << QStringList{"--scope", "recipe:1", "--cards", "4x6"} << "432 x 288 pts";
        QTest::newRow("5 x 8 card")
            << QStringList{"--scope", "recipe:1", "--cards", "5x8"} << "576 x 360 pts";
    }
    void paperAndCards()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pageSize);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const QString out = pdf(QString::fromLatin1(QTest::currentDataTag()).remove(u' '));
        const Run run = tool(QStringList{book_, "--pdf", out} + arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(pdfInfo(out, "Page size").section(u'(', 0, 0).trimmed(), pageSize);
        if (arguments.contains("--cards")) {
            // The recipe's name is centred in the header of every side.
            const QString text = pdfText(out, 1, 1);
            QVERIFY(text.contains(QStringLiteral("Pancakes")));
            QCOMPARE(text.count(QStringLiteral("Pancakes")), 1);
        }
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        const QString cardsAlone = QStringLiteral("--cards goes with --scope recipe:ID only");
        QTest::newRow("cards for the whole file")
            << QStringList{"--scope", "file", "--cards", "4x6"} << cardsAlone;
        QTest::newRow("cards for a chapter")
            << QStringList{"--scope", "chapter:1", "--cards", "3x5"} << cardsAlone;
        QTest::newRow("cards for a query")
            << QStringList{"--scope", "query:SELECT * FROM Recipes", "--cards", "5x8"}
            << cardsAlone;
        QTest::newRow("no such card")
            << QStringList{"--scope", "recipe:1", "--cards", "7x9"} << "unknown card '7x9'";
        QTest::newRow("no such paper")
            << QStringList{"--scope", "file", "--paper", "Napkin"} << "unknown paper 'Napkin'";
        QTest::newRow("no scope") << QStringList{} << "give the selection with --scope";
        QTest::newRow("no pdf") << QStringList{"--scope", "file", "--pdf"}
                                << "missing value after '--pdf'";
    }
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        if (!arguments.contains("--pdf"))
            arguments << "--pdf" << pdf("wrong");
        const Run run = tool(QStringList{book_} + arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err,
                 QStringLiteral("quelbo-batch: %1; try 'quelbo-batch print --help'\n").arg(fault));
        QVERIFY(!QFile::exists(pdf("wrong")));
    }

    void anEmptySelectionWritesNothing()
    {
        const Run run = tool({book_, "--scope", "recipe:99", "--pdf", pdf("empty")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains(QStringLiteral("holds no recipes")));
        QVERIFY(!QFile::exists(pdf("empty")));
    }

    void aPdfThatCannotBeWrittenFails()
    {
        const Run run = tool({book_, "--scope", "file", "--pdf", "/nonexistent-folder/out.pdf"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith(QStringLiteral(" (75)\n")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
    }

    // Record counts and the recipe counter are 64-bit: 40,000 recipes print.
    void fortyThousandRecipesPrint()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QList<RecipeRow> rows;
        for (int i = 1; i <= 40000; ++i)
            rows.append({QStringLiteral("Chapter %1").arg((i - 1) / 20000 + 1),
                         QStringLiteral("Recipe %1").arg(i),
                         {},
                         {},
                         QStringLiteral("Stir."),
                         {},
                         {}});
        writeBook(env_, QStringLiteral("large.qcb"), rows);
        const Run run = tool({env_.path("large.qcb"), "--scope", "file", "--pdf", pdf("large")});
        QCOMPARE(run.exitCode, 0);
        const int pages = run.out.trimmed().toInt();
        QVERIFY2(pages > 100, qPrintable(run.out));
        QCOMPARE(pdfInfo(pdf("large"), "Pages"), QString::number(pages));
        const QString last = pdfText(pdf("large"), pages, pages);
        QVERIFY2(last.contains(QStringLiteral("Recipe 40000")), qPrintable(last));
        QVERIFY(last.contains(QStringLiteral("Chapter 2")));
    }
};

QTEST_GUILESS_MAIN(TestPrintBatch)
#include "tst_printbatch.moc"
