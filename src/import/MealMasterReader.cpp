// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/MealMasterReader.h"

#include "import/ImportSink.h"

#include <QCoreApplication>

namespace {

// Turns each Meal-Master recipe into an ImportedRecipe. The header line held in current_ decides
// which end line closes the body, the lines after it are taken strictly by position, and the
// inherited readers then gather body and notes before the result goes to store(). Title,
// categories and servings live in members, so they outlast a single recipe.
const QString MealMaster = QStringLiteral("Meal-Master");
const QString MarkerMs = QStringLiteral("MMMMM");
const QString FiveHyphens = QStringLiteral("-----");
constexpr qsizetype LabelLength = 12; // "      Title:", " Categories:", "   Servings:"
constexpr qsizetype ChapterLength = 50;

} // namespace

MealMasterReader::MealMasterReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                                   ImportOptions options)
    : TextRecipeReader(
          context, sink, progress, options,
          {QStringLiteral("ImportForm.ImportMMF"),
           QCoreApplication::translate("MealMasterReader",
                                       "This file is not in MealMaster Export File format."),
           SourceEncoding::Ibm437})
{
}

QString MealMasterReader::endMarkerFor(const QString& header)
{
    // This test comes first, so a header that begins with "MMMMM" and also holds the "Recipe
    // Extracted from" words still ends at "MMMMM", not at 77 hyphens.
    if (header.startsWith(MarkerMs))
        return MarkerMs;
    if (header.contains(QLatin1String("Recipe Extracted from Meal-Master")))
        return QString(77, QLatin1Char('-'));
    return FiveHyphens;
}

bool MealMasterReader::passesFormatCheck(const QString& firstLine) const
{
    return firstLine.contains(MealMaster);
}

bool MealMasterReader::isHeaderLine(const QString& line)
{
    // The prefix must stand at the very start: " ----- Meal-Master" with a leading space is no
    // header.
    return line.contains(MealMaster) && (line.startsWith(MarkerMs) || line.startsWith(FiveHyphens));
}

bool MealMasterReader::isHeader(const QString& line) const
{
    return isHeaderLine(line);
}

bool MealMasterReader::readRecipe()
{
    // Must be taken before the first readNext(), which replaces the header in current_.
    const QString endMarker = endMarkerFor(current_);
    const auto labelled = [this](QString& value, const QString& damage) {
        return step([&] { value = afterLabel(readNext(), LabelLength, damage); });
    };
    // Each link consumes one line, so the order here is the line order of the file; && stops
    // reading at the first step that returns false.
    const bool read =
        step([&] { readNext(); }) &&
        labelled(title_, QCoreApplication::translate("MealMasterReader",
                                                     "The recipe header has no title line; the "
                                                     "line is shorter than its label.")) &&
        labelled(categories_, QCoreApplication::translate(
                                  "MealMasterReader", "The recipe header has no categories line; "
                                                      "the line is shorter than its label.")) &&
        labelled(servings_, QCoreApplication::translate(
                                "MealMasterReader", "The recipe header has no servings line; the "
                                                    "line is shorter than its label.")) &&
        step([&] { readNext(); });
    QString body;
    QString notes;
    // The body must be read first, since the notes start after its end line.
    if (!read || !readBody(endMarker, body) || !readNotes(notes))
        return false;

    ImportedRecipe recipe;
    // The list is not split at commas: "Cakes, Pies" becomes one chapter of that name.
    recipe.Chapter =
        categories_.isEmpty() ? QStringLiteral("Import") : categories_.left(ChapterLength);
    recipe.RecipeName = title_;
    recipe.Servings = servings_;
    // Extra spaces stay in a Meal-Master body; the body is moved, not copied.
    recipe.Recipe = cleaned(std::move(body), false);
    recipe.Notes = cleaned(notes, options_.removeSpaces);
    return store(std::move(recipe));
}
