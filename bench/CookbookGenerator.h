// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Makes a cookbook of realistic size for the benchmarks: recipes with names
// of 20-60 characters and bodies of about 1 KB of cooking words, spread over
// chapters. The first chapter gets bigChapter recipes, the others share the
// rest. The same seed gives the same file.
namespace CookbookGenerator {

struct Shape {
    qint64 recipes = 100000;
    int chapters = 20;
    qint64 bigChapter = 10000;
    quint32 seed = 1;
};

// Creates path (which must not exist); throws QuelboError on failure.
void generate(const QString& path, const Shape& shape);

} // namespace CookbookGenerator
