// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Database.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/DatabaseState.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"
#include "store/TextAndIdReader.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncToDisk(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

// A transaction SQLite could not undo at once (the disk filled up while it
// ran) leaves its journal beside the file, to be played back at the next
// open; the journal would not follow the file's rename, so it is played back
// now. One that stays is a failure.
void playBackJournal(const QString& file)
{
    const QString journal = file + QStringLiteral("-journal");
    if (!QFileInfo::exists(journal))
        return;
    {
        SqliteConnection replay(file, SqliteConnection::ReadWrite);
        SqliteStatement read = replay.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        read.step();
    }
    if (QFileInfo::exists(journal))
        throw QuelboError::of(ErrorNumbers::DeviceIo);
}

} // namespace

// Wraps one open SQLite file and shares its state with the recordsets opened on it. Table names
// are resolved through a cached list that prepareConnection() fills; queries are translated
// against that list before a recordset or a reader runs them. A database with publishAs_ set lives
// in a file under another name until close() renames it to the target, while abandon() or
// destruction before that deletes it. Work that needs an open file goes through requireOpen(), and
// starting a transaction also needs a writable one.
Database::Database(std::shared_ptr<DatabaseState> state) : state_(std::move(state)) {}

// Unlike close(), this does not commit: a transaction still open is lost with the connection. Call
// close() to keep it.
Database::~Database()
{
    if (!publishAs_.isEmpty())
        abandon(); // a new file that was never closed properly is not left behind
    else if (state_->connection)
        state_->connection->close();
}

const QString& Database::name() const
{
    return state_->name;
}

bool Database::isOpen() const
{
    return state_->isOpen();
}

bool Database::isReadOnly() const
{
    return state_->readOnly;
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (const TableInfo& table : state_->tables)
        names << table.name;
    return names;
}

const TableInfo& Database::table(const QString& name) const
{
    requireOpen();
    const auto found = state_->tables.constFind(name.toLower());
    if (found == state_->tables.constEnd())
        throw QuelboError(ErrorNumbers::TableNotFound,
                          QCoreApplication::translate(
                              "Database", "The database engine cannot find the input table or "
                                          "query '%1'. Make sure it exists and that its name is "
                                          "spelled correctly.")
                              .arg(name));
    return found.value();
}

TranslatedQuery Database::translate(const QString& queryText) const
{
    requireOpen();
    // The translator finds tables through table(), so a query naming an unknown table fails with
    // the same error as a direct lookup.
    const QueryTranslator translator(
        [this](const QString& name) -> const TableInfo& { return table(name); });
    return translator.select(queryText);
}

TranslatedQuery Database::sourceQuery(const QString& source, Recordset::Type type) const
{
    // A table's own name opens the table; any other text must be a query.
    const QString trimmed = source.trimmed();
    const bool isQuery = !state_->tables.contains(trimmed.toLower());
    TranslatedQuery query;
    if (isQuery && !trimmed.contains(QLatin1Char(' ')))
        table(trimmed); // one word names a table: 3078 when there is none
    if (isQuery) {
        if (type == Recordset::Table)
            throw QuelboError(ErrorNumbers::InvalidOperation,
                              QCoreApplication::translate(
                                  "Database", "Invalid operation. A table-type recordset needs a "
                                              "table name, not a query."));
        query = translate(trimmed);
    } else {
        query.table = table(trimmed).name;
    }
    return query;
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& source, Recordset::Type type,
                                                   const QStringList& readWithKeys,
                                                   Recordset::Listing listing)
{
    requireOpen();
    const TranslatedQuery query = sourceQuery(source, type);
    // The recordset gets the shared state rather than this object, so it may outlive the Database
    // and can still ask whether the file is open.
    return std::unique_ptr<Recordset>(
        new Recordset(state_, table(query.table), type, query, readWithKeys, listing));
}

TextAndIdRows Database::readTextAndIds(const QString& source, const QString& textField,
                                       const QString& idField)
{
    requireOpen();
    const TranslatedQuery query = sourceQuery(source, Recordset::Dynaset);
    return TextAndIdReader::read(*state_, table(query.table), query, textField, idField);
}

void Database::beginTrans()
{
    requireOpen();
    requireWritable();
    // A plain BEGIN takes no lock yet; the write lock comes with the first write, which may then
    // find the file busy. SQLite refuses a BEGIN inside a transaction, so calls cannot be nested.
    state_->connection->exec(QStringLiteral("BEGIN"));
}

