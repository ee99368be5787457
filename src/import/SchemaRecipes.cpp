// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/SchemaRecipes.h"

#include "import/HtmlText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SchemaRecipes {

namespace {

// Deeper than any real page's data; Qt's own parser stops at 1024.
constexpr int Deepest = 64;

// "((optional))" as "(optional)": a pair of parentheses right inside
// another, around all of it, doubles what one pair says.
QString withoutDoubledParentheses(QString text)
{
    // An inner pair is dropped only when its closing parenthesis is directly followed by another:
    // "((optional))" loses one pair, while "((a) or b)" stays, because a space follows the ")"
    // that matches the second "(".
    for (qsizetype at = text.indexOf(QLatin1String("((")); at >= 0;
         at = text.indexOf(QLatin1String("(("), at + 1)) {
        int depth = 0;
        qsizetype close = at + 1;
        for (; close < text.size(); ++close) {
            if (text.at(close) == QLatin1Char('('))
                ++depth;
            else if (text.at(close) == QLatin1Char(')') && --depth == 0)
                break;
        }
        // A text whose inner pair never closes leaves close at the text's size and is not touched.
        // The later character is removed first, so that at still points to the right one.
        if (close + 1 < text.size() && text.at(close + 1) == QLatin1Char(')')) {
            text.remove(close, 1);
            text.remove(at, 1);
        }
    }
    return text;
}

// The data's texts are plain already (microdata) or may hold markup (JSON-LD).
struct Texts {
    // Set by read from the recipe's "@plain" entry; data without that entry counts as possibly
    // holding markup.
    bool plain = false;

    QString line(const QString& text) const
    {
        return withoutDoubledParentheses(plain ? text.simplified() : HtmlText::plain(text));
    }
    // Unlike line, keeps line breaks: addInstructions and read split the result at '\n' into one
    // step or ingredient each.
    QString lines(const QString& text) const
    {
        return withoutDoubledParentheses(plain ? HtmlText::collapseLines(text)
                                               : HtmlText::lines(text));
    }

