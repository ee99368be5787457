// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecipeTrash.h"

#include "frame/ErrorNumbers.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/ChapterLookup.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/ReadTransaction.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

namespace {

// The name under which a restore attaches the trash to the cookbook's connection.
const QString TrashSchema = QStringLiteral("trash");

// The stored fields of one recipe and its chapter's name, in the order the
// INSERT below takes them, from the tables of schema ("main", or the trash).
QString readRecipe(const QString& schema)
{
    return QStringLiteral("SELECT r.RecipeName, r.Source, r.Servings, r.Recipe, r.Notes, "
                          "r.DateModified, c.Chapter FROM %1.Recipes r LEFT JOIN %1.Chapters c "
                          "ON c.ChapterID = r.ChapterID WHERE r.RecipeID = ?")
        .arg(schema);
}
constexpr int ChapterColumn = 6;
const QString InsertRecipe =
    QStringLiteral("INSERT INTO main.Recipes (RecipeName, Source, Servings, Recipe, Notes, "
                   "DateModified, ChapterID, RecipeID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
// Whether the recipe under a key holds the stored fields of a row read by
// readRecipe (bound in that order, the key last); no row when the key is free.
const QString SameRecipe = QStringLiteral(
    "SELECT RecipeName IS ?1 AND Source IS ?2 AND Servings IS ?3 AND Recipe IS ?4 AND "
    "Notes IS ?5 AND DateModified IS ?6 FROM main.Recipes WHERE RecipeID = ?7");

// RecipeID is the row's key in the trash, FormerRecipeID the key it had in the cookbook. The
// cascade lets a delete from Recipes take the note along, which SQLite does only on a connection
// that enforces foreign keys.
const QString DeletedRecipesTable =
    QStringLiteral("CREATE TABLE IF NOT EXISTS DeletedRecipes ("
                   "RecipeID INTEGER PRIMARY KEY REFERENCES Recipes (RecipeID) ON DELETE CASCADE, "
                   "DeletedOn TEXT NOT NULL, DeletedFrom TEXT, FormerRecipeID INTEGER); "
                   "CREATE INDEX IF NOT EXISTS DeletedRecipesByTime ON DeletedRecipes (DeletedOn)");

// Copies one row read by readRecipe() into a prepared InsertRecipe; a
// chapter or key of -1 is left to the table (Null, the next counter value).
void copyRecipe(const SqliteStatement& from, SqliteStatement& into, qint64 chapter, qint64 key = -1)
{
    into.reset();
    // Result columns count from 0 and parameters from 1, so column 5 goes to parameter 6. The
    // chapter's name is not copied: a ChapterID of one file means nothing in the other, so the
    // caller supplies the target's own.
    for (int column = 0; column < ChapterColumn; ++column)
        into.bindColumn(column + 1, from, column);
    into.bind(ChapterColumn + 1, chapter >= 0 ? QVariant(chapter) : QVariant());
    into.bind(ChapterColumn + 2, key >= 0 ? QVariant(key) : QVariant());
    into.run();
}

// Runs body inside a write transaction of database: committed when it
// returns, rolled back when it throws.
template <class Body> void inWriteTransaction(Database& database, Body&& body)
{
    database.beginWriteTrans();
    try {
        body();
        database.commitTrans();
    } catch (...) {
        // The transaction may be over by now, since SQLite ends it by itself on some errors such
        // as a full disk; there is then nothing to roll back, and the first error still reaches
        // the caller.
        if (database.inTransaction())
            database.rollback();
        throw;
    }
}

// The trash file attached to a connection under TrashSchema while it lives.
class AttachedTrash {
public:
    AttachedTrash(const SqliteConnection& connection, const QString& path) : connection_(connection)
    {
        SqliteStatement attach =
            connection.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + TrashSchema);
        attach.bind(1, path);
        attach.run();
    }
    ~AttachedTrash()
    {
        try {
            connection_.exec(QStringLiteral("DETACH DATABASE ") + TrashSchema);
        } catch (const QuelboError&) {
            // The connection is closing anyway.
        }
    }
    AttachedTrash(const AttachedTrash&) = delete;
    AttachedTrash& operator=(const AttachedTrash&) = delete;

private:
    const SqliteConnection& connection_;
};

} // namespace

// Reads the cookbook's Version row to work out the path, but neither makes nor opens the trash
// file; open() does that on first need. The cookbook is held by reference and must outlive this
// object.
RecipeTrash::RecipeTrash(Database& cookbook, const QString& trashFolder)
    : cookbook_(cookbook), folder_(trashFolder), path_(fileFor(cookbook, trashFolder))
{
}

