// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TextRecipeReader.h"

#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/TextCleanup.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/AppContext.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Runs an import from a text file: run() opens the sink and the source, finds the first header and
// calls the subclass's readRecipe() until the lines run out. A subclass builds each recipe with
// readBody(), readNotes() and store(), which share current_, the single line of lookahead that
// readNext() replaces. Reading and storing go through step(), which turns a failure into a report
// naming file and line. A false from step() means the import is to end and has to be handed up, so
// that run() closes the source.
const QString LineBreak = QStringLiteral("\r\n");

// An empty line does not match: line ends are already stripped, so a blank line arrives as "" and
// is kept in bodies and notes. A line holding just LF can arrive from a file with CR line ends,
// where a lone LF is an ordinary character.
bool isLineBreakOnly(const QString& line)
{
    return line == QLatin1String("\r\n") || line == QLatin1String("\r") ||
           line == QLatin1String("\n");
}

} // namespace

TextRecipeReader::TextRecipeReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                                   ImportOptions options, Format format)
    : options_(options), context_(context), sink_(sink), progress_(progress),
      format_(std::move(format))
{
}

TextRecipeReader::~TextRecipeReader() = default;

ImportResult TextRecipeReader::run(const QString& sourcePath)
{
    Guard guard(context_.errorReport, format_.location, Guard::ReportAndAsk);
    // The guard lives on run()'s stack, so step() may be called only while run() is active; end()
    // clears the pointer again.
    guard_ = &guard;
    sourcePath_ = sourcePath;
    recipes_ = 0;
    refused_ = false;
    // Asked once: the clock's time zone is looked up on disk at every asking.
    today_ = QDate::currentDate();
    // If the first read fails and the user goes on, the format check sees an empty line and not
    // one left from an earlier run.
    current_.clear();
    const auto end = [&](ImportResult::Outcome outcome) {
        lines_.close();
        progress_.finished();
        guard_ = nullptr;
        return ImportResult{outcome, recipes_, guard.failed()};
    };

    if (!step([&] { sink_.open(); }))
        return end(ImportResult::Stopped);
    // A source that does not open has been reported; reading it would only
    // give follow-on reports (no first line, not the right format).
    bool opened = false;
    // step() is also true when the open failed and the user chose to go on, so opened tells
    // whether there is a file to read.
    if (!step([&] {
            lines_.open(sourcePath, options_.encoding, format_.tieDefault);
            opened = true;
        }) ||
        !opened)
        return end(ImportResult::Stopped);
    if (!step([&] { readNext(); }))
        return end(ImportResult::Stopped);
    bool headerFound = passesFormatCheck(current_);
    if (!headerFound && !step([&] { headerFound = skipToFirstHeader(); }))
        return end(ImportResult::Stopped);
    if (!headerFound) {
        showMessage(format_.formatMessage);
        return end(ImportResult::WrongFormat);
    }
    progress_.started();
    while (!lines_.atEnd()) {
        const qint64 size = lines_.fileSize();
        // Line ends are not counted in lineBytesRead(), so the quotient alone may stay below 100:
        // 500 bytes of lines from a file of 2000 give 25. The closing call reports the full 100.
        progress_.progress(size > 0 ? 100.0 * double(lines_.lineBytesRead()) / double(size) : 0.0);
        if (!readRecipe())
            return end(ImportResult::Stopped);
    }
    // The last rows are committed first: a failed commit is no success.
    if (!step([&] { sink_.beforeQuestion(); }))
        return end(ImportResult::Stopped);
    progress_.progress(100.0);
    showMessage(QCoreApplication::translate("TextRecipeReader", "Import completed successfully."));
    return end(ImportResult::Completed);
}

bool TextRecipeReader::step(const std::function<void()>& action)
{
    // True after a success or a failure the user passed over, but false in both cases once the
    // sink has stopped, since nothing more would be stored.
    return guard_->run([&] {
        // Where it happened: the source file and the line read last.
        const auto place = [this](const QString& description) {
            QString where = QDir::toNativeSeparators(sourcePath_);
            if (lines_.lineNumber() > 0)
                where += QCoreApplication::translate("TextRecipeReader", ", line %1")
                             .arg(lines_.lineNumber());
            // Both places are filled by one arg() call, so a "%2" inside the description is not
            // taken for a placeholder.
            return QStringLiteral("%1 (%2)").arg(description, where);
        };
        try {
            action();
        } catch (const QuelboError& e) {
            // The sink is told before the rethrow, because the guard reports and asks only once
            // the exception reaches it.
            sink_.beforeReport(context_.prompts);
            throw QuelboError(e.number(), place(e.description()));
        } catch (const std::exception& e) {
            sink_.beforeReport(context_.prompts);
            throw QuelboError(ErrorNumbers::Unexpected, place(QString::fromUtf8(e.what())));
        }
    }) && !sink_.stopped();
}