    // A text, a number, or the name (text, value) of an object; the first
    // that has one of a list.
    QString of(const QJsonValue& value, int depth = 0) const
    {
        if (value.isString())
            return line(value.toString());
        if (value.isDouble()) {
            const double number = value.toDouble();
            // Whole numbers are written without a fraction or exponent: 4.0 gives "4", and 1234567
            // stays in full, where QString::number of a double would give "1.23457e+06". 2.5 gives
            // "2.5".
            return number == qint64(number) ? QString::number(qint64(number))
                                            : QString::number(number);
        }
        // True, false, null and a missing value end here as an empty text, as does nesting past
        // Deepest, which bounds the recursion.
        if (depth > Deepest || !(value.isArray() || value.isObject()))
            return QString();
        if (value.isArray()) {
            for (const QJsonValue& item : value.toArray()) {
                const QString text = of(item, depth + 1);
                if (!text.isEmpty())
                    return text;
            }
            return QString();
        }
        const QJsonObject object = value.toObject();
        // The order decides: an object with both a name and a text gives its name. A missing key
        // yields an empty text, so the next key is tried.
        for (const char* key : {"name", "text", "@value"}) {
            const QString text = of(object.value(QLatin1String(key)), depth + 1);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }

    // Every text of a list (or the one of a single value), empty ones left out.
    QStringList list(const QJsonValue& value) const
    {
        QStringList texts;
        // A single value is wrapped so that one loop serves both shapes. A missing property
        // becomes one item without text, and the result is an empty list.
        const QJsonArray items = value.isArray() ? value.toArray() : QJsonArray{value};
        for (const QJsonValue& item : items) {
            const QString text = of(item);
            if (!text.isEmpty())
                texts.append(text);
        }
        return texts;
    }

    // As list, with texts split at commas ("Italian, Greek").
    QStringList words(const QJsonValue& value) const
    {
        QStringList words;
        for (const QString& text : list(value)) {
            for (const QString& word : text.split(QLatin1Char(','))) {
                // Skips the empty pieces that doubled or trailing commas leave: "Italian, ,
                // Greek," gives two words.
                if (!word.trimmed().isEmpty())
                    words.append(word.trimmed());
            }
        }
        return words;
    }
};

QStringList types(const QJsonObject& object)
{
    QStringList names;
    const QJsonValue type = object.value(QLatin1String("@type"));
    for (const QJsonValue& item : type.isArray() ? type.toArray() : QJsonArray{type}) {
        QString name = item.toString().trimmed();
        const qsizetype cut =
            std::max({name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('#')),
                      name.lastIndexOf(QLatin1Char(':'))});
        names.append(name.mid(cut + 1));
    }
    return names;
}

// Compares whole names, so "recipe" counts as Recipe but a longer name that merely contains it
// does not. An object without @type has one empty name and matches nothing.
bool isA(const QJsonObject& object, const char* type)
{
    return types(object).contains(QLatin1String(type), Qt::CaseInsensitive);
}

bool hasContent(const QJsonObject& recipe)
{
    for (const char* key : {"recipeIngredient", "ingredients", "recipeInstructions"}) {
        const QJsonValue value = recipe.value(QLatin1String(key));
        // A list counts as soon as it has an item, whatever the item holds, and an object counts
        // even when empty; only a string is checked for more than white space.
        if ((value.isArray() && !value.toArray().isEmpty()) ||
            (value.isString() && !value.toString().trimmed().isEmpty()) || value.isObject())
            return true;
    }
    return false;
}

void findIn(const QJsonValue& value, int depth, QList<QJsonObject>& found)
{
    if (depth > Deepest)
        return;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            findIn(item, depth + 1, found);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // The search does not go inside a recipe, so a recipe nested in another one's properties is
    // not reported as a recipe of its own.
    if (isA(object, "Recipe")) {
        found.append(object);
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isObject() || it->isArray())
            findIn(*it, depth + 1, found);
    }
}

QString siteIn(const QJsonValue& value, const char* type, int depth)
{
    if (depth > Deepest || !(value.isArray() || value.isObject()))
        return QString();
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            // An item of the right type but without a name gives an empty text, and the search
            // goes on with the next item.
            const QString name = siteIn(item, type, depth + 1);
            if (!name.isEmpty())
                return name;
        }
        return QString();
    }
    const QJsonObject object = value.toObject();
    if (isA(object, type))
        return HtmlText::plain(object.value(QLatin1String("name")).toString());
    if (!isA(object, "Recipe")) { // a recipe's publisher is the recipe's own
        // Only these properties are followed, unlike in findIn, so an Organization that is, say,
        // an article's author is not taken for the site.
        for (const char* key : {"@graph", "isPartOf", "mainEntityOfPage"}) {
            const QString name = siteIn(object.value(QLatin1String(key)), type, depth + 1);
            if (!name.isEmpty())
                return name;
        }
    }
    return QString();
}

// A leading "3." or "3)" of the step that will be numbered 3 anyway.
QString withoutOwnNumber(const QString& step, int number)
{
    const QString own = QString::number(number);
    // Besides the number there must be at least two more characters, which keeps both at() calls
    // below in range.
    if (!step.startsWith(own) || step.size() <= own.size() + 1)
        return step;
    const QChar after = step.at(own.size());
    // The space is required so that quantities survive: as step 3, "3. Stir" becomes "Stir", but
    // "3.5 cups of water" stays whole.
    if ((after == QLatin1Char('.') || after == QLatin1Char(')')) &&
        step.at(own.size() + 1).isSpace())
        return step.mid(own.size() + 2).trimmed();
    return step;
}

