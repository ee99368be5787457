// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class AppContext;
class CookbookCopy;
class ExportProgress;
class Recordset;

// Copies a selection of recipes into another cookbook file, creating the
// file when it does not exist, filing each recipe under the target's chapter
// of the same name (added when missing), and afterwards deleting from the
// open cookbook the recipes now stored in the target, when asked to.
class CookbookExporter {
    Q_DECLARE_TR_FUNCTIONS(CookbookExporter)

public:
    // The options DeleteCheck and ConfirmCheck.
    struct DeleteAfter {
        bool deleteRecipes = false;
        bool confirm = true;
    };
    struct Result {
        enum Outcome {
            Completed, // "Export completed successfully." was shown
            Refused,   // the target is the open cookbook; nothing was changed
            Unusable,  // the target could not be opened or written; nothing was deleted
            Stopped,   // the user answered No to a failure report
            NotDeleted // exported, but not all of it could be deleted afterwards (said so)
        };
        Outcome outcome = Stopped;
        qint64 exported = 0; // recipes stored in the target
        qint64 deleted = 0;  // recipes deleted from the open cookbook
    };

    CookbookExporter(AppContext& context, ExportProgress& progress);

    // Appends every row of selection (the main recordset, moved to its last
    // row) to the cookbook targetPath.
    Result CreateQCBFile(const QString& targetPath, Recordset& selection, DeleteAfter options);

    // The question before the exported recipes are deleted, with how many go.
    static QString deleteQuestion(qint64 recipes, const QString& cookbookPath,
                                  const QString& targetPath);
    // Why nothing was deleted when the trash could not keep a copy.
    static QString trashRefusedReason();
    // Said instead of "Export completed successfully." when the recipes
    // were exported but notDeleted of them could not be deleted afterwards,
    // for reason when one cause holds for all (else the reports said why).
    static QString notDeletedMessage(qint64 exported, const QString& targetPath,
                                     const QString& cookbookPath, qint64 notDeleted,
                                     const QString& reason);
    // Why nothing is deleted from a cookbook opened read-only.
    static QString readOnlyReason();

private:
    // Closes the copy and ends the progress: the result of every way out.
    Result finish(CookbookCopy& copy, Result::Outcome outcome, qint64 deleted = 0);

    AppContext& context_;
    ExportProgress& progress_;
};
