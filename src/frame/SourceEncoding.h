// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The character set a Meal-Master or MasterCook text file is read in.
// Automatic: UTF-8 when the whole file is valid UTF-8, else Windows-1252 or
// DOS code page 437 as SourceFileScan tells them apart.
enum class SourceEncoding { Automatic, Utf8, Windows1252, Ibm437 };

namespace SourceEncodings {

// The names the batch tool takes: "auto", "utf-8", "windows-1252", "ibm437"
// (any letter case); nothing for an unknown name.
std::optional<SourceEncoding> fromName(const QString& name);
QString name(SourceEncoding encoding);

// DOS showed the bytes 0x01-0x1F and 0x7F of code page 437 as pictures
// (0x14 "¶", 0x15 "§", 0x1A "→", 0x7F "⌂", ...), and DOS recipes use them
// so; the IBM437 decoder gives control characters (some of them swapped:
// 0x1A as U+001C, 0x7F as U+001A). This puts the pictures in their place in
// the decoded text of bytes, except for TAB, LF and CR, which stay what they
// are. The code page has one character per byte.
void showIbm437Graphics(QByteArrayView bytes, QString& decoded);

// The character DOS showed for a byte of code page 437 below 0x20 or 0x7F:
// its picture, or the byte's own character for 0x00, TAB, LF and CR.
char16_t ibm437Graphic(unsigned char byte);

} // namespace SourceEncodings
