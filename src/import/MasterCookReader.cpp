// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/MasterCookReader.h"

#include "browser/TextCleanup.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "import/ImportSink.h"

namespace {

const QString HeaderText = QStringLiteral("Exported from  MasterCook");
constexpr qsizetype LabelLength = 16; // "Recipe By     : ", "Categories    : "
constexpr qsizetype ChapterLength = 50;
const QString NoCategoriesChapter = QStringLiteral("Import");

} // namespace

const QString MasterCookReader::ColumnHeader =
    QStringLiteral("  Amount  Measure       Ingredient -- Preparation Method");
const QString MasterCookReader::EndMarker =
    QString(19, QLatin1Char(' ')) + QStringLiteral("- ").repeated(18);

MasterCookReader::MasterCookReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                                   ImportOptions options)
    : TextRecipeReader(context, sink, progress, options,
                       {QStringLiteral("ImportForm.ImportMXP"),
                        QStringLiteral("This file is not in Mastercook Export File format."),
                        SourceEncoding::Windows1252})
{
}

bool MasterCookReader::passesFormatCheck(const QString& firstLine) const
{
    return isHeader(firstLine);
}

bool MasterCookReader::isHeader(const QString& line) const
{
    return line.contains(HeaderText);
}

bool MasterCookReader::readRecipe()
{
    bool read =
        step([&] { readNext(); }) && step([&] { title_ = TextCleanup::TrimSpaces(readNext()); }) &&
        step([&] { readNext(); }) && step([&] { source_ = afterLabel(readNext(), LabelLength); }) &&
        step([&] { servings_ = readNext().mid(LabelLength - 1, 4); });
    if (!read)
        return false;

    QString categories;
    bool columnHeaderMet = false;
    read = step([&] {
        while (!lines_.atEnd()) {
            if (readNext() == ColumnHeader) {
                columnHeaderMet = true;
                return;
            }
            categories += QLatin1Char(' ') + current_;
        }
        throw QuelboError::of(ErrorNumbers::InputPastEndOfFile);
    });
    read =
        read && step([&] {
            if (categories.isEmpty())
                return; // no categories line at all: filed under "Import" below
            if (categories.size() < LabelLength)
                throw QuelboError::of(ErrorNumbers::InvalidProcedureCall); // the text stays uncut
            categories = categories.mid(LabelLength);
        });
    // The line under the column header; there is none when the file ended.
    read = read && (!columnHeaderMet || step([&] { readNext(); }));

    QString body;
    QString notes;
    if (!read || !readBody(EndMarker, body) || !readNotes(notes))
        return false;

    ImportedRecipe recipe;
    // Empty or missing categories file the recipe under "Import", as the
    // Meal-Master reader does: a chapter needs a name.
    recipe.Chapter =
        categories.trimmed().isEmpty() ? NoCategoriesChapter : categories.left(ChapterLength);
    recipe.RecipeName = title_;
    recipe.Source = source_;
    recipe.Servings = TextCleanup::TrimSpaces(servings_);
    recipe.Recipe = cleaned(std::move(body), options_.removeSpaces); // moved, not copied
    recipe.Notes = cleaned(notes, options_.removeSpaces);
    return store(std::move(recipe));
}
