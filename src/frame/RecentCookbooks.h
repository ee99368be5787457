// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Settings;

// The cookbooks opened last, newest first, for File > Open Recent, and the
// one that was open when the program ended, which the next start reopens.
// Kept in the settings store, section "Recent Files": "File1" to "File5" and
// "Last Open", absolute paths.
class RecentCookbooks {
public:
    static constexpr int MaxFiles = 5;

    explicit RecentCookbooks(Settings& settings);

    QStringList files() const;
    // path moves to the front (once, whatever its spelling), the oldest past
    // five drops out, and path becomes the one to reopen.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

    QString lastOpen() const;
    void setLastOpen(const QString& path);

private:
    void store(const QStringList& files);

    Settings& settings_;
};
