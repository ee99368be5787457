// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintChoices.h"
#include "print/engine/PrintFont.h"

#include <QPageSize>
#include <QString>

class Guard;
class Settings;

// The print settings of the settings store: sections "PrintOptions",
// "Print Fields", "Title Font", "Normal Font", "Format" and "Margins". A
// stored value that does not read (the store edited by hand) counts as its
// key's default.
namespace PrintSettings {

inline const QString OptionsSection = QStringLiteral("PrintOptions");
inline const QString FieldsSection = QStringLiteral("Print Fields");
inline const QString TitleFontSection = QStringLiteral("Title Font");
inline const QString NormalFontSection = QStringLiteral("Normal Font");
inline const QString FormatSection = QStringLiteral("Format");
inline const QString MarginsSection = QStringLiteral("Margins");
inline const QString PrinterSection = QStringLiteral("Printer");

// GetOptions: the check boxes and card options of "PrintOptions" (IndexEnabled untouched).
void loadOptions(const Settings& settings, PrintChoices& choices);
// GetFields: the six field check boxes of "Print Fields".
void loadFields(const Settings& settings, PrintChoices& choices);
// SaveOptions and SaveFields, each key a step of guard.
void saveOptions(Settings& settings, const PrintChoices& choices, Guard& guard);
void saveFields(Settings& settings, const PrintChoices& choices, Guard& guard);

// The font of "Title Font" or "Normal Font" with the section's defaults.
PrintFont font(const Settings& settings, const QString& section);
PrintFont defaultFont(const QString& section);
// Stores a font: the name, the size as the text of a number, attributes "True"/"False".
void saveFont(Settings& settings, const QString& section, const PrintFont& font);

// A "Format" or "Margins" value exactly as stored ("100", "2", "500" by default).
QString format(const Settings& settings, const QString& section, const QString& key);
QString defaultFormat(const QString& key);

// The paper and orientation last chosen in the printer set-up ("Printer":
// "Paper", "Paper Width" and "Paper Height" in points, "Orientation"); the
// locale's paper upright when none was chosen or the stored one does not read.
struct Paper {
    QPageSize size;
    bool landscape = false;
};
Paper paper(const Settings& settings);
void savePaper(Settings& settings, const Paper& paper);

} // namespace PrintSettings
