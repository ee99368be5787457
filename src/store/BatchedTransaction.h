#pragma once

#include <QtGlobal>

class Database;

// Long appends (imports, exports) store their rows in transactions of a
// fixed number of rows. Every commit point keeps what was stored so far:
// nothing already stored is ever rolled back, also when the append fails
// half-way (the object commits when it goes away).
//
//   BatchedTransaction batch(database);
//   for (...) { store a row; batch.rowStored(); }
//   batch.beforeQuestion(); prompts.messageBox(...);
//   batch.finish();
class BatchedTransaction {
public:
    explicit BatchedTransaction(Database& database, qint64 rowsPerCommit = 1000);
    ~BatchedTransaction();
    BatchedTransaction(const BatchedTransaction&) = delete;
    BatchedTransaction& operator=(const BatchedTransaction&) = delete;

    // One more row was stored; commits every rowsPerCommit rows.
    void rowStored();
    // Commits before the user is asked anything, so that a question left
    // open, or the end of the program, loses nothing.
    void beforeQuestion();
    // Commits the rest; the append is over.
    void finish();

    qint64 storedRows() const { return stored_; }

private:
    void commitAndGoOn();

    Database& database_;
    qint64 rowsPerCommit_;
    qint64 stored_ = 0;
    bool active_ = false;
};
