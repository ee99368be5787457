#include "app/BatchJson.h"

#include "store/Recordset.h"

#include <QDate>
#include <QVariant>

namespace BatchJson {

QByteArray string(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out.toUtf8();
}

namespace {

QByteArray value(const QVariant& v)
{
    if (v.isNull())
        return "null";
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::LongLong: return QByteArray::number(v.toLongLong());
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QDate: return string(v.toDate().toString(Qt::ISODate));
    default: return string(v.toString());
    }
}

} // namespace

QByteArray row(const Recordset& rows)
{
    QByteArray out = "{";
    bool first = true;
    for (const QString& name : rows.fieldNames()) {
        if (!first)
            out += ',';
        first = false;
        out += string(name) + ':' + value(rows.field(name));
    }
    return out + '}';
}

} // namespace BatchJson
