#pragma once

#include <QByteArray>
#include <QString>

class Recordset;

// JSON as the batch tool prints it: the current row of a recordset as one
// object with its fields in table order, Null as null, texts as stored.
namespace BatchJson {

QByteArray string(const QString& text);
QByteArray row(const Recordset& rows);

} // namespace BatchJson
