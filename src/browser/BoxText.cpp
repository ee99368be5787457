// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BoxText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

namespace BoxText {

namespace {
// The stored text a box was filled with, and what the box showed then.
constexpr const char* StoredProperty = "quelboStoredText";
constexpr const char* ShownProperty = "quelboShownText";

// The document's text without toPlainText's rewriting (which turns
// non-breaking spaces into spaces and line separators into line feeds);
// only the breaks between paragraphs become line feeds.
QString documentText(const QPlainTextEdit* box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void remember(QWidget* box, const QString& stored, const QString& shown)
{
    box->setProperty(StoredProperty, stored);
    box->setProperty(ShownProperty, shown);
}

bool showsStored(const QWidget* box, const QString& shown)
{
    const QVariant was = box->property(ShownProperty);
    return was.isValid() && was.toString() == shown;
}
} // namespace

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

void show(QPlainTextEdit* box, const QString& stored)
{
    box->setPlainText(toBox(stored));
    remember(box, stored, documentText(box));
}

void show(QLineEdit* box, const QString& stored)
{
    box->setText(stored);
    remember(box, stored, box->text());
}

void write(QPlainTextEdit* box, const QString& stored)
{
    box->setPlainText(toBox(stored));
}

QString read(const QPlainTextEdit* box)
{
    const QString shown = documentText(box);
    return showsStored(box, shown) ? box->property(StoredProperty).toString() : fromBox(shown);
}

QString read(const QLineEdit* box)
{
    const QString shown = box->text();
    return showsStored(box, shown) ? box->property(StoredProperty).toString() : shown;
}

} // namespace BoxText
