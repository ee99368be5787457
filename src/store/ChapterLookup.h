// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

class Database;
class Recordset;

// Finds a chapter of a cookbook by its name, as a value: every character of
// the name, an apostrophe included, stands for itself, and names compare as
// the store compares texts (without regard to case or accents). The first
// chapter in ChapterID order wins, as a find-first over the Chapters table
// would have it.
//
// The chapters are read once, into a map from the folded name to ChapterID,
// at the first lookup; a chapter added through findOrAdd joins the map. A
// writer that stores in batches calls refresh() at the start of each batch,
// so that chapters another program committed meanwhile are seen, and
// forget() when a batch was rolled back, so that no ID of a chapter that was
// undone is handed out again.
//
//   ChapterLookup lookup(database);
//   const qint32 id = lookup.findOrAdd(QStringLiteral("Soups"));
class ChapterLookup {
public:
    explicit ChapterLookup(Database& database);
    ~ChapterLookup();
    ChapterLookup(const ChapterLookup&) = delete;
    ChapterLookup& operator=(const ChapterLookup&) = delete;

    // ChapterID of the first chapter whose name equals name; -1 when there is none.
    qint32 find(const QString& name);
    // The same, adding the chapter when there is none (3163, 3315 and the
    // store's other refusals are thrown and nothing is added).
    qint32 findOrAdd(const QString& name);
    // Whether the last findOrAdd added a chapter.
    bool added() const { return added_; }

    // Reads the chapters that other connections committed since the map was
    // read (cheap when there are none).
    void refresh();
    // Drops the map: it is read again at the next lookup.
    void forget();

private:
    void readAll();
    qint32 findFolded(const QString& folded);
    void remember(const QString& name, qint32 id);
    void rememberFolded(const QString& folded, qint32 id);
    qint64 dataVersion() const;

    Database& database_;
    std::unique_ptr<Recordset> chapters_; // opened at the first add
    QHash<QString, qint32> byFoldedName_;
    bool loaded_ = false;
    bool added_ = false;
    qint64 rowsRead_ = 0; // rows the map was made from, ours included
    qint32 highestID_ = 0;
    qint64 dataVersion_ = 0;
};
