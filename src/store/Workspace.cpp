// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Workspace.h"

#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/DatabaseState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace {

QuelboError unrecognized(const QString& path, const QString& why)
{
    return QuelboError(
        ErrorNumbers::UnrecognizedFormat,
        QCoreApplication::translate("Workspace", "Unrecognized database format '%1'. %2")
            .arg(path, why));
}

// isWritable() alone says yes to a user who may write anywhere, even for a file of mode 0444; that
// file has none of the three write bits and so counts as read-only here.
bool canWrite(const QFileInfo& file)
{
    // The permission bits decide, also for a user who may write anywhere.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return file.isWritable() && (file.permissions() & writeBits);
}

void removeIfThere(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(path);
    if (!file.remove())
        throw QuelboError(ErrorNumbers::PermissionDenied,
                          QCoreApplication::translate("Workspace", "Permission denied: %1 (%2)")
                              .arg(path, file.errorString()));
}

} // namespace

void Workspace::removeJournals(const QString& path)
{
    // The suffix goes after the whole name, extension included: "a.db" has its log in "a.db-wal".
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        removeIfThere(path + QLatin1String(suffix));
}

void Workspace::removeDatabaseFile(const QString& path)
{
    // The database goes first. If it can't be deleted, the exception leaves before its journals
    // are touched, and a database that stays keeps the journal it may need for recovery.
    removeIfThere(path);
    removeJournals(path);
}

std::unique_ptr<Database> Workspace::createDatabase(const QString& path)
{
    FileNames::requireValidName(path);
    FileNames::requireRegularFile(path);
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        throw QuelboError::of(ErrorNumbers::DatabaseExists);
    if (path.isEmpty() || !target.absoluteDir().exists())
        throw QuelboError(ErrorNumbers::PathNotFound,
                          QCoreApplication::translate("Workspace", "Path not found: %1").arg(path));

    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.new")).arg(target.fileName()));
    temporary.setAutoRemove(false);
    if (!temporary.open())
        throw QuelboError(ErrorNumbers::PermissionDenied,
                          QCoreApplication::translate(
                              "Workspace", "Permission denied: the folder '%1' cannot be written, "
                                           "so '%2' cannot be made there.")
                              .arg(QDir::toNativeSeparators(target.absolutePath()), path));
    const QString file = temporary.fileName();
    temporary.close();
    // The temporary file is private to its owner; a cookbook gets the
    // permissions any new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(file).constData(), 0666 & ~mask);

    auto state = std::make_shared<DatabaseState>();
    state->name = path;
    state->file = file;
    try {
        state->connection = std::make_unique<SqliteConnection>(file, SqliteConnection::Create);
        Database::prepareConnection(*state);
        // Nobody sees the file before close() publishes it, which syncs it
        // once first: SQLite's own syncs at every commit would only wait for
        // the disk. The rollback journal stays, so a batch can still be undone.
        state->connection->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    } catch (...) {
        state->connection.reset();
        QFile::remove(file);
        throw;
    }
    auto database = std::make_unique<Database>(state);
    database->publishAs_ = path;
    return database;
}

std::unique_ptr<Database> Workspace::openDatabase(const QString& path, bool readOnly)
{
    FileNames::requireValidName(path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw QuelboError(
            ErrorNumbers::CouldNotFindFile,
            QCoreApplication::translate("Workspace", "Couldn't find file '%1'.").arg(path));
    FileNames::requireRegularFile(path);

    // Look at the header ourselves: SQLite would take an empty file for an
    // empty database and write its own header into it at the first change.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QuelboError(ErrorNumbers::CannotOpenDatabase,
                          QCoreApplication::translate(
                              "Workspace", "The database engine couldn't open the file '%1'. You "
                                           "need permission to view its data.")
                              .arg(path));
    const QByteArray header = file.read(16);
    file.close();
    if (header.isEmpty())
        throw unrecognized(path, QCoreApplication::translate("Workspace", "The file is empty."));
    if (header != QByteArray("SQLite format 3", 16))
        throw unrecognized(
            path, QCoreApplication::translate("Workspace", "The file is not a database file."));

    auto state = std::make_shared<DatabaseState>();
    state->name = path;
    state->file = path;
    state->readOnly = readOnly || !canWrite(info);
    if (!state->readOnly && !QFileInfo(info.absolutePath()).isWritable()) {
        // SQLite keeps its journal beside the file: without it no change
        // can be stored, so the cookbook opens read-only and says why.
        state->readOnly = true;
        state->readOnlyReason =
            QCoreApplication::translate(
                "Workspace", "The folder '%1' cannot be written, so the cookbook '%2' in it is "
                             "read-only.")
                .arg(QDir::toNativeSeparators(info.absolutePath()), path);
    }
    state->connection = std::make_unique<SqliteConnection>(
        path, state->readOnly ? SqliteConnection::ReadOnly : SqliteConnection::ReadWrite);
    try {
        Database::prepareConnection(*state);
    } catch (const QuelboError& e) {
        if (e.number() == ErrorNumbers::UnrecognizedFormat)
            throw unrecognized(path, QCoreApplication::translate(
                                         "Workspace", "The file is damaged or not a database."));
        throw;
    }
    return std::make_unique<Database>(state);
}