const QString& TextRecipeReader::readNext()
{
    // Said about the file: the bare number of reading past the end names no cause.
    if (lines_.isOpen() && lines_.atEnd())
        throw QuelboError(
            ErrorNumbers::InputPastEndOfFile,
            lines_.lineNumber() == 0
                ? QCoreApplication::translate("TextRecipeReader", "The file is empty.")
                : QCoreApplication::translate(
                      "TextRecipeReader", "The file ends in the middle of a recipe; its last lines "
                                          "are missing."));
    // Assigned only when the read succeeds: after a failure current_ still holds the line before.
    current_ = lines_.readLine();
    return current_;
}

bool TextRecipeReader::skipToFirstHeader()
{
    while (!lines_.atEnd()) {
        // The first line is not tested here; it has already failed passesFormatCheck(). On success
        // current_ is the header, where readRecipe() expects it.
        if (isHeader(readNext()))
            return true;
    }
    return false;
}

bool TextRecipeReader::readBody(const QString& endMarker, QString& body)
{
    return readBody([&endMarker](const QString& line) { return line == endMarker; }, body);
}

bool TextRecipeReader::readBody(const std::function<bool(const QString&)>& isEnd, QString& body)
{
    body.clear();
    const qint64 firstLine = lines_.lineNumber();
    bool tooLarge = false;
    // The current line is tested before anything is read, so a body whose end line is already
    // current comes back empty.
    bool ended = isEnd(current_);
    while (!ended && !lines_.atEnd()) {
        if (!step([&] { readNext(); }))
            return false;
        ended = isEnd(current_);
        if (ended || isLineBreakOnly(current_) || tooLarge)
            continue;
        // The added line break counts too: with a limit of 100 and 90 characters held, a line of 8
        // still fits (90 + 8 + 2), a line of 9 does not.
        if (body.size() + current_.size() + LineBreak.size() > largestBody_) {
            // A file whose end lines are missing reads as one endless
            // recipe: the text is let go and the lines up to the end
            // marker are only read past.
            tooLarge = true;
            body = QString();
            continue;
        }
        body += current_;
        body += LineBreak;
    }
    if (!tooLarge)
        return true;
    // Set before the report: if the user goes on, step() returns true and the caller reaches
    // store(), which must then drop this recipe.
    refused_ = true;
    return step([&] {
        // The default limit, 64 << 20, reads "64 MB"; a limit of 1000 reads "1000 characters".
        const QString limit =
            largestBody_ >= (1 << 20)
                ? QCoreApplication::translate("TextRecipeReader", "%1 MB").arg(largestBody_ >> 20)
                : QCoreApplication::translate("TextRecipeReader", "%1 characters")
                      .arg(largestBody_);
        throw QuelboError(
            ErrorNumbers::RecipeTooLarge,
            QCoreApplication::translate("TextRecipeReader",
                                        "The recipe body that begins at line %1 is larger than %2 "
                                        "and was not stored; its end line may be missing.")
                .arg(firstLine)
                .arg(limit));
    });
}

bool TextRecipeReader::readNotes(QString& notes)
{
    notes.clear();
    while (!isHeader(current_) && !lines_.atEnd()) {
        if (!step([&] { readNext(); }))
            return false;
        const QString& line = current_;
        // A header is left in current_ and not added: the loop condition then ends the loop, and
        // the next readRecipe() starts from it.
        if (line.startsWith(QLatin1String("Nutr. Assoc")) || isHeader(line) ||
            isLineBreakOnly(line))
            continue;
        // The label is 7 characters long and matches in any case: "Notes : Serve cold" adds "
        // Serve cold", with its leading space.
        if (line.left(7).toUpper() == QLatin1String("NOTES :"))
            notes += line.mid(7) + LineBreak;
        else
            notes += line + LineBreak;
    }
    return true;
}

bool TextRecipeReader::store(ImportedRecipe recipe)
{
    if (refused_) { // reported when its body was read
        // Cleared here so that only the one oversized recipe is skipped; true lets the import go
        // on.
        refused_ = false;
        return true;
    }
    recipe.DateModified = today_;
    return step([&] {
        sink_.addRecipe(recipe);
        // Counted after addRecipe() returns, so a recipe the sink throws on is not counted.
        ++recipes_;
    });
}

QString TextRecipeReader::afterLabel(const QString& line, qsizetype length, const QString& damage)
{
    // Throws, so callers need to be inside step() for the report to name file and line. A line
    // exactly as long as its label passes and gives an empty text.
    if (line.size() < length)
        throw QuelboError(ErrorNumbers::InvalidProcedureCall, damage);
    return TextCleanup::TrimSpaces(line.mid(length));
}

QString TextRecipeReader::cleaned(QString text, bool removeSpaces)
{
    QString result = TextCleanup::CleanUpString(std::move(text));
    if (removeSpaces)
        result = TextCleanup::RemoveSpaces(result);
    // Trimmed last, to catch spaces the passes before it leave at the ends.
    return TextCleanup::TrimSpaces(std::move(result));
}

void TextRecipeReader::showMessage(const QString& text)
{
    // Lets the sink commit its rows before the box waits for the user.
    sink_.beforeQuestion();
    context_.prompts.messageBox(text, Prompts::OkOnly, Prompts::applicationTitle());
}
