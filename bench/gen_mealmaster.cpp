// SPDX-License-Identifier: GPL-3.0-or-later
// gen_mealmaster COUNT FILE [CHAPTERS] [--cp1252]: writes a Meal-Master file of COUNT
// recipes with CHAPTERS distinct categories texts (COUNT * 3 / 10 unless given).
#include "MealMasterGenerator.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool cp1252 = args.removeAll(QStringLiteral("--cp1252")) > 0;
    bool ok = false;
    const qint64 count = args.value(0).toLongLong(&ok);
    if (args.size() < 2 || args.size() > 3 || !ok || count < 0) {
        std::fputs("usage: gen_mealmaster COUNT FILE [CHAPTERS] [--cp1252]\n", stderr);
        return 2;
    }
    const qint64 chapters = args.size() == 3 ? args.at(2).toLongLong() : count * 3 / 10;
    const MealMasterGenerator generator(
        cp1252 ? MealMasterGenerator::Windows1252 : MealMasterGenerator::Dos437, chapters);
    return generator.write(args.at(1), count) ? 0 : 1;
}
