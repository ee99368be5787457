#pragma once

#include <QString>

class QPlainTextEdit;

// Recipe texts are stored with CR LF line breaks; a multi-line box holds
// plain line feeds. These are the one place where a text crosses between the
// two forms. A lone CR or LF in a stored text shows as a line break and is
// stored back as CR LF once the recipe is saved.
namespace BoxText {

QString toBox(const QString& stored);
QString fromBox(const QString& shown);

QString read(const QPlainTextEdit* box);
void write(QPlainTextEdit* box, const QString& stored);

} // namespace BoxText
