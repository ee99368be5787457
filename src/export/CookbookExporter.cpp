// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CookbookExporter.h"

#include "export/CookbookCopy.h"
#include "export/ExportEnding.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"
#include "store/Recordset.h"

#include <QCoreApplication>
#include <QDir>

// Exports a selection to another cookbook file and, when asked, deletes the exported recipes from
// the open one. CreateQCBFile drives a CookbookCopy through its steps in a fixed order: open,
// prepare, begin batches, copy rows, commit, delete. Once the copy object exists, every way out
// passes through finish, which closes the target and builds the result. The other methods word the
// questions and messages.
CookbookExporter::CookbookExporter(AppContext& context, ExportProgress& progress)
    : context_(context), progress_(progress)
{
}

QString CookbookExporter::readOnlyReason()
{
    return tr("the cookbook is read-only (opened from a file that cannot be written)");
}

// Joins two clauses and an optional reason. With 5 exported and 2 not deleted it reads "5 recipes
// were exported to ...; 2 of them could not be deleted from ...", while 5 and 5 gives "they could
// not be deleted". An empty reason leaves just the full stop.
QString CookbookExporter::notDeletedMessage(qint64 exported, const QString& targetPath,
                                            const QString& cookbookPath, qint64 notDeleted,
                                            const QString& reason)
{
    const QString cookbook = QDir::toNativeSeparators(cookbookPath);
    const int count = int(exported);
    QString text = (exported == 1 ? tr("%n recipe was exported to %1; ", nullptr, count)
                                  : tr("%n recipes were exported to %1; ", nullptr, count))
                       .arg(QDir::toNativeSeparators(targetPath));
    text +=
        notDeleted == exported
            ? (exported == 1 ? tr("it could not be deleted from %1")
                             : tr("they could not be deleted from %1"))
                  .arg(cookbook)
            : tr("%n of them could not be deleted from %1", nullptr, int(notDeleted)).arg(cookbook);
    return text + (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason + u'.');
}

// Both paths go in with one arg call, so a "%2" inside the first path is not taken for a place
// marker.
QString CookbookExporter::deleteQuestion(qint64 recipes, const QString& cookbookPath,
                                         const QString& targetPath)
{
    const QString target = QDir::toNativeSeparators(targetPath);
    const QString cookbook = QDir::toNativeSeparators(cookbookPath);
    if (recipes == 1)
        return QCoreApplication::translate(
                   "CookbookExporter",
                   "Delete the recipe just exported to %1 from %2? It goes to the trash.")
            .arg(target, cookbook);
    return QCoreApplication::translate(
               "CookbookExporter",
               "Delete the %Ln recipes just exported to %1 from %2? They go to the trash.", nullptr,
               int(recipes))
        .arg(target, cookbook);
}

QString CookbookExporter::trashRefusedReason()
{
    return QCoreApplication::translate("CookbookExporter",
                                       "the trash of deleted recipes could not keep a copy, so "
                                       "every one of them is still in the cookbook");
}

CookbookExporter::Result CookbookExporter::finish(CookbookCopy& copy, Result::Outcome outcome,
                                                  qint64 deleted)
{
    // Closing comes before the count is read: when a new target cannot take its name, close clears
    // the copied rows, and 3 committed recipes are then reported as 0 exported. After commitRest
    // the target is already closed and this call does nothing more to it.
    copy.close();
    progress_.finished();
    Result result;
    result.outcome = outcome;
    result.exported = copy.copiedCount();
    result.deleted = deleted;
    return result;
}

