// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MealMasterExporter.h"

#include "export/ExportEncoder.h"
#include "export/ExportEnding.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/StoredRecipeText.h"
#include "export/TextFileWriter.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Recordset.h"

namespace {

const QByteArrayView LineBreak("\r\n");

// The headers, each with the end line the import chooses for it.
struct Style {
    QByteArrayView header;
    QByteArrayView end;
};
const QByteArray SeventySevenHyphens(77, '-');
const Style Styles[] = {
    {"MMMMM----- Recipe via Meal-Master (tm) v8.05", "MMMMM"},
    {"---------- Recipe via Meal-Master (tm) v8.05", "-----"},
    {"------------- Recipe Extracted from Meal-Master (tm) Database --------------",
     SeventySevenHyphens},
};

// Whether text holds line as one whole line, as the import splits lines: at
// CR LF or a lone CR (a lone LF belongs to its line).
bool holdsLine(QByteArrayView text, QByteArrayView line)
{
    for (qsizetype at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1)) {
        const qsizetype after = at + line.size();
        const bool starts = at == 0 || text[at - 1] == '\r' ||
                            (text[at - 1] == '\n' && at >= 2 && text[at - 2] == '\r');
        if (starts && (after == text.size() || text[after] == '\r'))
            return true;
    }
    return false;
}

// A label and a one-line value: a line break in the value would shift
// every line after it, so it becomes a space.
void appendField(QByteArray& out, QByteArrayView label, QByteArrayView value)
{
    out.append(label);
    const qsizetype from = out.size();
    out.append(value);
    for (qsizetype i = from; i < out.size(); ++i)
        if (out[i] == '\r' || out[i] == '\n')
            out[i] = ' ';
    out.append(LineBreak);
}

// Servings that Meal-Master holds as a number: digits, nothing else.
bool isNumber(QByteArrayView servings)
{
    qsizetype first = 0;
    qsizetype last = servings.size();
    while (first < last && servings[first] == ' ')
        ++first;
    while (last > first && servings[last - 1] == ' ')
        --last;
    if (first == last)
        return false;
    for (qsizetype i = first; i < last; ++i)
        if (servings[i] < '0' || servings[i] > '9')
            return false;
    return true;
}

// A notes line that the import would drop ("Nutr. Assoc"), cut ("NOTES :")
// or read as the next recipe's header.
bool needsShift(QByteArrayView line)
{
    if (line.startsWith("Nutr. Assoc"))
        return true;
    if (line.size() >= 7 &&
        QByteArrayView(line.first(7)).compare("NOTES :", Qt::CaseInsensitive) == 0)
        return true;
    return (line.startsWith("MMMMM") || line.startsWith("-----")) &&
           line.indexOf("Meal-Master") >= 0;
}

