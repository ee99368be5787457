// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/engine/PrintFont.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>

namespace {

// Builds the error and leaves the throwing to the caller. The argument what must already be
// translated; text is the setting as it was given.
QuelboError refused(const QString& what, const QString& text)
{
    return QuelboError(ErrorNumbers::InvalidPropertyValue,
                       QCoreApplication::translate(
                           "PrintFont", "Invalid property value: the font %1 \"%2\" is not valid.")
                           .arg(what, text));
}

// An installed family wins over its twin. A name that is neither installed nor in the table is
// returned as it is, which leaves the choice of a substitute to Qt.
QString installedFamily(const QString& name)
{
    // The metric twins of fonts-liberation stand in for the Windows fonts.
    static const QHash<QString, QString> twins = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    // Answers are kept for the life of the program, so a font installed later is not noticed for a
    // name already asked for.
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(name); known != resolved.constEnd())
        return *known;
    QString family = name;
    if (!QFontDatabase::hasFamily(name))
        family = twins.value(name.toLower(), name);
    resolved.insert(name, family);
    return family;
}

} // namespace

// Accepts True and False in any case, or a number, where anything but zero is true: "-1" gives
// true, "0" false. Other text, also an empty one, sets ok to false and returns false. The pointer
// ok is written without a test, so it must not be null.
bool readSettingBool(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    *ok = true;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const double number = t.toDouble(ok);
    return *ok && number != 0.0;
}

// Checks the texts in order and throws at the first bad one. The font is built in a local, so a
// caller assigning the result keeps its old font on failure.
PrintFont PrintFont::fromTexts(const QString& name, const QString& size, const QString& bold,
                               const QString& italic, const QString& underline)
{
    PrintFont font;
    font.name = name.trimmed();
    if (font.name.isEmpty())
        throw refused(QCoreApplication::translate("PrintFont", "name"), name);
    bool ok = false;
    // Read in the C locale only: "10.5" is accepted, "10,5" refused. The negated range below also
    // refuses NaN.
    font.size = size.trimmed().toDouble(&ok);
    // Sizes a font dialog offers; anything else would make a page of one letter.
    if (!ok || !(font.size >= 1.0 && font.size <= 1638.0))
        throw refused(QCoreApplication::translate("PrintFont", "size"), size);
    font.bold = readSettingBool(bold, &ok);
    if (!ok)
        throw refused(QCoreApplication::translate("PrintFont", "bold setting"), bold);
    font.italic = readSettingBool(italic, &ok);
    if (!ok)
        throw refused(QCoreApplication::translate("PrintFont", "italic setting"), italic);
    font.underline = readSettingBool(underline, &ok);
    if (!ok)
        throw refused(QCoreApplication::translate("PrintFont", "underline setting"), underline);
    return font;
}

QFont PrintFont::toQFont() const
{
    QFont font(installedFamily(name));
    // One pixel stands for one twip, and a point is 20 twips, so 8.25 points become 165.
    // PrintEngine relies on this when it takes font metrics as twips.
    font.setPixelSize(qMax(1, qRound(size * 20.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines scale exactly, so a page measures the same on any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    return font;
}
