// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class Recordset;

// JSON as the batch tool prints it: the current row of a recordset as one
// object with its fields in table order, Null as null, texts as stored.
namespace BatchJson {

QByteArray string(const QString& text);
QByteArray row(const Recordset& rows);

// Rows written to stdout through one buffer: each row is escaped straight
// into it, and the buffer goes out in blocks of about a megabyte.
//
//   BatchJson::Writer out;
//   for (...) out.line(*rows);
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The current row as one object, then a line feed.
    void line(const Recordset& rows);
    void flush();

private:
    QByteArray buffer_;
    // The fields of the recordset last written and their JSON keys with the colon.
    const Recordset* fieldsOf_ = nullptr;
    QStringList names_;
    std::vector<QByteArray> keys_;
};

} // namespace BatchJson
