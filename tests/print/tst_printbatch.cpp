// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "ExportFixture.h"
#include "PrintFixture.h"
#include "frame/Settings.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ExportFixture;
using namespace PrintFixture;

// quelbo-batch print: the selection laid out with the stored print settings
// and written as PDF, the page count on standard output.
class TestPrintBatch : public QObject {
    Q_OBJECT

    struct Run {
        // The -1 stands only in a Run that was made empty; tool() fills all three fields from the
        // finished process, so a test that compares with 0, 1 or 2 sees a real exit code.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // One environment serves the whole class, so files written by one test are still there for the
    // next. Each test therefore writes PDFs under names of its own, and a check that a PDF does
    // not exist relies on no other test using that name.
    TestEnvironment env_;
    QString book_;

    // The tool gets this folder through withConfigHome(), and toolSettings() opens the ini file
    // below it. Both have to start from the same folder, or settings saved by a test would never
    // reach the print.
    QString configHome() const { return env_.path(QStringLiteral("config")); }
    Settings toolSettings() const
    {
        return Settings(configHome() + QStringLiteral("/QuelboRcpFl/QuelboRcpFl.ini"));
    }
    QString pdf(const QString& name) const { return env_.path(name + QStringLiteral(".pdf")); }

    // 40,000 recipes in two chapters: some megabytes of PDF.
    QString largeBook()
    {
        const QString path = env_.path(QStringLiteral("large.qcb"));
        // Writing 40,000 recipes is slow, so the book is made by the first test that asks for it
        // and reused by the others. The tests only read it.
        if (QFile::exists(path))
            return path;
        QList<RecipeRow> rows;
        // The integer division puts 20,000 recipes in each chapter: recipe 20000 gives 19999 /
        // 20000 + 1 = 1, recipe 20001 gives 20000 / 20000 + 1 = 2, and recipe 40000 is still in
        // chapter 2.
        for (int i = 1; i <= 40000; ++i)
            rows.append({QStringLiteral("Chapter %1").arg((i - 1) / 20000 + 1),
                         QStringLiteral("Recipe %1").arg(i),
                         {},
                         {},
                         QStringLiteral("Stir."),
                         {},
                         {}});
        writeBook(env_, QStringLiteral("large.qcb"), rows);
        return path;
    }
    static QByteArray contents(const QString& path)
    {
        // A file that cannot be opened reads as empty bytes, the same as an empty file. Comparing
        // with the result of oldPdf() still tells a lost file, because those bytes were checked to
        // be a whole PDF.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A PDF of the small book at path, as an earlier print left it.
    QByteArray oldPdf(const QString& path)
    {
        // The exit code is not looked at here; the bytes of the file decide whether the print
        // worked.
        [[maybe_unused]] const Run run = tool({book_, "--scope", "file", "--pdf", path});
        const QByteArray old = contents(path);
        // QVERIFY leaves its function with a plain return, which a function returning QByteArray
        // does not allow, so it stands in a lambda. A failure is recorded for the test, but only
        // the lambda is left and the bytes are still returned. The trimming drops a line end after
        // the closing %%EOF.
        [&] { QVERIFY(old.startsWith("%PDF") && old.trimmed().endsWith("%%EOF")); }();
        return old;
    }

    Run tool(const QStringList& arguments)
    {
        // The subcommand is put in front here, so callers pass only what follows "print", the
        // cookbook first. Standard output arrives as bytes and is decoded as UTF-8, while the
        // error text is passed on as it is.
        const BatchRun::Result run = BatchRun::run(QStringList{"print"} + arguments, 300000,
                                                   BatchRun::withConfigHome(configHome()));
        return {run.exitCode, QString::fromUtf8(run.out), run.err};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Later tests count on this order: chapter:1 is Breakfast, and recipe:1 is Pancakes, the
        // one recipe with a source, servings and notes. Adding or moving rows changes the page
        // counts and the IDs they use.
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
        // Three recipes make two pages because a chapter starts on a new page: Pancakes and Toast
        // share the Breakfast page, and Pea Soup stands on the Soups page. The exact comparison
        // also shows that nothing but the number goes to standard output.
        QCOMPARE(run.out, QStringLiteral("2\n"));
        QCOMPARE(pdfInfo(pdf("file"), "Pages"), QStringLiteral("2"));
        const QString first = pdfText(pdf("file"), 1, 1);
        // Each text is also the failure message, so a failing run names the one that is missing
        // from the page.
        for (const char* text : {"Pancakes", "Source: Grandma", "2 eggs", "Notes: Good", "Toast",
                                 "Breakfast", "Page 1"})
            QVERIFY2(first.contains(QLatin1String(text)), text);
        QVERIFY(!first.contains(QStringLiteral("Servings: 4"))); // Servings is clear by default
        const QString second = pdfText(pdf("file"), 2, 2);
        QVERIFY(second.contains(QStringLiteral("Pea Soup")));
        QVERIFY(second.contains(QStringLiteral("Soups")));
        QVERIFY(second.contains(QStringLiteral("Page 2")));
    }

    // A recipe filed under a chapter row that is missing is printed under a
    // chapter of no name, on pages of its own, and the print goes on.
    void aMissingChapterIsAChapterOfNoName()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        // The damaged book gets an environment of its own and leaves book_ alone. The PDF and the
        // tool's settings still come from env_, through pdf() and tool().
        TestEnvironment env;
        writeBook(env, QStringLiteral("dangling.qcb"),
                  {{"Breakfast", "Pancakes", {}, {}, "2 eggs", {}},
                   {"Breakfast", "Toast", {}, {}, "Bread", {}},
                   {"Soups", "Pea Soup", {}, {}, "Peas", {}}});
        const QString book = env.path(QStringLiteral("dangling.qcb"));
        // The book has two chapters and neither has the ID 77, so Toast now points at no chapter
        // row.
        fileUnderMissingChapter(book, QStringLiteral("Toast"), 77);
        const Run run = tool({book, "--scope", "file", "--pdf", pdf("dangling")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Breakfast keeps Pancakes on page 1, Soups is page 2, and Toast alone makes page 3. The
        // nameless chapter comes after the named ones, which is why the last page is searched for
        // Toast and for the absence of both chapter names.
        QCOMPARE(run.out, QStringLiteral("3\n"));
        QVERIFY(pdfText(pdf("dangling"), 1, 1).contains(QStringLiteral("Pancakes")));
        QVERIFY(pdfText(pdf("dangling"), 2, 2).contains(QStringLiteral("Soups")));
        const QString last = pdfText(pdf("dangling"), 3, 3);
        QVERIFY2(last.contains(QStringLiteral("Toast")), qPrintable(last));
        QVERIFY(!last.contains(QStringLiteral("Breakfast")));
        QVERIFY(!last.contains(QStringLiteral("Soups")));
        QVERIFY(last.contains(QStringLiteral("Page 3")));
    }

    void storedPrintSettingsApply()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Settings settings = toolSettings();
        settings.save("Print Fields", "Title", "0");
        settings.save("Print Fields", "Servings", "1");
        settings.save("PrintOptions", "Print Chapter Names", "0");
        // The settings are put back right after the run and before the first check. A failing
        // QCOMPARE returns from the function at once, and settings left changed would reach every
        // later print, for example the test that expects no servings by default.
        const Run run = tool({book_, "--scope", "chapter:1", "--pdf", pdf("stored")});
        settings.save("Print Fields", "Title", "1");
        settings.save("Print Fields", "Servings", "0");
        settings.save("PrintOptions", "Print Chapter Names", "1");
        QCOMPARE(run.exitCode, 0);
        const QString text = pdfText(pdf("stored"));
        // Each setting is seen on its own: the title and the chapter name are gone, the servings
        // have appeared, and the page number, whose setting was not touched, is still printed.
        QVERIFY(!text.contains(QStringLiteral("Pancakes")));
        QVERIFY(text.contains(QStringLiteral("Servings: 4")));
        QVERIFY(!text.contains(QStringLiteral("Breakfast")));
        QVERIFY(text.contains(QStringLiteral("Page 1")));
    }

    void paperAndCards_data()
    {
        // The expected sizes are in points, 72 to the inch. A 3 x 5 card lies on its long side, so
        // its page is 5 * 72 = 360 wide and 3 * 72 = 216 high. The row for Legal passes the name
        // in small letters, so it also covers the spelling of paper names.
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
        // The data tag without its spaces is the file name, so "3 x 5 card" is written to
        // 3x5card.pdf and no row finds the PDF of another.
        const QString out = pdf(QString::fromLatin1(QTest::currentDataTag()).remove(u' '));
        const Run run = tool(QStringList{book_, "--pdf", out} + arguments);
        QCOMPARE(run.exitCode, 0);
        // pdfinfo may put the name of a known paper in brackets after the size, as in "612 x 792
        // pts (letter)". Only the part before the bracket is compared.
        QCOMPARE(pdfInfo(out, "Page size").section(u'(', 0, 0).trimmed(), pageSize);
        if (arguments.contains("--cards")) {
            // The recipe's name is centred in the header of every side.
            const QString text = pdfText(out, 1, 1);
            QVERIFY(text.contains(QStringLiteral("Pancakes")));
            // A count of one means that the name stands in the header alone and is not repeated as
            // a title above the text.
            QCOMPARE(text.count(QStringLiteral("Pancakes")), 1);
        }
    }

    // A card's title wider than the card wraps onto centred lines, all of it
    // on the card and above the text; a long chapter name in the footer ends
    // with an ellipsis before the centred page number.
    void cardTitlesAndFootersFit_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("titleWords");
        QTest::addColumn<int>("chapterWords");
        // Names as long as the cookbook holds: 100 characters, chapters 50.
        QTest::newRow("3x5, short title and chapter") << "3x5" << 2 << 1;
        // The words are numbered, so the lengths can be worked out: Title1 to Title9 have 6
        // characters and Title10 has 7, which makes 54 + 7 and 9 spaces, 70 in all. Thirteen words
        // make 54 + 28 + 12 = 94.
        QTest::newRow("3x5, title of 70 characters") << "3x5" << 10 << 1;
        QTest::newRow("3x5, title of 94 characters") << "3x5" << 13 << 2;
        QTest::newRow("4x6, title of 94 characters") << "4x6" << 13 << 2;
        QTest::newRow("5x8, title of 94 characters") << "5x8" << 13 << 2;
        // Seven words from Part1 to Part7 make 35 characters and 6 spaces, 41 in all; eight make
        // 40 + 7 = 47.
        QTest::newRow("3x5, chapter of 41 characters") << "3x5" << 3 << 7;
        QTest::newRow("4x6, chapter of 41 characters") << "4x6" << 3 << 7;
        QTest::newRow("5x8, chapter of 47 characters") << "5x8" << 3 << 8;
    }
    void cardTitlesAndFootersFit()
    {
        QFETCH(QString, card);
        QFETCH(int, titleWords);
        QFETCH(int, chapterWords);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QStringList title;
        for (int i = 1; i <= titleWords; ++i)
            title << QStringLiteral("Title%1").arg(i);
        QStringList chapter;
        for (int i = 1; i <= chapterWords; ++i)
            chapter << QStringLiteral("Part%1").arg(i);
        // Book and PDF are both named after the row, so the rows do not overwrite each other in
        // the shared environment.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).remove(u' ');
        writeBook(env_, name + QStringLiteral(".qcb"),
                  {{chapter.join(u' '), title.join(u' '), {}, {}, "Stir well.", {}}});
        const QString out = pdf(name);
        const Run run =
            tool({env_.path(name + ".qcb"), "--scope", "recipe:1", "--cards", card, "--pdf", out});
        QCOMPARE(run.exitCode, 0);
        QSizeF page;
        const std::vector<PdfWord> words = pdfWords(out, 1, &page);
        // A QSizeF starts out with a width of -1, so this fails when pdfWords() did not fill in
        // the page size. The centring and edge checks below all rest on that size.
        QVERIFY(page.width() > 0);
        // Positions grow downwards, so yMin is the top of a word. Starting at the bottom edge
        // makes the check after the loop fail when "Stir" was not found at all.
        double bodyTop = page.height();
        for (const PdfWord& word : words)
            if (word.text == QLatin1String("Stir"))
                bodyTop = word.yMin;
        QVERIFY(bodyTop < page.height());

        // Every word of the title, once, on the card, above the text; each
        // line of the title centred.
        QStringList titleSeen;
        QMap<int, QPair<double, double>> lines; // by top: leftmost and rightmost
        for (const PdfWord& word : words) {
            if (!word.text.startsWith(QLatin1String("Title")))
                continue;
            titleSeen << word.text;
            QVERIFY2(word.xMin >= 0 && word.xMax <= page.width(), qPrintable(word.text));
            QVERIFY2(word.yMax <= bodyTop, qPrintable(word.text));
            // Words of one printed line are brought together by their top, rounded to a whole
            // point.
            const int top = qRound(word.yMin);
            const auto line = lines.constFind(top);
            // The line is looked up before lines[top] is used, because the index operator adds a
            // missing entry as 0 and 0. Taking the minimum with that 0 would move the left edge of
            // every line to the edge of the card.
            lines[top] = line == lines.constEnd() ? qMakePair(word.xMin, word.xMax)
                                                  : qMakePair(qMin(line->first, word.xMin),
                                                              qMax(line->second, word.xMax));
        }
        // Both lists are sorted as text, where Title10 comes before Title2, so the order on the
        // page does not matter. A word that is lost or printed twice still makes the lists differ.
        titleSeen.sort();
        title.sort();
        QCOMPARE(titleSeen, title);
        // The middle of a line may be up to 2 points off the middle of the card. On a card 360
        // wide a line from 100 to 258 has its middle at 179, one point from 180, and passes.
        for (const auto& line : lines)
            QVERIFY2(qAbs((line.first + line.second) / 2 - page.width() / 2) < 2,
                     qPrintable(QStringLiteral("%1..%2").arg(line.first).arg(line.second)));

        // The footer: the chapter's words before the page number, cut short
        // with an ellipsis when they would run into it.
        double pageLeft = -1;
        for (const PdfWord& word : words)
            if (word.text == QLatin1String("Page"))
                pageLeft = word.xMin;
        QVERIFY(pageLeft > 0);
        int chapterSeen = 0;
        bool elided = false;
        for (const PdfWord& word : words) {
            // The ellipsis may hang on the last word kept or stand as a word of its own; both
            // forms are counted and both have to end before the page number.
            if (!word.text.startsWith(QLatin1String("Part")) && !word.text.contains(u'…'))
                continue;
            ++chapterSeen;
            elided = elided || word.text.endsWith(QStringLiteral("…"));
            QVERIFY2(word.xMax < pageLeft, qPrintable(word.text));
        }
        // Without this a footer with no chapter name would pass, since the loop would have had
        // nothing to check.
        QVERIFY(chapterSeen > 0);
        // The short names stand whole; the long ones are cut.
        QCOMPARE(elided, chapterWords > 2);
        // Only a name that was not cut has to show all of its words; how many are left of a cut
        // one depends on the card.
        if (!elided)
            QCOMPARE(chapterSeen, chapterWords);
    }