// trash_ is null when no call ever needed the file. Being declared after workspace_, it is also
// destroyed before the workspace that opened it.
RecipeTrash::~RecipeTrash()
{
    if (trash_)
        trash_->close();
}

QString RecipeTrash::fileFor(Database& cookbook, const QString& trashFolder)
{
    QString id, name;
    try {
        SqliteStatement version = cookbook.connection().prepare(
            QStringLiteral("SELECT ID, Name FROM Version ORDER BY VersionID LIMIT 1"));
        if (version.step()) {
            id = version.text(0).trimmed();
            name = version.text(1);
        }
    } catch (const QuelboError&) {
        // A file without a Version table goes by its path.
    }
    // The prefixes keep the two kinds of identity apart, so a path can't produce the same text as
    // an ID and name. A missing row or a blank ID also falls back to the path.
    const QString identity =
        id.isEmpty() ? QStringLiteral("file\n") + QFileInfo(cookbook.name()).absoluteFilePath()
                     : QStringLiteral("version\n") + id + u'\n' + name;
    // 24 hex digits are the first 96 bits of the hash: a short name of fixed length, with no
    // character a file system would refuse, whatever the cookbook is called.
    const QByteArray key =
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(trashFolder).filePath(QString::fromLatin1(key) + QStringLiteral(".qcb"));
}

// Stored and compared as text, so every time must pass through here: 14:30 at two hours ahead of
// UTC becomes 12:30:00.000Z. Mixing in local times would break both the age limit and the
// newest-first order.
QString RecipeTrash::stamp(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

void RecipeTrash::requireOwnFile() const
{
    if (QFileInfo(path_).isSymLink())
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("RecipeTrash",
                                        "The trash file '%1' is a symbolic link. Deleted recipes "
                                        "are kept only in a file of the trash's own, so the link "
                                        "is not followed; remove it and try again.")
                .arg(QDir::toNativeSeparators(path_)));
}

void RecipeTrash::makeFolderPrivate() const
{
    // Only the others' rights go: a folder its owner made read-only stays so.
    struct stat info {};
    const QByteArray name = QFile::encodeName(folder_);
    if (::stat(name.constData(), &info) == 0 && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), info.st_mode & 0700);
}

bool RecipeTrash::open(bool create)
{
    if (trash_)
        return true;
    requireOwnFile();
    if (QFileInfo(folder_).isDir())
        makeFolderPrivate(); // also one made by an earlier version
    if (!QFileInfo::exists(path_)) {
        if (!create)
            return false;
        make();
    }
    try {
        trash_ = workspace_.openDatabase(path_);
        CookbookSchema::requireCookbook(*trash_);
    } catch (const QuelboError& failure) {
        trash_.reset();
        if (failure.number() != ErrorNumbers::UnrecognizedFormat)
            throw;
        // The file the user knows is the cookbook: the failure names its trash as such.
        throw QuelboError(
            failure.number(),
            QCoreApplication::translate("RecipeTrash", "The trash of '%1' (%2) is damaged: %3")
                .arg(QFileInfo(cookbook_.name()).fileName(), QDir::toNativeSeparators(path_),
                     failure.description()));
    }
    return true;
}

void RecipeTrash::make()
{
    if (!QDir().mkpath(folder_) || !QFileInfo(folder_).isDir())
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("RecipeTrash", "The trash folder %1 cannot be made")
                .arg(QDir::toNativeSeparators(folder_)));
    makeFolderPrivate();
    std::unique_ptr<Database> made = workspace_.createDatabase(path_);
    try {
        inWriteTransaction(*made, [&] {
            CookbookSchema::create(made->connection());
            made->connection().exec(DeletedRecipesTable);
            SqliteStatement version = made->connection().prepare(
                QStringLiteral("INSERT INTO Version (VersionNumber, Current, Name, ID) "
                               "VALUES (?, 1, ?, ?)"));
            version.bind(1, CookbookSchema::versionNumber());
            version.bind(2, path_);
            version.bind(3, QString::number(QDateTime::currentMSecsSinceEpoch()));
            version.run();
        });
        made->close();
    } catch (...) {
        made->abandon();
        throw;
    }
}

void RecipeTrash::requireWritable() const
{
    if (trash_->isReadOnly())
        throw QuelboError(ErrorNumbers::CannotUpdateReadOnly,
                          QCoreApplication::translate(
                              "RecipeTrash", "Cannot update. Database or object is read-only: %1")
                              .arg(QDir::toNativeSeparators(path_)));
}

