// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ChapterNames.h"

#include "store/Database.h"
#include "store/Recordset.h"

// Looks up chapter names on demand through one recordset that stays open as long as the object,
// with a cache in front of it.
ChapterNames::ChapterNames(Database& cookbook)
    : chapters_(cookbook.openRecordset(QStringLiteral("Chapters"), Recordset::Table))
{
    chapters_->setIndex(QStringLiteral("ChapterID"));
}

ChapterNames::~ChapterNames() = default;

QString ChapterNames::nameOf(qint32 chapterId)
{
    if (chapterId < 1)
        return {};
    if (const auto known = known_.constFind(chapterId); known != known_.constEnd())
        return *known;
    chapters_->seek(QStringLiteral("="), chapterId);
    const QString name =
        chapters_->noMatch() ? QString() : chapters_->field(QStringLiteral("Chapter")).toString();
    // A missing row is stored too, as an empty name, so its ID is not sought again.
    known_.insert(chapterId, name);
    return name;
}
