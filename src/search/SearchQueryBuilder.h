// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The search criteria of the Select Recipes dialog, as plain values.
struct SearchCriteria {
    // Keywords typed into one box, searched in one field of Recipes.
    struct Keywords {
        QString text;
        bool all = true; // every keyword must occur; else any of them
    };

    // Empty: all chapters.
    QList<qint32> chapterIds;
    // Both valid: recipes last modified on either day or in between.
    bool betweenDates = false;
    QDate startDate, endDate;
    // By keyword field: 0 recipe body, 1 title, 2 source, 3 notes.
    std::array<Keywords, 4> keywords;
    bool sortByName = true;
};

// Builds the query text of a search, in the store's query dialect. Core code:
// the batch tool and the benchmarks build the same texts as the dialog.
//
// Every value typed by the user ends up inside a '...' text literal with its
// quotes doubled, so no keyword can change the structure of the query; * and
// ? in a keyword keep their meaning as wildcards, % and _ are plain characters.
class SearchQueryBuilder {
public:
    // The field searched by each keyword box, by index.
    static const std::array<QString, 4> KeywordFields;

    // The keywords of one box: the text cut at each space. Runs of spaces
    // yield no empty keywords (an empty keyword would match every recipe).
    static QStringList GetKeywords(const QString& text);

    // The whole query text. Throws nothing; dates must be valid when
    // betweenDates is set.
    static QString build(const SearchCriteria& criteria);

    // The parts of the where clause, each empty when it does not apply.
    static QString chapterCondition(const QList<qint32>& chapterIds);
    static QString dateCondition(const QDate& startDate, const QDate& endDate);
    static QString keywordCondition(const std::array<SearchCriteria::Keywords, 4>& keywords);

    // A date typed by the user, as DateInput reads it in the user's locale;
    // an invalid QDate otherwise.
    static QDate parseDateText(const QString& text);
};
