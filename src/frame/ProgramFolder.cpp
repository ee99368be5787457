// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Works out where the program's data, help pages and helper programs are. An instance holds one
// folder without trailing separators, on which file() relies when it joins names to it. The static
// functions instead try places derived from the executable's folder in a fixed order and fall back
// on a path that may not exist. Only make() creates anything.
ProgramFolder::ProgramFolder(QString path) : path_(std::move(path))
{
    // Stopping at one character keeps the root "/" from becoming an empty path; "/data//" becomes
    // "/data".
    while (path_.size() > 1 &&
           (path_.endsWith(QLatin1Char('/')) || path_.endsWith(QLatin1Char('\\'))))
        path_.chop(1);
}

ProgramFolder ProgramFolder::userData()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) // no home folder known
        folder = QDir::homePath() + QStringLiteral("/.local/share/") +
                 QCoreApplication::applicationName();
    return ProgramFolder(folder);
}

bool ProgramFolder::make() const
{
    // mkpath() also succeeds when the folder is already there, so this can be called before each
    // write.
    return QDir().mkpath(path_);
}

QString ProgramFolder::file(const QString& name) const
{
    // A backslash is an ordinary character in a Linux file name, so it must be converted:
    // "\Backup.QCB" and "Backup.QCB" both give "/Backup.QCB" under the folder.
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.startsWith(QLatin1Char('/')))
        relative.prepend(QLatin1Char('/'));
    return path_ + relative;
}

QString ProgramFolder::helpFolder(const QString& executableDir)
{
    const QString installed =
        QDir::cleanPath(executableDir + QStringLiteral("/../share/quelbo/help"));
    QStringList candidates{installed};
#ifdef QUELBO_SOURCE_HELP_DIR
    candidates.append(QStringLiteral(QUELBO_SOURCE_HELP_DIR));
#endif
    // The index file is tested, not just the folder, so an empty help folder does not hide the
    // next candidate.
    for (const QString& folder : candidates)
        if (QFileInfo(folder + QLatin1Char('/') + helpIndexName()).isFile())
            return folder;
    return installed;
}
QString ProgramFolder::trashFolder()
{
    return userData().path() + QStringLiteral("/Trash");
}

QString ProgramFolder::jetHelper(const QString& executableDir)
{
    return helper(executableDir, QStringLiteral("quelbo-jetcopy"));
}

QString ProgramFolder::helper(const QString& executableDir, const QString& name)
{
    const QStringList candidates{
        executableDir + QLatin1Char('/') + name,
        QDir::cleanPath(executableDir + QStringLiteral("/" QUELBO_BIN_TO_HELPER_DIR "/") + name)};
    // Folders usually have the execute permission too, hence the isFile() test beside it.
    for (const QString& program : candidates) {
        const QFileInfo info(program);
        if (info.isFile() && info.isExecutable())
            return program;
    }
    // This last place is not checked; a missing helper shows only when the caller tries to use it.
    return QStringLiteral(QUELBO_HELPER_DIR "/") + name;
}
