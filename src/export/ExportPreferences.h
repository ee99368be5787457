// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Guard;
class Settings;

// The copying and exporting preferences: which fields a recipe's text holds,
// the separator line, the source used when a recipe has none, and chapter
// headings. Kept in section "Preferences" of the settings store.
struct ExportPreferences {
    // Which defaults apply to values that were never stored: the first time
    // the preferences are needed, or each time the dialog is shown.
    enum Defaults { FirstUse, DialogShown };

    QString AppendText;
    QString SepText;
    bool TitleCheck = true;
    bool RecipeCheck = true;
    bool SourceCheck = true;
    bool ServingsCheck = true;
    bool NotesCheck = true;
    bool DateCheck = false;
    bool ChapterCheck = false;

    // Loads the nine values; a value that cannot be read is reported through
    // guard and keeps the value it had.
    void load(const Settings& settings, Defaults defaults, Guard& guard);
    // Stores the nine values (checks as "0" or "1"), each step in guard.
    void save(Settings& settings, Guard& guard) const;

    static const QString Section;
    static QString defaultSeparator(Defaults defaults);
};
