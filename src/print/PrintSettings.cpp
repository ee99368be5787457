// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSettings.h"

#include "frame/Guard.h"
#include "frame/Settings.h"
#include "print/engine/PrintEngine.h"

namespace PrintSettings {

namespace {

// Translates between the text values of the settings store and the print choices, fonts, format
// values and paper. Reading never fails for a missing or unreadable value: the key's default takes
// its place, except that format values are handed over as stored. Writing uses "1" and "0" for
// check boxes and "True" and "False" for card options and font attributes, and storedBool reads
// both kinds back. No state is kept here, so each call sees the store as it is at that moment.
bool storedBool(const Settings& settings, const QString& section, const char* key, bool fallback)
{
    // Two cases lead to the fallback: a missing key yields the fallback's own text, which then
    // reads normally, and a text that is no truth value leaves ok false.
    bool ok = false;
    const bool value =
        readSettingBool(settings.get(section, QLatin1String(key),
                                     fallback ? QStringLiteral("1") : QStringLiteral("0")),
                        &ok);
    return ok ? value : fallback;
}

QString checkText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString optionText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Writes only the members named here, so the caller passes in choices whose other members already
// hold what it wants to keep.
void loadOptions(const Settings& settings, PrintChoices& choices)
{
    const QString& s = OptionsSection;
    choices.KeepTogetherCheck = storedBool(settings, s, "Keep Together", true);
    choices.PageNumCheck = storedBool(settings, s, "Print Page Numbers", true);
    choices.ChapterCheck = storedBool(settings, s, "Print Chapter Names", true);
    choices.IndexCheck = storedBool(settings, s, "Print To Index Card", false);
    // The three options are read in turn; the last one that reads true wins,
    // and none at all leaves the default "4 x 6".
    const bool small = storedBool(settings, s, "3 x 5 Option", false);
    // The only card option that defaults to true, so an empty store gives 4 x 6.
    const bool large = storedBool(settings, s, "4 x 6 Option", true);
    const bool big = storedBool(settings, s, "5 x 8 Option", false);
    // Testing from the last option back makes the last true one win. If only "3 x 5 Option" were
    // stored as true, the missing 4 x 6 key would read as true and win, so saveOptions has to
    // write all three.
    choices.card = big     ? PrintChoices::BigCard
                   : large ? PrintChoices::LargeCard
                   : small ? PrintChoices::SmallCard
                           : PrintChoices::LargeCard;
}

// Like loadOptions, it leaves the other members alone. Servings is the one field that is off by
// default.
void loadFields(const Settings& settings, PrintChoices& choices)
{
    const QString& s = FieldsSection;
    choices.RecipeCheck = storedBool(settings, s, "Recipe", true);
    choices.TitleCheck = storedBool(settings, s, "Title", true);
    choices.SourceCheck = storedBool(settings, s, "Source", true);
    choices.DateCheck = storedBool(settings, s, "Date", true);
    choices.NotesCheck = storedBool(settings, s, "Notes", true);
    choices.ServingsCheck = storedBool(settings, s, "Servings", false);
}

void saveOptions(Settings& settings, const PrintChoices& choices, Guard& guard)
{
    const auto store = [&](const char* key, const QString& text) {
        // Each key is a separate step, so with a guard that continues after errors, one key that
        // cannot be written does not stop the others.
        guard.run([&] { settings.save(OptionsSection, QLatin1String(key), text); });
    };
    store("Keep Together", checkText(choices.KeepTogetherCheck));
    store("Print Page Numbers", checkText(choices.PageNumCheck));
    store("Print Chapter Names", checkText(choices.ChapterCheck));
    store("Print To Index Card", checkText(choices.IndexCheck));
    // The card is a single value, so exactly one of these three is stored as "True".
    store("3 x 5 Option", optionText(choices.card == PrintChoices::SmallCard));
    store("4 x 6 Option", optionText(choices.card == PrintChoices::LargeCard));
    store("5 x 8 Option", optionText(choices.card == PrintChoices::BigCard));
}

void saveFields(Settings& settings, const PrintChoices& choices, Guard& guard)
{
    const auto store = [&](const char* key, bool on) {
        guard.run([&] { settings.save(FieldsSection, QLatin1String(key), checkText(on)); });
    };
    store("Recipe", choices.RecipeCheck);
    store("Title", choices.TitleCheck);
    store("Source", choices.SourceCheck);
    store("Date", choices.DateCheck);
    store("Notes", choices.NotesCheck);
    store("Servings", choices.ServingsCheck);
}

// The title section gets Arial 14 bold; any other section gets Arial 12 without attributes.
PrintFont defaultFont(const QString& section)
{
    PrintFont font;
    font.name = QStringLiteral("Arial");
    font.size = section == TitleFontSection ? 14 : 12;
    font.bold = section == TitleFontSection;
    return font;
}

// Starts from the default and replaces each property on its own, so a damaged size does not cost
// the stored name or attributes.
PrintFont font(const Settings& settings, const QString& section)
{
    const PrintFont fallback = defaultFont(section);
    PrintFont font = fallback;
    const QString name = settings.get(section, QStringLiteral("Name"), fallback.name).trimmed();
    // A name of blanks only is empty after trimming and leaves the default name.
    if (!name.isEmpty())
        font.name = name;
    bool ok = false;
    const double size =
        settings.get(section, QStringLiteral("Size"), QString::number(fallback.size)).toDouble(&ok);
    if (ok && size >= 1 && size <= 1638)
        font.size = size;
    font.bold = storedBool(settings, section, "Bold", fallback.bold);
    font.italic = storedBool(settings, section, "Italic", fallback.italic);
    font.underline = storedBool(settings, section, "Underline", fallback.underline);
    return font;
}

void saveFont(Settings& settings, const QString& section, const PrintFont& font)
{
    settings.save(section, QStringLiteral("Name"), font.name);
    // QString::number writes a decimal point in every locale, which is what font() can read back:
    // 10.5 is stored as "10.5". The range is checked on reading, not here.
    settings.save(section, QStringLiteral("Size"), QString::number(float(font.size)));
    settings.save(section, QStringLiteral("Bold"), optionText(font.bold));
    settings.save(section, QStringLiteral("Italic"), optionText(font.italic));
    settings.save(section, QStringLiteral("Underline"), optionText(font.underline));
}

// Depends on the key alone: any key other than these two, in either section, gets "500".
QString defaultFormat(const QString& key)
{
    if (key == QLatin1String("LineSpacing"))
        return QStringLiteral("100");
    if (key == QLatin1String("Columns"))
        return QStringLiteral("2");
    return QStringLiteral("500");
}

// The text is not checked, so a caller that needs a number must cope with one that does not parse.
QString format(const Settings& settings, const QString& section, const QString& key)
{
    return settings.get(section, key, defaultFormat(key));
}

Paper paper(const Settings& settings)
{
    // The default stands unless both stored measures pass the test below; a good width with a bad
    // height changes nothing.
    Paper chosen{QPageSize(PrintEngine::defaultPaper()), false};
    bool wide = false;
    bool high = false;
    const int width = settings.get(PrinterSection, QStringLiteral("Paper Width"), {}).toInt(&wide);
    const int height =
        settings.get(PrinterSection, QStringLiteral("Paper Height"), {}).toInt(&high);
    // A paper of at least an inch and at most ten feet each way.
    constexpr int Smallest = 72;
    // In points, 72 to the inch, so the limits are 72 and 8640.
    constexpr int Largest = 72 * 120;
    if (wide && high && width >= Smallest && height >= Smallest && width <= Largest &&
        height <= Largest)
        chosen.size = QPageSize(QSize(width, height),
                                settings.get(PrinterSection, QStringLiteral("Paper"), {}));
    // Read apart from the size, so it holds even when the default paper is used. Any text other
    // than exactly "Landscape", including none, means upright.
    chosen.landscape = settings.get(PrinterSection, QStringLiteral("Orientation"), {}) ==
                       QLatin1String("Landscape");
    return chosen;
}

void savePaper(Settings& settings, const Paper& paper)
{
    // Whole points, A4 being 595 by 842. The measures are those of the page size itself and are
    // not swapped for landscape; the orientation is stored beside them.
    const QSize points = paper.size.sizePoints();
    settings.save(PrinterSection, QStringLiteral("Paper"), paper.size.name());
    settings.save(PrinterSection, QStringLiteral("Paper Width"), QString::number(points.width()));
    settings.save(PrinterSection, QStringLiteral("Paper Height"), QString::number(points.height()));
    settings.save(PrinterSection, QStringLiteral("Orientation"),
                  paper.landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
}

} // namespace PrintSettings