constexpr qsizetype AmountWidth = 7; // the amount column, the unit after it
constexpr qsizetype TextColumn = 11; // where an ingredient's text begins

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isUnitCharacter(char c)
{
    return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether line is an ingredient line in Meal-Master's columns: an amount
// right-aligned in seven (or none), a space, a unit of two, a space, text.
bool isIngredientLine(QByteArrayView line)
{
    if (line.size() <= TextColumn || line[AmountWidth] != ' ' || line[TextColumn - 1] != ' ' ||
        line[TextColumn] == ' ' || !isUnitCharacter(line[AmountWidth + 1]) ||
        !isUnitCharacter(line[AmountWidth + 2]))
        return false;
    for (qsizetype i = 0; i < AmountWidth; ++i)
        if (line[i] != ' ' && !isDigit(line[i]) && line[i] != '/' && line[i] != '.' &&
            line[i] != '-')
            return false;
    return line[0] == ' ';
}

// The indent that puts a first body line back in Meal-Master's ingredient
// columns ("      1 c  Flour", "  1 1/2 tb Butter", "           Salt"). The
// import drops the spaces that begin a body, and a reader that parses
// ingredients by their columns (AnyMeal) takes such a line for directions
// and refuses the ingredients after it. A line with an amount gets it
// right-aligned; one without, when the next line is an ingredient, the
// text column. 0 for anything else: directions stay as they are. The import
// drops the indent again.
qsizetype ingredientIndent(QByteArrayView body)
{
    const auto at = [&](qsizetype i) { return i < body.size() ? body[i] : '\r'; };
    if (isDigit(at(0)))
        for (qsizetype amount = 1; amount <= AmountWidth; ++amount) {
            const char c = at(amount - 1);
            if (!isDigit(c) && c != '/' && c != '.' && c != '-' && c != ' ')
                break;
            if (c != ' ' && at(amount) == ' ' && isUnitCharacter(at(amount + 1)) &&
                isUnitCharacter(at(amount + 2)) && at(amount + 3) == ' ' && at(amount + 4) != ' ' &&
                at(amount + 4) != '\r')
                return AmountWidth - amount;
        }
    const qsizetype firstEnd = body.indexOf('\r');
    if (firstEnd < 0 || body.startsWith("MMMMM"))
        return 0;
    qsizetype next = firstEnd + 1;
    if (next < body.size() && body[next] == '\n')
        ++next;
    qsizetype nextEnd = body.indexOf('\r', next);
    if (nextEnd < 0)
        nextEnd = body.size();
    return isIngredientLine(body.sliced(next, nextEnd - next)) ? TextColumn : 0;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The import drops the line breaks at both ends of a body or notes and then
// the spaces: a text that begins or ends with a line break gets one space
// on its first or last line, which keeps that line break through the
// clean-up.
void openLines(QByteArray& out, QByteArrayView text)
{
    if (!text.isEmpty() && isLineEnd(text.front()))
        out.append(' ');
}

void closeLines(QByteArray& out, QByteArrayView text)
{
    if (text.isEmpty())
        return;
    out.append(isLineEnd(text.back()) ? QByteArrayView(" \r\n") : LineBreak);
}

void appendNotes(QByteArray& out, QByteArrayView notes)
{
    openLines(out, notes);
    qsizetype at = 0;
    while (at < notes.size()) {
        qsizetype end = notes.indexOf('\r', at);
        if (end < 0)
            end = notes.size();
        const QByteArrayView line = notes.sliced(at, end - at);
        if (needsShift(line))
            out.append(' ');
        out.append(line);
        if (end == notes.size())
            break;
        at = end + 1;
        if (at < notes.size() && notes[at] == '\n')
            ++at;
        out.append(LineBreak);
    }
    closeLines(out, notes);
}

// The Meal-Master step of the writer: the current row as one recipe of the
// file, in its character set.
class RecipeFormat {
public:
    RecipeFormat(TextFileWriter& file, SourceEncoding encoding)
        : file_(file), encoding_(encoding), encoder_(encoding)
    {
    }

    void append(QByteArray& out)
    {
        MealMasterExporter::Fields fields;
        if (StoredRecipeText* stored = file_.stored()) {
            fields = {
                stored->bytes(StoredRecipeText::Name),     chapterOf(file_.chapterId()),
                stored->bytes(StoredRecipeText::Servings), stored->bytes(StoredRecipeText::Source),
                stored->bytes(StoredRecipeText::Recipe),   stored->bytes(StoredRecipeText::Notes)};
        } else {
            fields = {field("RecipeName", name_),   chapterOf(file_.chapterId()),
                      field("Servings", servings_), field("Source", source_),
                      field("Recipe", recipe_),     field("Notes", notes_)};
        }
        if (encoding_ == SourceEncoding::Utf8) {
            MealMasterExporter::appendRecipe(fields, out);
        } else {
            block_.truncate(0);
            MealMasterExporter::appendRecipe(fields, block_);
            encoder_.append(block_, out);
        }
    }

    qint64 replaced() const { return encoder_.replaced(); }
    QString encodingName() const { return encoder_.name(); }

private:
    // The chapter's name of the recipe before is mostly this one's.
    QByteArrayView chapterOf(qint32 chapter)
    {
        if (!chapterKnown_ || chapter != namedChapter_) {
            // A recipe without a chapter (Null, or a chapter gone) has no categories.
            chapterName_ = file_.chapterName(chapter).toUtf8();
            namedChapter_ = chapter;
            chapterKnown_ = true;
        }
        return chapterName_;
    }

    // A text of a row read through the recordset, when the table lacks a field.
    QByteArrayView field(const char* fieldName, QByteArray& holder)
    {
        holder = file_.selection().field(QLatin1String(fieldName)).toString().toUtf8();
        return holder;
    }

    TextFileWriter& file_;
    const SourceEncoding encoding_;
    ExportEncoder encoder_;
    QByteArray block_; // one recipe, UTF-8
    qint32 namedChapter_ = 0;
    QByteArray chapterName_;
    bool chapterKnown_ = false;
    QByteArray name_, servings_, source_, recipe_, notes_;
};

} // namespace

void MealMasterExporter::appendRecipe(const Fields& recipe, QByteArray& out)
{
    const Style* style = &Styles[0];
    for (const Style& candidate : Styles)
        if (!holdsLine(recipe.recipe, candidate.end)) {
            style = &candidate;
            break;
        }
    out.append(style->header).append(LineBreak);
    out.append(LineBreak);
    appendField(out, "      Title: ", recipe.name);
    appendField(out, " Categories: ", recipe.chapter);
    appendField(out,
                isNumber(recipe.servings) ? "   Servings: " : "      Yield: ", recipe.servings);
    out.append(LineBreak);
    openLines(out, recipe.recipe);
    out.append(ingredientIndent(recipe.recipe), ' ');
    out.append(recipe.recipe);
    if (StoredRecipeText::isBlank(recipe.source)) {
        closeLines(out, recipe.recipe);
    } else {
        // The source is the directions' last line, after the body's own.
        if (!recipe.recipe.isEmpty())
            out.append(LineBreak);
        appendField(out, "From: ", recipe.source);
    }
    out.append(LineBreak);
    out.append(style->end).append(LineBreak);
    appendNotes(out, recipe.notes);
    out.append(LineBreak);
}

QString MealMasterExporter::replacedText(qint64 replaced, const QString& encodingName)
{
    if (replaced == 0)
        return QString();
    const int count = int(replaced);
    return (replaced == 1
                ? tr("%n character that %1 cannot hold was written as \"?\".", nullptr, count)
                : tr("%n characters that %1 cannot hold were written as \"?\".", nullptr, count))
        .arg(encodingName);
}

MealMasterExporter::MealMasterExporter(AppContext& context, ExportProgress& progress)
    : context_(context), progress_(progress)
{
}

MealMasterExporter::Result MealMasterExporter::CreateMMFFile(const QString& targetPath,
                                                             Recordset& selection,
                                                             SourceEncoding encoding)
{
    Result result;
    if (ExportTarget::refuseTextTarget(targetPath, context_.CookbookPath, context_.prompts)) {
        result.outcome = Result::Refused;
        return result;
    }
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateMMFFile"),
                Guard::ReportAndAsk);
    const ExportPreferences blockPreferences; // only the text export's blocks use them
    QString encodingName;
    bool inPlace = false;
    {
        TextFileWriter file(context_, selection, blockPreferences, guard);
        RecipeFormat format(file, encoding);
        // Only a file in place is a completed export, also when the user
        // goes on after a failed write; a stopped one is never put in place.
        inPlace = file.writeAll(targetPath, progress_, [&] {
            return file.write([&](QByteArray& out) {
                format.append(out);
                ++result.exported;
            });
        }) && file.close();
        result.replaced = format.replaced();
        encodingName = format.encodingName();
    }
    progress_.finished();
    if (!inPlace) {
        result.outcome = Result::Stopped;
        return result;
    }
    result.outcome = Result::Completed;
    const QString replaced = replacedText(result.replaced, encodingName);
    guard.run([&] {
        context_.prompts.messageBox(ExportEnding::text(result.exported, targetPath) +
                                        (replaced.isEmpty() ? QString() : u' ' + replaced),
                                    Prompts::OkOnly, Prompts::applicationTitle());
    });
    return result;
}
