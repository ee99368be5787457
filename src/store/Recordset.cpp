// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Recordset.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/DatabaseState.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace {

// The collation goes both into the row order of an indexed table and into the comparison of
// seek(), so the two agree on which texts are equal. Fields that are not text get nothing
// appended.
QString folded(const FieldInfo& field)
{
    return field.isText() ? QStringLiteral(" COLLATE quelbo_fold") : QString();
}

// Counts a surrogate pair once by skipping its second half: a letter followed by an emoji has
// size() 3 but counts as 2.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate())
            ++count;
    return count;
}

// Whether a stored text decodes to a QString and encodes back to the same
// bytes: well-formed UTF-8 that does not begin with a byte order mark, which
// decoding drops. A run of ASCII at the start, often the whole text, is
// passed eight bytes at a time.
bool decodesUnchanged(QByteArrayView text)
{
    qsizetype ascii = 0;
    while (ascii + 8 <= text.size() &&
           !(qFromLittleEndian<quint64>(text.data() + ascii) & 0x8080808080808080ULL))
        ascii += 8;
    // Every byte passed so far is ASCII, so the cut at ascii never splits a character. Of 11 ASCII
    // bytes the loop passes 8, and the last 3 go through isValidUtf8().
    return ascii == text.size() ||
           (!text.startsWith("\xEF\xBB\xBF") && text.sliced(ascii).isValidUtf8());
}

// A field numbered by the database is never set.
[[noreturn]] void refuseNumbered(const FieldInfo& field)
{
    throw QuelboError(ErrorNumbers::FieldNotUpdatable,
                      QCoreApplication::translate("Recordset",
                                                  "Field can't be updated. ('%1' is numbered by "
                                                  "the database.)")
                          .arg(field.name));
}

[[noreturn]] void conversionError(const FieldInfo& field, const QVariant& value)
{
    throw QuelboError(
        ErrorNumbers::ConversionError,
        QCoreApplication::translate("Recordset",
                                    "Data type conversion error. ('%1' does not fit field '%2'.)")
            .arg(value.toString(), field.name));
}

} // namespace

// The block reader takes its statements from this recordset's cache through the callback, so it
// must let go of them before that cache is cleared; close() keeps that order.
Recordset::Recordset(std::shared_ptr<DatabaseState> state, const TableInfo& table, Type type,
                     const TranslatedQuery& query, const QStringList& readWithKeys, Listing listing)
    : state_(std::move(state)), table_(table), type_(type), query_(query),
      block_(table_, [this](const QString& sql) -> SqliteStatement& { return statement(sql); })
{
    for (const QString& name : readWithKeys)
        keyColumns_.push_back(columnOf(name));
    // Three parallel arrays with one slot per table field: whether a value is pending, its form
    // for the database, and the value as the caller gave it.
    const auto columns = size_t(table_.fields.size());
    pendingSet_.assign(columns, 0);
    pending_.resize(columns);
    pendingShown_.resize(columns);
    if (type_ == Dynaset && listing == ListedAtOpen)
        loadKeys(); // the dynaset's rows are those of the moment it opens
}

Recordset::~Recordset() = default;

void Recordset::readRow() const
{
    for (const QString& name : fieldNames())
        field(name);
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const FieldInfo& field : table_.fields)
        names << field.name;
    return names;
}

// The order of the rows: the query's, or the current index's for a table.
QString Recordset::rowsOrder() const
{
    // A chosen index wins over the query's own order. The text has no ORDER BY keyword; empty
    // means that no order was asked for, which loadKeys() tests.
    if (type_ == Table && !indexField_.isEmpty()) {
        const FieldInfo& key = table_.fields.at(table_.indexOf(indexField_));
        return quotedName(key.name) + folded(key);
    }
    return query_.orderBy;
}

// Column 0 of each row is the rowid, and the asked fields follow from column 1 in the order given.
// SQLite keeps the table order of a CROSS JOIN, so the sorted keys drive the loop and each r is
// looked up by rowid. The listed keys and the current position are not touched.
SqliteStatement Recordset::walkRows(const QStringList& fields) const
{
    requireOpen();
    QString columns;
    for (const QString& name : fields)
        columns += QStringLiteral(",r.") + quotedName(table_.fields.at(columnOf(name)).name);
    // The keys are put in order on their own, as loadKeys() orders them, and
    // each row is read by its key in that order: a sort never carries the
    // rows' texts. The LIMIT keeps SQLite from dropping the inner ORDER BY.
    SqliteStatement select = state_->connection->prepare(
        QStringLiteral("SELECT r.rowid") + columns + QStringLiteral(" FROM (") +
        query_.rowsSelect(QString(), rowsOrder()) + QStringLiteral(" LIMIT -1) AS k CROSS JOIN ") +
        quotedName(table_.name) + QStringLiteral(" AS r ON r.rowid = k.rowid"));
    select.bindAll(query_.parameters);
    return select;
}