void Database::beginWriteTrans()
{
    requireOpen();
    requireWritable();
    state_->connection->exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commitTrans()
{
    requireOpen();
    // SQLite can roll a transaction back by itself after some errors, such as a full disk, and a
    // COMMIT would then fail for lack of one. Returning quietly therefore does not prove that the
    // rows were stored; inTransaction() asked beforehand tells.
    if (state_->connection->inTransaction())
        state_->connection->exec(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    requireOpen();
    if (state_->connection->inTransaction())
        state_->connection->exec(QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const
{
    return state_->isOpen() && state_->connection->inTransaction();
}

void Database::close()
{
    if (!state_->isOpen())
        return;
    if (state_->connection->inTransaction())
        state_->connection->exec(QStringLiteral("COMMIT"));
    state_->connection->close();
    if (publishAs_.isEmpty())
        return;
    const QString target = publishAs_;
    publishAs_.clear();
    try {
        playBackJournal(state_->file);
    } catch (const QuelboError&) {
        QFile::remove(state_->file);
        QFile::remove(state_->file + QStringLiteral("-journal"));
        throw;
    }
    // The file was written without syncs: it reaches the disk before it
    // takes the name, so the name never shows a file the disk does not hold.
    if (!syncToDisk(state_->file, O_RDONLY)) {
        QFile::remove(state_->file);
        throw QuelboError::of(ErrorNumbers::DeviceIo);
    }
    // A journal left beside the name by an earlier file (a kill during a
    // long append, a file deleted by hand) would be played into the new file
    // at its first open: it goes before the new file takes the name.
    try {
        Workspace::removeJournals(target);
    } catch (const QuelboError&) {
        QFile::remove(state_->file);
        throw;
    }
    // rename() of QFile never replaces an existing file: a file that appeared
    // meanwhile under the name is kept and the new one dropped.
    if (!QFile::rename(state_->file, target)) {
        QFile::remove(state_->file);
        if (QFileInfo::exists(target))
            throw QuelboError::of(ErrorNumbers::DatabaseExists);
        throw QuelboError(
            ErrorNumbers::PermissionDenied,
            QCoreApplication::translate("Database", "Permission denied: %1").arg(target));
    }
    state_->file = target;
    // The rename itself lasts once the folder is synced; the file is in
    // place either way, so a folder that refuses a sync is no failure.
    syncToDisk(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void Database::abandon()
{
    // Closed before the file is removed, since Windows does not delete a file that is still open.
    // For a database that was not newly created this is all that happens, and its file stays.
    if (state_->connection)
        state_->connection->close();
    if (!publishAs_.isEmpty()) {
        QFile::remove(state_->file);
        QFile::remove(state_->file + QStringLiteral("-journal"));
        publishAs_.clear();
    }
}

const SqliteConnection& Database::connection() const
{
    requireOpen();
    return *state_->connection;
}

void Database::refreshTables()
{
    requireOpen();
    prepareConnection(*state_);
}

// Static and given the state directly, so it can run on a state that no Database object holds yet.
void Database::prepareConnection(DatabaseState& state)
{
    const SqliteConnection& connection = *state.connection;
    // The underscore is a wildcard in LIKE, so it is escaped: SQLite's own tables such as
    // sqlite_sequence are left out, while a user table called "sqliteX" stays in.
    SqliteStatement tables = connection.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY rowid"));
    QStringList names;
    while (tables.step())
        names << tables.text(0);
    state.tables.clear();
    for (const QString& name : names)
        state.tables.insert(name.toLower(), TableInfo::read(connection, name));
    // SQLite keeps this setting per connection and not in the file. Without it, deleting a chapter
    // would leave its recipes behind instead of cascading.
    connection.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    connection.registerTextFunctions();
}

void Database::requireOpen() const
{
    if (!state_->isOpen())
        throw QuelboError::of(ErrorNumbers::ObjectClosed);
}

void Database::requireWritable() const
{
    if (state_->readOnly)
        throw QuelboError(
            ErrorNumbers::CannotUpdateReadOnly,
            QCoreApplication::translate("Database",
                                        "Cannot update. Database or object is read-only. (%1)")
                .arg(state_->readOnlyReason.isEmpty()
                         ? QCoreApplication::translate("Database", "The file '%1' is read-only.")
                               .arg(state_->name)
                         : state_->readOnlyReason));
}
