#include "store/BatchedTransaction.h"

#include "frame/QuelboError.h"
#include "store/Database.h"

BatchedTransaction::BatchedTransaction(Database& database, qint64 rowsPerCommit)
    : database_(database), rowsPerCommit_(rowsPerCommit > 0 ? rowsPerCommit : 1)
{
    database_.beginTrans();
    active_ = true;
}

BatchedTransaction::~BatchedTransaction()
{
    try {
        finish();
    } catch (const QuelboError&) {
        // The commit failed (disk full, file gone); SQLite has then undone
        // only the rows since the last commit point.
    }
}

void BatchedTransaction::rowStored()
{
    ++stored_;
    if (stored_ % rowsPerCommit_ == 0)
        commitAndGoOn();
}

void BatchedTransaction::beforeQuestion()
{
    commitAndGoOn();
}

void BatchedTransaction::finish()
{
    if (!active_)
        return;
    active_ = false;
    if (database_.isOpen())
        database_.commitTrans();
}

void BatchedTransaction::commitAndGoOn()
{
    if (!active_)
        return;
    database_.commitTrans();
    database_.beginTrans();
}