    // A title that wraps pushes the text down on every side of the card,
    // also on the sides and in the columns the text goes on to.
    void aWrappedCardTitleIsNeverOverprinted_data()
    {
        QTest::addColumn<QString>("card");
        QTest::newRow("3x5") << "3x5";
        QTest::newRow("4x6") << "4x6";
        QTest::newRow("5x8") << "5x8";
    }
    void aWrappedCardTitleIsNeverOverprinted()
    {
        QFETCH(QString, card);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QStringList title;
        for (int i = 1; i <= 13; ++i)
            title << QStringLiteral("Title%1").arg(i);
        QStringList body;
        // 120 short lines are more than one side of any of the three cards holds, so the text goes
        // on to further sides. The check for at least two pages makes sure that those sides are
        // really tested.
        for (int i = 1; i <= 120; ++i)
            body << QStringLiteral("Stir %1").arg(i);
        const QString name = QStringLiteral("wrapped") + card;
        writeBook(env_, name + QStringLiteral(".qcb"),
                  {{"Cakes", title.join(u' '), {}, {}, body.join(QStringLiteral("\r\n")), {}}});
        const QString out = pdf(name);
        const Run run =
            tool({env_.path(name + ".qcb"), "--scope", "recipe:1", "--cards", card, "--pdf", out});
        QCOMPARE(run.exitCode, 0);
        const int pages = pdfInfo(out, QStringLiteral("Pages")).toInt();
        QVERIFY(pages >= 2);
        int stirs = 0;
        for (int side = 1; side <= pages; ++side) {
            // The two starting values treat a missing part differently: a side without a title
            // fails because titleBottom stays 0, while a side without text passes because textTop
            // stays far below any title.
            double titleBottom = 0;
            double textTop = 1e9;
            for (const PdfWord& word : pdfWords(out, side)) {
                if (word.text.startsWith(QLatin1String("Title")))
                    titleBottom = qMax(titleBottom, word.yMax);
                if (word.text == QLatin1String("Stir")) {
                    textTop = qMin(textTop, word.yMin);
                    ++stirs;
                }
            }
            QVERIFY2(titleBottom > 0, qPrintable(QStringLiteral("side %1").arg(side)));
            QVERIFY2(textTop >= titleBottom,
                     qPrintable(QStringLiteral("side %1: text at %2, title to %3")
                                    .arg(side)
                                    .arg(textTop)
                                    .arg(titleBottom)));
        }
        // Each line holds the word "Stir" once, so the total over all sides shows that no line was
        // lost or printed twice where the text moves on.
        QCOMPARE(stirs, body.size());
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
        // Here --pdf is the last argument, so its value is missing. wrongUsage() leaves this row
        // as it is.
        QTest::newRow("no pdf") << QStringList{"--scope", "file", "--pdf"}
                                << "missing value after '--pdf'";
    }
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        // The other rows get a target, so that the fault named in the row is the only one. The
        // list is the local copy made by QFETCH, so the table does not change.
        if (!arguments.contains("--pdf"))
            arguments << "--pdf" << pdf("wrong");
        const Run run = tool(QStringList{book_} + arguments);
        // Wrong usage gives 2, while a print that was understood but failed gives 1 in the tests
        // below.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err,
                 QStringLiteral("quelbo-batch: %1; try 'quelbo-batch print --help'\n").arg(fault));
        // All rows share this name, so it stays unused only as long as no row gets as far as
        // writing.
        QVERIFY(!QFile::exists(pdf("wrong")));
    }

    void anEmptySelectionWritesNothing()
    {
        const Run run = tool({book_, "--scope", "recipe:99", "--pdf", pdf("empty")});
        // An empty selection is no failure: the exit code is 0 and the notice goes to the error
        // stream.
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains(QStringLiteral("holds no recipes")));
        QVERIFY(!QFile::exists(pdf("empty")));
    }

    void aPdfThatCannotBeWrittenFails()
    {
        const Run run = tool({book_, "--scope", "file", "--pdf", "/nonexistent-folder/out.pdf"});
        QCOMPARE(run.exitCode, 1);
        // The single line end shows that the failure is told in one line, which closes with the
        // error number in brackets.
        QVERIFY2(run.err.endsWith(QStringLiteral(" (75)\n")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
    }

    // A target that is no ordinary file is refused at once: a named pipe
    // would hold the tool until some program read it.
    void aTargetThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("named pipe") << "pipe"
                                    << "is not an ordinary file";
        QTest::newRow("folder") << "folder"
                                << "is a folder, not a file";
        QTest::newRow("device") << "device"
                                << "is not an ordinary file";
    }
    void aTargetThatIsNoFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QString target = env_.path(kind + QStringLiteral(".pdf"));
        // The pipe and the folder are made in the environment under names ending in .pdf, so the
        // refusal cannot come from the name. The device row uses /dev/null, which is there
        // already.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        else
            target = QStringLiteral("/dev/null");
        const BatchRun::Result run =
            BatchRun::run({"print", book_, "--scope", "file", "--pdf", target}, 60000,
                          BatchRun::withConfigHome(configHome()));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(run.err.endsWith(QStringLiteral(" (75)\n")), qPrintable(run.err));
    }

    // The PDF is written beside the target and takes its place only when it
    // is complete: a tool killed on the way leaves the old file as it was.
    void aKilledPrintLeavesTheOldPdf()
    {
        // The folder belongs to this test alone, so any other file the tool opens in it is the new
        // PDF.
        const QString folder = env_.path(QStringLiteral("killed"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/old.pdf");
        const QByteArray old = oldPdf(target);
        auto running = BatchRun::start({"print", largeBook(), "--scope", "file", "--pdf", target},
                                       BatchRun::withConfigHome(configHome()));
        // Killed once the new file is open beside the old one (an unnamed or
        // a hidden file in the same folder).
        const QString fds = QStringLiteral("/proc/%1/fd/").arg(running->processId());
        // The links in /proc give resolved paths, so the folder is resolved too; otherwise a
        // temporary folder reached through a link would never match. The slash at the end keeps
        // out folders whose names merely begin the same way.
        const QString beside = QFileInfo(folder).canonicalFilePath() + u'/';
        const auto writing = [&] {
            // QDir::System is needed because a link to an unnamed file points at a path that does
            // not exist, and QDir lists such links only with this flag.
            for (const QString& fd :
                 QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                const QString open = QFile::symLinkTarget(fds + fd);
                if (open.startsWith(beside) && !open.endsWith(QLatin1String("/old.pdf")))
                    return true;
            }
            // A tool that has already ended also stops the waiting, instead of using up the whole
            // time. The check for Running after the wait then tells that case from the wanted one.
            return running->state() == QProcess::NotRunning;
        };
        QVERIFY(QTest::qWaitFor(writing, 120000));
        QVERIFY(running->state() == QProcess::Running);
        // kill() gives the process no chance to tidy up, and waitForFinished() makes sure that it
        // is gone before the old file is compared.
        running->kill();
        running->waitForFinished();
        QCOMPARE(contents(target), old);
    }

    // A full disk (a small tmpfs, where one can be mounted) is reported once,
    // as a full disk, and the old file stays; nothing is left beside it.
    void aFullDiskKeepsTheOldPdf()
    {
        const QString mountPoint = env_.path(QStringLiteral("small"));
        if (!QDir().mkdir(mountPoint) ||
            ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        // The guard runs on every way out, also when a failing check returns early. MNT_DETACH
        // takes the mount out of the tree even while something still uses it.
        const auto unmount =
            qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        const QString target = mountPoint + QStringLiteral("/full.pdf");
        // The small book is printed into the tmpfs first, so its PDF has to fit in the 1 MB that
        // the PDF of the large book overruns.
        const QByteArray old = oldPdf(target);
        const Run run = tool({largeBook(), "--scope", "file", "--pdf", target});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count(QStringLiteral("The disk is full: '") + target + "'"), 1);
        QVERIFY2(run.err.endsWith(QStringLiteral(" (3035)\n")), qPrintable(run.err));
        QCOMPARE(contents(target), old);
        // Hidden files are listed as well, so a temporary file with a leading dot would show up
        // here.
        QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{"full.pdf"});
    }

    // The PDF never takes the place of a cookbook: the open one (by its name
    // or a link) is refused, another one is asked about with No for answer.
    void aCookbookIsNeverReplacedByThePdf_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("the cookbook itself") << "book.qcb"
                                             << "is the open cookbook";
        QTest::newRow("a symbolic link to it") << "symlink.pdf"
                                               << "is the open cookbook";
        QTest::newRow("a hard link to it") << "hardlink.pdf"
                                           << "is the open cookbook";
        QTest::newRow("another cookbook") << "other.qcb"
                                          << "is a cookbook";
    }
    void aCookbookIsNeverReplacedByThePdf()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        const QString other = env_.path(QStringLiteral("other.qcb"));
        // The rows share env_, so the second cookbook is written by the first row only. The same
        // holds for the two links: from the second row on they are there already and the calls
        // leave them as they are.
        if (!QFile::exists(other))
            writeBook(env_, QStringLiteral("other.qcb"), {{"Soups", "Leek", {}, {}, "Leeks", {}}});
        QFile::link(book_, env_.path(QStringLiteral("symlink.pdf")));
        ::link(QFile::encodeName(book_).constData(),
               QFile::encodeName(env_.path(QStringLiteral("hardlink.pdf"))).constData());
        const QByteArray book = contents(book_);
        const QByteArray otherBook = contents(other);
        const Run run = tool({book_, "--scope", "file", "--pdf", env_.path(target)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(contents(book_), book);
        QCOMPARE(contents(other), otherBook);
        // A file renamed over the link would have left book_ unchanged and still have destroyed
        // the link, which the comparison of the contents alone would not show.
        QVERIFY(QFileInfo(env_.path(QStringLiteral("symlink.pdf"))).isSymLink());
    }

    // Record counts and the recipe counter are 64-bit: 40,000 recipes print.
    void fortyThousandRecipesPrint()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const Run run = tool({largeBook(), "--scope", "file", "--pdf", pdf("large")});
        QCOMPARE(run.exitCode, 0);
        // toInt() gives 0 for text that is no number, so a stray message on standard output fails
        // the next check.
        const int pages = run.out.trimmed().toInt();
        QVERIFY2(pages > 100, qPrintable(run.out));
        QCOMPARE(pdfInfo(pdf("large"), "Pages"), QString::number(pages));
        const QString last = pdfText(pdf("large"), pages, pages);
        // The last recipe on the last page shows that the print ran to its end, and its chapter
        // follows from (40000 - 1) / 20000 + 1 = 2.
        QVERIFY2(last.contains(QStringLiteral("Recipe 40000")), qPrintable(last));
        QVERIFY(last.contains(QStringLiteral("Chapter 2")));
    }
};

// The printing happens in the tool's own process, so this program needs no GUI application and
// runs without a display.
QTEST_GUILESS_MAIN(TestPrintBatch)
#include "tst_printbatch.moc"
