// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Recipe texts are stored with CR LF line breaks; a multi-line box holds
// plain line feeds. These are the one place where a text crosses between the
// two forms. A lone CR or LF in a stored text shows as a line break and is
// stored back as CR LF once the box is edited and saved.
//
// A box keeps the stored text it was filled with: while it shows exactly
// that, read() gives back the stored text byte for byte. An edited box is
// read from its document as it stands, so non-breaking spaces and line
// separators (U+2028) stay what they are.
namespace BoxText {

QString toBox(const QString& stored);
QString fromBox(const QString& shown);

// Fills the box with a stored text, remembered as the box's stored text.
void show(QPlainTextEdit* box, const QString& stored);
void show(QLineEdit* box, const QString& stored);
// Rewrites the box (a command's result): an edit like typing.
void write(QPlainTextEdit* box, const QString& stored);

// The box's text in the stored form.
QString read(const QPlainTextEdit* box);
QString read(const QLineEdit* box);

} // namespace BoxText