// The statement is returned with its key unbound: the caller binds a rowid as parameter 1 and
// resets it between rows. Fields start at column 1, after the rowid.
SqliteStatement Recordset::readByKey(const QStringList& fields) const
{
    requireOpen();
    QString columns;
    for (const QString& name : fields)
        columns += QLatin1Char(',') + quotedName(table_.fields.at(columnOf(name)).name);
    return state_->connection->prepare(QStringLiteral("SELECT rowid") + columns +
                                       QStringLiteral(" FROM ") + quotedName(table_.name) +
                                       QStringLiteral(" WHERE rowid = ?"));
}

// Fills keys_ in row order and, when the recordset was opened with key columns, keyValues_ beside
// it as one flat list, row after row. It does not touch position_, so a caller that has a current
// row must find it again, as ensureKeys() does.
void Recordset::loadKeys() const
{
    QString columns;
    for (const int column : keyColumns_)
        columns += QLatin1Char(',') + quotedName(table_.fields.at(column).name);
    // Keys alone in rowid order are sorted here: without an ORDER BY SQLite
    // reads them from the smallest index that holds them, not from the
    // table's pages, which hold the texts and are read again by the walk.
    QString sql = query_.rowsSelect(columns, rowsOrder());
    const QString byKey = QStringLiteral(" ORDER BY rowid");
    // All three conditions are needed: with key columns, sorting keys_ alone would part the keys
    // from their values; with an order, rowid order would be wrong; and only this exact ending may
    // be cut off.
    const bool keysAlone = keyColumns_.empty() && rowsOrder().isEmpty() && sql.endsWith(byKey);
    if (keysAlone)
        sql.chop(byKey.size());
    SqliteStatement select = state_->connection->prepare(sql);
    select.bindAll(query_.parameters);
    keys_.clear();
    keyValues_.clear();
    while (select.step()) {
        keys_.push_back(select.int64(0));
        for (size_t c = 0; c < keyColumns_.size(); ++c)
            keyValues_.push_back(fromStored(select, table_.fields.at(keyColumns_[c]), int(c) + 1));
    }
    if (keysAlone)
        std::sort(keys_.begin(), keys_.end());
    // The change counter is noted with the values, so that readAhead() can tell whether anything
    // was written through this database since they were read.
    keyValuesChanges_ = state_->changes;
    keyValuesValid_ = !keyColumns_.empty();
    keysLoaded_ = true;
    block_.clear(); // positions have changed: read ahead anew
}

void Recordset::ensureKeys() const
{
    requireOpen();
    if (keysLoaded_)
        return;
    // A table view lists its rows only when it is first walked, so that a
    // seek on a large table does not read every key first.
    const bool positioned = position_ >= 0 && position_ < qint64(keys_.size());
    // The position is kept by key, not by number. After a seek to key 42, keys_ is {42} and
    // position_ is 0; once the full list {7, 19, 42} is loaded, position_ becomes 2. A row that is
    // no longer listed leaves the position before the first row.
    const Bookmark current = positioned ? keys_[size_t(position_)] : 0;
    loadKeys();
    if (positioned) {
        const auto it = std::find(keys_.begin(), keys_.end(), current);
        position_ = it == keys_.end() ? -1 : qint64(it - keys_.begin());
    }
}

// The first call on a table view lists all its keys. After that the count is that of the list, so
// rows added by another program do not show in it.
qint64 Recordset::recordCount() const
{
    ensureKeys();
    return qint64(keys_.size());
}

// position_ is -1 before the first row, 0 to count - 1 on a row, and count after the last one.
bool Recordset::bof() const
{
    return position_ < 0;
}

bool Recordset::eof() const
{
    return position_ >= recordCount();
}

// state_ is null once this recordset was closed; the state it shares can also report that it is no
// longer open. Both give the same error.
void Recordset::requireOpen() const
{
    if (!state_ || !state_->isOpen())
        throw QuelboError::of(ErrorNumbers::ObjectClosed);
}

