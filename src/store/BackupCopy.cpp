// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BackupCopy.h"

#include "frame/ErrorNumbers.h"
#include "frame/OutputFile.h"
#include "frame/QuelboError.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace BackupCopy {

void take(const QString& source, const QString& backup)
{
    QFile in(source);
    if (!QFileInfo(source).isFile())
        throw QuelboError::of(ErrorNumbers::FileNotFound);
    if (!in.open(QIODevice::ReadOnly))
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("BackupCopy", "Path/File access error: %1 (%2)")
                .arg(source, in.errorString()));
    // QSaveFile writes beside the backup and renames it into place on commit.
    QSaveFile out(backup);
    if (!out.open(QIODevice::WriteOnly))
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("BackupCopy", "Path/File access error: %1 (%2)")
                .arg(backup, out.errorString()));
    constexpr qint64 Block = 1 << 20;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(Block);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError)
            throw QuelboError(ErrorNumbers::DeviceIo,
                              QCoreApplication::translate("BackupCopy", "Device I/O error: %1 (%2)")
                                  .arg(source, in.errorString()));
        // A full data folder is said as a full disk, naming the copy.
        if (out.write(buffer) != buffer.size())
            throw OutputFile::writeFailure(backup, out);
    }
    // Nothing of the copy replaced may be played into the new one.
    Workspace::removeJournals(backup);
    if (!out.commit())
        throw OutputFile::writeFailure(backup, out);
}

} // namespace BackupCopy
