// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

ProgramFolder::ProgramFolder(QString path) : path_(std::move(path))
{
    while (path_.size() > 1 &&
           (path_.endsWith(QLatin1Char('/')) || path_.endsWith(QLatin1Char('\\'))))
        path_.chop(1);
}

namespace {
bool canWriteIn(const QString& dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // Permission bits do not tell about read-only mounts; a real file does.
    QTemporaryFile probe(dir + QStringLiteral("/.quelbo-write-XXXXXX"));
    return probe.open();
}
} // namespace

ProgramFolder ProgramFolder::locate(const QString& executableDir)
{
    if (canWriteIn(executableDir))
        return ProgramFolder(executableDir);
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString own = data + QStringLiteral("/QuelboRcpFl");
    QDir().mkpath(own);
    return ProgramFolder(own);
}

QString ProgramFolder::file(const QString& name) const
{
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
    for (const QString& folder : candidates)
        if (QFileInfo(folder + QLatin1Char('/') + helpIndexName()).isFile())
            return folder;
    return installed;
}

QString ProgramFolder::trashFolder()
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/QuelboRcpFl");
    return data + QStringLiteral("/Trash");
}
