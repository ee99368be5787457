// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchJson.h"

#include "frame/StandardOutput.h"
#include "store/Recordset.h"

#include <QDate>
#include <QVariant>

namespace BatchJson {

namespace {

constexpr qsizetype BlockSize = 1 << 20;

// The text as a JSON string: quotes, backslashes and control characters
// escaped, everything else as its UTF-8 bytes.
void appendString(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    const char* from = utf8.constData();
    const char* const end = from + utf8.size();
    // Start of the stretch not yet copied. Plain bytes are only passed over and then appended in
    // one piece at the next escape or at the end.
    const char* run = from;
    for (const char* at = from; at < end; ++at) {
        // Must be unsigned: where char is signed, the bytes of a multi-byte UTF-8 character would
        // be negative and be taken for control characters.
        const auto c = static_cast<unsigned char>(*at);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, at - run);
        run = at + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char Hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(run, end - run);
    out += '"';
}

void appendValue(QByteArray& out, const QVariant& v)
{
    // Asked before the type, because a null value can still have one and would come out as 0 or an
    // empty text.
    if (v.isNull()) {
        out += "null";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: out += v.toBool() ? "true" : "false"; break;
    case QMetaType::Int:
    case QMetaType::LongLong: out += QByteArray::number(v.toLongLong()); break;
    // 17 significant digits bring back the same double when read; 0.1 is written as
    // 0.10000000000000001.
    case QMetaType::Double: out += QByteArray::number(v.toDouble(), 'g', 17); break;
    case QMetaType::QDate: appendString(out, v.toDate().toString(Qt::ISODate)); break;
    default: appendString(out, v.toString());
    }
}

} // namespace

QByteArray string(const QString& text)
{
    QByteArray out;
    appendString(out, text);
    return out;
}

QByteArray row(const Recordset& rows)
{
    QByteArray out = "{";
    bool first = true;
    for (const QString& name : rows.fieldNames()) {
        if (!first)
            out += ',';
        first = false;
        appendString(out, name);
        out += ':';
        appendValue(out, rows.field(name));
    }
    return out + '}';
}

Writer::Writer()
{
    // A quarter more than a block, as the buffer is flushed only after the row that fills it.
    buffer_.reserve(BlockSize + BlockSize / 4);
}

Writer::~Writer()
{
    flush();
}

void Writer::line(const Recordset& rows)
{
    // The names and escaped keys are made once per recordset, recognised by its address, so its
    // fields must not change between lines.
    if (fieldsOf_ != &rows) {
        fieldsOf_ = &rows;
        names_ = rows.fieldNames();
        keys_.clear();
        for (const QString& name : names_) {
            QByteArray key;
            appendString(key, name);
            keys_.push_back(key + ':');
        }
    }
    // A row whose field cannot be read leaves nothing of itself behind.
    const qsizetype start = buffer_.size();
    try {
        buffer_ += '{';
        for (qsizetype i = 0; i < names_.size(); ++i) {
            if (i > 0)
                buffer_ += ',';
            buffer_ += keys_[size_t(i)];
            appendValue(buffer_, rows.field(names_.at(i)));
        }
    } catch (...) {
        // Cuts back to the end of the previous row, then lets the caller's guard report the
        // failure.
        buffer_.truncate(start);
        throw;
    }
    buffer_ += "}\n";
    if (buffer_.size() >= BlockSize)
        flush();
}

void Writer::flush()
{
    if (!buffer_.isEmpty())
        StandardOutput::write(buffer_);
    buffer_.resize(0); // the capacity stays
}

} // namespace BatchJson
