// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SqliteStatement.h"

#include "store/SqliteConnection.h"

#include <sqlite3.h>

// Carries one SQLite statement through its cycle: prepare, bind, step, read the current row's
// columns, then reset() before values are bound again. Texts given to bindText() reach SQLite as
// bare pointers, so boundTexts_ has to keep their bytes alive for as long as the bindings stand.
// Failed prepare, bind and step calls end in SqliteConnection::raise, which throws; the column
// readers check nothing and need a step() that has just returned true.
SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    // A constructor that throws gets no destructor call, so the handle is finalized here first.
    // SQL with nothing to run, such as a lone comment, is no failure: it leaves stmt_ null and
    // isValid() false.
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        SqliteConnection::raise(db_, rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

// The vector's buffer moves along with the handle, so the bytes SQLite points at keep their
// addresses. Finalizing the null handle left in other does nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), boundTexts_(std::move(other.boundTexts_))
{
    other.stmt_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        // The old statement goes while the texts bound to it still exist. Without the
        // self-assignment test this would finalize the very handle about to be taken over.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        boundTexts_ = std::move(other.boundTexts_);
        other.stmt_ = nullptr;
    }
    return *this;
}

void SqliteStatement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    boundTexts_.clear(); // after SQLite has let go of them
}

void SqliteStatement::bindText(int position, QByteArray utf8)
{
    if (position < 1)
        SqliteConnection::raise(db_, SQLITE_RANGE);
    if (boundTexts_.size() < size_t(position))
        boundTexts_.resize(size_t(position));
    // The old bytes of this position are only dropped once SQLite holds the new ones.
    QByteArray& slot = boundTexts_[size_t(position) - 1];
    // SQLITE_STATIC makes SQLite keep the pointer alone. Moving the array into its slot afterwards
    // hands over the same buffer, so that pointer stays good.
    const int rc = sqlite3_bind_text64(stmt_, position, utf8.constData(), quint64(utf8.size()),
                                       SQLITE_STATIC, SQLITE_UTF8);
    slot = std::move(utf8);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(db_, rc);
}

void SqliteStatement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short: rc = sqlite3_bind_int64(stmt_, position, value.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(stmt_, position, value.toDouble()); break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // bytes ends with this block, so SQLite has to take its own copy. An empty array is
            // bound as a blob of length zero, not as NULL.
            rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), bytes.size(),
                                     SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above are stored as their text. bindText() raises its own failures, so
        // rc is not needed here.
        default: bindText(position, value.toString().toUtf8()); return;
        }
    }
    if (rc != SQLITE_OK)
        SqliteConnection::raise(db_, rc);
}

void SqliteStatement::bindInt64(int position, qint64 value)
{
    const int rc = sqlite3_bind_int64(stmt_, position, value);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(db_, rc);
}

void SqliteStatement::bindColumn(int position, const SqliteStatement& from, int column)
{
    sqlite3_value* value = sqlite3_column_value(from.stmt_, column);
    int rc = SQLITE_OK;
    // Texts and blobs are bound where they stand in from's row, not copied.
    switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT:
        rc = sqlite3_bind_text64(stmt_, position,
                                 reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                 quint64(sqlite3_value_bytes(value)), SQLITE_STATIC, SQLITE_UTF8);
        break;
    case SQLITE_BLOB:
        rc = sqlite3_bind_blob64(stmt_, position, sqlite3_value_blob(value),
                                 quint64(sqlite3_value_bytes(value)), SQLITE_STATIC);
        break;
    // Integers, reals and nulls have no bytes outside the value, so they do not depend on from's
    // row afterwards.
    default: rc = sqlite3_bind_value(stmt_, position, value);
    }
    if (rc != SQLITE_OK)
        SqliteConnection::raise(db_, rc);
}

void SqliteStatement::bindAll(const QVariantList& values)
{
    // The list counts from 0 and SQLite's parameters from 1: values.at(0) goes to position 1.
    // Parameters beyond the end of the list keep what they had.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Ends the failed run so that the statement holds no lock. The connection still reports the
    // step's error after this, which is where raise() reads it.
    sqlite3_reset(stmt_);
    SqliteConnection::raise(db_, rc);
}

// Rows that do come are passed over. The statement is not rewound at the end, so reset() must come
// before new values are bound.
void SqliteStatement::run()
{
    while (step()) {
    }
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

SqliteStatement::Type SqliteStatement::type(int column) const
{
    return Type(sqlite3_column_type(stmt_, column));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

QString SqliteStatement::text(int column) const
{
    // The text is asked for before its length, because fetching it may convert the value and
    // change the byte count. NULL gives a null pointer and length 0, hence a null QString.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(chars, sqlite3_column_bytes(stmt_, column));
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(chars, sqlite3_column_bytes(stmt_, column));
}

QVariant SqliteStatement::value(int column) const
{
    // The type has to be read before any conversion: once text() or utf8() has converted a number
    // in this row, SQLite no longer defines what its column type is.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qlonglong(int64(column)));
    case SQLITE_FLOAT: return QVariant(real(column));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default: return QVariant(text(column));
    }
}
