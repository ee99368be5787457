// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportPreferences.h"

#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"

#include <QCoreApplication>

// Moves the nine preferences between the struct's fields and the settings store, under one section
// name shared by loading and saving. Texts pass unchanged, while checks are written as "1" or "0"
// and parsed back as whole numbers. Each value has its own guard step, so one failing value need
// not stop the rest.
const QString ExportPreferences::Section = QStringLiteral("Preferences");

namespace {

// A stored check is a whole number; any value but 0 counts as on.
bool storedCheck(const QString& stored)
{
    bool isNumber = false;
    // Surrounding spaces are accepted, so " 1 " and "-1" both count as on; an empty text or "True"
    // is no number and raises the type mismatch.
    const int value = stored.trimmed().toInt(&isNumber);
    if (!isNumber)
        throw QuelboError(
            ErrorNumbers::TypeMismatch,
            QCoreApplication::translate(
                "ExportPreferences", "Type mismatch: the stored preference \"%1\" is not a number.")
                .arg(stored));
    return value != 0;
}

QString checkText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString ExportPreferences::defaultSeparator(Defaults defaults)
{
    // With nothing stored, copies made before the dialog was ever shown have an empty separator,
    // while the dialog itself offers the line.
    return defaults == DialogShown ? QStringLiteral("----- Quelbo Recipe File -----") : QString();
}

void ExportPreferences::load(const Settings& settings, Defaults defaults, Guard& guard)
{
    const auto text = [&](const char* key, QString& value, const QString& fallback) {
        guard.run([&] { value = settings.get(Section, QLatin1String(key), fallback); });
    };
    const auto check = [&](const char* key, bool& value, bool fallback) {
        guard.run([&] {
            // The fallback takes the same path as a stored value: true becomes "1" and parses back
            // to true. The assignment comes last, so a throw leaves value untouched.
            value = storedCheck(settings.get(Section, QLatin1String(key), checkText(fallback)));
        });
    };
    text("AppendText", AppendText, QString());
    text("SepText", SepText, defaultSeparator(defaults));
    check("TitleCheck", TitleCheck, true);
    check("RecipeCheck", RecipeCheck, true);
    check("SourceCheck", SourceCheck, true);
    check("ServingsCheck", ServingsCheck, true);
    check("NotesCheck", NotesCheck, true);
    check("DateCheck", DateCheck, false);
    check("ChapterCheck", ChapterCheck, false);
}

void ExportPreferences::save(Settings& settings, Guard& guard) const
{
    const auto store = [&](const char* key, const QString& value) {
        guard.run([&] { settings.save(Section, QLatin1String(key), value); });
    };
    store("AppendText", AppendText);
    store("SepText", SepText);
    store("TitleCheck", checkText(TitleCheck));
    store("RecipeCheck", checkText(RecipeCheck));
    store("SourceCheck", checkText(SourceCheck));
    store("NotesCheck", checkText(NotesCheck));
    store("ServingsCheck", checkText(ServingsCheck));
    store("DateCheck", checkText(DateCheck));
    store("ChapterCheck", checkText(ChapterCheck));
}