// Whether text begins with start, letter case and a trailing ellipsis aside.
bool startsAs(const QString& text, QString start)
{
    // Names are often cut-off copies of the text: "Mix the flour…" counts as the start of "Mix the
    // flour and salt". A name of nothing but dots becomes empty, which every text starts with.
    while (!start.isEmpty() && (start.back() == QChar(0x2026) || start.back() == QLatin1Char('.')))
        start.chop(1);
    return text.startsWith(start.trimmed(), Qt::CaseInsensitive);
}

// Flattens nested lists and sections into out in reading order, appending only; section names go
// in as entries with heading set, which read leaves out of its numbering.
void addInstructions(const Texts& texts, const QJsonValue& value, int depth,
                     QList<WebRecipe::Instruction>& out)
{
    if (depth > Deepest)
        return;
    if (value.isString()) {
        // A text of several lines is one step a line.
        for (const QString& line : texts.lines(value.toString()).split(QLatin1Char('\n'))) {
            if (!line.isEmpty())
                out.append({line, false});
        }
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            addInstructions(texts, item, depth + 1, out);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue items = object.value(QLatin1String("itemListElement"));
    const QString text = texts.of(object.value(QLatin1String("text")));
    // A section is always opened up; any other object only when it has no text of its own. A step
    // with both a text and items therefore stays one step.
    if (!items.isUndefined() && (isA(object, "HowToSection") || text.isEmpty())) {
        const QString name = texts.of(object.value(QLatin1String("name")));
        // The name of a list that is not a section is dropped, as it is no heading within the
        // recipe.
        if (!name.isEmpty() && isA(object, "HowToSection"))
            out.append({name, true});
        addInstructions(texts, items, depth + 1, out);
        return;
    }
    // A step's name that is more than the start of its text is its heading.
    const QString name = texts.of(object.value(QLatin1String("name")));
    QString step = text;
    // Name "Mix" with text "Stir well" gives "Mix: Stir well", and "Mix!" gives "Mix! Stir well".
    // With no text the name is the step, and with neither the description is.
    if (step.isEmpty())
        step = name;
    else if (!name.isEmpty() && !startsAs(text, name))
        step = name + (name.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(": ")) + text;
    if (step.isEmpty())
        step = texts.of(object.value(QLatin1String("description")));
    if (!step.isEmpty())
        out.append({step, false});
}

// Raw control characters inside texts become spaces, a comma before a
// closing bracket goes; everything else is left as it is.
QByteArray mended(QByteArray script)
{
    script = script.trimmed();
    // The comment mark is tried first because it may stand around the CDATA mark; trimming after
    // each removal brings the next one to the front.
    for (const char* start : {"<!--", "//<![CDATA[", "<![CDATA["}) {
        if (script.startsWith(start))
            script = script.mid(qsizetype(qstrlen(start))).trimmed();
    }
    // "//]]>" has to come before "]]>", or its two slashes would be left behind.
    for (const char* end : {"-->", "//]]>", "]]>"}) {
        if (script.endsWith(end))
            script.chop(qsizetype(qstrlen(end)));
    }
    QByteArray out;
    out.reserve(script.size());
    bool inText = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const char c = script.at(i);
        if (inText) {
            // An escaped character is copied along with its backslash, so the quote in \" does not
            // end the text.
            if (c == '\\' && i + 1 < script.size()) {
                out += c;
                out += script.at(++i);
                continue;
            }
            if (c == '"')
                inText = false;
            // The cast matters: where char is signed, the bytes of non-ASCII UTF-8 characters are
            // negative and would be turned into spaces too.
            out += (uchar(c) < 0x20) ? ' ' : c;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '}' || c == ']') {
            // Looks back in the output past white space, so "[1, 2, ]" becomes "[1, 2 ]". A comma
            // inside a text is out of reach, since the text's closing quote stands after it.
            qsizetype last = out.size() - 1;
            while (last >= 0 && (out.at(last) == ' ' || out.at(last) == '\n' ||
                                 out.at(last) == '\r' || out.at(last) == '\t'))
                --last;
            if (last >= 0 && out.at(last) == ',')
                out.remove(last, 1);
        }
        out += c;
    }
    return out;
}

