// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "print/engine/PdfTarget.h"
#include "print/engine/PrintEngine.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

using namespace PrintFixture;

// The print engine: wrapping at the column width, column and page breaks,
// headers and footers, measuring, refused settings and the pages it sends.
class TestPrintEngine : public QObject {
    Q_OBJECT

    static double advance(const PrintEngine& engine)
    {
        // The distance from one baseline to the next: the font's line spacing scaled by the
        // percentage, so 200 doubles it. The tests add the result directly to margins in twips,
        // without converting it.
        return QFontMetricsF(engine.TextFont().toQFont()).lineSpacing() *
               engine.LineSpacingPercent() / 100.0;
    }
    static int linesPerColumn(const PrintEngine& engine)
    {
        // The height left between the margins, 15840 - 2 * 1440 = 12960 twips for Letter with inch
        // margins. The cast drops a fraction, since a line that fits only in part belongs to the
        // next column.
        const double body = engine.PageHeightTwips() - engine.TopMargin() - engine.BottomMargin();
        return int(body / advance(engine));
    }
    // Characters of the monospaced font in one column of Letter with inch margins.
    static int perLine()
    {
        // A twip is 1/1440 inch, so 9360 is the 12240 of the page width less two margins of 1440.
        // It holds for one column only; with more, the gaps between them take their share.
        return int(9360 / QFontMetricsF(mono().toQFont()).horizontalAdvance(u'a'));
    }
    static void start(PrintEngine& engine, int columns)
    {
        // Paper, columns and font are set before StartDocument, so that the first page already has
        // them. A test that needs a printer or another PreviewMode sets it before calling this.
        letter(engine, columns);
        engine.setTextFont(mono());
        engine.StartDocument();
    }

private Q_SLOTS:
    void wrapsAtTheColumnWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("lines");
        // Ten characters with the space at the end. A line loses that space when it is wrapped,
        // which is why the expected lines are trimmed.
        const QString word = QStringLiteral("abcdefghi ");
        // Letter with inch margins: 64 characters in one column, 31 in each of two.
        QTest::newRow("short") << "short" << 1 << QStringList{"short"};
        // With 64 characters to a line, 69 letters without a space give one full line and a second
        // of 5.
        QTest::newRow("a word too long for the line is cut")
            << QString(perLine() + 5, u'a') << 1
            << QStringList{QString(perLine(), u'a'), QString(5, u'a')};
        // Six words take 59 characters without the last space. A seventh would need 69 and does
        // not fit in 64, so two are left for the second line.
        QTest::newRow("at word boundaries")
            << word.repeated(8) << 1
            << QStringList{word.repeated(6).trimmed(), word.repeated(2).trimmed()};
        // Three words take 29 of the 31 characters and a fourth would need 39, so it moves down.
        QTest::newRow("two columns are narrower")
            << word.repeated(4) << 2 << QStringList{word.repeated(3).trimmed(), word.trimmed()};
        QTest::newRow("each CR LF ends a line")
            << "one\r\ntwo\r\nthree" << 2 << QStringList{"one", "two", "three"};
        // The a takes the first place and the tab fills the remaining seven, so b starts the next
        // group of eight.
        QTest::newRow("tabs become spaces to the next eighth character")
            << "a\tb" << 1 << QStringList{"a       b"};
    }
    void wrapsAtTheColumnWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QStringList, lines);
        PrintEngine engine;
        start(engine, columns);
        engine.PrintParagraph(text);
        engine.EndDocument();
        // Pages are counted from 0 here, so this is the first page.
        QCOMPARE(texts(engine, 0), lines);
        // One line below the other, from the top margin.
        const auto all = placed(engine, 0);
        // Starts at the second line, so a text of a single line has nothing to compare.
        for (size_t i = 1; i < all.size(); ++i)
            QCOMPARE(all[i].baseline - all[i - 1].baseline, advance(engine));
    }

    void emptyLinesTakeTheirPlace()
    {
        PrintEngine engine;
        start(engine, 1);
        // This gives three lines: an empty one, x and another empty one. The next paragraph, y, is
        // therefore the fourth.
        engine.PrintParagraph(QStringLiteral("\r\nx\r\n"));
        engine.PrintParagraph(QStringLiteral("y"));
        engine.EndDocument();
        const auto all = placed(engine, 0);
        // Empty lines take up height but place no text, so only their effect on the baselines can
        // be checked.
        QCOMPARE(texts(engine, 0), (QStringList{"x", "y"}));
        // A leading CR LF is an empty line before x, a trailing one an empty line after it.
        QCOMPARE(all[1].baseline - all[0].baseline, 2 * advance(engine));
        const double ascent = QFontMetricsF(mono().toQFont()).ascent();
        // A baseline lies one ascent below the top of its line, and the line of x begins one line
        // below the margin.
        QCOMPARE(all[0].baseline, 1440 + advance(engine) + ascent);
    }

    void overflowGoesOnInTheNextColumnOrPage_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("extraLines"); // beyond the full columns
        QTest::addColumn<int>("fullColumns");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastColumn");
        // A column filled exactly does not open the next one. Only a line that finds no room does,
        // so the page count stays at 1.
        QTest::newRow("one column, fills the page") << 1 << 0 << 1 << 1 << 0;
        QTest::newRow("one column, one line more") << 1 << 1 << 1 << 2 << 0;
        QTest::newRow("two columns, one line more") << 2 << 1 << 1 << 1 << 1;
        // The one line after two full columns has no column left on the page, so it starts page 2
        // in column 0.
        QTest::newRow("two columns, both full and one more") << 2 << 1 << 2 << 2 << 0;
        QTest::newRow("three columns, three and one") << 3 << 1 << 3 << 2 << 0;
        // The third column is still free after two full ones, so the line goes there and the page
        // stays the same.
        QTest::newRow("three columns, two and one") << 3 << 1 << 2 << 1 << 2;
    }
    void overflowGoesOnInTheNextColumnOrPage()
    {
        QFETCH(int, columns);
        QFETCH(int, extraLines);
        QFETCH(int, fullColumns);
        QFETCH(int, pages);
        QFETCH(int, lastColumn);
        PrintEngine engine;
        start(engine, columns);
        // Worked out from the font in use, because the number of lines in a column differs with
        // the font installed.
        const int lines = linesPerColumn(engine) * fullColumns + extraLines;
        for (int i = 1; i <= lines; ++i)
            engine.PrintParagraph(QStringLiteral("L") + QString::number(i));
        // Read before EndDocument, while the engine still stands where the last line was put.
        // Columns are counted from 0.
        QCOMPARE(engine.CurrentColumn(), lastColumn);
        engine.EndDocument();
        QCOMPARE(engine.DocumentPageCount(), qint64(pages));
        const auto last = placed(engine, pages - 1);
        QCOMPARE(last.back().text, QStringLiteral("L") + QString::number(lines));
        // The gaps are taken off first and the rest is shared equally: two columns have one gap,
        // three have two. Each column then starts one width and one gap to the right of the one
        // before.
        const double columnWidth =
            (12240 - 2880 - (columns - 1) * PrintEngine::ColumnGap) / columns;
        QCOMPARE(last.back().x, 1440 + lastColumn * (columnWidth + PrintEngine::ColumnGap));
    }

    void breakColumnAfterTheLastColumnStartsAPage()
    {
        PrintEngine engine;
        start(engine, 2);
        engine.PrintParagraph(QStringLiteral("first"));
        engine.BreakColumn();
        QCOMPARE(engine.CurrentColumn(), 1);
        engine.PrintParagraph(QStringLiteral("second"));
        engine.BreakColumn();
        // There is no third column, so the break goes to the first column of a new page.
        QCOMPARE(engine.CurrentColumn(), 0);
        QCOMPARE(engine.DocumentPageCount(), qint64(2));
        engine.PrintParagraph(QStringLiteral("third"));
        // Opens a third page on which nothing is printed. It still counts, as the check after
        // EndDocument shows.
        engine.BreakPage();
        engine.EndDocument();
        QCOMPARE(engine.DocumentPageCount(), qint64(3));
        QCOMPARE(texts(engine, 1), QStringList{"third"});
        // The text starts at the same height on every page.
        QCOMPARE(placed(engine, 1).front().baseline, placed(engine, 0).front().baseline);
    }

    void headerAndFooterParts()
    {
        PrintEngine engine;
        start(engine, 2);
        // The bars divide the text into the left, centre and right part, and %d is replaced by the
        // number of the page.
        engine.PageHeaderText = QStringLiteral("Left|Centre|Right %d");
        engine.PageFooterText = QStringLiteral("Soups|Page %d");
        int headers = 0, footers = 0;
        // The handlers only count. Each is expected once per page, and the footer's also for the
        // second page, whose footer text is empty.
        engine.BeforeHeaderEvent = [&] { ++headers; };
        engine.BeforeFooterEvent = [&] { ++footers; };
        engine.PrintParagraph(QStringLiteral("body"));
        engine.BreakPage();
        // By now the first page is finished and has its footer. The second still lacks one, so
        // only that page is printed without it.
        engine.PageFooterText.clear();
        engine.EndDocument();
        QCOMPARE(headers, 2);
        QCOMPARE(footers, 2);
        const auto first = placed(engine, 0);
        // The widths are measured with the header's font and not the mono() font of the body, or
        // the centre and right positions would come out wrong.
        const QFontMetricsF metrics(engine.HeaderFont().toQFont());
        const auto left = find(first, QStringLiteral("Left"));
        const auto centre = find(first, QStringLiteral("Centre"));
        const auto right = find(first, QStringLiteral("Right 1"));
        QVERIFY(left && centre && right);
        QCOMPARE(left->x, 1440.0);
        // 6120 is the middle of the 12240 twips of the page and 10800 is its right margin, 12240 -
        // 1440. Half the width of the text, or the whole of it, is added to x because x is the
        // left edge.
        QVERIFY(qAbs(centre->x + metrics.horizontalAdvance(QStringLiteral("Centre")) / 2 - 6120) <
                1);
        QVERIFY(qAbs(right->x + metrics.horizontalAdvance(QStringLiteral("Right 1")) - 10800) < 1);
        QVERIFY(left->baseline < 1440);
        const auto chapter = find(first, QStringLiteral("Soups"));
        const auto number = find(first, QStringLiteral("Page 1"));
        QVERIFY(chapter && number);
        // The footer lies in the bottom margin, which begins at 15840 - 1440 = 14400 twips.
        QVERIFY(chapter->baseline > 15840 - 1440);
        QCOMPARE(chapter->x, 1440.0);
        // The footer is drawn as each page is finished, with the text of that moment.
        QVERIFY(find(placed(engine, 1), QStringLiteral("Right 2")));
        QVERIFY(!find(placed(engine, 1), QStringLiteral("Page 2")));
    }

    void measuringPrintsNothing()
    {
        PrintEngine engine;
        start(engine, 1);
        // Changed after the document has started, and still valid for the lines that follow. The
        // line height is read after this so that it includes the change.
        engine.setLineSpacingPercent(QStringLiteral("200"));
        const double line = advance(engine);
        QCOMPARE(engine.MeasureTextHeight(QStringLiteral("X")), line);
        engine.PrintParagraph(QStringLiteral("one"));
        // Six line ends make seven empty lines. They are measured from below the printed line, so
        // the bottom is 1 + 7 = 8 lines under the top margin.
        engine.MeasureParagraph(QStringLiteral("\r\n").repeated(6));
        QCOMPARE(engine.MeasuredBottom(), 1440 + 8 * line);
        // Beyond the page: the measurement does not break.
        engine.MeasureParagraph(QString(perLine() * 100, u'a'));
        // 100 full lines and the printed one make 101. The seven measured before are not in the
        // sum, so each measurement starts again from the place of printing.
        QCOMPARE(engine.MeasuredBottom(), 1440 + 101 * line);
        engine.EndDocument();
        QCOMPARE(texts(engine, 0), QStringList{"one"});
        QCOMPARE(engine.DocumentPageCount(), qint64(1));
    }

    void settingTextsThatAreNoNumberAreRefused_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("text");
        for (const char* setting : {"LineSpacingPercent", "ColumnCount", "LeftMargin",
                                    "RightMargin", "TopMargin", "BottomMargin"}) {
            QTest::addRow("%s abc", setting) << setting << "abc";
            QTest::addRow("%s empty", setting) << setting << "";
            QTest::addRow("%s negative", setting) << setting << "-5";
        }
        // Zero is a number but is refused for these two, since a page needs at least one column
        // and lines need some height.
        QTest::newRow("no columns") << "ColumnCount"
                                    << "0";
        QTest::newRow("no line spacing") << "LineSpacingPercent"
                                         << "0";
    }
    void settingTextsThatAreNoNumberAreRefused()
    {
        QFETCH(QString, setting);
        QFETCH(QString, text);
        PrintEngine engine;
        // Every setting gets a value of its own, so that a setter writing to the wrong place would
        // show in the checks below.
        letter(engine, 3, 700, 800, 900, 1000);
        engine.setLineSpacingPercent(QStringLiteral("150"));
        using Setter = void (PrintEngine::*)(const QString&);
        // Finds the setter by the name in the row. A name that is not listed would give a null
        // pointer, so a new row needs an entry here as well.
        const QHash<QString, Setter> setters{
            {"LineSpacingPercent", &PrintEngine::setLineSpacingPercent},
            {"ColumnCount", &PrintEngine::setColumnCount},
            {"LeftMargin", &PrintEngine::setLeftMargin},
            {"RightMargin", &PrintEngine::setRightMargin},
            {"TopMargin", &PrintEngine::setTopMargin},
            {"BottomMargin", &PrintEngine::setBottomMargin}};
        // Stays 0 when nothing is thrown, which then fails the comparison with the expected error
        // number.
        int number = 0;
        try {
            (engine.*setters.value(setting))(text);
        } catch (const QuelboError& e) {
            number = e.number();
        }
        QCOMPARE(number, ErrorNumbers::InvalidPropertyValue);
        // All six are checked after each refusal: the refused setting must keep its old value, and
        // the others must not change.
        QCOMPARE(engine.LineSpacingPercent(), 150.0);
        QCOMPARE(engine.ColumnCount(), 3);
        QCOMPARE(engine.LeftMargin(), 700.0);
        QCOMPARE(engine.RightMargin(), 800.0);
        QCOMPARE(engine.TopMargin(), 900.0);
        QCOMPARE(engine.BottomMargin(), 1000.0);
    }

    void marginsWiderThanThePageStillLayOut()
    {
        PrintEngine engine;
        // The side margins add up to 24000 twips on a page of 12240 and the others to 16000 on one
        // of 15840, so nothing is left in either direction.
        letter(engine, 2, 12000, 12000, 8000, 8000);
        engine.setTextFont(mono());
        engine.StartDocument();
        for (int i = 0; i < 20; ++i)
            engine.PrintParagraph(QStringLiteral("word"));
        engine.EndDocument();
        // The narrowest column holds one letter, and every line finds a place:
        // one line per column, two columns a page, four letters a word.
        QCOMPARE(engine.DocumentPageCount(), qint64(40));
    }

    void fontTextsAreRead_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("bold");
        // The error number expected, with 0 for texts that are accepted.
        QTest::addColumn<int>("number");
        QTest::newRow("numbers and words") << "10.5"
                                           << "True" << 0;
        // Any flag may also be given as a number, and -1 is read as true.
        QTest::newRow("a number for a flag") << "12"
                                             << "-1" << 0;
        QTest::newRow("a size that is no number") << "big"
                                                  << "False" << 380;
        QTest::newRow("a flag that is no flag") << "12"
                                                << "maybe" << 380;
    }
    void fontTextsAreRead()
    {
        QFETCH(QString, size);
        QFETCH(QString, bold);
        QFETCH(int, number);
        PrintEngine engine;
        const PrintFont before = engine.TextFont();
        int thrown = 0;
        try {
            engine.setTextFont(QStringLiteral("Times New Roman"), size, bold,
                               QStringLiteral("False"), QStringLiteral("0"));
        } catch (const QuelboError& e) {
            thrown = e.number();
        }
        QCOMPARE(thrown, number);
        // A refused text leaves the whole font as it was. The name and the other parts are valid
        // in these rows, so a font set only in part would be noticed.
        if (number)
            QCOMPARE(engine.TextFont(), before);
        else
            QCOMPARE(engine.TextFont().bold, true);
    }

    void indexCardPages()
    {
        PrintEngine engine;
        engine.setPageOrientation(PrintEngine::Landscape);
        // In landscape the two sides change places: the paper's height of 7200 twips, 5 inches,
        // becomes the width of the page, and its width of 4320, 3 inches, the height.
        engine.setPaperHeightTwips(7200);
        engine.setPaperWidthTwips(4320);
        QCOMPARE(engine.PaperSizeCode(), int(QPageSize::Custom));
        QCOMPARE(engine.PageWidthTwips(), 7200.0);
        QCOMPARE(engine.PageHeightTwips(), 4320.0);
        engine.StartDocument();
        engine.EndDocument();
        // The finished document carries the turned size, even though nothing was printed on it.
        QCOMPARE(engine.document().pageSize(), QSizeF(7200, 4320));
    }

    void printPageRangeSendsThosePages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("sent");
        QTest::newRow("all") << 1 << 3 << 3;
        QTest::newRow("middle") << 2 << 2 << 1;
        // A range may reach past the end. With three pages, 2 to 9 sends pages 2 and 3.
        QTest::newRow("beyond the end") << 2 << 9 << 2;
        // There is no page 0, so nothing is sent and the printer is not even given a range.
        QTest::newRow("no page") << 0 << 0 << 0;
    }
    void printPageRangeSendsThosePages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, sent);
        PrintEngine engine;
        start(engine, 1);
        engine.PrintParagraph(QStringLiteral("1"));
        engine.BreakPage();
        engine.PrintParagraph(QStringLiteral("2"));
        engine.BreakPage();
        engine.PrintParagraph(QStringLiteral("3"));
        engine.EndDocument();
        RecordingPrinter printer;
        engine.setPrinter(&printer);
        engine.PrintPageRange(from, to);
        QCOMPARE(printer.sent, qint64(sent));
        // The pages go out as one range however many there are, and no job is counted, unlike when
        // printing without a preview.
        QCOMPARE(printer.ranges, sent > 0 ? 1 : 0);
        QCOMPARE(printer.jobs, 0);
    }

    void withoutPreviewPagesGoStraightToThePrinter()
    {
        PrintEngine engine;
        RecordingPrinter printer;
        engine.setPrinter(&printer);
        // Switched off before start(), so that it already holds when the document begins.
        engine.PreviewMode = false;
        start(engine, 1);
        engine.PrintParagraph(QStringLiteral("1"));
        engine.BreakPage();
        // The first page is sent as soon as it is finished, before the second has any text. The
        // second follows with EndDocument, and both belong to a single job.
        QCOMPARE(printer.sent, qint64(1));
        engine.PrintParagraph(QStringLiteral("2"));
        engine.EndDocument();
        QCOMPARE(printer.sent, qint64(2));
        QCOMPARE(printer.jobs, 1);
        QCOMPARE(engine.DocumentPageCount(), qint64(2));
    }

    void pdfHoldsThePages()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        PrintEngine engine;
        start(engine, 2);
        // The accented letters check that text beyond ASCII can be read back from the PDF.
        engine.PrintParagraph(QStringLiteral("Crème brûlée"));
        engine.BreakPage();
        engine.PrintParagraph(QStringLiteral("Second page"));
        engine.EndDocument();
        PdfTarget target(pdf);
        engine.setPrinter(&target);
        engine.PrintPageRange(1, 2);
        // Ends the job before the file is read, so that pdfinfo and pdftotext find a complete PDF.
        target.endJob();
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        // 612 x 792 points is Letter: 20 twips make a point, and 12240 / 20 = 612.
        QVERIFY(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QLatin1String("612 x 792")));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Crème brûlée")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Second page")));
    }

    void pdfThatCannotBeWrittenFails()
    {
        // Refused at once, before any page is laid out.
        int number = 0;
        try {
            // The constructor itself throws, so no engine and no pages are needed to meet the
            // error.
            PdfTarget target(QStringLiteral("/nonexistent-folder/pages.pdf"));
        } catch (const QuelboError& e) {
            number = e.number();
        }
        QCOMPARE(number, ErrorNumbers::PathFileAccess);
    }
};

// The fonts and their metrics are used in this process and need a GUI application, which this
// macro creates.
QTEST_MAIN(TestPrintEngine)
#include "tst_printengine.moc"
