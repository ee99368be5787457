// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/MasterCookReader.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "frame/TextCleanup.h"
#include "import/ImportSink.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString HeaderText = QStringLiteral("Exported from  MasterCook");
constexpr qsizetype LabelLength = 16; // "Recipe By     : ", "Categories    : "
constexpr qsizetype ChapterLength = 50;
const QString NoCategoriesChapter = QStringLiteral("Import");

// The header's words as the line spells them: two spaces before
// "MasterCook", or, in other MasterCook versions and in files passed through
// mail, any run of spaces between the words. Empty for a line that is no header.
QString headerSpelling(const QString& line)
{
    if (line.contains(HeaderText))
        return HeaderText;
    if (!line.contains(QLatin1String("MasterCook")))
        return QString();
    static const QRegularExpression header(QStringLiteral("Exported +from +MasterCook"));
    return header.match(line).captured();
}

// An end line of those files: spaced hyphens alone, at any indent and count
// ("- - - -" in one file, 36 spaces and 19 hyphens in another).
bool isSpacedHyphens(const QString& line)
{
    static const QRegularExpression hyphens(QStringLiteral("^ *-( -){2,} *$"));
    return line.contains(QLatin1String("- -")) && hyphens.match(line).hasMatch();
}

// The text after the label's colon; those files write "Recipe By     :Name".
QString afterColon(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : line.mid(colon + 1);
}

} // namespace

const QString MasterCookReader::ColumnHeader =
    QStringLiteral("  Amount  Measure       Ingredient -- Preparation Method");
const QString MasterCookReader::EndMarker =
    QString(19, QLatin1Char(' ')) + QStringLiteral("- ").repeated(18);

MasterCookReader::MasterCookReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                                   ImportOptions options)
    : TextRecipeReader(
          context, sink, progress, options,
          {QStringLiteral("ImportForm.ImportMXP"),
           QCoreApplication::translate("MasterCookReader",
                                       "This file is not in Mastercook Export File format."),
           SourceEncoding::Windows1252})
{
}

bool MasterCookReader::passesFormatCheck(const QString& firstLine) const
{
    headerSpelling_.clear();
    return isHeader(firstLine);
}

bool MasterCookReader::isHeaderLine(const QString& line)
{
    return !headerSpelling(line).isEmpty();
}

bool MasterCookReader::isHeader(const QString& line) const
{
    // The file's first header fixes the spelling, as its first end line fixes
    // the end line: a line of the notes that quotes the header otherwise
    // spelt ("* Exported from MasterCook *" in a two-space file) is text.
    if (!headerSpelling_.isEmpty())
        return line.contains(headerSpelling_);
    headerSpelling_ = headerSpelling(line);
    return !headerSpelling_.isEmpty();
}

bool MasterCookReader::readRecipe()
{
    // A recipe under the two-space header is read by the fixed columns of
    // that export; under any other spacing by the labels' colons and up to
    // the file's own end line.
    const bool fixedColumns = current_.contains(HeaderText);
    const qint64 headerLine = lines_.lineNumber();
    const auto valueOf = [fixedColumns](const QString& line) {
        if (fixedColumns || !line.contains(QLatin1Char(':')))
            return afterLabel(line, LabelLength,
                              QCoreApplication::translate(
                                  "MasterCookReader",
                                  "The recipe header has no source line; the line is shorter "
                                  "than its label."));
        return TextCleanup::TrimSpaces(afterColon(line));
    };
    bool read =
        step([&] { readNext(); }) && step([&] { title_ = TextCleanup::TrimSpaces(readNext()); }) &&
        step([&] { readNext(); }) && step([&] { source_ = valueOf(readNext()); }) && step([&] {
            const QString& line = readNext();
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            servings_ =
                fixedColumns || colon < 0 ? line.mid(LabelLength - 1, 4) : line.mid(colon + 1, 4);
        });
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
        throw QuelboError(ErrorNumbers::InputPastEndOfFile,
                          QCoreApplication::translate(
                              "MasterCookReader",
                              "The file ends before the ingredient column header of the recipe "
                              "that begins at line %1.")
                              .arg(headerLine));
    });
    read = read && step([&] {
               if (categories.isEmpty())
                   return; // no categories line at all: filed under "Import" below
               const qsizetype colon = categories.indexOf(QLatin1Char(':'));
               if (!fixedColumns && colon >= 0) {
                   categories = categories.mid(colon + 1);
                   return;
               }
               if (categories.size() < LabelLength)
                   throw QuelboError( // the text stays uncut
                       ErrorNumbers::InvalidProcedureCall,
                       QCoreApplication::translate("MasterCookReader",
                                                   "The categories of the recipe are shorter than "
                                                   "their label."));
               categories = categories.mid(LabelLength);
           });
    // The line under the column header; there is none when the file ended.
    read = read && (!columnHeaderMet || step([&] { readNext(); }));

    QString body;
    QString notes;
    // The first end line of spaced hyphens in the file is taken as its end
    // line: a shorter row of them in a later recipe's text stays text.
    const auto isEnd = [this](const QString& line) {
        if (!spacedEndLine_.isEmpty())
            return line == spacedEndLine_;
        if (!isSpacedHyphens(line))
            return false;
        spacedEndLine_ = line;
        return true;
    };
    if (!read || !(fixedColumns ? readBody(EndMarker, body) : readBody(isEnd, body)) ||
        !readNotes(notes))
        return false;

    ImportedRecipe recipe;
    // Empty or missing categories file the recipe under "Import", as the
    // Meal-Master reader does: a chapter needs a name. Categories of spaces
    // alone name a chapter of those spaces.
    recipe.Chapter = categories.isEmpty() ? NoCategoriesChapter : categories.left(ChapterLength);
    recipe.RecipeName = title_;
    recipe.Source = source_;
    recipe.Servings = TextCleanup::TrimSpaces(servings_);
    recipe.Recipe = cleaned(std::move(body), options_.removeSpaces); // moved, not copied
    recipe.Notes = cleaned(notes, options_.removeSpaces);
    return store(std::move(recipe));
}
