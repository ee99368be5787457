// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SqliteStatement.h"

#include <QStringList>
#include <QtGlobal>

class Recordset;

// The stored rows of a recordset for a reader that copies each row once, in
// the recordset's order: one statement walks them (Recordset::walkRows), so
// a row costs no statement of its own; a row the walk does not hold (deleted
// or added by another program since the recordset listed its rows, or a walk
// that failed) is read by its key. The columns are the rowid, then the fields
// named, in their order.
//
//   RowWalk walk(selection, {"RecipeName", "Recipe"});
//   for each row of selection: if (const SqliteStatement* row = walk.row(bookmark)) copy it;
class RowWalk {
public:
    RowWalk() = default;
    // 3265 for a field the table lacks.
    RowWalk(const Recordset& rows, const QStringList& fields);

    bool isValid() const { return byKey_.isValid(); }
    // The row of bookmark, or null when the table no longer holds it. Good
    // until the next call or done().
    const SqliteStatement* row(qint64 bookmark);
    // The row is used: a row read by its key lets go of the file.
    void done();

private:
    SqliteStatement walk_;
    SqliteStatement byKey_;
    bool onRow_ = false;
    bool needsStep_ = true;
    bool fromKey_ = false;
};
