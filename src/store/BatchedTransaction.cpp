// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BatchedTransaction.h"

#include "frame/ErrorNumbers.h"
#include "store/Database.h"

#include <algorithm>

#include <QCoreApplication>

BatchedTransaction::BatchedTransaction(Database& database, qint64 rowsPerCommit,
                                       qint64 largestBatch)
    : database_(database), batchRows_(rowsPerCommit > 0 ? rowsPerCommit : 1),
      largestBatch_(std::max(largestBatch, batchRows_)), nextCommit_(batchRows_)
{
    database_.beginWriteTrans();
    active_ = true;
}

BatchedTransaction::~BatchedTransaction()
{
    try {
        finish();
    } catch (const QuelboError&) {
        // The commit failed and was rolled back; the caller that lets the
        // batch go without finish() has its own failure to report.
    }
}

void BatchedTransaction::onRollback(std::function<void(qint64)> handler)
{
    onRollback_ = std::move(handler);
}

void BatchedTransaction::rowStored()
{
    if (!active_)
        return;
    ++stored_;
    if (stored_ < nextCommit_)
        return;
    batchRows_ = std::min(batchRows_ * 2, largestBatch_);
    nextCommit_ = stored_ + batchRows_;
    commit(true);
}

void BatchedTransaction::beforeQuestion()
{
    commit(true);
}

void BatchedTransaction::finish()
{
    commit(false);
}

void BatchedTransaction::abandon(const QuelboError& cause)
{
    if (!active_)
        return;
    active_ = false;
    rollBack(cause);
}

void BatchedTransaction::rollBack(const QuelboError& cause)
{
    try {
        if (database_.isOpen())
            database_.rollback();
    } catch (const QuelboError&) {
        // SQLite has rolled back by itself.
    }
    failure_ = cause;
    if (onRollback_)
        onRollback_(committed_);
}

void BatchedTransaction::commit(bool goOn)
{
    if (!active_)
        return;
    active_ = false;
    if (!database_.isOpen())
        return;
    if (!database_.inTransaction()) {
        // A failed statement (a full disk) made SQLite undo the whole batch.
        // Its caller holds that failure and reports it, often just after
        // this commit before the question: nothing is thrown here, so its
        // message is the one the user sees.
        rollBack(QuelboError(
            ErrorNumbers::StoreFailure,
            QCoreApplication::translate("BatchedTransaction",
                                        "The database engine undid the rows stored in '%1' "
                                        "since the last commit after a failure.")
                .arg(database_.name())));
        return;
    }
    try {
        database_.commitTrans();
    } catch (const QuelboError& e) {
        // A COMMIT that failed may leave the transaction open (a lock) or
        // half undone (a full disk): undo the whole batch, once.
        rollBack(e);
        throw;
    }
    committed_ = stored_;
    if (!goOn)
        return;
    try {
        database_.beginWriteTrans();
    } catch (const QuelboError& e) {
        failure_ = e; // nothing is lost, but no row may be written outside a batch
        throw;
    }
    active_ = true;
}
