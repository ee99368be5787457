// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "ExportFixture.h"
#include "PrintFixture.h"
#include "export/RecipeText.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "print/IndexCards.h"
#include "print/PageLayout.h"
#include "print/PageRange.h"
#include "print/PrintSettings.h"
#include "print/TwoSidedCards.h"
#include "store/DateInput.h"

#include <QFontMetricsF>
#include <QTest>

using namespace ExportFixture;
using namespace PrintFixture;

// Lays out small cookbooks with PageLayout, then reads the placed text runs back from the
// PrintEngine to check what stands on which page, in which column and at which height. Most layout
// tests go through Laid, where book() must open and select the recipes before run() lays them out,
// and the helpers then read the finished document. The card tests build their own engine per card
// size and look for titles that the text runs into. The other tests check stored print settings,
// page ranges and the prompts for two-sided cards without a layout. The metatype lets a RecipeRow
// stand in a QTest data column.
Q_DECLARE_METATYPE(RecipeRow)

// The page layout of a selection: chapters, footers, the recipe text,
// keep-together and the six-line rule, index cards; the print settings of
// the store; the page range and copies; the two-sided card prompts.
class TestPageLayout : public QObject {
    Q_OBJECT

    // A cookbook laid out with monospaced fonts of one size, so lines are exact.
    struct Laid {
        // The order of these members matters: layout keeps to env, engine and progress, so it is
        // declared last, which makes it initialised after them and destroyed before them.
        TestEnvironment env;
        PrintEngine engine;
        NoProgress progress;
        PageLayout layout{*env.context, engine, progress};

        // The settings are saved before the first run() because the layout takes its fonts from
        // them. Without this the title would be 14 points and bold against 12 points for the text,
        // and lines could not be counted with one height.
        Laid()
        {
            for (const QString& section :
                 {PrintSettings::TitleFontSection, PrintSettings::NormalFontSection}) {
                env.settings->save(section, "Name", "Courier New");
                env.settings->save(section, "Size", "12");
                env.settings->save(section, "Bold", "False");
            }
        }
        // Gives every cookbook of one environment its own file name, book1.qcb, then book2.qcb, so
        // a test can call book() again after a layout.
        int books = 0;
        // Must come before run(), which lays out whatever is selected in the environment. The
        // default query takes the whole recipe file; a test may pass a narrower one.
        void book(const QList<RecipeRow>& rows, const QString& query = Selections::recipeFile())
        {
            openBook(env, rows, QStringLiteral("book%1.qcb").arg(++books));
            select(env, query);
        }
        void run(const PrintChoices& choices) { layout.RefreshCB(choices); }

        // The distance between two baselines: the font's line spacing scaled by the engine's
        // percentage. At 100 percent it is the plain line spacing, at 150 percent one and a half
        // times that.
        double advance() const
        {
            return QFontMetricsF(PrintFixture::mono().toQFont()).lineSpacing() *
                   engine.LineSpacingPercent() / 100.0;
        }
        // Needs a layout to have run, since the margins and the line spacing are read from the
        // engine.
        int linesPerColumn() const
        {
            // The cast drops a started line: room for 50.7 lines counts as 50, because a line that
            // does not fit whole goes to the next column.
            return int((engine.PageHeightTwips() - engine.TopMargin() - engine.BottomMargin()) /
                       advance());
        }
        // Texts below the bottom margin of a page.
        QStringList footer(qint64 page) const
        {
            // Pages count from 0 here. The texts keep the order in which placed() gives them,
            // which the tests rely on when they expect the chapter before the page number.
            QStringList found;
            for (const Placed& p : placed(engine, page))
                if (p.baseline > engine.PageHeightTwips() - engine.BottomMargin())
                    found << p.text;
            return found;
        }
        // The counterpart of footer(): takes the runs whose baseline lies above the top margin,
        // where an index card carries its recipe name.
        QStringList header(qint64 page) const
        {
            QStringList found;
            for (const Placed& p : placed(engine, page))
                if (p.baseline < engine.TopMargin())
                    found << p.text;
            return found;
        }
        // Page (from 1) and column (from 0) of the first run with this text.
        QPair<int, int> where(const QString& text) const
        {
            for (qint64 page = 0; page < engine.DocumentPageCount(); ++page)
                if (const auto p = find(placed(engine, page), text)) {
                    // The width of one of two columns: the space between the margins less the gap,
                    // halved. A text area of 10000 with a gap of 400 gives columns of 4800.
                    const double width = (engine.PageWidthTwips() - engine.LeftMargin() -
                                          engine.RightMargin() - PrintEngine::ColumnGap) /
                                         2;
                    // Half a column from the left margin separates the two columns. In the example
                    // above the first column begins at 0 and the second at 5200 from the margin,
                    // and the border lies at 2400, so an indent or a rounding does not change the
                    // answer.
                    return {int(page + 1), p->x > engine.LeftMargin() + width / 2 ? 1 : 0};
                }
            // No real place has page 0 or column -1, so a text that was not printed fails the
            // comparison and is not taken for one on the first page.
            return {0, -1};
        }
    };

    // Only names and bodies: a recipe takes its title, an empty line, its body
    // lines and an empty line.
    static PrintChoices namesAndBodies(bool keepTogether)
    {
        PrintChoices choices;
        // With these lines gone the height of a recipe depends on its body alone, which the column
        // arithmetic in columnAndPageBreaks() needs.
        choices.SourceCheck = choices.DateCheck = choices.NotesCheck = false;
        choices.KeepTogetherCheck = keepTogether;
        return choices;
    }

