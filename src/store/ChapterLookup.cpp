#include "store/ChapterLookup.h"

#include "store/Recordset.h"

ChapterLookup::ChapterLookup(Recordset& chapters) : chapters_(chapters) {}

qint32 ChapterLookup::find(const QString& name)
{
    chapters_.findFirstEqual(QStringLiteral("Chapter"), name);
    if (chapters_.noMatch())
        return -1;
    return chapters_.field(QStringLiteral("ChapterID")).toInt();
}

qint32 ChapterLookup::findOrAdd(const QString& name)
{
    const qint32 found = find(name);
    if (found >= 0)
        return found;
    chapters_.addNew();
    chapters_.setField(QStringLiteral("Chapter"), name);
    chapters_.update();
    return find(name);
}