void RecipeTrash::keep(const QList<qint64>& recipeIds, const QDateTime& deletedOn)
{
    if (recipeIds.isEmpty())
        return;
    open(true);
    requireWritable();
    // Of one delete larger than the trash, the rows past its size would go again at once.
    const QList<qint64> kept =
        recipeIds.size() > MostRecipes ? recipeIds.last(MostRecipes) : recipeIds;
    const SqliteConnection& trash = trash_->connection();
    inWriteTransaction(*trash_, [&] {
        trash.exec(DeletedRecipesTable);
        // Chapters by their exact names, so a name comes back as it was spelled.
        QHash<QString, qint64> chapters;
        SqliteStatement listed =
            trash.prepare(QStringLiteral("SELECT ChapterID, Chapter FROM Chapters "
                                         "ORDER BY ChapterID DESC"));
        while (listed.step())
            chapters.insert(listed.text(1), listed.int64(0));
        SqliteStatement addChapter =
            trash.prepare(QStringLiteral("INSERT INTO Chapters (Chapter) VALUES (?)"));
        SqliteStatement read = cookbook_.connection().prepare(readRecipe(QStringLiteral("main")));
        SqliteStatement insert = trash.prepare(InsertRecipe);
        SqliteStatement note = trash.prepare(
            QStringLiteral("INSERT INTO DeletedRecipes (RecipeID, DeletedOn, DeletedFrom, "
                           "FormerRecipeID) VALUES (?, ?, ?, ?)"));
        const QString when = stamp(deletedOn);
        const QString from = QFileInfo(cookbook_.name()).absoluteFilePath();
        ReadTransaction reading(cookbook_.connection());
        for (qint64 id : kept) {
            read.reset();
            read.bindInt64(1, id);
            if (!read.step())
                continue; // gone already
            qint64 chapter = -1;
            if (!read.isNull(ChapterColumn)) {
                const QString name = read.text(ChapterColumn);
                auto known = chapters.constFind(name);
                if (known == chapters.constEnd()) {
                    addChapter.reset();
                    addChapter.bind(1, name);
                    addChapter.run();
                    known = chapters.insert(name, trash.lastInsertRowId());
                }
                chapter = *known;
            }
            copyRecipe(read, insert, chapter);
            note.reset();
            note.bindInt64(1, trash.lastInsertRowId());
            note.bind(2, when);
            note.bind(3, from);
            note.bindInt64(4, id);
            note.run();
        }
        read.reset();
        prune(trash, QStringLiteral("main"), QDateTime::currentDateTimeUtc());
    });
}

void RecipeTrash::prune(const SqliteConnection& connection, const QString& schema,
                        const QDateTime& now)
{
    SqliteStatement old = connection.prepare(
        QStringLiteral("DELETE FROM %1.Recipes WHERE RecipeID IN "
                       "(SELECT RecipeID FROM %1.DeletedRecipes WHERE DeletedOn < ?)")
            .arg(schema));
    old.bind(1, stamp(now.addDays(-KeptDays)));
    old.run();
    SqliteStatement beyond = connection.prepare(
        QStringLiteral(
            "DELETE FROM %1.Recipes WHERE RecipeID IN (SELECT RecipeID FROM "
            "%1.DeletedRecipes ORDER BY DeletedOn DESC, RecipeID DESC LIMIT -1 OFFSET ?)")
            .arg(schema));
    beyond.bindInt64(1, MostRecipes);
    beyond.run();
    connection.exec(QStringLiteral("DELETE FROM %1.Chapters WHERE ChapterID NOT IN "
                                   "(SELECT ChapterID FROM %1.Recipes WHERE ChapterID IS NOT NULL)")
                        .arg(schema));
}

QList<RecipeTrash::Entry> RecipeTrash::entries()
{
    QList<Entry> found;
    if (!open(false))
        return found;
    // Applies the same age and count limits as prune(), because the file is pruned only by keep()
    // and restore() and may hold expired entries in between.
    SqliteStatement rows = trash_->connection().prepare(QStringLiteral(
        "SELECT d.RecipeID, r.RecipeName, c.Chapter, d.DeletedOn FROM DeletedRecipes d "
        "JOIN Recipes r ON r.RecipeID = d.RecipeID "
        "LEFT JOIN Chapters c ON c.ChapterID = r.ChapterID WHERE d.DeletedOn >= ? "
        "ORDER BY d.DeletedOn DESC, d.RecipeID DESC LIMIT ?"));
    rows.bind(1, stamp(QDateTime::currentDateTimeUtc().addDays(-KeptDays)));
    rows.bindInt64(2, MostRecipes);
    while (rows.step()) {
        QDateTime deletedOn = QDateTime::fromString(rows.text(3), Qt::ISODateWithMs);
        // Only labels the time as UTC, as stamp() wrote it, without shifting the hour.
        deletedOn.setTimeSpec(Qt::UTC);
        found.append({rows.int64(0), rows.text(1), rows.text(2), deletedOn});
    }
    return found;
}