void Recordset::requireWritable() const
{
    requireOpen();
    if (state_->readOnly)
        throw QuelboError(ErrorNumbers::CannotUpdateReadOnly,
                          QCoreApplication::translate(
                              "Recordset", "Cannot update. Database or object is read-only. (The "
                                           "file '%1' is read-only.)")
                              .arg(state_->name));
}

// The deleted flag is tested first because, after deleteRow(), position_ already stands on the
// following row, which would otherwise pass for the current one. The key list is not loaded here:
// a table view neither walked nor sought has no current record.
void Recordset::requireCurrent() const
{
    requireOpen();
    if (currentDeleted_)
        throw QuelboError::of(ErrorNumbers::RecordDeleted);
    if (position_ < 0 || position_ >= qint64(keys_.size()))
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
}

Recordset::Bookmark Recordset::currentKey() const
{
    requireCurrent();
    return keys_[size_t(position_)];
}

void Recordset::moveFirst()
{
    cancelUpdate();
    ensureKeys();
    // On an empty list the move throws and leaves the position alone, but a pending edit or new
    // row has been dropped by then.
    if (keys_.empty())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    position_ = 0;
    currentDeleted_ = false;
}

void Recordset::moveLast()
{
    cancelUpdate();
    ensureKeys();
    if (keys_.empty())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    position_ = qint64(keys_.size()) - 1;
    currentDeleted_ = false;
}

void Recordset::moveNext()
{
    cancelUpdate();
    ensureKeys();
    if (currentDeleted_) {
        currentDeleted_ = false; // the row after the deleted one has its place now
        return;
    }
    // Leaving the last row is allowed and gives eof(); only a further step throws. With 3 rows,
    // position 2 moves to 3, and the next call fails.
    if (position_ >= qint64(keys_.size()))
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    ++position_;
}

void Recordset::movePrevious()
{
    cancelUpdate();
    ensureKeys();
    if (currentDeleted_) {
        currentDeleted_ = false;
        // The deleted row's place is held by its successor, so the row before it is one lower. If
        // b of {a, b, c} was deleted at position 1, this goes to 0, which is a; if the first row
        // was deleted, it goes to -1, and bof() is true.
        --position_;
        return;
    }
    if (position_ < 0)
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    --position_;
}

int Recordset::columnOf(const QString& name) const
{
    return table_.columnOf(name);
}

const FieldInfo& Recordset::fieldInfo(const QString& name) const
{
    return table_.fields.at(columnOf(name));
}

// Looks first at the values read along with the keys, which hold only while nothing has been
// written, and then asks the block reader. The result refers to storage owned by one of the two,
// so a caller that needs it past a later read or change must copy it, as field() does.
const QVariant& Recordset::readAhead(int column) const
{
    requireCurrent();
    if (keyValuesValid_) {
        if (keyValuesChanges_ == state_->changes) {
            // The values lie row after row: with 2 key columns, the second value of the row at
            // position 3 is at 3 * 2 + 1 = 7. A column that is not among them falls through to the
            // block.
            const auto at = std::find(keyColumns_.cbegin(), keyColumns_.cend(), column);
            if (at != keyColumns_.cend())
                return keyValues_[size_t(position_) * keyColumns_.size() +
                                  size_t(at - keyColumns_.cbegin())];
        } else {
            // A change since the keys were read: from now on rows are read by key.
            keyValuesValid_ = false;
            keyValues_ = {};
        }
    }
    const QVariant* value = block_.value(keys_, position_, column, state_->changes);
    if (!value) {
        // A row listed but not found is one deleted since the list was
        // taken, or one a damaged page of the file hides.
        state_->connection->requireUndamaged();
        throw QuelboError::of(ErrorNumbers::RecordDeleted);
    }
    return *value;
}

QVariant Recordset::field(const QString& name) const
{
    requireOpen();
    return fieldAt(columnOf(name));
}

// During an edit or an add, a field that was set shows the value as the caller gave it, not its
// stored form. An unset field of a new row is null, while an unset field of an edited row is read
// from the table. The static null lets a reference be returned there too.
const QVariant& Recordset::fieldAt(int index) const
{
    static const QVariant null;
    requireOpen();
    if (index < 0 || index >= int(table_.fields.size()))
        throw QuelboError::of(ErrorNumbers::ItemNotFound);
    if (mode_ != Browse && pendingSet_[size_t(index)])
        return pendingShown_[size_t(index)];
    if (mode_ == Adding)
        return null;
    return readAhead(index);
}

