// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchQueryBuilder.h"

#include "frame/TextCleanup.h"
#include "store/DateInput.h"

// Turns search criteria into the text of a SELECT on Recipes, with static functions that keep no
// state between calls. build collects the chapter, date and keyword conditions, drops the empty
// ones, joins the rest with AND and appends the sort order. KeywordFields runs parallel to the
// keyword boxes, so the order of both must match. Chapters 3 and 5 with "egg" in the title give
// WHERE (Recipes.ChapterID = 3 OR Recipes.ChapterID = 5) AND ((Recipes.RecipeName LIKE '*egg*')).
const std::array<QString, 4> SearchQueryBuilder::KeywordFields = {
    QStringLiteral("Recipes.Recipe"), QStringLiteral("Recipes.RecipeName"),
    QStringLiteral("Recipes.Source"), QStringLiteral("Recipes.Notes")};

QStringList SearchQueryBuilder::GetKeywords(const QString& text)
{
    // Cut at every space (character 32 only); the empty pieces between two
    // spaces in a row are dropped.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString SearchQueryBuilder::chapterCondition(const QList<qint32>& chapterIds)
{
    QStringList terms;
    for (qint32 id : chapterIds)
        terms << QStringLiteral("Recipes.ChapterID = ") + QString::number(id);
    // The OR chain has no parentheses of its own. build adds them when a second condition joins
    // it, because AND binds tighter than OR.
    return terms.join(QStringLiteral(" OR "));
}

QString SearchQueryBuilder::dateCondition(const QDate& startDate, const QDate& endDate)
{
    // The end date comes first; the store includes both bounds in either order.
    return QStringLiteral("DateModified BETWEEN #") + DateInput::shortText(endDate) +
           QStringLiteral("# AND #") + DateInput::shortText(startDate) + QStringLiteral("#");
}

QString
SearchQueryBuilder::keywordCondition(const std::array<SearchCriteria::Keywords, 4>& keywords)
{
    QStringList fields;
    for (size_t i = 0; i < keywords.size(); ++i) {
        const QStringList words = GetKeywords(TextCleanup::TrimSpaces(keywords[i].text));
        // A box without keywords must add nothing: an empty pair of parentheses would spoil the
        // query.
        if (words.isEmpty())
            continue;
        QStringList terms;
        // Each word is a copy, since replace changes it in place. "baker's" becomes LIKE
        // '*baker''s*'.
        for (QString word : words)
            terms << KeywordFields[i] + QStringLiteral(" LIKE '*") +
                         word.replace(QLatin1Char('\''), QStringLiteral("''")) +
                         QStringLiteral("*'");
        // The parentheses hold the terms of one box together, as an OR inside would otherwise mix
        // with the AND between boxes.
        fields << QLatin1Char('(') +
                      terms.join(keywords[i].all ? QStringLiteral(" AND ")
                                                 : QStringLiteral(" OR ")) +
                      QLatin1Char(')');
    }
    return fields.join(QStringLiteral(" AND "));
}

QString SearchQueryBuilder::build(const SearchCriteria& criteria)
{
    QStringList conditions;
    for (const QString& condition :
         {chapterCondition(criteria.chapterIds),
          criteria.betweenDates ? dateCondition(criteria.startDate, criteria.endDate) : QString(),
          keywordCondition(criteria.keywords)})
        if (!condition.isEmpty())
            conditions << condition;

    QString where;
    if (conditions.size() == 1)
        where = conditions.constFirst();
    else if (conditions.size() > 1)
        where = QLatin1Char('(') + conditions.join(QStringLiteral(") AND (")) + QLatin1Char(')');

    QString query = QStringLiteral("SELECT * FROM Recipes");
    if (!where.isEmpty())
        query += QStringLiteral(" WHERE ") + where;
    // ChapterID leads in both orders, so names or entry order sort only within a chapter.
    return query + (criteria.sortByName ? QStringLiteral(" ORDER BY ChapterID, RecipeName")
                                        : QStringLiteral(" ORDER BY ChapterID, RecipeID"));
}

QDate SearchQueryBuilder::parseDateText(const QString& text)
{
    return DateInput::parse(TextCleanup::TrimSpaces(text));
}
