// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Checks on a file name before the program reads or writes the file, so
// that a strange name or file gets one clear report instead of a hang or a
// follow-on failure.
namespace FileNames {

// An existing path that is not an ordinary file (a folder, a named pipe, a
// device, a socket) throws 75 naming it: opening a named pipe would wait
// for a writer for ever. A missing path passes (the caller reports that).
void requireRegularFile(const QString& path);

// A name that came from bytes which are not valid UTF-8 has had them
// replaced (U+FFFD) and names another file, or none: throws 31004 rather
// than read or write under the changed name.
void requireValidName(const QString& path);

// Whether two paths name one file: the same device and inode, whatever the
// spelling or links of the paths. False when either does not exist.
bool isSameFile(const QString& first, const QString& second);

// A name typed without extension gets ".extension": the dialogs' filters
// would hide the file otherwise. A name that has one is left as typed.
QString withExtension(const QString& name, const QString& extension);

// Whether bytes from the command line are valid UTF-8.
bool isValidUtf8(const QByteArray& bytes);

} // namespace FileNames