    // Numbers the lines from 1 and puts no break after the last, so the text has exactly count
    // lines: bodyLines(3, "a") gives a1, a2 and a3 with two breaks between them.
    static QString bodyLines(int count, const QString& stem)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << stem + QString::number(i);
        return lines.join(QStringLiteral("\r\n"));
    }

    // Sides of the cards on which a line of the text reaches into the card's
    // title (drawn bold, in the title font) at the top: "recipe, side n".
    static QStringList overprintedSides(const PrintEngine& engine, const QString& recipe)
    {
        // Compares two heights per side: the lowest edge of the bold runs and the highest edge of
        // the others. Since bold alone marks the title, the caller must switch off whatever else
        // is drawn bold and must not make the title font plain.
        QStringList found;
        const PrintDocument& document = engine.document();
        for (qint64 side = 0; side < engine.DocumentPageCount(); ++side) {
            // The starting values are the harmless extremes: a side without a title keeps 0 and a
            // side without text keeps the page height, so neither is reported.
            double titleBottom = 0;
            double textTop = engine.PageHeightTwips();
            for (const PrintDocument::Run& run : document.page(side).runs) {
                const QFont& font = document.font(run.font);
                const QFontMetricsF metrics(font);
                // A run's y is its baseline. The title reaches below it by the descent, and the
                // text above it by the ascent, so these are the edges that would touch.
                if (font.bold())
                    titleBottom = qMax(titleBottom, run.y + metrics.descent());
                else
                    textTop = qMin(textTop, run.y - metrics.ascent());
            }
            // Half a unit of overlap is allowed for rounding: with a title ending at 1000, text
            // from 999.6 passes and text from 999.4 is reported.
            if (textTop < titleBottom - 0.5)
                found << QStringLiteral("%1, side %2").arg(recipe).arg(side + 1);
        }
        return found;
    }

    // Lays out each recipe of the open cookbook alone on cards of each size,
    // as File > Print > Recipe does, in the program's default fonts; returns
    // the sides whose title is overprinted.
    static QStringList overprintedCards(TestEnvironment& env)
    {
        // Read once before the loops, because select() below narrows the selection to a single
        // recipe and the list must still hold all of them.
        const QStringList ids =
            column(env.context->cookbook(), QStringLiteral("Recipes"), QStringLiteral("RecipeID"));
        QStringList found;
        for (const auto card :
             {PrintChoices::SmallCard, PrintChoices::LargeCard, PrintChoices::BigCard}) {
            const IndexCards::Geometry geometry = IndexCards::of(card);
            // A new engine for each card size, so no paper size or margin is carried over from the
            // card before.
            PrintEngine engine;
            // The geometry gives the card upright, with the narrow side as its width. Landscape
            // turns it, so the text runs along the long side.
            engine.setPageOrientation(PrintEngine::Landscape);
            engine.setPaperHeightTwips(geometry.paperHeight);
            engine.setPaperWidthTwips(geometry.paperWidth);
            NoProgress progress;
            PageLayout layout(*env.context, engine, progress);
            PrintChoices choices;
            choices.IndexCheck = choices.IndexEnabled = true;
            choices.card = card;
            // No footer: it is drawn bold too.
            choices.ChapterCheck = choices.PageNumCheck = false;
            for (const QString& id : ids) {
                // One recipe at a time, as a title belongs to the whole card. RefreshCB starts the
                // document anew, so the sides examined next are those of this recipe alone.
                select(env, Selections::recipe(id.toInt()));
                layout.RefreshCB(choices);
                // The caption and the id make a failure readable, for example "3 x 5 recipe 7,
                // side 2".
                found << overprintedSides(engine,
                                          geometry.caption + QStringLiteral(" recipe ") + id);
            }
        }
        return found;
    }

