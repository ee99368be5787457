// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/foreign/JetCopier.h"

#include "store/foreign/JetHeader.h"

// mdbtools.h uses GLib types without including GLib itself.
#include <glib.h>

#include <mdbtools.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The row offsets of a data page carry two flags above the offset.
constexpr int OffsetMask = 0x1fff;
// Tested on the raw offset that mdb_find_row() gives, so the test in copyRows() has to come before
// OffsetMask strips the flag bits.
constexpr int DeletedRow = 0x4000;
// Jet index types: 1 is the table's primary key, 2 the reference a relation
// keeps in the related table (no index of its own).
constexpr unsigned char ForeignKeyReference = 2;

// Ends the whole copy, not just one row or table. copy() catches it, deletes the unfinished output
// and returns the text to its caller. An empty text would read there as success, so every message
// needs words.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An SQL identifier for SQLite, with each quote inside the name doubled: a"b becomes "a""b".
// Table, column and index names can't be bound as parameters, so every name put into a statement
// goes through here.
std::string quoted(const std::string& name)
{
    std::string text = "\"";
    for (const char c : name) {
        text += c;
        if (c == '"')
            text += '"';
    }
    return text + '"';
}

// Folds ASCII letters only and pays no heed to the locale, so the answer is the same on every
// system.
bool sameName(const char* a, const char* b)
{
    return g_ascii_strcasecmp(a, b) == 0;
}

