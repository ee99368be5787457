// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QFileDevice;
class QIODevice;
class QSaveFile;
class QuelboError;

// A file the program writes for the user. It is written into a temporary
// file in the target's folder and renamed over the target by commit(), when
// it is complete: until then, and after a failure, a crash or a full disk,
// a file already there stays as it was.
class OutputFile {
public:
    // Refuses at once a name that is not valid UTF-8 (31004), a target that
    // is no ordinary file (75: a folder, a named pipe, a device) and a folder
    // that cannot take the temporary file (75).
    explicit OutputFile(QString path);
    // Without commit() the temporary file is removed and the target untouched.
    ~OutputFile();

    const QString& path() const { return path_; }
    // The temporary file, for a writer that takes a device (QPdfWriter).
    QIODevice& device();
    // Throws the write failure when not every byte could be written.
    void write(QByteArrayView bytes);
    // Throws when a write failed or the file could not be completed and
    // renamed over the target; the old file then stays.
    void commit();
    // Whether a write has failed, and that failure.
    bool failed() const;
    QuelboError failure() const;

    // The failure of a write into path that left this error on the device:
    // a full disk is 3035 with the store's text of a full disk, any other 57.
    static QuelboError writeFailure(const QString& path, const QFileDevice& device);
    // The text of a full disk for the file (or the cookbook when empty).
    static QString diskFullText(const QString& path);

private:
    QString path_;
    std::unique_ptr<QSaveFile> file_;
};
