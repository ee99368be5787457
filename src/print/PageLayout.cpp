// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PageLayout.h"

#include "export/ChapterNames.h"
#include "export/RecipeText.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "print/LayoutProgress.h"
#include "print/PrintSettings.h"
#include "print/engine/PrintEngine.h"
#include "store/AppContext.h"
#include "store/DateInput.h"
#include "store/Recordset.h"
#include "store/ShownName.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>

namespace {

// Lays the main recordset out on the print engine as one document. RefreshCB hands the format and
// margin settings to the engine and then runs ShowRecipes, which walks the rows: it sets header
// and footer, breaks the page at a new chapter, decides on column breaks and prints title and
// body. The fonts come from the settings through readFonts, and the engine's events, tied to this
// object by the constructor, switch the header font. Errors are reported through a Guard;
// ShowRecipes ends early for certain ones and carries on after the rest.
const QString LineBreak = RecipeText::LineBreak;

// The room a recipe needs to start outside keep-together. The engine makes
// one line more than a paragraph has line ends (the last one ends a line
// too), so five line ends measure six empty lines.
QString sixEmptyLines()
{
    return LineBreak.repeated(5);
}

// Not Null and not blank.
bool present(const QVariant& value)
{
    return !value.isNull() && !RecipeText::isBlank(value.toString());
}

} // namespace

PageLayout::PageLayout(AppContext& context, PrintEngine& engine, LayoutProgress& progress)
    : context_(context), engine_(engine), progress_(progress)
{
    readFonts();
    // The handlers capture this object, so the engine must not raise these events once it is
    // destroyed. The fonts are read before this point because onBeforeHeader uses titleFont_.
    engine_.BeforeHeaderEvent = [this] { onBeforeHeader(); };
    engine_.BeforeFooterEvent = [this] { onBeforeFooter(); };
    engine_.OrientationRefreshEvent = [this] { onOrientationRefresh(); };
}

void PageLayout::RefreshCB(const PrintChoices& choices)
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.RefreshCB"),
                Guard::ReportAndContinue);
    const Settings& settings = context_.settings;
    using namespace PrintSettings;
    const auto value = [&](const QString& section, const char* key) {
        return format(settings, section, QLatin1String(key));
    };
    guard.run([&] { engine_.setPageOrientation(engine_.PageOrientation()); });
    guard.run([&] { engine_.setLineSpacingPercent(value(FormatSection, "LineSpacing")); });
    guard.run([&] { engine_.setColumnCount(value(FormatSection, "Columns")); });
    guard.run([&] { engine_.setLeftMargin(value(MarginsSection, "Left")); });
    guard.run([&] { engine_.setRightMargin(value(MarginsSection, "Right")); });
    guard.run([&] { engine_.setTopMargin(value(MarginsSection, "Top")); });
    guard.run([&] { engine_.setBottomMargin(value(MarginsSection, "Bottom")); });
    // Comes last, so that line spacing, columns and margins are in place before the document
    // starts. It runs even when one of the settings above was refused.
    guard.run([&] { ShowRecipes(choices); });
}

void PageLayout::readFonts()
{
    titleFont_ = PrintSettings::font(context_.settings, PrintSettings::TitleFontSection);
    normalFont_ = PrintSettings::font(context_.settings, PrintSettings::NormalFontSection);
}

void PageLayout::SetTitleFont()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.GetDefaultFonts"),
                Guard::ReportAndContinue);
    guard.run([&] { engine_.setTextFont(titleFont_); });
    guard.run([&] {
        engine_.AuxAttributeA = 10;
        engine_.AuxAttributeB = 10;
    });
}

void PageLayout::SetNormalFont()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.SetNormalFont"),
                Guard::ReportAndContinue);
    guard.run([&] { engine_.setTextFont(normalFont_); });
    guard.run([&] {
        engine_.AuxAttributeA = 10;
        engine_.AuxAttributeB = 10;
    });
    // The text font has to be set before this step, because the header font is made as a bold copy
    // of what the engine reports as its text font. onBeforeHeader later puts the title font in its
    // place.
    guard.run([&] {
        PrintFont header = engine_.TextFont();
        header.bold = true;
        engine_.setHeaderFont(header);
    });
}

void PageLayout::onBeforeHeader()
{
    engine_.setHeaderFont(titleFont_);
}

