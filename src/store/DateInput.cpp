// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DateInput.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>

namespace {
enum class Part { Day, Month, Year };

struct Token {
    QString text;
    bool number = false;
};

// Letters and digits make tokens; spaces and the usual date separators stand
// between them. Any other character makes the text no date.
std::optional<QList<Token>> tokens(const QString& text)
{
    QList<Token> found;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('/') ||
            c == QLatin1Char('-') || c == QLatin1Char(',')) {
            ++i;
            continue;
        }
        const bool digit = c.isDigit();
        if (!digit && !c.isLetter())
            return std::nullopt;
        qsizetype end = i;
        while (end < text.size() && (digit ? text.at(end).isDigit() : text.at(end).isLetter()))
            ++end;
        found.push_back({text.mid(i, end - i), digit});
        i = end;
    }
    return found;
}

// A name compared as typed: without letter case and without a final dot.
QString folded(QString name)
{
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.toCaseFolded();
}

// The month a word names: one of the locale's month names or abbreviations,
// or the first three or more letters of exactly one month's full name.
int monthOf(const QString& word, const QLocale& locale)
{
    const QString typed = folded(word);
    int prefixOf = 0;
    for (int month = 1; month <= 12; ++month) {
        const QStringList names = {locale.monthName(month, QLocale::LongFormat),
                                   locale.monthName(month, QLocale::ShortFormat),
                                   locale.standaloneMonthName(month, QLocale::LongFormat),
                                   locale.standaloneMonthName(month, QLocale::ShortFormat)};
        for (const QString& name : names) {
            const QString known = folded(name);
            if (typed == known)
                return month;
            if (typed.size() >= 3 && known.startsWith(typed))
                prefixOf = prefixOf == 0 || prefixOf == month ? month : -1;
        }
    }
    return prefixOf > 0 ? prefixOf : 0;
}

bool isWeekday(const QString& word, const QLocale& locale)
{
    const QString typed = folded(word);
    for (int day = 1; day <= 7; ++day)
        for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat})
            if (typed == folded(locale.dayName(day, form)) ||
                typed == folded(locale.standaloneDayName(day, form)))
                return true;
    return false;
}

// The order of day, month and year in a date format ("dd.MM.yy": day, month, year).
std::array<Part, 3> orderOf(const QString& format)
{
    std::array<Part, 3> order{};
    int next = 0;
    bool seen[3] = {false, false, false};
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        i += run;
        // "ddd" and "dddd" are the weekday, not the day.
        const int part = c == QLatin1Char('d') && run <= 2 ? 0
                         : c == QLatin1Char('M')           ? 1
                         : c == QLatin1Char('y')           ? 2
                                                           : -1;
        if (part < 0 || seen[part] || next == 3)
            continue;
        seen[part] = true;
        order[static_cast<size_t>(next++)] = static_cast<Part>(part);
    }
    if (next != 3)
        return {Part::Month, Part::Day, Part::Year};
    return order;
}

// A day or a month: one or two digits.
int smallNumber(const QString& digits)
{
    return digits.size() <= 2 ? digits.toInt() : 0;
}

int yearOf(const QString& digits)
{
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2)
        return DateInput::fullYear(digits.toInt());
    return 0;
}
} // namespace

int DateInput::fullYear(int twoDigitYear)
{
    return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

QDate DateInput::parse(const QString& text, const QLocale& locale)
{
    const std::optional<QList<Token>> found = tokens(text);
    if (!found)
        return {};
    QStringList numbers;
    int month = 0;
    for (const Token& token : *found) {
        if (token.number) {
            numbers << token.text;
            continue;
        }
        if (isWeekday(token.text, locale))
            continue;
        const int named = monthOf(token.text, locale);
        if (named == 0 || month != 0)
            return {};
        month = named;
    }
    if (month != 0) {
        // A month name with day and year: a four-digit number is the year;
        // otherwise they come in the order of the locale's long form.
        if (numbers.size() != 2)
            return {};
        bool dayFirst = true;
        if (numbers.at(0).size() == 4)
            dayFirst = false;
        else if (numbers.at(1).size() != 4)
            dayFirst = orderOf(locale.dateFormat(QLocale::LongFormat)).front() != Part::Year;
        const QString& day = dayFirst ? numbers.at(0) : numbers.at(1);
        const QString& year = dayFirst ? numbers.at(1) : numbers.at(0);
        return QDate(yearOf(year), month, smallNumber(day));
    }

    if (numbers.size() != 3)
        return {};
    // yyyy-mm-dd in every locale.
    if (numbers.at(0).size() == 4)
        return QDate(yearOf(numbers.at(0)), smallNumber(numbers.at(1)), smallNumber(numbers.at(2)));
    QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    if (shortFormat.contains(QStringLiteral("MMM")))
        shortFormat = QStringLiteral("M/d/yyyy");
    const std::array<Part, 3> order = orderOf(shortFormat);
    int day = 0, numberedMonth = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[static_cast<size_t>(i)]) {
        case Part::Day: day = smallNumber(numbers.at(i)); break;
        case Part::Month: numberedMonth = smallNumber(numbers.at(i)); break;
        case Part::Year: year = yearOf(numbers.at(i)); break;
        }
    }
    return QDate(year, numberedMonth, day);
}

QString DateInput::shortText(const QDate& date, const QLocale& locale)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(date, format);
}
