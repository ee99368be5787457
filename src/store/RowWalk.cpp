// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RowWalk.h"

#include "frame/QuelboError.h"
#include "store/Recordset.h"

RowWalk::RowWalk(const Recordset& rows, const QStringList& fields)
    : walk_(rows.walkRows(fields)), byKey_(rows.readByKey(fields))
{
}

const SqliteStatement* RowWalk::row(qint64 bookmark)
{
    if (needsStep_ && walk_.isValid()) {
        needsStep_ = false;
        try {
            onRow_ = walk_.step();
        } catch (const QuelboError&) {
            onRow_ = false; // each row is read by its key, which reports its own failure
        }
    }
    if (onRow_ && walk_.int64(0) == bookmark) {
        needsStep_ = true;
        fromKey_ = false;
        return &walk_;
    }
    // A row deleted or added since the rows were listed leaves the walk out
    // of step: its rows are read by key from here on.
    byKey_.reset();
    byKey_.bindInt64(1, bookmark);
    fromKey_ = true;
    return byKey_.step() ? &byKey_ : nullptr;
}

void RowWalk::done()
{
    if (fromKey_)
        byKey_.reset();
    fromKey_ = false;
}
