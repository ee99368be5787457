// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ClipboardCopy.h"

#include "export/ChapterNames.h"
#include "export/ClipboardSink.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/RecipeText.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Recordset.h"

#include <memory>

using RecipeText::LineBreak;

// Gathers the selection's recipes into one string and hands it to the sink whenever the next
// recipe would make it too long, and once more at the end. Each step runs under one Guard, and a
// step whose run returns false ends the copy as Stopped. Chapter headings are written only where
// the chapter changes, so the selection's order decides how many there are.
ClipboardCopy::ClipboardCopy(AppContext& context, const ExportPreferences& preferences,
                             ClipboardSink& sink, ExportProgress& progress, Questions questions)
    : context_(context), preferences_(preferences), sink_(sink), progress_(progress),
      questions_(questions)
{
}

QString ClipboardCopy::pasteQuestion()
{
    return tr("Maximum copy length reached. Paste text now and then select OK to "
              "resume copying text to the clipboard.");
}

ClipboardCopy::Outcome ClipboardCopy::CopyToClipboard(Recordset& selection)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.CopyToClipboard"),
                Guard::ReportAndAsk);
    // Each return goes through here, so the progress display is told of the end on every path.
    const auto end = [&](Outcome how) {
        progress_.finished();
        return how;
    };
    std::unique_ptr<ChapterNames> chapters;
    QString collected;
    // No chapter yet. A recipe without a chapter reads as 0, which differs from -1, so even a
    // first recipe of that kind gets its heading line.
    qint32 headedChapter = -1;
    const QString chapterHeading = RecipeText::headings().chapter;

    if (!guard.run([&] { sink_.clear(); }))
        return end(Stopped);
    if (!guard.run([&] {
            selection.moveFirst();
            chapters = std::make_unique<ChapterNames>(context_.cookbook());
        }))
        return end(Stopped);
    progress_.started();
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        // A recipe that cannot be read (one too large) is reported once and
        // left out; the rest are copied.
        bool readable = false;
        // run also returns true when the step failed and the copy is to go on, so readable, set
        // last, is what tells success.
        if (!guard.run([&] {
                selection.readRow();
                readable = true;
            }))
            return end(Stopped);
        if (!readable) {
            // Without this step the next turn would read the same row again.
            if (!guard.run([&] { selection.moveNext(); }))
                return end(Stopped);
            continue;
        }
        if (!guard.run([&] {
                const qint32 chapter = selection.field(QStringLiteral("ChapterID")).toInt();
                if (preferences_.ChapterCheck && chapter != headedChapter) {
                    collected += chapterHeading + chapters->nameOf(chapter) + LineBreak;
                    headedChapter = chapter;
                }
            }))
            return end(Stopped);
        QString name;
        QString body;
        if (!guard.run([&] {
                name = selection.field(QStringLiteral("RecipeName")).toString();
                body = RecipeText::GetTextString(selection, preferences_, context_.errorReport);
            }))
            return end(Stopped);
        // The size check counts the name line whether or not it is written.
        const qsizetype blockLength =
            4 * LineBreak.size() + preferences_.SepText.size() + name.size() + body.size();
        bool cancelled = false;
        // The limit itself still fits: 64,000 characters collected and a block of 1,000 stay
        // together, a block of 1,001 starts a new part. A recipe is never split.
        if (collected.size() + blockLength > MaximumPart && !guard.run([&] {
                sink_.setText(collected);
                if (questions_ == Ask &&
                    context_.prompts.messageBox(pasteQuestion(), Prompts::OkCancel,
                                                Prompts::applicationTitle()) != Prompts::Ok) {
                    // The return leaves only the lambda and run still reports true, so the flag
                    // carries the answer out. The part already set stays on the sink.
                    cancelled = true;
                    return;
                }
                // Reached only after setText succeeded; when it fails and the copy goes on, the
                // text is kept and goes out with a later part.
                collected.clear();
            }))
            return end(Stopped);
        if (cancelled)
            return end(Cancelled);
        collected += LineBreak + preferences_.SepText + LineBreak;
        if (preferences_.TitleCheck)
            collected += name + LineBreak;
        collected += body + LineBreak;
        if (!guard.run([&] { selection.moveNext(); }))
            return end(Stopped);
    }
    // What was collected since the last full part, or the whole copy when the limit was not
    // reached.
    if (!guard.run([&] { sink_.setText(collected); }))
        return end(Stopped);
    if (questions_ == Ask)
        guard.run([&] {
            context_.prompts.messageBox(tr("Copy complete. Paste now."), Prompts::OkOnly,
                                        Prompts::applicationTitle());
        });
    return end(Completed);
}
