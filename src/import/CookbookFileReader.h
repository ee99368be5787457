// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/DatabaseReader.h"

#include <QHash>
#include <QVariant>
#include <QtGlobal>
#include <memory>

class RowWalk;

// Copies every recipe of another cookbook file into the open cookbook
// (ImportQCB): a cookbook of this program, or a cookbook of the earlier
// program in an Access/Jet file (read through the Jet reader's copy). The
// source is opened read-only and never written.
//
// First each source chapter is mapped, in the order the file returns them,
// to the open cookbook's chapter of the same name (found or added through the
// sink); then each source recipe is handed to the sink with its fields as
// they stand (Null stays Null), the mapped chapter and today's date.
//
//   CookbookFileReader reader(context, sink, progress);
//   const ImportResult result = reader.run(sourcePath);
class CookbookFileReader : public DatabaseReader {
public:
    CookbookFileReader(AppContext& context, ImportSink& sink, ProgressSink& progress);
    ~CookbookFileReader() override;

private:
    bool read() override;
    void closeTables() override;
    bool mapChapters();
    bool copyRecipes();
    // Hands the sink the stored row of bookmark as it stands; false when
    // the row is to be read through the recordset instead.
    bool copyStored(RowWalk& stored, qint64 bookmark, int chapterColumn);
    // The open cookbook's chapter of a source ChapterID, Null for none.
    QVariant targetChapter(const QVariant& sourceChapter) const;

    std::unique_ptr<Recordset> sourceChapters_;
    std::unique_ptr<Recordset> sourceRecipes_;
    // Source ChapterID -> ChapterID in the open cookbook.
    QHash<qint32, qint32> chapterMap_;
};
