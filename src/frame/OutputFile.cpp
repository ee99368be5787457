// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/OutputFile.h"

#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace {

// A write failed on a full disk: QFileDevice keeps at most the text of the
// system's error (a failed write of its buffer keeps none), so the disk is
// asked as well.
bool diskFull(const QString& path, const QString& error)
{
    // The caller has only the error's text, so it is compared with the system's own wording for a
    // full disk and for a used-up quota.
    for (const int full : {ENOSPC, EDQUOT})
        if (error == QString::fromLocal8Bit(std::strerror(full)))
            return true;
    // Fewer than 65,536 free bytes counts as full whatever the error text says, since a failed
    // buffer write may have left none.
    constexpr qint64 NearlyFull = 64 * 1024;
    // The folder is asked, not the file: the target may not exist yet, and the temporary file lies
    // in the same folder.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() < NearlyFull;
}

} // namespace

// Both name checks run before the temporary file is made, so a refused path leaves nothing behind.
// A constructor that returns has an open file_, which the other methods use without a null test.
OutputFile::OutputFile(QString path) : path_(std::move(path))
{
    FileNames::requireValidName(path_);
    FileNames::requireRegularFile(path_);
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly))
        throw QuelboError(ErrorNumbers::PathFileAccess,
                          QCoreApplication::translate(
                              "OutputFile", "Path/File access error: '%1' cannot be written (%2).")
                              .arg(QDir::toNativeSeparators(path_), file_->errorString()));
}

OutputFile::~OutputFile()
{
    // A committed file is already closed and is left alone; one still open is cancelled, so that
    // it never replaces the target.
    if (file_->isOpen())
        file_->cancelWriting();
}

// Bytes written straight to the device bypass the check in write(); their failure shows in
// failed() or at commit().
QIODevice& OutputFile::device()
{
    return *file_;
}

void OutputFile::write(QByteArrayView bytes)
{
    // A short count is a failure too. A full count may only mean that the bytes are buffered, so
    // commit() still has to be called and can still throw.
    if (file_->write(bytes.data(), bytes.size()) != bytes.size())
        throw writeFailure(path_, *file_);
}

// The order matters: flush() pushes out the last buffered bytes, the error is then tested, and
// only when both are good does the rename replace the old file.
void OutputFile::commit()
{
    // A failed write of the buffer shows only on the device's error; the
    // temporary file goes with this object.
    if (!file_->flush() || file_->error() != QFileDevice::NoError || !file_->commit())
        throw writeFailure(path_, *file_);
}

bool OutputFile::failed() const
{
    return file_->error() != QFileDevice::NoError;
}

QuelboError OutputFile::failure() const
{
    return writeFailure(path_, *file_);
}

QuelboError OutputFile::writeFailure(const QString& path, const QFileDevice& device)
{
    const QString error = device.errorString();
    // The full disk is tested first because it has its own number and advice; any other error
    // keeps the device's text in the message.
    if (diskFull(path, error))
        return QuelboError(ErrorNumbers::DiskFull, diskFullText(path));
    return QuelboError(ErrorNumbers::DeviceIo,
                       QCoreApplication::translate("OutputFile", "Device I/O error: %1 (%2)")
                           .arg(QDir::toNativeSeparators(path), error));
}

QString OutputFile::diskFullText(const QString& path)
{
    const QString where = path.isEmpty()
                              ? QCoreApplication::translate("OutputFile", "the cookbook")
                              : QStringLiteral("'%1'").arg(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("OutputFile",
                                       "The disk is full: %1 could not be written. What was stored "
                                       "before stays stored; make room on the disk and try again.")
        .arg(where);
}