CookbookExporter::Result CookbookExporter::CreateQCBFile(const QString& targetPath,
                                                         Recordset& selection, DeleteAfter options)
{
    if (ExportTarget::refuseOpenCookbook(targetPath, context_.CookbookPath, context_.prompts)) {
        Result refused;
        refused.outcome = Result::Refused;
        return refused;
    }
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateQCBFile"),
                Guard::ReportAndAsk);
    // copyRow raises this error for a row deleted meanwhile. The copy shares this guard, so the
    // setting holds for its steps too.
    guard.quietly(ErrorNumbers::NoCurrentRecord);
    // Declared after the guard and so destroyed before it: the destructor calls close, which still
    // runs under the guard.
    CookbookCopy copy(context_, guard, targetPath);

    const bool opened = copy.openTarget();
    // openTarget can return true with no target, when its failure was reported and the user chose
    // to go on; that is Unusable, not Stopped.
    if (!copy.hasTarget())
        return finish(copy, opened ? Result::Unusable : Result::Stopped);
    switch (copy.prepare(selection)) {
    case CookbookCopy::Prepared::Ready: break;
    case CookbookCopy::Prepared::Stopped: return finish(copy, Result::Stopped);
    case CookbookCopy::Prepared::Unusable: return finish(copy, Result::Unusable);
    }
    progress_.started();
    // Visits the last row before the count is taken below, then returns to the first, where the
    // loop starts.
    guard.run([&] {
        selection.moveLast();
        selection.moveFirst();
    });
    // copyRow uses the batch without testing for it, so this must succeed first.
    if (!copy.beginBatches())
        return finish(copy, Result::Stopped);
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        // The selection moves on only when copyRow lets the export continue. A row that failed
        // while the user chose to go on also returns true, and the next one follows.
        if (!copy.copyRow(selection) || !guard.run([&] { selection.moveNext(); }))
            return finish(copy, Result::Stopped);
    }
    // Rows of the last batch do not count as copied until this commit, so copiedCount is read only
    // afterwards.
    if (!copy.commitRest())
        return finish(copy, Result::Stopped);

    // Only recipes whose copy is stored in the target are deleted, and only
    // from a cookbook that can be written.
    const qint64 copied = copy.copiedCount();
    qint64 deleted = 0;
    // Stays empty unless a requested deletion was not carried out, and decides both the outcome
    // and the closing message. A No to the question leaves it empty, so the export still ends as
    // Completed.
    QString notDeleted;
    if (options.deleteRecipes && copied > 0 && context_.cookbook().isReadOnly()) {
        notDeleted =
            notDeletedMessage(copied, targetPath, context_.CookbookPath, copied, readOnlyReason());
    } else if (options.deleteRecipes && copied > 0) {
        // Without options.confirm no question is asked and this value stands. With it, No is the
        // default button.
        int answer = Prompts::Yes;
        if (options.confirm)
            guard.run([&] {
                answer = context_.prompts.messageBox(
                    deleteQuestion(copied, context_.CookbookPath, targetPath),
                    Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                    Prompts::applicationTitle());
            });
        // The trash gets its copy first; when it cannot, the user may keep the
        // recipes, and is told that they were kept.
        if (answer == Prompts::Yes && !RecipeTrash::keepOrAsk(context_, copy.copiedRows())) {
            answer = Prompts::No;
            notDeleted = notDeletedMessage(copied, targetPath, context_.CookbookPath, copied,
                                           trashRefusedReason());
        }
        if (answer == Prompts::Yes) {
            if (!copy.deleteCopied(selection, deleted))
                return finish(copy, Result::Stopped);
            // Deletions count once committed: with 5 copied and 3 deleted, the message speaks of
            // the other 2.
            if (deleted < copied)
                notDeleted = notDeletedMessage(copied, targetPath, context_.CookbookPath,
                                               copied - deleted, QString());
        }
    }
    // A step the user asked for that was not done is not a success.
    Result result =
        finish(copy, notDeleted.isEmpty() ? Result::Completed : Result::NotDeleted, deleted);
    // Shown after finish, when the progress display has ended and result.exported is final.
    guard.run([&] {
        if (notDeleted.isEmpty())
            context_.prompts.messageBox(ExportEnding::text(result.exported, targetPath),
                                        Prompts::OkOnly, Prompts::applicationTitle());
        else
            context_.prompts.messageBox(notDeleted, Prompts::OkOnly + Prompts::Exclamation,
                                        Prompts::applicationTitle());
    });
    return result;
}