// SQLite may hold a value of another type than the column's declared one. Where the stored type
// does not suit the field, the raw value is mostly returned as it is, so that odd data can still
// be read instead of failing.
QVariant Recordset::fromStored(const SqliteStatement& row, const FieldInfo& field, int column)
{
    // The stored type is looked at before any value is made: a text is
    // decoded once, and numbers never pass through a QVariant of their own.
    const SqliteStatement::Type type = row.type(column);
    if (type == SqliteStatement::Null)
        return QVariant();
    switch (field.kind) {
    case FieldInfo::Long:
        return type == SqliteStatement::Integer ? QVariant(int(row.int64(column)))
                                                : row.value(column);
    case FieldInfo::Single:
        return type == SqliteStatement::Text ? QVariant(row.text(column))
                                             : QVariant(row.real(column));
    case FieldInfo::YesNo:
        return type == SqliteStatement::Integer ? QVariant(row.int64(column) != 0)
                                                : row.value(column);
    case FieldInfo::DateTime: {
        if (type != SqliteStatement::Text)
            return row.value(column);
        // Only the first ten characters are read as a date, so a time after them is ignored:
        // "2024-03-05 10:00" gives 5 March 2024. A text that is no date comes back whole, as text.
        const QString text = row.text(column);
        const QDate date = QDate::fromString(QStringView(text).left(10), Qt::ISODate);
        return date.isValid() ? QVariant(date) : QVariant(text);
    }
    case FieldInfo::Text:
    case FieldInfo::Memo:
        return type == SqliteStatement::Blob ? row.value(column) : QVariant(row.text(column));
    case FieldInfo::Other: break;
    }
    return row.value(column);
}

// Converts a caller's value to what is bound for the field, and throws ConversionError when it
// does not fit. Null passes for every kind. Length and empty texts are not judged here but in
// checkValue().
QVariant Recordset::toStored(const FieldInfo& field, const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    bool ok = true;
    switch (field.kind) {
    case FieldInfo::Long: {
        // The number is parsed in 64 bits and then held to the 32-bit range, so 2147483648 is
        // refused instead of wrapping to a negative number.
        const qlonglong number = value.toLongLong(&ok);
        if (!ok || number < std::numeric_limits<qint32>::min() ||
            number > std::numeric_limits<qint32>::max())
            conversionError(field, value);
        return number;
    }
    case FieldInfo::Single: {
        const double number = value.toDouble(&ok);
        if (!ok)
            conversionError(field, value);
        return number;
    }
    case FieldInfo::YesNo: return value.toBool() ? 1 : 0;
    case FieldInfo::DateTime: {
        QDate date;
        if (value.typeId() == QMetaType::QDate)
            date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else
            date = QueryTranslator::parseDate(value.toString());
        if (!date.isValid())
            conversionError(field, value);
        // The text and its UTF-8 form are made only when the date differs from the last one
        // converted. The three members must change together, since addStored() binds the UTF-8
        // form.
        if (date != lastDate_) {
            lastDate_ = date;
            lastDateText_ = date.toString(Qt::ISODate);
            lastDateUtf8_ = lastDateText_.toUtf8();
        }
        return lastDateText_;
    }
    case FieldInfo::Text:
    case FieldInfo::Memo: return value.toString();
    case FieldInfo::Other: break;
    }
    return value;
}

void Recordset::checkValue(const FieldInfo& field, const QVariant& stored) const
{
    if (!field.isText() || stored.isNull())
        return;
    const QString text = stored.toString();
    // A size of 0 or less means no limit. The limit is in characters, so one outside the basic
    // plane counts once although it takes two units of the QString.
    if (field.size > 0 && characterCount(text) > field.size)
        throw QuelboError(ErrorNumbers::FieldTooSmall,
                          ErrorNumbers::description(ErrorNumbers::FieldTooSmall) +
                              QCoreApplication::translate(
                                  "Recordset", " (Field '%1.%2' holds at most %3 characters.)")
                                  .arg(table_.name, field.name)
                                  .arg(field.size));
    if (!field.zeroLengthAllowed && text.isEmpty())
        throw QuelboError(ErrorNumbers::ZeroLengthString,
                          QCoreApplication::translate(
                              "Recordset", "Field '%1.%2' cannot be a zero-length string.")
                              .arg(table_.name, field.name));
}