// The footer font goes through setHeaderFont, the same setter onBeforeHeader uses. Each handler
// overwrites what the other left, so both must set their font at every event.
void PageLayout::onBeforeFooter()
{
    PrintFont footer = engine_.TextFont();
    footer.bold = true;
    engine_.setHeaderFont(footer);
}

void PageLayout::onOrientationRefresh()
{
    engine_.setPageOrientation(engine_.PageOrientation());
}

// Joins the chosen fields in a fixed order. Each part after the source brings its own leading line
// break, so without a source the text begins with one. With source, servings and body chosen, the
// result is the source line, the servings line, an empty line and then the recipe.
QString PageLayout::recipeText(const Recordset& row, const PrintChoices& choices)
{
    const auto field = [&](const char* name) { return row.field(QLatin1String(name)); };
    const RecipeText::Headings heading = RecipeText::headings();
    QString text;
    if (choices.SourceCheck) {
        const QVariant source = field("Source");
        if (present(source))
            text = heading.source + source.toString();
    }
    if (choices.ServingsCheck) {
        const QVariant servings = field("Servings");
        if (present(servings))
            text += LineBreak + heading.servings + servings.toString();
    }
    if (choices.RecipeCheck) {
        // A blank line parts the source and servings from the body.
        if (!RecipeText::isBlank(text))
            text += LineBreak;
        text += LineBreak + field("Recipe").toString();
    }
    if (choices.NotesCheck) {
        const QVariant notes = field("Notes");
        // Notes that hold nothing but one line break would print a heading with no text after it.
        if (present(notes) && notes.toString() != LineBreak)
            text += LineBreak + heading.notes + notes.toString();
    }
    if (choices.DateCheck) {
        const QVariant date = field("DateModified");
        if (!date.isNull())
            text += LineBreak + heading.lastModified + DateInput::shortText(date.toDate());
    }
    return text;
}

