// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/FileNames.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <sys/stat.h>

namespace FileNames {

void requireRegularFile(const QString& path)
{
    const QFileInfo info(path);
    // An empty path passes like a missing one. QFileInfo follows links, so a link to an ordinary
    // file passes too.
    if (path.isEmpty() || !info.exists() || info.isFile())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isDir())
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("FileNames", "'%1' is a folder, not a file.").arg(shown));
    throw QuelboError(ErrorNumbers::PathFileAccess,
                      QCoreApplication::translate(
                          "FileNames", "'%1' is not an ordinary file (it is a named pipe, a device "
                                       "or a socket) and cannot be used as a file.")
                          .arg(shown));
}

void requireValidName(const QString& path)
{
    // A file that really has U+FFFD in its name exists under that name and passes; only a name
    // that leads to no file is refused.
    if (!path.contains(QChar::ReplacementCharacter) || QFileInfo::exists(path))
        return;
    throw QuelboError(ErrorNumbers::FileNameNotUtf8,
                      QCoreApplication::translate(
                          "FileNames", "The file name '%1' is not valid UTF-8; rename the file "
                                       "with a name of valid characters and try again.")
                          .arg(QDir::toNativeSeparators(path)));
}

bool isSameFile(const QString& first, const QString& second)
{
    // An empty path names no file, so two empty paths are not the same file.
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a {};
    struct stat b {};
    // stat follows symbolic links, so a link and its target compare equal, as do two hard links to
    // one file.
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString withExtension(const QString& name, const QString& extension)
{
    // The suffix is what follows the last dot. With extension "txt", "soup" and "soup." both
    // become "soup.txt", while "soup.v2" stays as it is. The extension is passed without its dot.
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name.endsWith(QLatin1Char('.')) ? name + extension : name + QLatin1Char('.') + extension;
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end of the bytes an error; otherwise the decoder
    // would wait for the rest in a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode returns a lazy result, and the conversion runs only when it becomes a QString.
    // Without this variable hasError would have nothing to tell.
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace FileNames
