// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Settings.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>

namespace {
// Serves as both organization and application name, so it names the folder as well as the INI file
// in it.
const QString Application = QStringLiteral("QuelboRcpFl");

QString keyPath(const QString& section, const QString& key)
{
    // QSettings takes the part before the slash as the INI group: "Recent Files" and "File1"
    // become "Recent Files/File1".
    return section + QLatin1Char('/') + key;
}
} // namespace

Settings::Settings()
    : store_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Application,
                                         Application))
{
}

Settings::Settings(const QString& iniFile)
    : store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

// The default is returned only for a key that is absent; a key saved with empty text gives the
// empty text.
QString Settings::get(const QString& section, const QString& key, const QString& defaultValue) const
{
    return store_->value(keyPath(section, key), defaultValue).toString();
}

void Settings::save(const QString& section, const QString& key, const QString& text)
{
    store_->setValue(keyPath(section, key), text);
    // setValue() alone changes only the copy in memory. Syncing at once writes the file, so that
    // status() can report a failure to the caller that made the change.
    store_->sync();
    if (store_->status() != QSettings::NoError)
        throw QuelboError(
            ErrorNumbers::PathFileAccess,
            QCoreApplication::translate("Settings", "The settings could not be written to %1")
                .arg(store_->fileName()));
}

QString Settings::fileName() const
{
    return store_->fileName();
}
