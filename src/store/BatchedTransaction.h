// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/QuelboError.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class Database;

// Long appends (imports, exports) store their rows in transactions of a
// fixed number of rows. Every commit point keeps what was stored so far:
// nothing already committed is ever rolled back, also when the append fails
// half-way (the object commits when it goes away).
//
//   BatchedTransaction batch(database);
//   for (...) { if (batch.failed()) stop; store a row; batch.rowStored(); }
//   batch.beforeQuestion(); prompts.messageBox(...);
//   batch.finish();
//
// Each batch begins with BEGIN IMMEDIATE: it takes the file's write lock at
// its start (waiting for another program's batch through the connection's
// busy timeout), so two programs appending to one cookbook queue instead of
// failing half-way through a batch.
//
// A commit that fails (the disk is full, the file is locked past the busy
// timeout) rolls the open batch back and throws its one QuelboError, whose
// text names the cookbook and the cause. A row whose own statement failed
// that way (SQLite then often undoes the whole batch by itself) is handed to
// abandon(cause), which rolls back what is left of the batch and throws
// nothing: the caller reports the cause it already holds. A batch that SQLite
// undid is also noticed at the next commit point, which then ends the batch
// the same way, without throwing.
//
// From then on the batch is over: failed() is true, failure() holds the
// error, no new transaction is begun, and rowStored(), beforeQuestion() and
// finish() do nothing. The caller stops appending at failed(): a row written
// after it would be stored on its own, outside any batch. Rows stored since
// the last commit point are gone: committedRows() says how many rows the file
// holds from this append, and the rollback handler (onRollback) is called once
// with that number, so that the caller drops whatever it cached from the
// rolled-back rows (new chapter IDs) and reports the count that is stored.
class BatchedTransaction {
public:
    // With largestBatch above rowsPerCommit, the first batch is rowsPerCommit
    // rows and each later one twice the one before, up to largestBatch: a
    // failure early keeps the first batch, and a long append commits seldom
    // (each commit writes back every index page its batch touched).
    explicit BatchedTransaction(Database& database, qint64 rowsPerCommit = 1000,
                                qint64 largestBatch = 0);
    ~BatchedTransaction();
    BatchedTransaction(const BatchedTransaction&) = delete;
    BatchedTransaction& operator=(const BatchedTransaction&) = delete;

    // One more row was stored; commits at the end of each batch.
    void rowStored();
    // Commits before the user is asked anything, so that a question left
    // open, or the end of the program, loses nothing.
    void beforeQuestion();
    // Commits the rest; the append is over.
    void finish();
    // Rolls the open batch back after a failed row; see above.
    void abandon(const QuelboError& cause);

    // Rows stored through this batch, committed or not.
    qint64 storedRows() const { return stored_; }
    // Rows whose commit succeeded: what the file keeps of this append.
    qint64 committedRows() const { return committed_; }
    bool failed() const { return failure_.has_value(); }
    const std::optional<QuelboError>& failure() const { return failure_; }
    // Called once, after a failed commit was rolled back, with committedRows().
    void onRollback(std::function<void(qint64 committedRows)> handler);

private:
    void commit(bool goOn);
    void rollBack(const QuelboError& cause);

    Database& database_;
    qint64 batchRows_; // rows of the batch now open
    qint64 largestBatch_;
    qint64 nextCommit_; // stored_ at the end of the batch now open
    qint64 stored_ = 0;
    qint64 committed_ = 0;
    bool active_ = false;
    std::optional<QuelboError> failure_;
    std::function<void(qint64)> onRollback_;
};