// ---- SQLite ----------------------------------------------------------------

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct SqliteFinalize {
    // sqlite3_close() refuses to close a connection that still has statements, so a
    // StatementHandle must die before its SqliteHandle. Here the statement is local to copyRows(),
    // while the connection lives in copy().
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteClose>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// sqlite3_errmsg() describes the latest call on the connection, so this must run before any other
// call on it.
[[noreturn]] void sqliteFailure(sqlite3* db, const std::string& what)
{
    throw Failure(what + ": " + sqlite3_errmsg(db));
}

void execute(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        sqliteFailure(db, "cannot write the copy");
}

// ---- libmdb ----------------------------------------------------------------

struct MdbClose {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFree {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using MdbFile = std::unique_ptr<MdbHandle, MdbClose>;
using MdbTable = std::unique_ptr<MdbTableDef, TableFree>;

// For strings handed out by libmdb's conversion functions, which allocate with GLib; delete or
// free() would be the wrong partner.
struct GFree {
    void operator()(void* p) const { g_free(p); }
};
using GText = std::unique_ptr<char, GFree>;

// Counts from 0 and doesn't check i, since g_ptr_array_index is plain array access. Numbers that
// come from the file must be checked by the caller, as keyColumns() and copyRow() do.
MdbColumn* columnAt(MdbTableDef* table, unsigned int i)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
}

// A single-precision number as the double of its shortest decimal text
// (0.1f stays 0.1, not 0.100000001490116), so that it reads as it was typed.
double singleValue(float value)
{
    char text[32];
    // Takes the first precision that reads back as the same float; nine digits are enough for any
    // finite one. 0.1f passes at once as "0.1". 16777216 fails with six digits (16777200) and
    // seven (16777220) and passes with eight.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return std::strtod(text, nullptr);
}

// The names are more than labels: SQLite derives the column's affinity from them. CURRENCY,
// DATETIME, BOOLEAN and GUID match none of its keywords and get numeric affinity, which turns text
// that reads as a number into one and leaves a date text as it is. A changed name can therefore
// change what is stored.
std::string declaredType(MdbHandle* mdb, const MdbColumn* column)
{
    switch (column->col_type) {
    case MDB_BOOL: return "BOOLEAN";
    case MDB_BYTE: return "TINYINT";
    case MDB_INT: return "SMALLINT";
    case MDB_LONGINT: return "INTEGER";
    case MDB_COMPLEX: return "INTEGER";
    case MDB_MONEY: return "CURRENCY";
    case MDB_FLOAT: return "REAL";
    case MDB_DOUBLE: return "DOUBLE";
    case MDB_DATETIME: return "DATETIME";
    case MDB_TEXT: {
        // Jet 4 and later keep two bytes per character.
        const int characters =
            mdb->f->jet_version == MDB_VER_JET3 ? column->col_size : column->col_size / 2;
        // A col_size of 100 gives VARCHAR(50) in a Jet 4 file and VARCHAR(100) in a Jet 3 file.
        // SQLite doesn't enforce the length; it only records what was declared.
        return characters > 0 ? "VARCHAR(" + std::to_string(characters) + ")" : "VARCHAR";
    }
    case MDB_MEMO: return "TEXT";
    case MDB_NUMERIC:
        return "NUMERIC(" + std::to_string(column->col_prec) + "," +
               std::to_string(column->col_scale) + ")";
    case MDB_REPID: return "GUID";
    default: return "BLOB"; // binary, OLE and kinds libmdb does not name
    }
}

class TableCopy {
public:
    TableCopy(MdbHandle* mdb, MdbCatalogEntry* entry, sqlite3* out, std::int64_t fileSize)
        : mdb_(mdb), out_(out), fileSize_(fileSize), table_(mdb_read_table(entry))
    {
        // Set before the check below, because the failure message uses it. If the constructor
        // throws, table_ is already a complete member and is freed.
        name_ = entry->object_name;
        if (!table_ || !mdb_read_columns(table_.get()))
            throw Failure("cannot read the table " + name_);
        mdb_read_indices(table_.get());
    }

    // The INSERT is prepared against the finished table, so createTable() comes first. The other
    // indexes wait until the rows are in, so that each is built once instead of being updated for
    // every row. The primary key is part of the table and is already enforced while rows are
    // copied.
    void run()
    {
        createTable();
        copyRows();
        createIndexes();
    }

private:
    // The pointers belong to table_ and stay good as long as it does. They are the same on every
    // call, which lets createIndexes() recognize the primary key by comparing pointers.
    std::vector<const MdbIndex*> indexes() const
    {
        std::vector<const MdbIndex*> list;
        if (table_->indices)
            for (unsigned int i = 0; i < table_->indices->len; ++i)
                list.push_back(static_cast<MdbIndex*>(g_ptr_array_index(table_->indices, i)));
        return list;
    }

    // The index named PrimaryKey, when it has key columns.
    const MdbIndex* primaryKey() const
    {
        for (const MdbIndex* index : indexes()) {
            if (index->index_type != ForeignKeyReference && index->num_keys > 0 &&
                sameName(index->name, "PrimaryKey"))
                return index;
        }
        return nullptr;
    }

    std::string keyColumns(const MdbIndex* index) const
    {
        std::string list;
        // key_col_num and key_col_order are fixed arrays, so the count read from the file is also
        // held to their length.
        for (unsigned int k = 0; k < index->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
            // Key columns are numbered from 1 and columnAt() counts from 0: number 1 is column 0.
            // A number of 0, or one beyond num_cols, would read outside the column array.
            const int number = index->key_col_num[k];
            if (number < 1 || unsigned(number) > table_->num_cols)
                throw Failure("the index " + std::string(index->name) + " of " + name_ +
                              " names a column the table does not have");
            if (!list.empty())
                list += ", ";
            list += quoted(columnAt(table_.get(), unsigned(number - 1))->name);
            if (index->key_col_order[k] == MDB_DESC)
                list += " DESC";
        }
        return list;
    }

    void createTable()
    {
        std::string sql = "CREATE TABLE " + quoted(name_) + " (";
        for (unsigned int i = 0; i < table_->num_cols; ++i) {
            const MdbColumn* column = columnAt(table_.get(), i);
            if (i > 0)
                sql += ", ";
            sql += quoted(column->name) + " " + declaredType(mdb_, column);
        }
        // In SQLite a key of a single column declared INTEGER becomes the table's rowid and needs
        // no separate index.
        if (const MdbIndex* key = primaryKey())
            sql += ", PRIMARY KEY (" + keyColumns(key) + ")";
        execute(out_, sql + ")");
    }

    void createIndexes()
    {
        const MdbIndex* key = primaryKey();
        for (const MdbIndex* index : indexes()) {
            if (index == key || index->index_type == ForeignKeyReference || index->num_keys == 0)
                continue;
            // Index names share one namespace across an SQLite database, while different Jet
            // tables may use the same one. The table's name in front keeps them apart: index City
            // of table Customers becomes "Customers.City".
            execute(out_, "CREATE INDEX " + quoted(name_ + "." + index->name) + " ON " +
                              quoted(name_) + " (" + keyColumns(index) + ")");
        }
    }

    void copyRows()
    {
        // No column list, so the parameters follow the order in which createTable() declared the
        // columns. Both loops run over table_->columns and must keep the same order.
        std::string sql = "INSERT INTO " + quoted(name_) + " VALUES (";
        for (unsigned int i = 0; i < table_->num_cols; ++i)
            sql += i > 0 ? ", ?" : "?";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(out_, (sql + ")").c_str(), -1, &raw, nullptr) != SQLITE_OK)
            sqliteFailure(out_, "cannot write the copy");
        StatementHandle insert(raw);

        mdb_rewind_table(table_.get());
        if (table_->num_rows == 0)
            return;
        const int pageSize = int(mdb_->fmt->pg_size);
        while (mdb_read_next_dpg(table_.get())) {
            // The page just read lies in mdb_->pg_buf. The fields taken from a row hold offsets
            // into that buffer, not data, so the page has to stay there until copyRow() is done
            // with the row.
            const int rows = mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset);
            for (int row = 0; row < rows; ++row) {
                int start = 0;
                size_t size = 0;
                // Rows libmdb cannot place or take apart are passed over, as
                // libmdb itself does when it lists a table.
                if (mdb_find_row(mdb_, row, &start, &size) != 0 || (start & DeletedRow))
                    continue; // also the pointer left behind by a row that moved
                start &= OffsetMask;
                // size comes from the file too; a row that would run past the end of the page is
                // passed over before anything is read from it.
                if (size == 0 || start + int(size) > pageSize)
                    continue;
                MdbField fields[MDB_MAX_COLS];
                // Columns added after the row was written come back as Null.
                if (mdb_crack_row(table_.get(), start, size, fields) < 0)
                    continue;
                copyRow(insert.get(), fields, pageSize);
            }
        }
    }

    void copyRow(sqlite3_stmt* insert, const MdbField* fields, int pageSize)
    {
        sqlite3_reset(insert);
        // sqlite3_reset() keeps the old bindings, and bindValue() binds nothing for a Null.
        // Without this line a Null would take the value of the row before.
        sqlite3_clear_bindings(insert);
        for (unsigned int i = 0; i < table_->num_cols; ++i) {
            const MdbField& field = fields[i];
            // Unlike a row that can't be placed, which copyRows() skips, bad data found from here
            // on ends the copy.
            if (field.colnum < 0 || unsigned(field.colnum) >= table_->num_cols)
                throw Failure("a row of " + name_ + " is damaged");
            MdbColumn* column = columnAt(table_.get(), unsigned(field.colnum));
            if (!field.is_null &&
                (field.start < 0 || field.siz < 0 || field.start + field.siz > pageSize))
                throw Failure("a value in " + name_ + " lies outside its page");
            // The value goes to the column its field names, not to the loop's position. Parameters
            // count from 1, so column 0 fills parameter 1.
            bindValue(insert, field.colnum + 1, column, field);
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            sqliteFailure(out_, "cannot copy a row of " + name_);
    }

    void bindText(sqlite3_stmt* insert, int parameter, GText text)
    {
        // SQLite would bind a null pointer as Null without complaint, and a value that couldn't be
        // converted would look like one that was never entered.
        if (!text)
            throw Failure("cannot read a text of " + name_);
        sqlite3_bind_text(insert, parameter, text.get(), -1, SQLITE_TRANSIENT);
    }

    void bindValue(sqlite3_stmt* insert, int parameter, MdbColumn* column, const MdbField& field)
    {
        // A Yes/No field is held in the row's null mask: set means Yes.
        if (column->col_type == MDB_BOOL) {
            sqlite3_bind_int(insert, parameter, field.is_null ? 0 : 1);
            return;
        }
        // Has to stay below the Yes/No case, where the null flag is the value itself; tested
        // earlier, it would turn every No into Null.
        if (field.is_null)
            return; // Null stays Null
        unsigned char* page = mdb_->pg_buf;
        const int start = field.start;
        switch (column->col_type) {
        case MDB_BYTE: sqlite3_bind_int(insert, parameter, page[start]); return;
        case MDB_INT:
            // The cast restores the sign whatever the width of the returned integer: the bytes FF
            // FF must give -1, not 65535. The four-byte case below does the same with
            // std::int32_t.
            sqlite3_bind_int(insert, parameter, std::int16_t(mdb_get_int16(page, start)));
            return;
        case MDB_LONGINT:
        case MDB_COMPLEX:
            sqlite3_bind_int64(insert, parameter, std::int32_t(mdb_get_int32(page, start)));
            return;
        case MDB_FLOAT:
            sqlite3_bind_double(insert, parameter, singleValue(mdb_get_single(page, start)));
            return;
        case MDB_DOUBLE:
            sqlite3_bind_double(insert, parameter, mdb_get_double(page, start));
            return;
        case MDB_DATETIME: {
            const double value = mdb_get_double(page, start);
            const std::string text = JetCopier::dateText(value);
            if (text.empty())
                sqlite3_bind_double(insert, parameter, value); // no date: keep the number
            else
                sqlite3_bind_text(insert, parameter, text.c_str(), -1, SQLITE_TRANSIENT);
            return;
        }
        case MDB_MONEY:
            // Bound as decimal text instead of being computed as a double here; the column's
            // numeric affinity then lets SQLite store it as a number. NUMERIC values below go the
            // same way.
            bindText(insert, parameter, GText(mdb_money_to_string(mdb_, start)));
            return;
        case MDB_NUMERIC:
            bindText(
                insert, parameter,
                GText(mdb_numeric_to_string(mdb_, start, column->col_scale, column->col_prec)));
            return;
        case MDB_REPID: bindText(insert, parameter, GText(mdb_uuid_to_string(page, start))); return;
        case MDB_TEXT:
            // An empty text is not Null, so it is bound as a text of length 0. The literal
            // outlives the statement, so SQLite needs no copy of its own.
            if (field.siz == 0) {
                sqlite3_bind_text(insert, parameter, "", 0, SQLITE_STATIC);
                return;
            }
            // A text converts to at most three UTF-8 bytes per stored byte.
            mdb_set_bind_size(mdb_, size_t(field.siz) * 3 + 16);
            bindText(insert, parameter,
                     GText(mdb_col_to_string(mdb_, page, start, MDB_TEXT, field.siz)));
            return;
        case MDB_MEMO: bindMemo(insert, parameter, field); return;
        case MDB_OLE: bindOle(insert, parameter, field); return;
        default:
            sqlite3_bind_blob(insert, parameter, page + start, field.siz, SQLITE_TRANSIENT);
            return;
        }
    }

    // The bytes of a memo or OLE value: in the row itself, on one other
    // page, or on a chain of pages, as the value's 12-byte header says.
    // Every offset is checked against its page and the chain against the
    // file's length, so damage ends the copy instead of reading astray.
    std::string longValue(const MdbField& field)
    {
        if (field.siz < MDB_MEMO_OVERHEAD)
            return std::string();
        const unsigned char* row = mdb_->pg_buf + field.start;
        // The low 30 bits are the length, the top two say where the bytes are: 0x80000000 in the
        // row, 0x40000000 on one other page, neither on a chain. 0x40000064 is thus 100 bytes on
        // one page.
        const std::uint32_t header = std::uint32_t(mdb_get_int32(mdb_->pg_buf, field.start));
        const std::int64_t length = header & 0x3fffffff;
        // Checked before reserve() below, so a damaged length can't ask for up to a gigabyte of
        // memory for a small file.
        if (length > fileSize_)
            throw Failure("a long value of " + name_ + " is damaged");
        if (header & 0x80000000) {
            if (length > field.siz - MDB_MEMO_OVERHEAD)
                throw Failure("a long value of " + name_ + " is damaged");
            return std::string(reinterpret_cast<const char*>(row) + MDB_MEMO_OVERHEAD,
                               size_t(length));
        }
        const bool onePage = header & 0x40000000;
        if ((header & 0xc0000000) == 0xc0000000)
            throw Failure("a long value of " + name_ + " is damaged");
        std::string bytes;
        bytes.reserve(size_t(length));
        // The page number stands in the upper 24 bits and the row on that page in the low 8:
        // 0x00001203 is row 3 of page 18. The value 0 ends a chain.
        auto pageRow = std::int32_t(mdb_get_int32(mdb_->pg_buf, field.start + 4));
        const std::int64_t pageLimit = fileSize_ / std::int64_t(mdb_->fmt->pg_size);
        for (std::int64_t pages = 0; pageRow != 0 && std::int64_t(bytes.size()) < length; ++pages) {
            // The count of steps stops a chain that loops back on itself. The shift is done
            // unsigned, so a pointer with its top bit set becomes a large page number, which is
            // refused, and not a negative one that would pass.
            if (pages > pageLimit || std::int64_t(std::uint32_t(pageRow) >> 8) >= pageLimit)
                throw Failure("a long value of " + name_ + " is damaged");
            void* page = nullptr;
            int offset = 0;
            size_t size = 0;
            if (mdb_find_pg_row(mdb_, pageRow, &page, &offset, &size) != 0)
                throw Failure("a long value of " + name_ + " is damaged");
            offset &= OffsetMask;
            if (offset + std::int64_t(size) > std::int64_t(mdb_->fmt->pg_size) ||
                (!onePage && size < 4))
                throw Failure("a long value of " + name_ + " is damaged");
            const char* data = static_cast<const char*>(page) + offset;
            if (onePage) {
                bytes.append(data, size);
                break;
            }
            // Each part of a chain begins with the four-byte pointer to the next part, followed by
            // data. A value of 5000 bytes may come as parts of 2004 and 3004 bytes, which add 2000
            // and 3000.
            pageRow = std::int32_t(mdb_get_int32(page, offset));
            bytes.append(data + 4, size - 4);
        }
        if (std::int64_t(bytes.size()) < length)
            throw Failure("a long value of " + name_ + " is cut short");
        // The last part may hold more than the header's length; the surplus is dropped.
        bytes.resize(size_t(length));
        return bytes;
    }

    void bindMemo(sqlite3_stmt* insert, int parameter, const MdbField& field)
    {
        const std::string stored = longValue(field);
        if (stored.empty()) {
            sqlite3_bind_text(insert, parameter, "", 0, SQLITE_STATIC);
            return;
        }
        // libmdb turns the stored text (code page or compressed Unicode)
        // into UTF-8: at most three bytes for each stored one.
        std::vector<char> text(stored.size() * 3 + 16);
        mdb_unicode2ascii(mdb_, stored.data(), stored.size(), text.data(), text.size());
        // The binding below measures the text up to its first zero byte, so the buffer must end in
        // one even if the conversion fills it.
        text.back() = 0;
        sqlite3_bind_text(insert, parameter, text.data(), -1, SQLITE_TRANSIENT);
    }

    void bindOle(sqlite3_stmt* insert, int parameter, const MdbField& field)
    {
        const std::string bytes = longValue(field);
        // For an empty value data() is still not null, so SQLite stores a blob of length 0 and not
        // Null.
        sqlite3_bind_blob64(insert, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }

    MdbHandle* mdb_;
    sqlite3* out_;
    std::int64_t fileSize_;
    MdbTable table_;
    std::string name_;
};

// Turns away files that aren't Jet files, or are too short, before libmdb opens them. The size
// returned is the bound longValue() uses for lengths and page numbers.
std::int64_t checkedFileSize(const std::string& source)
{
    std::ifstream file(source, std::ios::binary);
    if (!file)
        throw Failure("cannot open the file");
    unsigned char header[JetHeader::BytesNeeded] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const int version = JetHeader::version(header, std::size_t(file.gcount()));
    if (version == JetHeader::NotJet)
        throw Failure("not an Access/Jet file");
    file.seekg(0, std::ios::end);
    // If the file was shorter than the header buffer, the failed read makes tellg() return -1,
    // which the test below also takes for too short. With pages of 4096 bytes the least size is
    // 12288.
    const std::int64_t size = std::int64_t(file.tellg());
    // The header page, and the catalog on the pages after it.
    if (size < std::int64_t(JetHeader::pageSize(version)) * 3)
        throw Failure("the file is cut short");
    return size;
}

void copyInto(const std::string& source, sqlite3* out)
{
    const std::int64_t fileSize = checkedFileSize(source);
    MdbFile mdb(mdb_open(source.c_str(), MDB_NOFLAGS));
    if (!mdb)
        throw Failure("libmdb cannot read the file");
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw Failure("cannot read the list of tables");

    // One transaction around all tables spares SQLite a commit per row. A failure leaves by
    // exception before COMMIT; with the journal off there is nothing to roll back with, so copy()
    // discards the file.
    execute(out, "BEGIN");
    // Written also when there are no user tables, so the copy is never an
    // empty file (which SQLite would take for a database all the same).
    execute(out, "PRAGMA user_version = 1");
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (!mdb_is_user_table(entry))
            continue;
        // The temporary object dies at the end of this statement, so each table definition is
        // freed before the next is read and before mdb closes the file.
        TableCopy(mdb.get(), entry, out, fileSize).run();
    }
    execute(out, "COMMIT");
}

} // namespace

