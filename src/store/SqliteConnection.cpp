// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SqliteConnection.h"

#include "frame/ErrorNumbers.h"
#include "frame/OutputFile.h"
#include "frame/QuelboError.h"
#include "store/ListOrder.h"
#include "store/QueryLimits.h"
#include "store/TextFold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <memory>

#include <sqlite3.h>

namespace {

// How long a connection waits for another program's lock before it fails:
// 5 s, or the milliseconds QUELBO_BUSY_TIMEOUT_MS gives (tests that hold a
// lock on purpose shorten it, and the programs they start inherit it).
constexpr int DefaultBusyTimeoutMs = 5000;

int busyTimeoutMs()
{
    bool ok = false;
    const int milliseconds = qEnvironmentVariableIntValue("QUELBO_BUSY_TIMEOUT_MS", &ok);
    return ok && milliseconds >= 0 ? milliseconds : DefaultBusyTimeoutMs;
}

// The file a connection works on, as the user knows it: a new cookbook is
// built under a hidden temporary name (".NAME.XXXXXX.new") beside its own.
QString fileNameOf(sqlite3* db)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return QString();
    const QFileInfo info(QString::fromUtf8(file));
    static const QRegularExpression temporary(QStringLiteral("^\\.(.+)\\.[^.]{6}\\.new$"));
    const QRegularExpressionMatch match = temporary.match(info.fileName());
    return match.hasMatch() ? info.dir().filePath(match.captured(1)) : info.filePath();
}

// The description of a failure whose cause the user can act on; empty for
// the others, which keep their standard texts.
QString causeText(int extendedCode, const QString& file)
{
    const QString where = file.isEmpty()
                              ? QCoreApplication::translate("SqliteConnection", "the cookbook")
                              : QCoreApplication::translate("SqliteConnection", "'%1'").arg(file);
    // A journal left by a program that ended while writing must be played
    // back before the file can be read, which takes a folder that can be written.
    if (extendedCode == SQLITE_READONLY_ROLLBACK || extendedCode == SQLITE_READONLY_RECOVERY)
        return QCoreApplication::translate(
                   "SqliteConnection",
                   "The cookbook %1 needs recovery from its journal '%2', left by a "
                   "program that ended while writing to it, but its folder '%3' is "
                   "read-only. Make the folder writable (or copy the cookbook with its "
                   "journal into one that is) and open it again.")
            .arg(where,
                 QDir::toNativeSeparators(file + (extendedCode == SQLITE_READONLY_ROLLBACK
                                                      ? QStringLiteral("-journal")
                                                      : QStringLiteral("-wal"))),
                 QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    // SQLite does not write a journal through a symbolic link: one left where
    // the journal goes blocks every change, and is no other user's lock.
    if ((extendedCode & 0xff) == SQLITE_CANTOPEN && !file.isEmpty())
        for (const QString& journal :
             {file + QStringLiteral("-journal"), file + QStringLiteral("-wal")})
            if (QFileInfo(journal).isSymLink())
                return QCoreApplication::translate(
                           "SqliteConnection",
                           "The cookbook %1 cannot be changed: beside it, where its journal is "
                           "written, '%2' is a symbolic link, which the program does not write "
                           "through. Remove or rename the link and try again.")
                    .arg(where, QDir::toNativeSeparators(journal));
    switch (extendedCode & 0xff) {
    case SQLITE_FULL: return OutputFile::diskFullText(file);
    // A damaged page is met only when it is read, long after the file opened.
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("SqliteConnection",
                                           "The cookbook %1 is damaged: a part of it cannot be "
                                           "read. Use a backup copy of the file.")
            .arg(where);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate(
                   "SqliteConnection",
                   "The cookbook %1 is in use by another program. Try again when it "
                   "has finished.")
            .arg(where);
    case SQLITE_NOMEM:
        return QCoreApplication::translate("SqliteConnection",
                                           "System resource exceeded: out of memory.");
    case SQLITE_TOOBIG:
        return QCoreApplication::translate("SqliteConnection",
                                           "A recipe in %1 holds a text larger than %2 MB, the "
                                           "most this program reads or stores in one recipe.")
            .arg(where)
            .arg(SqliteConnection::LargestValueBytes >> 20);
    default: return QString();
    }
}

int numberFor(int extendedCode)
{
    using namespace ErrorNumbers;
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_FOREIGNKEY: return RelatedRecordRequired;
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return DuplicateKey;
    default: break;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_CONSTRAINT: return ValidationRule;
    case SQLITE_READONLY: return CannotUpdateReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return RecordLocked;
    case SQLITE_FULL: return DiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return UnrecognizedFormat;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return CannotOpenDatabase;
    case SQLITE_NOMEM: return DiskFull;
    case SQLITE_TOOBIG: return RecipeTooLarge;
    default: return StoreFailure;
    }
}

std::string_view textArgument(sqlite3_value* value)
{
    const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {chars ? chars : "", size_t(sqlite3_value_bytes(value))};
}

int foldCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return TextFold::compareUtf8({static_cast<const char*>(a), size_t(lengthA)},
                                 {static_cast<const char*>(b), size_t(lengthB)});
}

