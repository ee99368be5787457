// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ChapterLookup.h"

#include "store/Database.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"
#include "store/TextFold.h"

// Answers name lookups from an in-memory map of folded chapter names to IDs and adds missing
// chapters through a recordset. The first lookup fills the map with readAll(); later rows, whether
// added here or by another program, pass through rememberFolded(), which keeps the map, the row
// count and the highest ID in step. refresh() relies on those two numbers to read just what is
// new, and forget() resets them so that the next lookup starts over.
ChapterLookup::ChapterLookup(Database& database) : database_(database) {}

ChapterLookup::~ChapterLookup() = default;

qint32 ChapterLookup::find(const QString& name)
{
    return findFolded(TextFold::fold(name));
}

qint32 ChapterLookup::findFolded(const QString& folded)
{
    if (!loaded_)
        readAll();
    return byFoldedName_.value(folded, -1);
}

qint32 ChapterLookup::findOrAdd(const QString& name)
{
    added_ = false;
    // Folded once and used for both the lookup and the new entry, so the two cannot disagree on
    // the key.
    const QString folded = TextFold::fold(name);
    const qint32 found = findFolded(folded);
    if (found >= 0)
        return found;
    if (!chapters_)
        chapters_ = database_.openRecordset(QStringLiteral("Chapters"));
    try {
        chapters_->addNew();
        chapters_->setField(QStringLiteral("Chapter"), name);
        chapters_->update();
    } catch (...) {
        // The recordset is kept for later adds, so a refused row must not leave it in editing
        // state.
        if (chapters_->editing())
            chapters_->cancelUpdate();
        throw;
    }
    const auto id = qint32(chapters_->lastModified());
    rememberFolded(folded, id);
    added_ = true;
    return id;
}

void ChapterLookup::refresh()
{
    if (!loaded_)
        return;
    const qint64 version = dataVersion();
    // SQLite changes data_version for commits made by other connections, not for this connection's
    // own, so our own adds do not cause a reread.
    if (version == dataVersion_)
        return;
    dataVersion_ = version;
    // Others only append as a rule: the rows after the highest ID read are
    // the new ones. A count that does not add up (a chapter deleted) reads
    // the whole table again.
    const SqliteConnection& connection = database_.connection();
    SqliteStatement rows = connection.prepare(
        QStringLiteral("SELECT ChapterID, Chapter FROM Chapters WHERE ChapterID > ? "
                       "ORDER BY ChapterID"));
    rows.bindInt64(1, highestID_);
    while (rows.step())
        remember(rows.text(1), qint32(rows.int64(0)));
    // With five chapters read, another program deleting ID 3 and adding ID 6 brings rowsRead_ to 6
    // while the table holds 5, so everything is read again.
    SqliteStatement count = connection.prepare(QStringLiteral("SELECT count(*) FROM Chapters"));
    if (!count.step() || count.int64(0) != rowsRead_)
        readAll();
}

void ChapterLookup::forget()
{
    byFoldedName_.clear();
    loaded_ = false;
    rowsRead_ = 0;
    highestID_ = 0;
}

void ChapterLookup::readAll()
{
    forget();
    // Taken before the rows are read: a commit landing in between then shows up as a change at the
    // next refresh().
    dataVersion_ = dataVersion();
    SqliteStatement rows = database_.connection().prepare(
        QStringLiteral("SELECT ChapterID, Chapter FROM Chapters ORDER BY ChapterID"));
    while (rows.step())
        remember(rows.text(1), qint32(rows.int64(0)));
    loaded_ = true;
}

void ChapterLookup::remember(const QString& name, qint32 id)
{
    rememberFolded(TextFold::fold(name), id);
}

void ChapterLookup::rememberFolded(const QString& folded, qint32 id)
{
    // Rows come in ChapterID order: the first chapter of a name stays.
    if (!byFoldedName_.contains(folded))
        byFoldedName_.insert(folded, id);
    ++rowsRead_;
    highestID_ = qMax(highestID_, id);
}

qint64 ChapterLookup::dataVersion() const
{
    SqliteStatement version = database_.connection().prepare(QStringLiteral("PRAGMA data_version"));
    return version.step() ? version.int64(0) : 0;
}
