// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// A font of the print engine: family, size in points and three attributes.
// Pages are laid out in twips, so the Qt font is sized in pixels of one
// twip (20 per point) and drawn on a painter that maps twips to the device.
struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // A font from setting texts: the size is a number ("12", "10.5") and the
    // attributes "True"/"False" or numbers (non-zero is on). A text that does
    // not read throws QuelboError 380 (invalid property value).
    static PrintFont fromTexts(const QString& name, const QString& size, const QString& bold,
                               const QString& italic, const QString& underline);

    // The Qt font in twips. Names of the usual Windows fonts are mapped to
    // their metric twins where the family itself is not installed.
    QFont toQFont() const;

    bool operator==(const PrintFont&) const = default;
};

// "True"/"False" or a number (non-zero = true); false in ok when it is neither.
bool readSettingBool(const QString& text, bool* ok);
