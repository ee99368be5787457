#pragma once

#include <QString>
#include <QtGlobal>

class Recordset;

// Finds a chapter by its name, as a value: every character of the name, an
// apostrophe included, stands for itself. Works on a dynaset over Chapters.
class ChapterLookup {
public:
    explicit ChapterLookup(Recordset& chapters);

    // ChapterID of the first chapter whose name equals name (without regard
    // to case or accents); -1 when there is none.
    qint32 find(const QString& name);
    // The same, adding the chapter when there is none.
    qint32 findOrAdd(const QString& name);

private:
    Recordset& chapters_;
};
