// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One recipe as a web page's schema.org data gives it, its texts plain and
// collapsed, before it is fitted into a cookbook's fields.
struct WebRecipe {
    struct Instruction {
        QString text;
        bool heading = false; // the name of a section, above its steps
    };

    QString name;
    QStringList ingredients;
    QList<Instruction> instructions;
    QStringList yields; // every text recipeYield gives
    QStringList authors;
    QString publisher;
    QString description;
    QString prepTime; // as the data writes them: "PT15M", or a text
    QString cookTime;
    QString totalTime;
    QStringList cuisines;
    QStringList keywords;
    QStringList categories;
    QString url;
};

// What the page tells about itself, apart from its recipes.
struct WebPageFacts {
    QString address;   // where it was fetched from, if it was
    QString canonical; // <link rel="canonical">
    QString openGraphUrl;
    QString siteName; // og:site_name, else the WebSite of its data
    QString title;
};