void Recordset::addNew()
{
    requireWritable();
    // Must come before mode_ is set, because cancelling puts the mode back to Browse.
    cancelUpdate();
    mode_ = Adding;
}

void Recordset::edit()
{
    requireWritable();
    cancelUpdate();
    // Checked after the old edit is dropped and before the mode changes, so that a failure leaves
    // the recordset browsing with nothing pending.
    requireCurrent();
    mode_ = Editing;
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    requireOpen();
    const FieldInfo& field = fieldInfo(name);
    if (mode_ == Browse)
        throw QuelboError::of(ErrorNumbers::UpdateWithoutEdit);
    if (field.autoIncrement)
        refuseNumbered(field);
    const auto column = size_t(table_.indexOf(field.name));
    // The conversion may throw, so it comes first: a refused value leaves the slot as it was, with
    // any value set earlier still pending.
    pending_[column] = toStored(field, value);
    pendingShown_[column] = value;
    pendingSet_[column] = 1;
}

void Recordset::update()
{
    requireOpen();
    if (mode_ == Browse)
        throw QuelboError::of(ErrorNumbers::UpdateWithoutEdit);
    requireWritable();
    std::vector<int>& columns = writeColumns_;
    columns.clear();
    for (size_t i = 0; i < pendingSet_.size(); ++i) {
        if (pendingSet_[i]) {
            // The rules are checked before anything is written. When one fails, the mode and the
            // pending values stay, so the caller can set the field again and repeat update().
            checkValue(table_.fields.at(qsizetype(i)), pending_[i]);
            columns.push_back(int(i));
        }
    }
    if (mode_ == Adding) {
        ensureKeys(); // listed before the insert, so that the new row joins the list once
        SqliteStatement& insert = writeStatement(columns);
        for (size_t i = 0; i < columns.size(); ++i)
            insert.bind(int(i) + 1, pending_[size_t(columns[i])]);
        insert.run();
        rowAdded();
    } else {
        const Bookmark key = currentKey();
        // An edit in which no field was set writes nothing, but it still ends the edit and makes
        // this row the last modified one.
        if (!columns.empty()) {
            SqliteStatement& change = writeStatement(columns);
            for (size_t i = 0; i < columns.size(); ++i)
                change.bind(int(i) + 1, pending_[size_t(columns[i])]);
            // The key is the last placeholder, after those of the fields: with two fields set they
            // are 1 and 2, and the key is 3.
            change.bind(int(columns.size()) + 1, key);
            change.run();
            // Another program deleted the row, or gave it another key, after
            // it was read: nothing was stored, and the caller must know.
            if (state_->connection->changes() == 0)
                throw QuelboError::of(ErrorNumbers::RecordDeleted);
        }
        lastModified_ = key;
    }
    // Outdates the values read along with the keys; the next readAhead() drops them.
    ++state_->changes;
    hasLastModified_ = true;
    clearPending();
}

void Recordset::rowAdded()
{
    const Bookmark key = state_->connection->lastInsertRowId();
    // The key is checked before it joins the list, because refuseBeyondLastNumber() deletes the
    // row again and throws.
    if (key > std::numeric_limits<qint32>::max())
        refuseBeyondLastNumber(key);
    // A recordset that stood after the last row stays there: with 3 rows and position 3, the list
    // grows to 4 and the position becomes 4. Otherwise the new row would silently become the
    // current one.
    const bool atEnd = position_ >= qint64(keys_.size());
    keys_.push_back(key);
    if (atEnd)
        position_ = qint64(keys_.size());
    lastModified_ = key;
}

// Tells whether a source value can be bound to the field without being decoded, under the same
// rules that toStored() and checkValue() apply to a decoded one. Null passes; numbers, blobs and
// fields that are not text answer false, since they would need a conversion.
bool Recordset::storesAsItStands(const FieldInfo& field, const SqliteStatement& source,
                                 int column) const
{
    const SqliteStatement::Type type = source.type(column);
    if (type == SqliteStatement::Null)
        return true;
    if (!field.isText() || type != SqliteStatement::Text)
        return false;
    const QByteArrayView bytes = source.utf8(column);
    if (!field.zeroLengthAllowed && bytes.isEmpty())
        return false;
    if (!decodesUnchanged(bytes))
        return false;
    // No character takes less than one byte, so a text whose bytes fit the limit fits it in
    // characters too, and need not be counted.
    if (field.size <= 0 || bytes.size() <= field.size)
        return true;
    // Characters: every byte that does not continue one.
    qsizetype characters = 0;
    // Continuation bytes have the top bits 10. An "é" is C3 A9: C3 is counted and A9 is not, which
    // gives one character.
    for (const char c : bytes)
        characters += (uchar(c) & 0xC0) != 0x80;
    return characters <= field.size;
}