qint64 RecipeTrash::restore(const QList<qint64>& entryIds)
{
    if (entryIds.isEmpty() || !open(false))
        return 0;
    requireWritable();
    // The trash joins the cookbook's connection, so that the recipes enter
    // the cookbook and leave the trash in one transaction: a kill or a
    // failure leaves each in one of the two files, never in both.
    const SqliteConnection& both = cookbook_.connection();
    requireOwnFile(); // the attach opens the file by its name again
    const AttachedTrash attached(both, path_);
    qint64 restored = 0;
    ChapterLookup chapters(cookbook_);
    inWriteTransaction(cookbook_, [&] {
        SqliteStatement read = both.prepare(readRecipe(TrashSchema));
        SqliteStatement former = both.prepare(
            QStringLiteral("SELECT FormerRecipeID FROM %1.DeletedRecipes WHERE RecipeID = ?")
                .arg(TrashSchema));
        SqliteStatement insert = both.prepare(InsertRecipe);
        SqliteStatement same = both.prepare(SameRecipe);
        SqliteStatement remove = both.prepare(
            QStringLiteral("DELETE FROM %1.Recipes WHERE RecipeID = ?").arg(TrashSchema));
        for (qint64 id : entryIds) {
            former.reset();
            former.bindInt64(1, id);
            read.reset();
            read.bindInt64(1, id);
            if (!former.step() || !read.step())
                continue;
            // The recipe takes its old key back while no other recipe holds it,
            // so that what pointed at it (a search, a script) finds it again.
            qint64 key = former.isNull(0) ? -1 : former.int64(0);
            bool back = false;
            if (key >= 0) {
                same.reset();
                for (int column = 0; column < ChapterColumn; ++column)
                    same.bindColumn(column + 1, read, column);
                same.bindInt64(ChapterColumn + 1, key);
                if (same.step()) {
                    // Under its key as it was kept: put back by a restore
                    // whose removal from the trash was lost (a cookbook in
                    // WAL mode commits its file apart from the trash's).
                    back = same.int64(0) != 0;
                    key = -1;
                }
                same.reset();
            }
            if (!back) {
                const qint64 chapter =
                    read.isNull(ChapterColumn) ? -1 : chapters.findOrAdd(read.text(ChapterColumn));
                copyRecipe(read, insert, chapter, key);
            }
            read.reset(); // no statement is left on the row that goes
            former.reset();
            remove.reset();
            remove.bindInt64(1, id);
            remove.run();
            ++restored;
        }
        prune(both, TrashSchema, QDateTime::currentDateTimeUtc());
    });
    return restored;
}

void RecipeTrash::empty()
{
    if (!open(false))
        return;
    requireWritable();
    // Notes go before the recipes they refer to. The transaction must be committed before VACUUM,
    // which SQLite refuses to run inside one.
    inWriteTransaction(*trash_, [&] {
        trash_->connection().exec(QStringLiteral("DELETE FROM DeletedRecipes; "
                                                 "DELETE FROM Recipes; DELETE FROM Chapters"));
    });
    // The emptied pages would still hold the recipes' texts.
    trash_->connection().exec(QStringLiteral("VACUUM"));
}

// Ascending order matters when the result goes to keep(): of a chapter with more than MostRecipes
// recipes, those with the highest keys are kept.
QList<qint64> RecipeTrash::recipesOfChapter(Database& cookbook, qint64 chapterId)
{
    QList<qint64> ids;
    SqliteStatement rows = cookbook.connection().prepare(
        QStringLiteral("SELECT RecipeID FROM Recipes WHERE ChapterID = ? ORDER BY RecipeID"));
    rows.bindInt64(1, chapterId);
    while (rows.step())
        ids.append(rows.int64(0));
    return ids;
}

QString RecipeTrash::withoutCopyQuestion(const QString& cause)
{
    return QCoreApplication::translate("RecipeTrash",
                                       "The recipes cannot be kept in the trash of deleted "
                                       "recipes:\n%1\n\nDelete them without keeping a copy?")
        .arg(cause);
}

bool RecipeTrash::keepOrAsk(AppContext& context, const QList<qint64>& recipeIds)
{
    if (recipeIds.isEmpty() || context.cookbook().isReadOnly())
        return true;
    try {
        RecipeTrash(context.cookbook(), context.trashFolder).keep(recipeIds);
        return true;
    } catch (const QuelboError& e) {
        return context.prompts.messageBox(withoutCopyQuestion(e.description()),
                                          Prompts::YesNo + Prompts::Exclamation +
                                              Prompts::DefaultButton2 + Prompts::WithoutCopy,
                                          Prompts::applicationTitle()) == Prompts::Yes;
    }
}
