// SPDX-License-Identifier: GPL-3.0-or-later
#include "MealMasterGenerator.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Writes Meal-Master text whose content follows from the recipe's index alone, with no random
// numbers, so equal arguments give equal files. Each recipe is first built as Unicode in a Row,
// then encoded into a byte buffer and handed to the callback. The buffer goes to the file in
// blocks of about 1 MiB.
const char* const Words[] = {"butter", "sugar",  "flour",   "onion",  "garlic", "pepper",
                             "tomato", "cheese", "chicken", "carrot", "celery", "lemon"};
const char* const Units[] = {"c", "tb", "ts", "lb", "oz", "ea"};

// Categories texts as real files have them: one to three categories,
// distinct as texts, some accented.
QString chapterName(qint64 n)
{
    static const char* const Kinds[] = {"Soups", "Desserts", "Main dish",  "Breads", "Salads",
                                        "Crème", "Poultry",  "Vegetables", "Cakes",  "Sauces"};
    // The decimal digits of n pick the parts, which keeps the texts distinct: 7 gives
    // "Vegetables", 42 gives "Main dish, Salads" and 342 gives "Main dish, Salads, Grandma's 3".
    QString name = QLatin1String(Kinds[n % 10]);
    if (n >= 10)
        name += QStringLiteral(", ") + QLatin1String(Kinds[(n / 10) % 10]);
    if (n >= 100)
        name += QStringLiteral(", Grandma's %1").arg(n / 100);
    return name;
}

} // namespace

QByteArray MealMasterGenerator::encoded(const QString& text) const
{
    if (codePage_ == Windows1252) {
        QStringEncoder encoder("windows-1252");
        return encoder(text);
    }
    QStringEncoder encoder("IBM437");
    return encoder(text);
}

bool MealMasterGenerator::write(const QString& path, qint64 count,
                                const std::function<void(const Row&)>& eachRow) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (qint64 i = 0; i < count; ++i) {
        Row row;
        // Recipes of one categories text come in runs, as in real files.
        const qint64 chapter = (i / 3) % chapters_;
        row.chapter = chapterName(chapter);
        row.chapterNumber = qint32(chapter + 1);
        row.title = QStringLiteral("Crème brûlée à la %1 no. %2")
                        .arg(QLatin1String(Words[i % 12]))
                        .arg(i + 1);
        row.servings = QString::number(2 + i % 6);
        // Header style changes every recipe and the column layout every third, so all four
        // combinations occur within six recipes.
        const bool mmmmm = i % 2 == 0;
        const bool twoColumns = i % 3 == 0;
        QString body;
        for (int line = 0; line < 10; ++line) {
            // The padding makes each cell 37 characters wide (7 + 1 + 2 + 1 + 26), so the second
            // column starts at the same place on every line.
            const auto ingredient = [&](int k) {
                return QStringLiteral("%1 %2 %3")
                    .arg(1 + (i + k) % 4, 7)
                    .arg(QLatin1String(Units[(i + k) % 6]), -2)
                    .arg(QLatin1String(Words[(i + k) % 12]), -26);
            };
            body += twoColumns ? ingredient(line) + ingredient(line + 5) : ingredient(line);
            body += QStringLiteral("\r\n");
        }
        body += QStringLiteral("\r\n  Heat the oven to 350°F. Mix the %1 with the crème fraîche, "
                               "pour into a dish and bake for %2 minutes until golden.\r\n")
                    .arg(QLatin1String(Words[(i + 3) % 12]))
                    .arg(20 + i % 40);
        row.body = body;

        out += mmmmm ? "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n"
                     : "---------- Recipe via Meal-Master (tm) v8.02\r\n\r\n";
        out += "      Title: " + encoded(row.title) + "\r\n";
        out += " Categories: " + encoded(row.chapter) + "\r\n";
        out += "   Servings:  " + row.servings.toLatin1() + "\r\n\r\n";
        out += encoded(body);
        out += mmmmm ? "\r\nMMMMM\r\n\r\n" : "\r\n-----\r\n\r\n";
        // Called once the recipe is in the buffer, which may be before its bytes reach the file;
        // rows can have been reported even when write returns false.
        if (eachRow)
            eachRow(row);
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    return file.write(out) == out.size() && file.flush();
}