// Adds one row without going through addNew() and setField(). The last names belong to values, and
// those before them to the source's columns from firstColumn on. False means that a source value
// needs conversion or breaks a rule, and that no row was added; the caller then has to add it
// field by field.
bool Recordset::addStored(const QStringList& names, const SqliteStatement& source, int firstColumn,
                          const QVariantList& values)
{
    requireWritable();
    cancelUpdate();
    if (names != storedNames_) {
        std::vector<int> columns;
        for (const QString& name : names)
            columns.push_back(table_.indexOf(fieldInfo(name).name));
        // The names are kept only after all of them were resolved, so an unknown name leaves the
        // earlier pair of lists matching.
        storedColumns_ = std::move(columns);
        storedNames_ = names;
    }
    // With 5 names and 2 values, the first 3 come from the source. There must be at least as many
    // names as values, as the subtraction is unsigned.
    const size_t stored = storedColumns_.size() - size_t(values.size());
    for (size_t i = 0; i < stored; ++i)
        if (!storesAsItStands(table_.fields.at(storedColumns_[i]), source, firstColumn + int(i)))
            return false;
    // The values given, as setField() and update() take them.
    std::vector<QVariant>& given = storedValues_;
    given.resize(size_t(values.size()));
    for (size_t i = stored; i < storedColumns_.size(); ++i) {
        const FieldInfo& field = table_.fields.at(storedColumns_[i]);
        if (field.autoIncrement)
            refuseNumbered(field);
        given[i - stored] = toStored(field, values.at(qsizetype(i - stored)));
        checkValue(field, given[i - stored]);
    }
    // writeStatement() chooses between INSERT and UPDATE by mode_, so the mode is Adding just for
    // that call. It is back to Browse before the insert runs, and a failing insert leaves no add
    // open.
    mode_ = Adding;
    ensureKeys(); // listed before the insert, so that the new row joins the list once
    SqliteStatement& insert = writeStatement(storedColumns_);
    mode_ = Browse;
    for (size_t i = 0; i < storedColumns_.size(); ++i) {
        if (i < stored)
            insert.bindColumn(int(i) + 1, source, firstColumn + int(i));
        else if (table_.fields.at(storedColumns_[i]).kind == FieldInfo::DateTime &&
                 !given[i - stored].isNull())
            insert.bindText(int(i) + 1, lastDateUtf8_); // the date toStored() just gave
        else
            insert.bind(int(i) + 1, given[i - stored]);
    }
    insert.run();
    insert.reset(); // the source's texts were bound where they stand
    rowAdded();
    ++state_->changes;
    hasLastModified_ = true;
    return true;
}

void Recordset::refuseBeyondLastNumber(Bookmark key)
{
    // The counter went past the highest Long the program's IDs hold: take the
    // row out again, so that nothing carries an ID no caller can name.
    SqliteStatement remove = state_->connection->prepare(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(table_.name)));
    remove.bindInt64(1, key);
    remove.run();
    throw QuelboError(
        ErrorNumbers::NumbersExhausted,
        QCoreApplication::translate("Recordset",
                                    "The table '%1' has used up its record numbers (the highest is "
                                    "%2); no more rows can be added to '%3'.")
            .arg(table_.name)
            .arg(std::numeric_limits<qint32>::max())
            .arg(state_->name));
}

// The INSERT (adding) or UPDATE (editing) of the given fields, prepared once.
SqliteStatement& Recordset::writeStatement(const std::vector<int>& columns)
{
    // The same fields in the same mode reuse the last statement without building its SQL. This
    // path does not pass through statement(), so it has to check for itself that the recordset is
    // open and reset the statement.
    if (lastWrite_ && lastWriteMode_ == mode_ && lastWriteColumns_ == columns) {
        requireOpen();
        lastWrite_->reset();
        return *lastWrite_;
    }
    QStringList names;
    for (const int column : columns)
        names << quotedName(table_.fields.at(column).name);
    const QString table = quotedName(table_.name);
    QString sql;
    if (mode_ == Adding) {
        // An INSERT with an empty column list is not valid SQL, so a new row with no field set
        // takes the form DEFAULT VALUES.
        sql = names.isEmpty()
                  ? QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES")
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(table, names.join(u','),
                             QStringList(names.size(), QStringLiteral("?")).join(u','));
    } else {
        // The join supplies " = ?," between names, and the pattern supplies the last " = ?": a and
        // b give "a = ?,b = ?". It needs at least one name, which update() sees to. Both texts go
        // into one arg() call, so a %2 inside a name is not replaced.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(table, names.join(QStringLiteral(" = ?,")));
    }
    SqliteStatement& prepared = statement(sql);
    lastWriteMode_ = mode_;
    lastWriteColumns_ = columns;
    lastWrite_ = &prepared;
    return prepared;
}

