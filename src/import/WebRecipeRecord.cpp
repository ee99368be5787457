// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/WebRecipeRecord.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Separates lines in the texts built here; two in a row make a blank line.
const QString LineBreak = QStringLiteral("\r\n");

// The yield text that tells most and fits: one with a number and words
// ("4 servings") before a bare number, the longest of those.
QString servings(const QStringList& yields)
{
    // Fitting weighs 4, a digit 2 and a letter 1, so a text that fits beats any that does not. Of
    // "4" (rank 6) and "4 servings" (rank 7) the second wins. Starting at -1 lets the first text
    // win at any rank, so a too long yield is still returned when nothing fits, and of() shortens
    // it.
    QString best;
    int bestRank = -1;
    for (const QString& yield : yields) {
        const bool number =
            std::any_of(yield.begin(), yield.end(), [](QChar c) { return c.isDigit(); });
        const bool words =
            std::any_of(yield.begin(), yield.end(), [](QChar c) { return c.isLetter(); });
        const bool fits = yield.size() <= WebRecipeRecord::ServingsSize;
        const int rank = (fits ? 4 : 0) + (number ? 2 : 0) + (words ? 1 : 0);
        if (rank > bestRank || (rank == bestRank && fits && yield.size() > best.size())) {
            best = yield;
            bestRank = rank;
        }
    }
    return best;
}

bool isAddress(const QString& text)
{
    // Judges by the start of the text alone, which is enough to keep links given as an author or
    // site out of the source.
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

QString source(const WebRecipe& web, const WebPageFacts& page)
{
    QStringList parts;
    for (const QString& author : web.authors) {
        if (!isAddress(author) && !parts.contains(author, Qt::CaseInsensitive))
            parts.append(author);
    }
    // The publisher stands in only for a missing site name. A site equal to an author but for case
    // is left out: author "Cook" and site "cook" give "Cook".
    QString site = page.siteName.isEmpty() ? web.publisher : page.siteName;
    if (!site.isEmpty() && !isAddress(site) && !parts.contains(site, Qt::CaseInsensitive))
        parts.append(site);
    return parts.join(QLatin1String(", "));
}

QString times(const WebRecipe& web)
{
    QStringList parts;
    // The labels are only marked for translation here and translated when used below.
    const struct {
        const QString& time;
        const char* label;
    } all[] = {{web.prepTime, QT_TRANSLATE_NOOP("WebRecipeRecord", "Prep %1")},
               {web.cookTime, QT_TRANSLATE_NOOP("WebRecipeRecord", "cook %1")},
               {web.totalTime, QT_TRANSLATE_NOOP("WebRecipeRecord", "total %1")}};
    for (const auto& part : all) {
        const QString time = WebRecipeRecord::duration(part.time);
        if (!time.isEmpty())
            parts.append(QCoreApplication::translate("WebRecipeRecord", part.label).arg(time));
    }
    // Only the prep label begins with a capital. Without a prep time the list would start in lower
    // case, so "cook 20 min" becomes "Cook 20 min".
    if (!parts.isEmpty() && !parts.first().at(0).isUpper())
        parts.first()[0] = parts.first().at(0).toUpper();
    return parts.join(QLatin1String(", "));
}

QString notes(const WebRecipe& web, const WebPageFacts& page)
{
    QStringList blocks;
    if (!web.description.isEmpty())
        blocks.append(web.description);
    // Times, cuisine and keywords form one block with a line each, while the blocks themselves are
    // set apart by blank lines.
    QStringList facts;
    if (const QString time = times(web); !time.isEmpty())
        facts.append(time);
    if (!web.cuisines.isEmpty())
        facts.append(QCoreApplication::translate("WebRecipeRecord", "Cuisine: %1")
                         .arg(web.cuisines.join(QLatin1String(", "))));
    if (!web.keywords.isEmpty())
        facts.append(QCoreApplication::translate("WebRecipeRecord", "Keywords: %1")
                         .arg(web.keywords.join(QLatin1String(", "))));
    if (!facts.isEmpty())
        blocks.append(facts.join(LineBreak));
    // The first address that is not empty wins, in this order: canonical, fetched from, Open
    // Graph, the recipe's own.
    QString address = page.canonical;
    for (const QString& other : {page.address, page.openGraphUrl, web.url}) {
        if (address.isEmpty())
            address = other;
    }
    if (!address.isEmpty())
        blocks.append(address);
    return blocks.join(LineBreak + LineBreak);
}

QString body(const WebRecipe& web)
{
    // A blank line after the ingredients and between steps; a section's
    // name stands right above its first step.
    QString text = web.ingredients.join(LineBreak);
    // Not reset at a heading, so numbers run on through the sections: heading "Sauce", step
    // "Boil", heading "Bake", step "Wait" give "1. Boil" and "2. Wait".
    int number = 0;
    bool afterHeading = false;
    for (const WebRecipe::Instruction& step : web.instructions) {
        if (!text.isEmpty())
            text += afterHeading ? LineBreak : LineBreak + LineBreak;
        // The step's text goes in last; a "%1" or "%2" within it is therefore not taken for a
        // placeholder.
        text += step.heading ? step.text : QStringLiteral("%1. %2").arg(++number).arg(step.text);
        afterHeading = step.heading;
    }
    return text;
}

} // namespace

