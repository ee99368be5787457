// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <vector>

// Puts the UTF-8 text of an export into the character set of the file it
// is written to: UTF-8 as it stands, or one byte per character in
// Windows-1252 or DOS code page 437. A character the set cannot hold is
// written as "?" and counted. Code page 437 also takes its pictures
// (¶ § ☺ ...) back to the bytes below 0x20 that DOS showed them for, as
// the Meal-Master reader gives them.
class ExportEncoder {
public:
    // Utf8, Windows1252 or Ibm437.
    explicit ExportEncoder(SourceEncoding encoding);

    // Appends utf8, well-formed UTF-8, to out in the file's character set.
    void append(QByteArrayView utf8, QByteArray& out);

    // Characters written as "?" so far.
    qint64 replaced() const { return replaced_; }

    // "windows-1252", "ibm437" or "utf-8".
    QString name() const { return SourceEncodings::name(encoding_); }

private:
    SourceEncoding encoding_;
    // The byte of each character of the Basic Multilingual Plane outside
    // ASCII; 0 where the set has none.
    std::vector<unsigned char> bytes_;
    qint64 replaced_ = 0;
};
