// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/BatchedTransaction.h"
#include "store/ChapterLookup.h"
#include "store/Database.h"
#include "store/ReadTransaction.h"
#include "store/RowWalk.h"
#include "store/SqliteStatement.h"
#include "store/Workspace.h"
#include <QCoreApplication>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class AppContext;
class Guard;
class Recordset;

// The steps of one copy of a selection into another cookbook file, each run
// under the exporter's Guard: open the target (creating it when there is no
// such file), prepare the reads and writes, copy the rows one by one in
// batched transactions, commit the rest, delete the copied rows from the open
// cookbook, close. A step returns false when the user answered No to its
// failure report (or a full disk ended the export): the export then stops.
//
// A recipe counts as copied only once a commit that holds its row has
// succeeded; only such recipes are deleted afterwards.
class CookbookCopy {
    Q_DECLARE_TR_FUNCTIONS(CookbookCopy)

public:
    using Bookmark = qint64;
    enum class Prepared { Ready, Stopped, Unusable };

    CookbookCopy(AppContext& context, Guard& guard, const QString& targetPath);
    ~CookbookCopy();
    CookbookCopy(const CookbookCopy&) = delete;
    CookbookCopy& operator=(const CookbookCopy&) = delete;

    // Opens the target, or creates it under a temporary name when there is
    // no such file (a file CreateDB could not make has reported itself).
    // hasTarget() tells the outcome.
    bool openTarget();
    bool hasTarget() const { return target_ != nullptr; }
    // The target's chapters, the reads of selection's rows and the insert,
    // the source's chapter names and the read transaction on the open cookbook.
    Prepared prepare(const Recordset& selection);
    bool beginBatches();
    // Copies the current row of selection, filed under the target's chapter
    // of the same name (added when missing).
    bool copyRow(const Recordset& selection);
    // Commits what the last batch holds and closes the target; the copy is over.
    bool commitRest();
    // Deletes from the open cookbook every row of selection whose copy is
    // committed in the target, in RecipeID order (each commit then writes
    // back pages that lie together), and takes the deleted rows out of the
    // selection; deleted tells how many deletions were committed.
    bool deleteCopied(Recordset& selection, qint64& deleted);
    // Closes the target; one this copy created takes its name now (false,
    // reported, when it could not: its recipes count as not exported), or is
    // dropped when it holds no recipes.
    bool close();

    qint64 copiedCount() const { return qint64(copied_.size()); }
    // In the selection's order.
    QList<qint64> copiedRows() const { return {copied_.cbegin(), copied_.cend()}; }

private:
    template <class Step> bool storing(Step&& step);
    void commit(void (BatchedTransaction::*how)());
    void forgetTargetChapters();
    qint64 targetChapterOf(qint64 sourceChapter);

    AppContext& context_;
    Guard& guard_;
    const QString targetPath_;
    // Before every question that waits for a person the rows stored so far are committed.
    const bool commitBeforeReports_;
    const QByteArray today_;

    Workspace workspace_;
    std::unique_ptr<Database> target_;
    std::unique_ptr<ChapterLookup> targetChapters_;
    std::unique_ptr<BatchedTransaction> batch_;
    // The source's chapter names by ChapterID, and the target chapter of
    // each source chapter met so far (-1: the recipe goes without one).
    QHash<qint64, QString> sourceChapterNames_;
    QHash<qint64, qint64> targetChapterIds_;
    // The last of them: a selection comes chapter by chapter as a rule.
    qint64 lastSourceChapter_ = -1;
    qint64 lastTargetChapter_ = -1;
    // The selection's rows, read in passing in its order.
    RowWalk rows_;
    SqliteStatement insertRow_;
    std::unique_ptr<ReadTransaction> reading_;
    std::vector<Bookmark> pending_; // stored since the last commit
    std::vector<Bookmark> copied_;  // stored by a commit that succeeded
    bool created_ = false;          // the target was made by this copy
    bool ended_ = false;            // a full disk, or a batch SQLite undid, ended the copy
};