namespace JetCopier {

// Gives "YYYY-MM-DD hh:mm:ss", or an empty string for a value that is no date; bindValue() then
// stores the number itself.
std::string dateText(double value)
{
    // Jet's range is 100-01-01 to 9999-12-31; anything beyond is no date.
    if (!std::isfinite(value) || value < -657434.0 || value >= 2958466.0)
        return std::string();
    // The whole part counts days from 1899-12-30 (negative before it); the
    // fraction is the time of day in either direction.
    double whole = std::trunc(value);
    // The fraction counts forward from midnight even when the value is negative. 1.25 is
    // 1899-12-31 06:00:00 and -1.25 is 1899-12-29 06:00:00: whole is -1, and 0.25 of 86400 is
    // 21600 seconds.
    auto timeOfDay = std::int64_t(std::llround(std::fabs(value - whole) * 86400.0));
    if (timeOfDay >= 86400) { // rounded up to the next midnight
        timeOfDay = 0;
        whole += value < 0 ? -1 : 1;
    }
    using namespace std::chrono;
    constexpr sys_days JetEpoch = year{1899} / December / 30;
    const year_month_day date{JetEpoch + days{std::int64_t(whole)}};
    const int y = int(date.year());
    // Rounding can carry a value past the range tested above: 2958465.999999 has 86399.91 seconds,
    // becomes the next midnight and lands in the year 10000.
    if (y < 100 || y > 9999)
        return std::string();
    const hh_mm_ss time{seconds{timeOfDay}};
    char text[32];
    // The time is written even at midnight, and the year is padded to four digits, so the texts
    // sort in date order. 45292.5 gives "2024-01-01 12:00:00".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", y, unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

std::string copy(const std::string& source, const std::string& out)
{
    // Comes before SQLite opens anything, so this return leaves the existing file untouched.
    struct stat existing {};
    if (::stat(out.c_str(), &existing) == 0)
        return "the output file exists already";
    std::string failure;
    {
        // The inner block closes the connection before the file is deleted or the caller is told
        // that it is ready.
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(out.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Takes the handle before opened is looked at: sqlite3_open_v2() usually gives one back
        // even when it fails, and it holds the error text and must be closed too.
        SqliteHandle db(raw);
        try {
            if (opened != SQLITE_OK)
                sqliteFailure(raw, "cannot create the copy");
            // A temporary file for one reader: no journal to keep.
            execute(db.get(), "PRAGMA journal_mode = OFF");
            execute(db.get(), "PRAGMA synchronous = OFF");
            // As every connection of the program (set after the journal
            // pragma, which the defensive mode refuses).
            sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
            sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
            copyInto(source, db.get());
        } catch (const Failure& e) {
            failure = e.what();
        } catch (const std::bad_alloc&) {
            failure = "out of memory";
        }
    }
    if (!failure.empty())
        ::unlink(out.c_str());
    return failure;
}

} // namespace JetCopier
