// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Workspace.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

class AppContext;
class Database;
class SqliteConnection;

// What was deleted from a cookbook, kept for a while in a cookbook file of
// its own in the user's data folder, so that it can be brought back.
//
// The trash file has the cookbook tables: each deleted recipe is a row of its
// Recipes with the stored fields as they were, filed under a chapter of the
// same name. The table DeletedRecipes beside them says when each was deleted
// (UTC, ISO 8601 with milliseconds, so text order is time order) and from
// which file. The cookbook itself is only read.
//
// A cookbook's trash is named after its Version row (ID and Name, which are
// written once, when the file is made), so a cookbook that is moved or
// renamed finds its trash again. A file without them goes by its path.
//
//   if (RecipeTrash::keepOrAsk(context, ids)) delete the rows;
class RecipeTrash {
public:
    // What the trash keeps: the last 90 days, at most 20,000 recipes.
    static constexpr int KeptDays = 90;
    static constexpr qint64 MostRecipes = 20000;

    struct Entry {
        qint64 id = 0; // the row in the trash
        QString name;
        QString chapter;
        QDateTime deletedOn; // UTC
    };

    RecipeTrash(Database& cookbook, const QString& trashFolder);
    ~RecipeTrash();
    RecipeTrash(const RecipeTrash&) = delete;
    RecipeTrash& operator=(const RecipeTrash&) = delete;

    // The trash file of cookbook in trashFolder (it may not exist yet).
    static QString fileFor(Database& cookbook, const QString& trashFolder);
    const QString& path() const { return path_; }

    // Copies the recipes (RecipeID values of the cookbook) into the trash,
    // with their chapter names, and commits, before the caller deletes
    // them; entries past the keeping rules go (of a delete of more than
    // MostRecipes, the last MostRecipes are kept). Throws when the trash cannot
    // be written (3035 full disk, 3027 read-only, 75 no folder), with
    // nothing kept.
    void keep(const QList<qint64>& recipeIds,
              const QDateTime& deletedOn = QDateTime::currentDateTimeUtc());

    // Newest first; none when the cookbook has no trash yet.
    QList<Entry> entries();
    // Puts the entries back into the cookbook, each under the cookbook's
    // chapter of its chapter's name (found or added as an import files a
    // recipe), and takes them out of the trash in the same transaction (the
    // trash attached to the cookbook's connection). A recipe found back
    // under its key with every stored field as kept is not stored again.
    // Returns how many were restored.
    qint64 restore(const QList<qint64>& entryIds);
    // Removes every entry.
    void empty();

    // The RecipeID values of a chapter's recipes, which go with it.
    static QList<qint64> recipesOfChapter(Database& cookbook, qint64 chapterId);

    // Keeps the recipes before a delete. When the trash cannot be written
    // the user is asked once whether to delete them without a copy (default
    // No). Returns whether the delete may go on. A read-only cookbook keeps
    // nothing: its delete fails by itself.
    static bool keepOrAsk(AppContext& context, const QList<qint64>& recipeIds);
    static QString withoutCopyQuestion(const QString& cause);

private:
    // Opens the trash file; makes it first when create is set. False when
    // there is none and create is not set.
    bool open(bool create);
    // The trash is a file of its own: a symbolic link in its place (to
    // another cookbook, say) fails with 75 and is never followed, so a
    // delete never writes into another file. The check is the link itself
    // (lstat): SQLite's no-follow flag would also refuse a data folder
    // reached through a link. The folder is its owner's alone (0700), so no
    // one else can put a link there between the check and the open.
    void requireOwnFile() const;
    void makeFolderPrivate() const;
    void make();
    void requireWritable() const;
    // Drops the entries past the keeping rules from the trash tables of
    // schema on connection (the trash's own, or the cookbook's with the
    // trash attached).
    static void prune(const SqliteConnection& connection, const QString& schema,
                      const QDateTime& now);
    static QString stamp(const QDateTime& time);

    Database& cookbook_;
    QString folder_;
    QString path_;
    Workspace workspace_;
    std::unique_ptr<Database> trash_;
};
