// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own folder: where the error log and the backup copy live.
// It is the executable's folder when that is writable, else the per-user
// application data folder. The help pages live in the installed data folder.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    // The folder for an executable that lives in executableDir.
    static ProgramFolder locate(const QString& executableDir);

    // Where the help pages are for an executable that lives in executableDir:
    // ../share/quelbo/help when installed, else the source tree's help folder
    // (a program run from its build folder). The folder holds helpIndexName.
    // When neither has the pages, the installed place is answered.
    static QString helpFolder(const QString& executableDir);
    static QString helpIndexName() { return QStringLiteral("index.txt"); }

    // The folder of the trash files of deleted recipes, one per cookbook: the
    // per-user application data folder's "Trash".
    static QString trashFolder();

    const QString& path() const { return path_; }
    // A file in the folder; name starts with a backslash or slash ("\LogFile.Txt").
    QString file(const QString& name) const;

    QString logFile() const { return file(QStringLiteral("\\LogFile.Txt")); }
    QString backupFile() const { return file(QStringLiteral("\\Backup.QCB")); }

private:
    QString path_;
};
