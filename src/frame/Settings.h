// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The per-user settings store: text values under application "QuelboRcpFl",
// by section and key, kept in an INI file.
class Settings {
public:
    // The user's own store.
    Settings();
    // A store in the given INI file (tests, batch runs with --settings).
    explicit Settings(const QString& iniFile);

    QString get(const QString& section, const QString& key, const QString& defaultValue) const;
    // Throws QuelboError when the store cannot be written.
    void save(const QString& section, const QString& key, const QString& text);

    QString fileName() const;

private:
    std::unique_ptr<QSettings> store_;
};