void Recordset::cancelUpdate()
{
    clearPending();
}

void Recordset::clearPending()
{
    mode_ = Browse;
    for (size_t i = 0; i < pendingSet_.size(); ++i) {
        if (pendingSet_[i]) {
            pendingSet_[i] = 0;
            pending_[i] = QVariant();
            pendingShown_[i] = QVariant();
        }
    }
}

Recordset::Bookmark Recordset::bookmark() const
{
    return currentKey();
}

// Searches the listed keys, so a row outside this recordset is not a valid bookmark even when the
// table has it. On failure the position stays, but a pending edit is already gone.
void Recordset::moveToBookmark(Bookmark bookmark)
{
    cancelUpdate();
    ensureKeys();
    const auto it = std::find(keys_.begin(), keys_.end(), bookmark);
    if (it == keys_.end())
        throw QuelboError::of(ErrorNumbers::NotValidBookmark);
    position_ = qint64(it - keys_.begin());
    currentDeleted_ = false;
}

// Adding a row does not move to it; moveToBookmark() with this key does.
Recordset::Bookmark Recordset::lastModified() const
{
    if (!hasLastModified_)
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    return lastModified_;
}

void Recordset::deleteRow()
{
    requireWritable();
    cancelUpdate();
    deleteByKey(currentKey());
    // position_ is left alone and now stands on the next row, which the flag tells moveNext() and
    // movePrevious(). The erase shifts the later keys against keyValues_, but the change counted
    // in deleteByKey() has already outdated those.
    keys_.erase(keys_.begin() + position_);
    currentDeleted_ = true;
}

// Deletes the row in the table only. The key stays in this recordset's list until the caller takes
// it out, one at a time as deleteRow() does or many at once with forgetRows().
void Recordset::deleteByKey(Bookmark key)
{
    requireWritable();
    cancelUpdate();
    SqliteStatement& remove = statement(QStringLiteral("DELETE FROM ") + quotedName(table_.name) +
                                        QStringLiteral(" WHERE rowid = ?"));
    remove.bindInt64(1, key);
    remove.run();
    ++state_->changes;
}

// Takes rows deleted elsewhere out of the list in one pass. The keys must be in ascending order,
// as they are looked up by binary search.
void Recordset::forgetRows(const std::vector<Bookmark>& sortedKeys)
{
    if (sortedKeys.empty() || !keysLoaded_)
        return;
    const auto forgotten = [&](Bookmark key) {
        return std::binary_search(sortedKeys.cbegin(), sortedKeys.cend(), key);
    };
    // The current row's place: the rows kept before it.
    const bool positioned = position_ >= 0 && position_ < qint64(keys_.size());
    // If the current row was deleted before, position_ stands on its successor, which must not be
    // taken for the current row here.
    const bool currentGoes = positioned && !currentDeleted_ && forgotten(keys_[size_t(position_)]);
    const qint64 before = position_ < 0 ? 0 : std::min(position_, qint64(keys_.size()));
    // With keys {1, 2, 3, 4, 5}, position 3 and the keys 2 and 4 forgotten, one row goes before
    // the current one. The list becomes {1, 3, 5}, the position 2, and the row is marked deleted,
    // so moveNext() lands on 5.
    const qint64 goneBefore = std::count_if(keys_.cbegin(), keys_.cbegin() + before, forgotten);
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(), forgotten), keys_.end());
    if (position_ >= 0)
        position_ -= goneBefore;
    if (currentGoes)
        currentDeleted_ = true;
    keyValuesValid_ = false;
    keyValues_ = {};
    block_.clear();
}