void PageLayout::ShowRecipes(const PrintChoices& choices)
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.ShowRecipes"),
                Guard::ReportAndContinue);
    // No current row (an empty selection, a chapter that cannot be found) and
    // an overflow end the layout with the pages laid out so far; so does a
    // printer or file that refused a page, which the rest could not follow.
    const auto ended = [&] {
        const int last = guard.lastError();
        if (last != ErrorNumbers::NoCurrentRecord && last != ErrorNumbers::Overflow &&
            !engine_.printerFailed())
            return false;
        // Closes the document on the way out, so a caller that gets true must return at once and
        // not end it again.
        guard.run([&] { engine_.EndDocument(); });
        return true;
    };
    // Runs one piece of work and tells whether the layout may go on. True does not mean that the
    // work succeeded: errors that do not end the layout are reported and passed over. Later code
    // that depends on the result needs a sensible starting value or a flag such as readable.
    const auto step = [&](auto&& work) {
        guard.run(work);
        return !ended();
    };

    std::unique_ptr<ChapterNames> chapters;
    Recordset* rows = nullptr;
    // Counts are 64-bit: a selection of any size is laid out.
    qint64 lastIndex = -1;
    qint64 counter = 0;
    // True until the first recipe of a chapter has been handled. That recipe already stands at the
    // start of a page, so no column break is made before it.
    bool chapterStart = true;
    // Recipes without a chapter are chapter 0 here, so a chapter after them
    // begins on a page of its own too: the first chapter is told by the flag.
    bool firstChapter = true;
    // Chapter ids are raised to at least 0 below, so -1 matches none of them and the first recipe
    // always sets the footer.
    qint32 previousChapter = -1;

    // Read again for each layout, so that fonts changed in the settings since the last one take
    // effect.
    readFonts();
    // The header is drawn in the title font (BeforeHeaderEvent).
    engine_.PageHeaderFont = titleFont_;
    SetNormalFont();
    if (!step([&] { engine_.StartDocument(); }))
        return;
    if (!step([&] { chapters = std::make_unique<ChapterNames>(context_.cookbook()); }))
        return;
    if (!step([&] {
            // A missing recordset is turned into the error for no current row, which ended()
            // answers by closing the document; the pointer is not followed.
            if (!context_.mainRecordset)
                throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
            rows = context_.mainRecordset.get();
            // An earlier layout leaves the same recordset on a later row, so each layout has to
            // rewind it.
            rows->moveFirst();
        }))
        return;
    if (!step([&] { lastIndex = rows->recordCount() - 1; }))
        return;

    const bool cards = choices.indexCardMode();
    // A stop takes effect between two recipes, and EndDocument after the loop still closes the
    // pages made so far.
    while (counter <= lastIndex && !progress_.stopped()) {
        // A recipe that cannot be read (one too large) is reported once and
        // left out; the rest are printed.
        bool readable = false;
        if (!step([&] {
                rows->readRow();
                readable = true;
            }))
            return;
        // The counter advances together with the row here too. If it did not, the loop would go on
        // after the last row.
        if (!readable) {
            ++counter;
            progress_.recipe(counter, lastIndex + 1);
            if (!step([&] { rows->moveNext(); }))
                return;
            continue;
        }
        QString name;
        if (!step([&] {
                name = rows->field(QStringLiteral("RecipeName")).toString();
                // On index cards the title goes into the page header, and a header that is not
                // empty suppresses the title paragraph further down. The leading bar keeps the
                // header from being empty even when the name is.
                engine_.PageHeaderText =
                    cards && choices.TitleCheck ? QStringLiteral("|") + name : QString();
            }))
            return;
        ++counter;
        progress_.recipe(counter, lastIndex + 1);

        // Starts as the previous chapter, so a recipe whose chapter cannot be read stays in the
        // current one. A Null or negative id becomes 0.
        qint32 chapterId = previousChapter;
        if (!step(
                [&] { chapterId = std::max(rows->field(QStringLiteral("ChapterID")).toInt(), 0); }))
            return;
        if (chapterId != previousChapter) {
            QString chapterName;
            // A padded MasterCook name as the lists show it: its padding
            // would crowd it off the footer.
            if (!step([&] { chapterName = ShownName::of(chapters->nameOf(chapterId)); }))
                return;
            // The break comes before the footer text changes, so PageFooterText still names the
            // old chapter when its last page is closed.
            if (!step([&] {
                    if (!firstChapter) {
                        engine_.BreakPage();
                        chapterStart = true;
                    }
                }))
                return;
            if (!step([&] {
                    const QString pageNumber =
                        u'|' + QCoreApplication::translate("PageLayout", "Page %d");
                    // For a chapter called Soups this gives "Soups|Page %d" with both options on,
                    // "|Page %d" with page numbers alone, "Soups" with the chapter alone, and an
                    // empty footer with neither.
                    engine_.PageFooterText =
                        choices.ChapterCheck
                            ? (choices.PageNumCheck ? chapterName + pageNumber : chapterName)
                            : (choices.PageNumCheck ? pageNumber : QString());
                }))
                return;
            previousChapter = chapterId;
            firstChapter = false;
        }

        QString text;
        if (!step([&] { text = recipeText(*rows, choices); }))
            return;

        // Measures before printing and breaks the column if the measured text would end below the
        // bottom margin. On a page 15840 high with a bottom margin of 1440 the limit is 14400, so
        // six empty lines ending at 14500 call for a break. With keep-together the whole recipe is
        // measured instead, and the limit is drawn three text lines higher.
        if (!step([&] {
                const double bottomLimit = engine_.PageHeightTwips() - engine_.BottomMargin();
                if (chapterStart || !choices.KeepTogetherCheck) {
                    engine_.MeasureParagraph(sixEmptyLines());
                    if (!chapterStart && bottomLimit < engine_.MeasuredBottom())
                        engine_.BreakColumn();
                } else {
                    engine_.MeasureParagraph(name + text + LineBreak);
                    const double slack = 3 * engine_.MeasureTextHeight(QStringLiteral("X"));
                    if (bottomLimit - slack < engine_.MeasuredBottom() &&
                        engine_.CurrentColumn() + 1 == engine_.ColumnCount())
                        engine_.BreakColumn();
                }
            }))
            return;

        // SetNormalFont has to follow the title, or the body would be printed in the title font.
        if (choices.TitleCheck && engine_.PageHeaderText.isEmpty()) {
            SetTitleFont();
            if (!step([&] { engine_.PrintParagraph(name); }))
                return;
            SetNormalFont();
        }
        // A recipe whose chosen fields are all blank prints no body paragraph.
        if (!RecipeText::isBlank(text) && !step([&] { engine_.PrintParagraph(text + LineBreak); }))
            return;

        if (!step([&] { rows->moveNext(); }))
            return;
        chapterStart = false;
    }
    guard.run([&] { engine_.EndDocument(); });
}