private Q_SLOTS:
    void eachChapterBeginsAPageWithItsFooter()
    {
        // Two recipes share the first chapter, so the test tells a break per chapter from a break
        // per recipe: four recipes must give three pages.
        Laid laid;
        laid.book({{"Breakfast", "Eggs", {}, {}, "Boil.", {}},
                   {"Breakfast", "Toast", {}, {}, "Toast.", {}},
                   {"Soups", "Pea", {}, {}, "Peas.", {}},
                   {"Desserts", "Pie", {}, {}, "Bake.", {}}});
        laid.run(PrintChoices());
        QCOMPARE(laid.engine.DocumentPageCount(), qint64(3));
        QCOMPARE(laid.footer(0), (QStringList{"Breakfast", "Page 1"}));
        // Soups comes before Desserts, as in the rows above, so the chapters are not put in
        // alphabetical order.
        QCOMPARE(laid.footer(1), (QStringList{"Soups", "Page 2"}));
        QCOMPARE(laid.footer(2), (QStringList{"Desserts", "Page 3"}));
        QCOMPARE(laid.where("Toast"), qMakePair(1, 0));
        QCOMPARE(laid.where("Pea"), qMakePair(2, 0));
        // The layout reports its errors as messages and does not throw them to the caller, so an
        // empty list is the sign that nothing failed on the way.
        QVERIFY(laid.env.prompts.messages().isEmpty());
    }

    void recipesWithoutAChapterArePrintedUnderAChapterOfNoName()
    {
        Laid laid;
        // Null sorts first: the whole cookbook begins with the chapterless ones.
        laid.book({{"Soups", "Pea", {}, {}, "Peas.", {}},
                   {QString(), "Loose", {}, {}, "Stir.", {}},
                   {QString(), "Stray", {}, {}, "Fry.", {}}});
        laid.run(PrintChoices());
        QCOMPARE(laid.env.prompts.messages(), QStringList());
        QCOMPARE(laid.engine.DocumentPageCount(), qint64(2));
        // With no chapter name the footer loses that text altogether; it holds the page number and
        // not an empty string before it.
        QCOMPARE(laid.footer(0), QStringList{"Page 1"});
        QCOMPARE(laid.footer(1), (QStringList{"Soups", "Page 2"}));
        // Both chapterless recipes stand on page 1. A null chapter must count as equal to the next
        // null, or Stray would begin a page of its own.
        QCOMPARE(laid.where("Loose"), qMakePair(1, 0));
        QCOMPARE(laid.where("Stray"), qMakePair(1, 0));
        QCOMPARE(laid.where("Pea"), qMakePair(2, 0));
    }

    void progressCountsTheRecipes()
    {
        // Records each call in place of showing it, so the test can compare the whole sequence and
        // not just the last state.
        struct Counting : LayoutProgress {
            QList<QPair<qint64, qint64>> told;
            void recipe(qint64 number, qint64 count) override { told.append({number, count}); }
        } counting;
        TestEnvironment env;
        openBook(env, {{"C", "One", {}, {}, "1", {}},
                       {"C", "Two", {}, {}, "2", {}},
                       {"D", "Three", {}, {}, "3", {}}});
        select(env);
        PrintEngine engine;
        PageLayout(*env.context, engine, counting).RefreshCB(PrintChoices());
        // The number runs on over the change of chapter from C to D, and the count is the total of
        // the selection from the first call on.
        QCOMPARE(counting.told, (QList<QPair<qint64, qint64>>{{1, 3}, {2, 3}, {3, 3}}));
    }

    // All four combinations of the two checks. With one of them off its text is missing from the
    // list, and with both off the footer is empty.
    void footerFromTheTwoChecks_data()
    {
        QTest::addColumn<bool>("chapter");
        QTest::addColumn<bool>("pageNumber");
        QTest::addColumn<QStringList>("footer");
        QTest::newRow("both") << true << true << QStringList{"Soups", "Page 1"};
        QTest::newRow("chapter only") << true << false << QStringList{"Soups"};
        QTest::newRow("page number only") << false << true << QStringList{"Page 1"};
        QTest::newRow("neither") << false << false << QStringList{};
    }
    void footerFromTheTwoChecks()
    {
        QFETCH(bool, chapter);
        QFETCH(bool, pageNumber);
        QFETCH(QStringList, footer);
        Laid laid;
        laid.book({{"Soups", "Pea", {}, {}, "Peas.", {}}});
        PrintChoices choices;
        choices.ChapterCheck = chapter;
        choices.PageNumCheck = pageNumber;
        laid.run(choices);
        QCOMPARE(laid.footer(0), footer);
        // The comparison above leaves the test on failure, so here the text "Page 1" is known to
        // be on the page and the result of find() can be used directly.
        if (pageNumber) {
            // The word Page and the number are centred.
            const auto number = find(placed(laid.engine, 0), QStringLiteral("Page 1"));
            const double width = QFontMetricsF(laid.engine.HeaderFont().toQFont())
                                     .horizontalAdvance(QStringLiteral("Page 1"));
            // Centred on the paper and not between the margins. The start of the run plus half its
            // measured width must meet the middle to within one twip.
            QVERIFY(qAbs(number->x + width / 2 - laid.engine.PageWidthTwips() / 2) < 1);
            QVERIFY(laid.engine.HeaderFont().bold);
        }
    }

    // The chapter at the left of the footer stands whole when it fits before
    // the centred page number, is cut short with "…" only when it does not,
    // and a padded MasterCook name counts as the lists show it.
    void theFootersChapterIsShortenedOnlyWhenItDoesNotFit_data()
    {
        // Against the limit of 27 characters, the first name has 26 and stands whole, and the last
        // has 35 and is cut. The padded one is far over the limit as stored but has 25 once its
        // spaces are folded into the dot, so it must be measured in the form in which it is shown.
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("shown"); // empty: cut short
        // 27 characters of 144 twips fit before the page number on Letter.
        QTest::newRow("fits") << "Twenty-six characters long"
                              << "Twenty-six characters long";
        QTest::newRow("padded") << " Bbq List                         Barbecue Sauce "
                                << "Bbq List \u00B7 Barbecue Sauce";
        QTest::newRow("too long") << "Thirty-five characters long, really" << QString();
    }
    void theFootersChapterIsShortenedOnlyWhenItDoesNotFit()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, shown);
        Laid laid;
        // The paper is set before the layout because the number of characters that fit depends on
        // its width, and the data is worked out for Letter.
        letter(laid.engine, 2);
        laid.book({{chapter, "Pea", {}, {}, "Peas.", {}}});
        laid.run(PrintChoices());
        // value() gives an empty string when the footer has no such entry, so a missing footer
        // ends in a failed comparison and not in an access past the end of the list.
        const QString footer = laid.footer(0).value(0);
        if (!shown.isEmpty()) {
            QCOMPARE(footer, shown);
        } else {
            QVERIFY2(footer.endsWith(QStringLiteral("\u2026")), qPrintable(footer));
            // Without its last character, the "…", the footer must be the beginning of the
            // chapter's name. This fixes the form of the cut and leaves its exact place open.
            QVERIFY(chapter.startsWith(footer.chopped(1)));
        }
        QCOMPARE(laid.footer(0).value(1), QStringLiteral("Page 1"));
    }

    void recipeText_data()
    {
        // The expected texts follow one pattern: source and servings, an empty line, the body, the
        // notes and the date. A missing field takes its whole line with it, but the empty line
        // before the body stays, so a recipe with nothing but a body begins with a line break.
        QTest::addColumn<RecipeRow>("row");
        QTest::addColumn<QString>("text");
        const QDate day(2021, 3, 4);
        // Built with the program's own date function, so the expected text does not depend on how
        // a short date is written.
        const QString date = QStringLiteral("Last Modified: ") + DateInput::shortText(day);
        QTest::newRow("every field")
            << RecipeRow{"C", "R", "Gran", "4", "Mix.", "Good", day}
            << "Source: Gran\r\nServings: 4\r\n\r\nMix.\r\nNotes: Good\r\n" + date;
        QTest::newRow("no source, no servings")
            << RecipeRow{"C", "R", {}, {}, "Mix.", {}, {}} << "\r\nMix.";
        QTest::newRow("blank source and servings")
            << RecipeRow{"C", "R", "  ", " ", "Mix.", {}, {}} << "\r\nMix.";
        QTest::newRow("a note of one CR LF is left out")
            << RecipeRow{"C", "R", {}, {}, "Mix.", "\r\n", {}} << "\r\nMix.";
        QTest::newRow("a note of spaces is left out")
            << RecipeRow{"C", "R", {}, {}, "Mix.", "   ", {}} << "\r\nMix.";
        // Without a body the text ends after the empty line: one break closes the source line and
        // the second is the empty line itself.
        QTest::newRow("no body") << RecipeRow{"C", "R", "Gran", {}, {}, {}, {}}
                                 << "Source: Gran\r\n\r\n";
    }
    void recipeText()
    {
        QFETCH(RecipeRow, row);
        QFETCH(QString, text);
        Laid laid;
        laid.book({row});
        PrintChoices choices;
        // Servings are off by default, so without this the first row would lack its second line.
        choices.ServingsCheck = true;
        // recipeText() is static and reads the current record, so the recordset must stand on the
        // row. No layout is run in this test.
        laid.env.context->mainRecordset->moveFirst();
        QCOMPARE(PageLayout::recipeText(*laid.env.context->mainRecordset, choices), text);
    }

    void aRecipeIsItsTitleAnEmptyLineTheBodyAndAnEmptyLine()
    {
        Laid laid;
        laid.book({{"C", "First", {}, {}, "Body one", {}, {}},
                   {"C", "Second", {}, {}, "Body two", {}, {}}});
        laid.run(namesAndBodies(true));
        const auto all = placed(laid.engine, 0);
        // Empty lines leave no run on the page, so the two titles and bodies follow each other
        // directly in the list. The first four entries are taken because the footer is still
        // switched on and comes after them.
        QCOMPARE(texts(laid.engine, 0).mid(0, 4),
                 (QStringList{"First", "Body one", "Second", "Body two"}));
        const double line = laid.advance();
        // Two line heights between neighbouring runs mean exactly one empty line between them,
        // first between title and body, then between the body and the next title.
        QCOMPARE(all[1].baseline - all[0].baseline, 2 * line);
        QCOMPARE(all[2].baseline - all[1].baseline, 2 * line);
    }

    void columnAndPageBreaks_data()
    {
        // With L lines in a column, the first recipe has columns * L + offset body lines and takes
        // three more. For 1 and -13 that is L - 10 lines in all, which leaves 10 at the foot of
        // the first column; for 2 and -13 the same 10 are left at the foot of the second.
        QTest::addColumn<bool>("keepTogether");
        // Body lines of the first recipe: columns * (lines of a column) + offset.
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("secondLines"); // body lines of the second recipe
        QTest::addColumn<int>("page");        // where the second recipe's title goes
        QTest::addColumn<int>("column");
        // Two columns a page. A recipe takes its body lines and three more
        // (its title and two empty lines), so an offset of -13 leaves 10 lines.
        QTest::newRow("keep together, fits") << true << 0 << 5 << 5 << 1 << 0;
        // The second recipe needs 20 + 3 = 23 lines and finds 10. In the first column it starts
        // there all the same, since it can go on in the second; in the last column it would be
        // split over two pages, so it moves to the next one.
        QTest::newRow("keep together, first column: flows on") << true << 1 << -13 << 20 << 1 << 0;
        QTest::newRow("keep together, last column: next page") << true << 2 << -13 << 20 << 2 << 0;
        QTest::newRow("keep together off, last column: flows on")
            << false << 2 << -13 << 20 << 1 << 1;
        // These rows walk the offset towards the limit. An offset of -9 leaves 9 - 3 = 6 lines and
        // the title stays; -8 leaves 5 and the title moves on.
        QTest::newRow("six-line rule: 10 lines left, stays") << false << 1 << -13 << 3 << 1 << 0;
        QTest::newRow("six-line rule: 7 lines left, stays") << false << 1 << -10 << 3 << 1 << 0;
        QTest::newRow("six-line rule: 6 lines left, stays") << false << 1 << -9 << 3 << 1 << 0;
        QTest::newRow("six-line rule: 5 lines left, next column")
            << false << 1 << -8 << 3 << 1 << 1;
        // The same 5 lines, but at the foot of the second column. There is no third column, so the
        // move leads to a new page.
        QTest::newRow("six-line rule: 5 lines left, next page") << false << 2 << -8 << 3 << 2 << 0;
    }
    void columnAndPageBreaks()
    {
        QFETCH(bool, keepTogether);
        QFETCH(int, columns);
        QFETCH(int, offset);
        QFETCH(int, secondLines);
        QFETCH(int, page);
        QFETCH(int, column);
        Laid laid;
        // The column's size, from a first layout.
        laid.book({{"C", "X", {}, {}, "x", {}, {}}});
        laid.run(namesAndBodies(keepTogether));
        // The number of lines is derived from the measured column and not written out, so the
        // cases hold for whatever paper the engine starts with.
        const int first = columns * laid.linesPerColumn() + offset;
        laid.book({{"C", "A", {}, {}, bodyLines(first, "a"), {}, {}},
                   {"C", "B", {}, {}, bodyLines(secondLines, "b"), {}, {}}});
        laid.run(namesAndBodies(keepTogether));
        // The body lines are a1, b1 and so on, so the text "B" can be nothing but the second
        // recipe's title.
        QCOMPARE(laid.where("B"), qMakePair(page, column));
        QCOMPARE(laid.env.prompts.messages(), QStringList());
    }

    void indexCardsCarryTheNameInTheHeader_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("body");
        QTest::newRow("recipe name ticked")
            << true << QStringList{"Pancakes"} << QStringList{"Mix well."};
        QTest::newRow("recipe name clear") << false << QStringList{} << QStringList{"Mix well."};
    }
    void indexCardsCarryTheNameInTheHeader()
    {
        QFETCH(bool, title);
        QFETCH(QStringList, header);
        QFETCH(QStringList, body);
        Laid laid;
        laid.book({{"C", "Pancakes", {}, {}, "Mix well.", {}, {}}});
        PrintChoices choices = namesAndBodies(true);
        choices.IndexCheck = choices.IndexEnabled = true;
        choices.TitleCheck = title;
        // The footer is switched off so that the texts of the page are the header and the body
        // alone, as the comparison below expects.
        choices.ChapterCheck = choices.PageNumCheck = false;
        laid.run(choices);
        QCOMPARE(laid.header(0), header);
        QStringList printed = texts(laid.engine, 0);
        // Takes out one copy of each header text. If the name were printed in the body as well, a
        // second copy would be left over and the comparison would fail.
        for (const QString& h : header)
            printed.removeOne(h);
        QCOMPARE(printed, body);
        if (title) {
            const auto name = find(placed(laid.engine, 0), QStringLiteral("Pancakes"));
            const double width = QFontMetricsF(laid.engine.HeaderFont().toQFont())
                                     .horizontalAdvance(QStringLiteral("Pancakes"));
            QVERIFY(qAbs(name->x + width / 2 - laid.engine.PageWidthTwips() / 2) < 1);
        }
    }

    // A card's title that wraps onto several lines pushes the text down on
    // every side of the card, also after the text went on over a side.
    void aCardTitleIsNeverOverprinted_data()
    {
        // More words make the title wrap onto more lines, and more body lines carry the text over
        // more sides. The last row sets a single column, where the text is as wide as the title
        // above it.
        QTest::addColumn<int>("titleWords");
        QTest::addColumn<int>("bodyLines");
        QTest::addColumn<QString>("columns");
        QTest::newRow("one-line title, two sides") << 2 << 40 << "2";
        QTest::newRow("two-line title, two sides") << 9 << 40 << "2";
        QTest::newRow("three-line title, three sides") << 13 << 90 << "2";
        QTest::newRow("three-line title, one column") << 13 << 60 << "1";
    }
    void aCardTitleIsNeverOverprinted()
    {
        QFETCH(int, titleWords);
        // This local variable hides the helper of the same name, which is why the call below is
        // written with the class name in front.
        QFETCH(int, bodyLines);
        QFETCH(QString, columns);
        // A plain environment and not Laid: Laid switches bold off, and overprintedSides() knows a
        // title by its bold font.
        TestEnvironment env;
        // Saved before any layout is made, as the number of columns is read from the settings.
        env.settings->save(PrintSettings::FormatSection, QStringLiteral("Columns"), columns);
        QStringList title;
        for (int i = 1; i <= titleWords; ++i)
            title << QStringLiteral("Fudge%1").arg(i);
        openBook(env, {{"C",
                        title.join(u' '),
                        {},
                        {},
                        TestPageLayout::bodyLines(bodyLines, "Stir "),
                        {},
                        {}}});
        const QStringList overprinted = overprintedCards(env);
        QVERIFY2(overprinted.isEmpty(), qPrintable(overprinted.join(QStringLiteral("; "))));
    }

    // Every recipe of real Meal-Master and MasterCook files on each card size.
    void realRecipesOnCardsAreNeverOverprinted_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("CHOCLATE.MMF") << "mealmaster/CHOCLATE.MMF";
        QTest::newRow("BBQ-ARC2.MXP") << "mastercook/BBQ-ARC2.MXP";
        QTest::newRow("excerpt of CHOCLATE.MMF") << "CHOCLATE-excerpt.mmf";
    }
    void realRecipesOnCardsAreNeverOverprinted()
    {
        QFETCH(QString, file);
        // An empty path means that the file is not there. The test is then skipped and not failed,
        // so it can run without the shared data.
        const QString source = TestEnvironment::realData(file);
        if (source.isEmpty())
            QSKIP(qPrintable(file + QStringLiteral(" is not in the shared test data")));
        TestEnvironment env;
        const QString book = env.path(QStringLiteral("cards.qcb"));
        // The cookbook is made and filled by the batch commands, in this order, since the import
        // needs an existing file. Both exit codes are checked, because an empty cookbook would
        // have no sides to report and the test would pass without having examined a card.
        QCOMPARE(BatchRun::run({QStringLiteral("new"), book}).exitCode, 0);
        const BatchRun::Result imported = BatchRun::run({QStringLiteral("import"), book, source});
        QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
        // The path must be set first: OpenDB() takes no argument and opens the cookbook named in
        // the context.
        env.context->CookbookPath = book;
        CookbookFiles(*env.context).OpenDB();
        const QStringList overprinted = overprintedCards(env);
        // The message gives the full number of sides but names at most ten of them, so a general
        // failure over a large file stays readable.
        QVERIFY2(overprinted.isEmpty(),
                 qPrintable(QStringLiteral("%1 sides: ").arg(overprinted.size()) +
                            overprinted.mid(0, 10).join(u';')));
    }

    void indexCardGeometry_data()
    {
        // The card travels as an int, which QTest can store without a metatype for the
        // enumeration, and is cast back in the test.
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSizeF>("page");
        // Sizes are in twips, 1440 to the inch, with the long side first because the card lies on
        // its side: 5 * 1440 = 7200 and 3 * 1440 = 4320.
        QTest::newRow("3 x 5") << int(PrintChoices::SmallCard) << "3 x 5" << QSizeF(7200, 4320);
        QTest::newRow("4 x 6") << int(PrintChoices::LargeCard) << "4 x 6" << QSizeF(8640, 5760);
        QTest::newRow("5 x 8") << int(PrintChoices::BigCard) << "5 x 8" << QSizeF(11520, 7200);
    }
    void indexCardGeometry()
    {
        QFETCH(int, card);
        QFETCH(QString, caption);
        QFETCH(QSizeF, page);
        const IndexCards::Geometry geometry = IndexCards::of(PrintChoices::Card(card));
        QCOMPARE(geometry.caption, caption);
        QVERIFY(geometry.paperWidth < geometry.paperHeight); // upright, narrow side first
        Laid laid;
        // The upright measures are handed over unchanged and the orientation turns them, so the
        // width of the page compared below is the card's paper height.
        laid.engine.setPageOrientation(PrintEngine::Landscape);
        laid.engine.setPaperHeightTwips(geometry.paperHeight);
        laid.engine.setPaperWidthTwips(geometry.paperWidth);
        laid.book({{"C", "Long", {}, {}, bodyLines(60, "line "), {}, {}}});
        PrintChoices choices;
        // The card is left at its default for all three rows, so the page size must come from the
        // paper set on the engine and not from the choices.
        choices.IndexCheck = choices.IndexEnabled = true;
        laid.run(choices);
        QCOMPARE(laid.engine.document().pageSize(), page);
        // A long recipe goes on over both sides and more: every side has its header.
        QVERIFY(laid.engine.DocumentPageCount() >= 2);
        for (qint64 side = 0; side < laid.engine.DocumentPageCount(); ++side)
            QCOMPARE(laid.header(side), QStringList{"Long"});
    }

    void aMarginThatIsNoNumberIsReportedAndTheOldOneKept()
    {
        Laid laid;
        laid.book({{"C", "Pea", {}, {}, "Peas.", {}}});
        laid.env.settings->save("Margins", "Left", "700");
        // A first layout with a valid margin gives the engine an old value to keep. Without it the
        // test could not tell the kept 700 from a default.
        laid.run(PrintChoices());
        laid.env.settings->save("Margins", "Left", "abc");
        // The answer has to be queued before the run, because the message comes up in the middle
        // of the layout and is answered from this queue.
        laid.env.prompts.answerMessage(Prompts::Yes);
        laid.run(PrintChoices());
        const QStringList messages = laid.env.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("Module: PreviewForm.RefreshCB")));
        QVERIFY(messages[0].contains(QStringLiteral("Error Number: 380")));
        // The bad value leaves the margin of the run before in force, and the layout goes on after
        // the message: the recipe is printed and begins at that margin.
        QCOMPARE(laid.engine.LeftMargin(), 700.0);
        QCOMPARE(find(placed(laid.engine, 0), QStringLiteral("Pea"))->x, 700.0);
    }

    void anEmptySelectionIsReportedAndGivesNoRecipes()
    {
        Laid laid;
        laid.book({{"C", "Pea", {}, {}, "Peas.", {}}});
        // Selecting nothing already fails with its own error, which is caught here so the test can
        // go on. The layout then runs on the empty selection.
        QCOMPARE(StoreFixture::failureOf([&] {
                     select(laid.env, QStringLiteral("SELECT * FROM Recipes WHERE RecipeID = 99"));
                 }),
                 ErrorNumbers::NoCurrentRecord);
        laid.env.prompts.answerMessage(Prompts::Yes);
        laid.run(PrintChoices());
        const QStringList messages = laid.env.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("Module: PreviewForm.ShowRecipes")));
        QVERIFY(messages[0].contains(QStringLiteral("Error Number: 3021")));
        // The document still has a page, but a blank one. The footer checks are on by default, so
        // this also shows that no footer is drawn when there is no recipe.
        QCOMPARE(laid.engine.DocumentPageCount(), qint64(1));
        QVERIFY(texts(laid.engine, 0).isEmpty());
    }

    void storedSettingsAndTheirDefaults()
    {
        TestEnvironment env;
        PrintChoices choices;
        // Both values start as the opposite of what is expected, so the test can pass only if
        // loading from empty settings really writes the defaults over them.
        choices.KeepTogetherCheck = false;
        choices.ServingsCheck = true;
        PrintSettings::loadOptions(*env.settings, choices);
        PrintSettings::loadFields(*env.settings, choices);
        const PrintChoices defaults;
        QCOMPARE(choices.KeepTogetherCheck, true);
        QCOMPARE(choices.ServingsCheck, false);
        QCOMPARE(choices.DateCheck, defaults.DateCheck);
        QCOMPARE(choices.card, PrintChoices::LargeCard);
        const PrintFont title = PrintSettings::font(*env.settings, "Title Font");
        QCOMPARE(title.name, QStringLiteral("Arial"));
        QCOMPARE(title.size, 14.0);
        QVERIFY(title.bold);
        const PrintFont normal = PrintSettings::font(*env.settings, "Normal Font");
        QCOMPARE(normal.size, 12.0);
        QVERIFY(!normal.bold);
        // format() hands out texts and not numbers, so the defaults are compared as strings.
        QCOMPARE(PrintSettings::format(*env.settings, "Format", "Columns"), QStringLiteral("2"));
        QCOMPARE(PrintSettings::format(*env.settings, "Format", "LineSpacing"),
                 QStringLiteral("100"));
        QCOMPARE(PrintSettings::format(*env.settings, "Margins", "Top"), QStringLiteral("500"));
    }

    void storedValuesThatDoNotReadFallBack_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Says whether the result equals the default, not whether the text could be read. "-1"
        // reads as on, and the title is bold by default, so that row is true; "0" for keep
        // together reads as off against a default of on, so that row is false.
        QTest::addColumn<bool>("defaultKept");
        QTest::newRow("keep together abc") << "PrintOptions"
                                           << "Keep Together"
                                           << "abc" << true;
        QTest::newRow("keep together 0") << "PrintOptions"
                                         << "Keep Together"
                                         << "0" << false;
        QTest::newRow("servings True") << "Print Fields"
                                       << "Servings"
                                       << "True" << false;
        // "yes" is not taken for a truth value, so the default of off stays, unlike "True" in the
        // row above.
        QTest::newRow("servings yes") << "Print Fields"
                                      << "Servings"
                                      << "yes" << true;
        QTest::newRow("title size huge") << "Title Font"
                                         << "Size"
                                         << "huge" << true;
        QTest::newRow("title size 10.5") << "Title Font"
                                         << "Size"
                                         << "10.5" << false;
        QTest::newRow("title bold sure") << "Title Font"
                                         << "Bold"
                                         << "sure" << true;
        QTest::newRow("title bold -1 is on") << "Title Font"
                                             << "Bold"
                                             << "-1" << true;
        QTest::newRow("title bold False") << "Title Font"
                                          << "Bold"
                                          << "False" << false;
    }
    void storedValuesThatDoNotReadFallBack()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, defaultKept);
        TestEnvironment env;
        env.settings->save(section, key, stored);
        PrintChoices choices;
        // Everything is loaded in each row although one value is stored; the key then picks the
        // value to compare.
        PrintSettings::loadOptions(*env.settings, choices);
        PrintSettings::loadFields(*env.settings, choices);
        const PrintFont title = PrintSettings::font(*env.settings, "Title Font");
        const PrintChoices defaults;
        const PrintFont defaultTitle = PrintSettings::defaultFont("Title Font");
        if (key == "Keep Together")
            QCOMPARE(choices.KeepTogetherCheck == defaults.KeepTogetherCheck, defaultKept);
        else if (key == "Servings")
            QCOMPARE(choices.ServingsCheck == defaults.ServingsCheck, defaultKept);
        else if (key == "Size")
            QCOMPARE(title.size == defaultTitle.size, defaultKept);
        else
            QCOMPARE(title.bold == defaultTitle.bold, defaultKept);
    }

    void fontsAreStoredAsTexts()
    {
        TestEnvironment env;
        PrintFont font;
        font.name = "Times New Roman";
        font.size = 10.5;
        font.italic = true;
        PrintSettings::saveFont(*env.settings, "Normal Font", font);
        // The size keeps its decimal point and the flags are the words True and False. Bold was
        // never set on the font and is stored all the same, as False.
        QCOMPARE(env.settings->get("Normal Font", "Size", ""), QStringLiteral("10.5"));
        QCOMPARE(env.settings->get("Normal Font", "Italic", ""), QStringLiteral("True"));
        QCOMPARE(env.settings->get("Normal Font", "Bold", ""), QStringLiteral("False"));
        // Reading back must give an equal font, so nothing may be lost between the number and its
        // text.
        QCOMPARE(PrintSettings::font(*env.settings, "Normal Font"), font);
    }

    void pageRangeCorrections_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("copyCount");
        // A document of 12 pages.
        QTest::newRow("all pages") << true << "5"
                                   << "6"
                                   << "1" << qint64(1) << qint64(12) << 1;
        QTest::newRow("2 to 10") << false << "2"
                                 << "10"
                                 << "1" << qint64(2) << qint64(10) << 1;
        // A first page beyond the last is pulled down to the last, so one page is printed and the
        // two are not exchanged.
        QTest::newRow("5 to 3 prints 3") << false << "5"
                                         << "3"
                                         << "1" << qint64(3) << qint64(3) << 1;
        QTest::newRow("0 to 4") << false << "0"
                                << "4"
                                << "1" << qint64(1) << qint64(4) << 1;
        QTest::newRow("to 20") << false << "1"
                               << "20"
                               << "1" << qint64(1) << qint64(12) << 1;
        // Text that is no number falls back to the widest range, 1 for the first page and 12 for
        // the last.
        QTest::newRow("words") << false << "x"
                               << "y"
                               << "1" << qint64(1) << qint64(12) << 1;
        // A last page of 0 is kept, unlike a first page of 0, which is raised to 1. The first page
        // is then pulled down to it, and 0 to 0 stands for no page.
        QTest::newRow("last 0 names no page") << false << "1"
                                              << "0"
                                              << "1" << qint64(0) << qint64(0) << 1;
        QTest::newRow("3 copies") << false << "1"
                                  << "2"
                                  << "3" << qint64(1) << qint64(2) << 3;
        QTest::newRow("copies x") << true << ""
                                  << ""
                                  << "x" << qint64(1) << qint64(12) << 1;
        QTest::newRow("copies 0") << true << ""
                                  << ""
                                  << "0" << qint64(1) << qint64(12) << 1;
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where ordinary
        // rounding would give 3 and 4. The copies follow the same rule.
        QTest::newRow("halves to even") << false << "2.5"
                                        << "3.5"
                                        << "2.5" << qint64(2) << qint64(4) << 2;
    }
    void pageRangeCorrections()
    {
        QFETCH(bool, all);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, copies);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(int, copyCount);
        PageRange range{all, first, last, copies};
        // The argument is the number of pages in the document. The numbers are asked for after
        // this call, once the texts have been read and brought into range.
        range.correct(12);
        QCOMPARE(range.first(), from);
        QCOMPARE(range.last(), to);
        QCOMPARE(range.copyCount(), copyCount);
    }

    void tooManyCopiesAreRefused()
    {
        PageRange range{true, "1", "1", "40000"};
        // A number that is too large raises an error, whereas "x" and "0" quietly become one copy.
        QCOMPARE(StoreFixture::failureOf([&] { range.correct(3); }), ErrorNumbers::Overflow);
    }

    void twoSidedCardPrompts()
    {
        TestEnvironment env;
        PrintEngine engine;
        // Two breaks between start and end make a document of three blank sides: the front and
        // back of one card and the front of a second.
        engine.StartDocument();
        engine.BreakPage();
        engine.BreakPage();
        engine.EndDocument();
        RecordingPrinter printer;
        engine.setPrinter(&printer);
        // Answers are used in the order queued: OK for side 1, Cancel for side 2, OK for the
        // notice that side 2 was cancelled, and OK for side 3. The notice takes an answer of its
        // own, so leaving it out would shift the last one.
        env.prompts.answerMessage(Prompts::Ok);
        env.prompts.answerMessage(Prompts::Cancel);
        env.prompts.answerMessage(Prompts::Ok);
        env.prompts.answerMessage(Prompts::Ok);
        TwoSidedCards::print(engine, env.prompts, QStringLiteral("5 x 8"));
        const QString tail = QStringLiteral(" side will be printed on. The narrow side of the card "
                                            "should be fed into the printer.");
        // Odd sides are fronts and even sides are backs, two to a card, so side 3 is the front of
        // card 2. Cancelling side 2 leaves out that side alone; the numbering and the rest of the
        // run go on.
        QCOMPARE(env.prompts.messages(),
                 (QStringList{"When the printer is ready to print side 1 of 3, feed the 5 x 8 "
                              "index card number 1 into your printer and select OK. Put the card "
                              "in the printer so the front" +
                                  tail,
                              "When the printer is ready to print side 2 of 3, feed the 5 x 8 "
                              "index card number 1 into your printer and select OK. Put the card "
                              "in the printer so the back" +
                                  tail,
                              "Side 2 print cancelled by operator.",
                              "When the printer is ready to print side 3 of 3, feed the 5 x 8 "
                              "index card number 2 into your printer and select OK. Put the card "
                              "in the printer so the front" +
                                  tail}));
        QCOMPARE(env.prompts.shown()[0].style, int(Prompts::OkCancel));
        QCOMPARE(env.prompts.shown()[0].title, Prompts::applicationTitle());
        // The third message is the notice of the cancelled side, which offers no choice and so has
        // just an OK button.
        QCOMPARE(env.prompts.shown()[2].style, int(Prompts::OkOnly));
        // Sides 1 and 3 reach the printer, each as a range of its own, because the card has to be
        // turned or changed in between.
        QCOMPARE(printer.sent, qint64(2));
        QCOMPARE(printer.ranges, 2);
        // Into a PDF file a side left out is said so, in words of pages.
        QCOMPARE(TwoSidedCards::cancelled(2, TwoSidedCards::Target::PdfFile),
                 QStringLiteral("Side 2 was left out of the PDF file."));
    }
};

// Supplies main() with the application object that the font metrics need. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