// The condition runs over the whole table, and its matches are then looked up in the listed order,
// so the row found is the first in this recordset's own order, and rows outside its query are
// passed over. Without a match, noMatch_ is set and the position stays.
void Recordset::findWhere(const QString& where, const QVariantList& parameters)
{
    cancelUpdate();
    ensureKeys();
    SqliteStatement select =
        state_->connection->prepare(QStringLiteral("SELECT rowid FROM ") + quotedName(table_.name) +
                                    QStringLiteral(" WHERE ") + where);
    select.bindAll(parameters);
    QSet<Bookmark> matching;
    while (select.step())
        matching.insert(select.int64(0));
    noMatch_ = true;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (matching.contains(keys_[i])) {
            position_ = qint64(i);
            currentDeleted_ = false;
            noMatch_ = false;
            return;
        }
    }
}

void Recordset::findFirst(const QString& criteria)
{
    requireOpen();
    const QueryTranslator translator([this](const QString& name) -> const TableInfo& {
        if (name.compare(table_.name, Qt::CaseInsensitive) != 0)
            throw QuelboError::of(ErrorNumbers::TableNotFound);
        return table_;
    });
    const TranslatedQuery condition = translator.criteria(table_, criteria);
    findWhere(condition.where, condition.parameters);
}

void Recordset::setIndex(const QString& indexName)
{
    requireOpen();
    if (type_ != Table)
        throw QuelboError::of(ErrorNumbers::NotUpdatable);
    const QString field = table_.indexField(indexName);
    if (field.isEmpty())
        throw QuelboError(
            ErrorNumbers::IndexNotFound,
            QCoreApplication::translate("Recordset", "'%1' isn't an index in this table.")
                .arg(indexName));
    indexField_ = field;
    // A list already loaded is read again in the new order, and ensureKeys() finds the current row
    // in it by key. One not yet loaded takes the index when it is first needed.
    if (keysLoaded_) {
        keysLoaded_ = false;
        ensureKeys();
    }
}

void Recordset::seek(const QString& comparison, const QVariant& key)
{
    requireOpen();
    if (type_ != Table || comparison.trimmed() != QLatin1String("="))
        throw QuelboError::of(ErrorNumbers::NotUpdatable);
    if (indexField_.isEmpty())
        throw QuelboError::of(ErrorNumbers::NoCurrentIndex);
    cancelUpdate();
    const FieldInfo& field = fieldInfo(indexField_);
    // Of several rows with an equal key, the one with the lowest rowid is found. A null key finds
    // nothing, since "= NULL" is never true in SQL.
    SqliteStatement& select =
        statement(QStringLiteral("SELECT rowid FROM ") + quotedName(table_.name) +
                  QStringLiteral(" WHERE ") + quotedName(field.name) + QStringLiteral(" = ?") +
                  folded(field) + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    QVariant value;
    try {
        value = toStored(field, key);
    } catch (const QuelboError&) {
        throw QuelboError::of(ErrorNumbers::CriteriaTypeMismatch);
    }
    select.bind(1, value);
    noMatch_ = !select.step();
    // The key is read before the reset, which ends the row. The cached statement is reset at once
    // so that it does not keep a read open.
    const Bookmark found = noMatch_ ? 0 : select.int64(0);
    select.reset();
    if (!noMatch_)
        positionAt(found);
}

void Recordset::positionAt(Bookmark key)
{
    currentDeleted_ = false;
    if (!keysLoaded_) {
        keys_.assign(1, key); // until the view is walked, the sought row stands alone
        position_ = 0;
        block_.clear();
        return;
    }
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it != keys_.end()) {
        position_ = qint64(it - keys_.begin());
    } else {
        keys_.push_back(key); // added by another recordset after this one listed the table
        position_ = qint64(keys_.size()) - 1;
    }
}

// There is one statement for each SQL text, so a second request for the same text resets the first
// while it is still in use. Each is held by pointer, so the address that lastWrite_ keeps stays
// good when the cache grows.
SqliteStatement& Recordset::statement(const QString& sql) const
{
    requireOpen();
    auto& cached = statements_[sql];
    if (!cached)
        cached = std::make_shared<SqliteStatement>(state_->connection->prepare(sql));
    cached->reset();
    return *cached;
}

void Recordset::close()
{
    // lastWrite_ points into the statement cache and the block reader uses its statements, so both
    // let go before the cache is cleared, and the statements go before the shared state with its
    // connection.
    lastWrite_ = nullptr;
    block_.release();
    statements_.clear();
    state_.reset();
    keys_.clear();
    position_ = -1;
}
