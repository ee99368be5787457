#include "browser/BoxText.h"

#include <QPlainTextEdit>

namespace BoxText {

QString toBox(const QString& stored)
{
    QString shown = stored;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString fromBox(const QString& shown)
{
    QString stored = shown;
    stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return stored;
}

QString read(const QPlainTextEdit* box)
{
    return fromBox(box->toPlainText());
}

void write(QPlainTextEdit* box, const QString& stored)
{
    box->setPlainText(toBox(stored));
}

} // namespace BoxText
