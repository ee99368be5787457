// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A date as a person of the locale writes it: the locale's short and long
// forms, with or without leading zeros and the weekday, two- or four-digit
// years (two digits read as 1930-2029), month names and their abbreviations,
// and yyyy-mm-dd. Numbers without a month name follow the order of day,
// month and year in the locale's short form; where that form names the month
// (the C locale), they are read as month/day/year.
class DateInput {
public:
    // An invalid QDate when the text is no date.
    static QDate parse(const QString& text, const QLocale& locale = QLocale());

    // The year of a two-digit year, as the query texts read it.
    static int fullYear(int twoDigitYear);

    // The date in the locale's short format with the year widened to four
    // digits, as dates are shown and written into query texts.
    static QString shortText(const QDate& date, const QLocale& locale = QLocale());
};
