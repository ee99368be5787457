// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"

#include <QList>
#include <QString>

// Keeps every recipe a reader hands over, in order; refuses a recipe whose
// title is refusedTitle as the store refuses a field that is too long.
class CollectingSink : public ImportSink {
public:
    void addRecipe(const ImportedRecipe& recipe) override
    {
        if (!refusedTitle.isEmpty() && recipe.RecipeName == refusedTitle)
            throw QuelboError(3163, QStringLiteral("The field is too small."));
        recipes.append(recipe);
    }
    qint32 chapterFor(const QString&) override { return -1; }
    void addCopiedRecipe(const CopiedRecipe&) override {}
    void beforeQuestion() override { ++questions; }

    QList<ImportedRecipe> recipes;
    QString refusedTitle;
    int questions = 0;
};

class RecordingProgress : public ProgressSink {
public:
    void started() override { ++starts; }
    void progress(double percent) override { percents.append(percent); }
    void finished() override { ++finishes; }

    QList<double> percents;
    int starts = 0;
    int finishes = 0;
};

// Whether a message is a failure report, and the number it shows.
inline bool isReport(const QString& text)
{
    return text.startsWith(QLatin1String("ERROR!"));
}
inline QString reportedNumber(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1String("Error Number: "));
    return at < 0 ? QString() : text.mid(at + 14).section(u'\n', 0, 0).trimmed();
}

inline QString fixture(const QString& name)
{
    return QStringLiteral(QUELBO_FIXTURES) + QLatin1Char('/') + name;
}
