// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookbookGenerator.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <cstdio>

// gen_cookbook FILE [RECIPES [CHAPTERS [BIG_CHAPTER]]]
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // One to four arguments are accepted. Wrong usage ends with exit code 2, a failed generation
    // with 1.
    if (args.isEmpty() || args.size() > 4) {
        std::fputs("usage: gen_cookbook FILE [RECIPES [CHAPTERS [BIG_CHAPTER]]]\n", stderr);
        return 2;
    }
    // The counts are read by position and one left out keeps the default of Shape, so BIG_CHAPTER
    // can be given only after RECIPES and CHAPTERS.
    CookbookGenerator::Shape shape;
    if (args.size() > 1)
        shape.recipes = args.at(1).toLongLong();
    if (args.size() > 2)
        shape.chapters = args.at(2).toInt();
    if (args.size() > 3)
        shape.bigChapter = args.at(3).toLongLong();
    try {
        CookbookGenerator::generate(args.first(), shape);
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