int orderCollation(void* order, int lengthA, const void* a, int lengthB, const void* b)
{
    return static_cast<const ListOrder*>(order)->compareUtf8(
        {static_cast<const char*>(a), size_t(lengthA)},
        {static_cast<const char*>(b), size_t(lengthB)});
}

// Ranges on a text: the list order, but texts equal without regard to case
// and accents are equal, as they are to "=".
int rangeCollation(void* order, int lengthA, const void* a, int lengthB, const void* b)
{
    const std::string_view first(static_cast<const char*>(a), size_t(lengthA));
    const std::string_view second(static_cast<const char*>(b), size_t(lengthB));
    if (TextFold::compareUtf8(first, second) == 0)
        return 0;
    return static_cast<const ListOrder*>(order)->compareUtf8(first, second);
}

void deleteOrder(void* order)
{
    delete static_cast<ListOrder*>(order);
}

// The connection's LIKE patterns, each folded once, found by their text.
// (SQLite's own per-statement store, sqlite3_get_auxdata, searches a list
// of every pattern of the statement at each call: a query of n LIKE terms
// took time growing with n squared.)
class LikePatterns {
public:
    const TextFold::LikePattern& of(std::string_view text)
    {
        const QByteArray key = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
        const auto found = patterns_.constFind(key);
        if (found != patterns_.constEnd())
            return **found;
        // A query has at most QueryTranslator's number of LIKE terms; older
        // patterns are let go rather than kept for the connection's life.
        if (patterns_.size() >= 4 * QueryLimits::MaxLikeTerms)
            patterns_.clear();
        return **patterns_.insert(QByteArray(text.data(), qsizetype(text.size())),
                                  std::make_shared<TextFold::LikePattern>(text));
    }

private:
    QHash<QByteArray, std::shared_ptr<const TextFold::LikePattern>> patterns_;
};

void deletePatterns(void* patterns)
{
    delete static_cast<LikePatterns*>(patterns);
}

void likeFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    auto* patterns = static_cast<LikePatterns*>(sqlite3_user_data(context));
    sqlite3_result_int(context, patterns->of(textArgument(args[1])).matches(textArgument(args[0])));
}

} // namespace

SqliteConnection::SqliteConnection(const QString& path, Mode mode)
{
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        raise(nullptr, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A file may come from anywhere: its schema gets no trust (no function
    // with side effects runs from a view or trigger in it), and nothing
    // run here may corrupt it by writing the schema or pages directly.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, LargestValueBytes);
    // Another program working on the same file holds its lock for a moment
    // (a batch commit): wait for it rather than fail at once.
    sqlite3_busy_timeout(db_, busyTimeoutMs());
}

SqliteConnection::~SqliteConnection()
{
    close();
}

void SqliteConnection::close()
{
    // Statements still held by recordsets are finalized later; close_v2
    // releases the file once the last of them is gone.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteStatement SqliteConnection::prepare(const QString& sql) const
{
    if (!db_)
        throw QuelboError::of(ErrorNumbers::ObjectClosed);
    return SqliteStatement(db_, sql);
}

void SqliteConnection::exec(const QString& sql) const
{
    if (!db_)
        throw QuelboError::of(ErrorNumbers::ObjectClosed);
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(db_, rc);
}

qint64 SqliteConnection::totalChanges() const
{
    return db_ ? qint64(sqlite3_total_changes64(db_)) : 0;
}

qint64 SqliteConnection::dataVersion() const
{
    SqliteStatement version = prepare(QStringLiteral("PRAGMA data_version"));
    return version.step() ? version.int64(0) : 0;
}

qint64 SqliteConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

qint64 SqliteConnection::changes() const
{
    return qint64(sqlite3_changes64(db_));
}

bool SqliteConnection::inTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_);
}

void SqliteConnection::setBusyTimeout(int milliseconds) const
{
    sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteConnection::registerTextFunctions() const
{
    sqlite3_create_collation_v2(db_, "quelbo_fold", SQLITE_UTF8, nullptr, foldCollation, nullptr);
    sqlite3_create_collation_v2(db_, "quelbo_order", SQLITE_UTF8, new ListOrder, orderCollation,
                                deleteOrder);
    sqlite3_create_collation_v2(db_, "quelbo_range", SQLITE_UTF8, new ListOrder, rangeCollation,
                                deleteOrder);
    sqlite3_create_function_v2(db_, "quelbo_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               new LikePatterns, likeFunction, nullptr, nullptr, deletePatterns);
}

void SqliteConnection::requireUndamaged() const
{
    SqliteStatement check = prepare(QStringLiteral("PRAGMA quick_check(1)"));
    if (check.step() && check.text(0) == QLatin1String("ok"))
        return;
    throw QuelboError(ErrorNumbers::UnrecognizedFormat, causeText(SQLITE_CORRUPT, fileNameOf(db_)));
}

void SqliteConnection::raise(sqlite3* db, int resultCode)
{
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    const int number = numberFor(extended);
    QString description = causeText(extended, fileNameOf(db));
    if (!description.isEmpty())
        throw QuelboError(number, description);
    description = ErrorNumbers::description(number);
    if (number == ErrorNumbers::StoreFailure || number == ErrorNumbers::ValidationRule)
        description += QStringLiteral(" (") +
                       QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode)) +
                       QLatin1Char(')');
    throw QuelboError(number, description);
}
