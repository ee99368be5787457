// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class AppContext;
class Database;

// The cookbook procedures that make and open cookbook files (QuelboCook).
class CookbookFiles {
public:
    explicit CookbookFiles(AppContext& context);

    // Creates the empty cookbook name: the three tables, the index, the
    // relation and the one Version row; the file is closed again afterwards.
    // An existing file is replaced only when the user says Yes to the
    // overwrite question; No empties name. The file takes its name only when
    // it is complete: a failed step leaves no half-made cookbook. A failure to
    // delete the file being replaced is thrown to the caller.
    void CreateDB(QString& name);
    // The same cookbook left open under its temporary name, or null when it
    // was not made (reported, or declined: name is then empty). Nobody else
    // sees it, so its commits do not wait for the disk; close() puts it in
    // place once complete (synced first), abandon() drops it.
    std::unique_ptr<Database> createUnpublished(QString& name);

    // Opens CookbookPath as the open cookbook (context.database). A missing
    // file (3024) or a file that is not a cookbook (3343) is reported and the
    // file left exactly as it was.
    void OpenDB();

    // Whether path is a cookbook that opens, found without a word to the
    // user and without changing the file.
    static bool opensCleanly(const QString& path);

    // A name typed without extension gets ".qcb": Open lists only such files.
    static QString withCookbookExtension(const QString& name);

private:
    void takeWorkspace();
    std::unique_ptr<Database> create(QString& name, bool publish);

    AppContext& context_;
};
