// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/RecentCookbooks.h"

#include "frame/Settings.h"

#include <QFileInfo>

namespace {
const QString Section = QStringLiteral("Recent Files");
const QString LastOpenKey = QStringLiteral("Last Open");

QString fileKey(int number)
{
    return QStringLiteral("File%1").arg(number);
}

// Entries are compared as absolute paths, so a relative and a full spelling of one file match.
// Symbolic links are not resolved. An empty path stays empty, which lets setLastOpen() blank its
// entry.
QString absolute(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
} // namespace

RecentCookbooks::RecentCookbooks(Settings& settings) : settings_(settings) {}

QStringList RecentCookbooks::files() const
{
    QStringList files;
    for (int number = 1; number <= MaxFiles; ++number) {
        const QString path = settings_.get(Section, fileKey(number), QString());
        // Gaps and repeats in the stored keys are skipped: a, empty, a, b reads as a, b.
        if (!path.isEmpty() && !files.contains(path))
            files << path;
    }
    return files;
}

void RecentCookbooks::add(const QString& path)
{
    const QString added = absolute(path);
    if (added.isEmpty())
        return;
    QStringList list = files();
    // Removing before prepending keeps one entry per file: with A B C stored, adding C gives C A
    // B. A sixth entry is cut off by store().
    list.removeAll(added);
    list.prepend(added);
    store(list);
    setLastOpen(added);
}

void RecentCookbooks::remove(const QString& path)
{
    QStringList list = files();
    list.removeAll(absolute(path));
    store(list);
}

void RecentCookbooks::clear()
{
    // An empty list makes store() blank every numbered key; the last open cookbook is kept.
    store({});
}

QString RecentCookbooks::lastOpen() const
{
    return settings_.get(Section, LastOpenKey, QString());
}

void RecentCookbooks::setLastOpen(const QString& path)
{
    if (lastOpen() != absolute(path))
        settings_.save(Section, LastOpenKey, absolute(path));
}

void RecentCookbooks::store(const QStringList& files)
{
    for (int number = 1; number <= MaxFiles; ++number) {
        // Past the end of the list value() gives an empty string, which blanks keys left over from
        // a longer list.
        const QString path = files.value(number - 1);
        // Only changed keys are saved, because each save writes the settings file.
        if (settings_.get(Section, fileKey(number), QString()) != path)
            settings_.save(Section, fileKey(number), path);
    }
}
