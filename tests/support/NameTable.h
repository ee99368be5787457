// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>

// A table of names that sort differently by code, by a plain fold and by the
// collator (punctuation, digits, case pairs, accents, letters without a
// decomposition), and the order every list of names must give them.
namespace NameTable {

inline QStringList latinNames()
{
    return {"Zoë's cake",   "zoe's cake", "Zoe's Cake", "a-b",     "a b",
            "ab",           "a_b",        "A1",         "a10",     "a9",
            "{x}",          "~x",         "x:y",        "x;y",     "Crème",
            "Creme",        "crème",      "Émincés",    "émincés", "  lead",
            "[a]",          "@home",      "#1",         "$5",      "50%",
            "1/2 cup",      "Grandma's",  "GRANDMA'S",  "grandma", "",
            "a\tb",         "Ça",         "ça",         "çà",      "Soups, Breads",
            "Soups,Breads", "apple",      "Apple",      "APPLE"};
}

inline QStringList otherLetters()
{
    return {"½ cup",  "Smørrebrød", "Straße",   "Æbleskiver", "Ørret",  "Łódź",      "Ǆem",
            "Bœuf",   "zebra",      "Aardvark", "Zz",         "Lox",    "Grandma’s", "{braces}",
            "~tilde", "Dzem",       "Oat",      "Ærter",      "Жаркое", "ørret"};
}

// The collator's order, case-insensitive, then the characters' codes; equal
// names in row order.
inline QStringList collatorOrder(QStringList names)
{
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace NameTable