QString WebRecipeRecord::shortenedTo(const QString& text, int size)
{
    if (text.size() <= size)
        return text;
    const QChar ellipsis(0x2026);
    // With size 10, "Apple pie with cream" is cut to "Apple pie " first. The extra character is
    // the space at index 9, which shows that "pie" is a whole word, so the result is "Apple pie…",
    // 10 characters with the ellipsis.
    QString cut = text.left(size); // one character more than the kept text
    qsizetype end = cut.size() - 1;
    // At the last space, unless that would keep less than half of it.
    const qsizetype space = cut.lastIndexOf(QLatin1Char(' '));
    // A long single word has no such space and is cut inside: "Strawberries" at size 10 gives
    // "Strawberr…".
    if (space >= size / 2)
        end = space;
    cut.truncate(end);
    // Keeps a comma or space from standing before the ellipsis: "Pie, " becomes "Pie…".
    while (!cut.isEmpty() && (cut.back().isSpace() || cut.back().isPunct()))
        cut.chop(1);
    // A cut inside a word can fall between the two halves of a surrogate pair; the lone first half
    // would be an invalid character.
    if (cut.size() > 0 && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut + ellipsis;
}

QString WebRecipeRecord::duration(const QString& text)
{
    // The T tells the two M apart: "P1M" is a month (group 2), "PT1M" a minute (group 6).
    static const QRegularExpression iso(
        QStringLiteral(
            "^P(?:(\\d+(?:\\.\\d+)?)Y)?(?:(\\d+(?:\\.\\d+)?)M)?(?:(\\d+(?:\\.\\d+)?)W)?"
            "(?:(\\d+(?:\\.\\d+)?)D)?(?:T(?:(\\d+(?:\\.\\d+)?)H)?(?:(\\d+(?:\\.\\d+)?)M)?"
            "(?:(\\d+(?:\\.\\d+)?)S)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = iso.match(trimmed);
    // Each part of the pattern is optional, so "P" and "PT" match without a number; the length
    // test treats them as plain text. Plain text over 40 characters is dropped, which keeps a long
    // remark out of the line of times.
    if (!match.hasMatch() || trimmed.size() < 3)
        return trimmed.size() <= 40 ? trimmed : QString();
    const double factors[] = {365 * 24 * 60, 30 * 24 * 60, 7 * 24 * 60, 24 * 60, 60, 1, 1.0 / 60};
    double minutes = 0;
    for (int i = 0; i < 7; ++i)
        minutes += match.captured(i + 1).toDouble() * factors[i];
    qint64 total = qRound64(minutes);
    // Nothing is shown for a zero time or one that rounds to it: "PT20S" is a third of a minute,
    // and times() leaves it out.
    if (total <= 0)
        return QString();
    const qint64 days = total / (24 * 60);
    // "P1DT2H" is 1560 minutes: 1 day, 26 hours of which % 24 leaves 2, and no minutes, so "1 d 2
    // h".
    const qint64 hours = total / 60 % 24;
    const qint64 rest = total % 60;
    QStringList parts;
    if (days > 0)
        parts.append(QCoreApplication::translate("WebRecipeRecord", "%1 d").arg(days));
    if (hours > 0)
        parts.append(QCoreApplication::translate("WebRecipeRecord", "%1 h").arg(hours));
    if (rest > 0)
        parts.append(QCoreApplication::translate("WebRecipeRecord", "%1 min").arg(rest));
    return parts.join(QLatin1Char(' '));
}

WebRecipeRecord WebRecipeRecord::of(const WebRecipe& web, const WebPageFacts& page)
{
    WebRecipeRecord record;
    // Comparing lengths is enough, as a cut text is always shorter than the original. The flag
    // stays set once any field was cut.
    const auto fit = [&record](const QString& text, int size) {
        const QString kept = shortenedTo(text, size);
        record.shortened = record.shortened || kept.size() != text.size();
        return kept;
    };
    ImportedRecipe& r = record.recipe;
    QString name = web.name.isEmpty() ? page.title : web.name;
    if (name.isEmpty())
        name = QCoreApplication::translate("WebRecipeRecord", "Recipe");
    r.RecipeName = fit(name, NameSize);
    // The recipe and its notes are not passed through fit, so they keep their full length and
    // never set shortened.
    r.Recipe = body(web);
    r.Servings = fit(servings(web.yields), ServingsSize);
    r.Source = fit(source(web, page), SourceSize);
    r.Notes = notes(web, page);
    const QString category = web.categories.isEmpty() ? QString() : web.categories.first();
    r.Chapter = category.isEmpty() ? QStringLiteral("Import") : fit(category, ChapterSize);
    return record;
}