std::optional<QJsonValue> parsed(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isArray())
        return QJsonValue(document.array());
    return QJsonValue(document.object());
}

} // namespace

std::optional<QJsonValue> parseScript(const QByteArray& script)
{
    // The script is tried unchanged first, so data that is already valid JSON is never altered by
    // the mending.
    if (auto value = parsed(script))
        return value;
    return parsed(mended(script));
}

QList<QJsonObject> find(const QJsonValue& value)
{
    QList<QJsonObject> all;
    findIn(value, 0, all);
    QList<QJsonObject> found;
    // Keeps the order in which findIn met the recipes. If there are several and none has content,
    // the result is empty.
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), hasContent);
    // A page whose one recipe lacks ingredients and steps still gives its
    // name, description and address.
    if (found.isEmpty() && all.size() == 1)
        found = all;
    return found;
}

QString siteName(const QJsonValue& value)
{
    // Two full searches, so that a named WebSite wins even over an Organization that comes before
    // it.
    const QString site = siteIn(value, "WebSite", 0);
    return site.isEmpty() ? siteIn(value, "Organization", 0) : site;
}

WebRecipe read(const QJsonObject& recipe)
{
    const Texts texts{recipe.value(QLatin1String("@plain")).toBool()};
    const auto value = [&](const char* key) { return recipe.value(QLatin1String(key)); };
    WebRecipe r;
    r.name = texts.of(value("name"));
    if (r.name.isEmpty())
        r.name = texts.of(value("headline"));
    QJsonValue ingredients = value("recipeIngredient");
    // The older property name is read only when the newer one is missing or null.
    if (ingredients.isUndefined() || ingredients.isNull())
        ingredients = value("ingredients");
    for (const QJsonValue& item :
         ingredients.isArray() ? ingredients.toArray() : QJsonArray{ingredients}) {
        // One text with a line an ingredient, or one text each.
        const QString lines = item.isString() ? texts.lines(item.toString()) : texts.of(item);
        for (const QString& line : lines.split(QLatin1Char('\n'))) {
            if (!line.isEmpty())
                r.ingredients.append(line);
        }
    }
    addInstructions(texts, value("recipeInstructions"), 0, r.instructions);
    int number = 0;
    // Numbers run on through the whole recipe: after a heading with two steps, the first step
    // under the next heading is number 3, and only a leading "3." or "3)" is taken off it.
    for (WebRecipe::Instruction& step : r.instructions) {
        if (!step.heading)
            step.text = withoutOwnNumber(step.text, ++number);
    }
    r.yields = texts.list(value("recipeYield"));
    if (r.yields.isEmpty())
        r.yields = texts.list(value("yield"));
    for (const QString& author : texts.list(value("author"))) {
        // An author given only as a web address is no name to show and is left out.
        if (!author.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
            r.authors.append(author);
    }
    r.publisher = texts.of(value("publisher"));
    r.description = texts.of(value("description"));
    // Times stay texts here: a duration such as "PT30M" is not converted.
    r.prepTime = texts.of(value("prepTime"));
    r.cookTime = texts.of(value("cookTime"));
    r.totalTime = texts.of(value("totalTime"));
    r.cuisines = texts.words(value("recipeCuisine"));
    r.keywords = texts.words(value("keywords"));
    r.categories = texts.words(value("recipeCategory"));
    for (const char* key : {"url", "mainEntityOfPage"}) {
        QJsonValue address = value(key);
        // The page may be given as an object, whose address is then in "@id".
        if (address.isObject())
            address = address.toObject().value(QLatin1String("@id"));
        const QString url = address.toString().trimmed();
        // The first full address wins: with "/soup" as url, mainEntityOfPage is used instead. The
        // prefix also covers https.
        if (url.startsWith(QLatin1String("http"), Qt::CaseInsensitive) && r.url.isEmpty())
            r.url = url;
    }
    return r;
}

} // namespace SchemaRecipes
