// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own folder: where the error log and the backup copy live.
// It is the user's application data folder (~/.local/share/QuelboRcpFl), made
// when a file is first written there; the folder of the executable is only
// read: the help pages and the Access/Jet helper are found from it.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    // The user's application data folder for the application name set on
    // QCoreApplication. It is not made here.
    static ProgramFolder userData();

    // Where the help pages are for an executable that lives in executableDir:
    // ../share/quelbo/help when installed, else the source tree's help folder
    // (a program run from its build folder). The folder holds helpIndexName.
    // When neither has the pages, the installed place is answered.
    static QString helpFolder(const QString& executableDir);
    static QString helpIndexName() { return QStringLiteral("index.txt"); }

    // The folder of the trash files of deleted recipes, one per cookbook: the
    // per-user application data folder's "Trash".
    static QString trashFolder();

    // The helper program name for an executable that lives in executableDir:
    // beside it in a build folder, else in ../libexec/quelbo as installed
    // (wherever the installed tree was moved), else at the configured place.
    static QString helper(const QString& executableDir, const QString& name);
    // The Access/Jet helper, quelbo-jetcopy.
    static QString jetHelper(const QString& executableDir);

    const QString& path() const { return path_; }
    // A file in the folder; name starts with a backslash or slash ("\LogFile.Txt").
    QString file(const QString& name) const;

    QString logFile() const { return file(QStringLiteral("\\LogFile.Txt")); }
    QString backupFile() const { return file(QStringLiteral("\\Backup.QCB")); }

    // Makes the folder (and its parents) when missing, before a file is
    // written into it; false when that cannot be done.
    bool make() const;

private:
    QString path_;
};
