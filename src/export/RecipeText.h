// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ErrorReport;
class Recordset;
struct ExportPreferences;

// The plain text of recipes as copy and text export write it.
namespace RecipeText {

inline const QString LineBreak = QStringLiteral("\r\n");

// The body of the current row of recipes: source, servings, recipe, notes
// and date, as the preferences choose; it starts with a line break and ends
// without one. A piece that cannot be built is reported and left out.
QString GetTextString(const Recordset& recipes, const ExportPreferences& preferences,
                      ErrorReport& report);

// Blank: empty or spaces (character 32) only.
bool isBlank(const QString& text);

// The headings before the fields, in the user's language (a text file is
// read by people, not by programs).
struct Headings {
    QString source, servings, notes, lastModified, chapter;
};
Headings headings();

} // namespace RecipeText
