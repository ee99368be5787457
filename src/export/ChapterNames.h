// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

class Database;
class Recordset;

// The names of a cookbook's chapters by ChapterID, sought on the table's
// ChapterID index; a name once found is kept for the rest of the walk.
class ChapterNames {
public:
    explicit ChapterNames(Database& cookbook);
    ~ChapterNames();

    // The chapter's name. A recipe without a chapter (ChapterID Null, read
    // as 0, or below 1, which no chapter row has) is under a chapter of no
    // name, and so is one whose chapter row is missing (cookbooks of other
    // programs hold such rows): one of them must not stop a whole print or
    // export.
    QString nameOf(qint32 chapterId);

private:
    std::unique_ptr<Recordset> chapters_;
    QHash<qint32, QString> known_;
};
