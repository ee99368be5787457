// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookbookGenerator.h"

#include "store/BatchedTransaction.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

namespace CookbookGenerator {

namespace {

// Fills a new cookbook with repeatable pseudo-random text. The schema is created and closed first,
// then the file is reopened, chapters are stored and their ids read back, and recipes are stored
// pointing at those ids. One seeded generator is passed by reference through all the helpers, so
// adding, removing or reordering a draw changes everything generated after it.
const QStringList Words = {
    "butter",  "flour",    "sugar",    "eggs",   "milk",    "cream",     "salt",    "pepper",
    "garlic",  "onion",    "tomato",   "basil",  "thyme",   "rosemary",  "chicken", "beef",
    "pork",    "lentils",  "rice",     "beans",  "carrot",  "celery",    "potato",  "lemon",
    "orange",  "apple",    "cinnamon", "nutmeg", "vanilla", "chocolate", "honey",   "vinegar",
    "olive",   "oil",      "stock",    "wine",   "cheese",  "parsley",   "leek",    "mushroom",
    "spinach", "ginger",   "soy",      "sauce",  "pastry",  "dough",     "crème",   "brûlée",
    "purée",   "jalapeño", "café",     "sauté",  "simmer",  "bake",      "roast",   "whisk",
    "fold",    "chop",     "slice",    "dice",   "stir",    "until",     "golden",  "tender",
    "minutes", "gently",   "serve",    "hot",    "cold"};

const QStringList Dishes = {"Soup", "Stew",  "Pie",   "Cake",    "Salad",   "Casserole", "Bread",
                            "Tart", "Roast", "Curry", "Risotto", "Pudding", "Muffins",   "Sauce"};

// Adds words until a drawn target length is reached, then cuts at maxLength, possibly inside a
// word. Both bounds are inclusive: for 5 and 30, bounded(26) gives 0 to 25 and so a target of 5 to
// 30. A target of 0 gives an empty text.
QString words(QRandomGenerator& random, int minLength, int maxLength)
{
    const int target = minLength + int(random.bounded(maxLength - minLength + 1));
    QString text;
    while (text.size() < target) {
        if (!text.isEmpty())
            text += u' ';
        text += Words.at(random.bounded(Words.size()));
    }
    return text.left(maxLength).trimmed();
}

// The first part has at least 12 characters, so name[0] exists. The longest case just fits the
// limit: 50 characters, a space and the nine of "Casserole" make 60. The shortest, 12 with " Pie",
// is 16 and gets one " deluxe", making 23.
QString recipeName(QRandomGenerator& random)
{
    QString name = words(random, 12, 50);
    name[0] = name[0].toUpper();
    name += u' ' + Dishes.at(random.bounded(Dishes.size()));
    while (name.size() < 20)
        name += QStringLiteral(" deluxe");
    return name.left(60).trimmed();
}

// Eight ingredient lines, an empty line and one long paragraph, joined by CRLF: between 838 and
// 1026 characters in all.
QString body(QRandomGenerator& random)
{
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << QStringLiteral("%1 cups %2").arg(1 + random.bounded(4)).arg(words(random, 8, 24));
    lines << QString() << words(random, 700, 760);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void generate(const QString& path, const Shape& shape)
{
    Workspace workspace;
    {
        std::unique_ptr<Database> created = workspace.createDatabase(path);
        CookbookSchema::create(created->connection());
        created->close();
    }
    std::unique_ptr<Database> db = workspace.openDatabase(path);
    QRandomGenerator random(shape.seed);
    // Declared after db, so it is destroyed before the database it refers to, also when an
    // exception leaves this function.
    BatchedTransaction batch(*db, 10000);

    std::unique_ptr<Recordset> chapters = db->openRecordset(QStringLiteral("Chapters"));
    QList<qint32> chapterIds;
    for (int i = 0; i < shape.chapters; ++i) {
        chapters->addNew();
        chapters->setField(QStringLiteral("Chapter"),
                           QStringLiteral("Chapter %1 %2").arg(i + 1).arg(words(random, 5, 30)));
        chapters->update();
        // ChapterID is not set here, so the stored row is made current again to read the id it was
        // given.
        chapters->moveToBookmark(chapters->lastModified());
        chapterIds << chapters->field(QStringLiteral("ChapterID")).toInt();
    }

    std::unique_ptr<Recordset> recipes = db->openRecordset(QStringLiteral("Recipes"));
    const QDate start(1998, 1, 1);
    for (qint64 i = 0; i < shape.recipes; ++i) {
        // Needs at least one chapter. With the default shape, recipes 0 to 9999 go to the first
        // chapter and later ones draw an index from 1 to 19. A single chapter takes every recipe,
        // because there is then no other index to draw.
        const qint32 chapter = i < shape.bigChapter || chapterIds.size() == 1
                                   ? chapterIds.first()
                                   : chapterIds.at(1 + int(random.bounded(chapterIds.size() - 1)));
        recipes->addNew();
        recipes->setField(QStringLiteral("RecipeName"), recipeName(random));
        recipes->setField(QStringLiteral("Source"), words(random, 5, 40));
        recipes->setField(QStringLiteral("ChapterID"), chapter);
        recipes->setField(QStringLiteral("Servings"), QString::number(1 + random.bounded(12)));
        recipes->setField(QStringLiteral("Recipe"), body(random));
        recipes->setField(QStringLiteral("Notes"), words(random, 0, 80));
        recipes->setField(QStringLiteral("DateModified"), start.addDays(random.bounded(9000)));
        recipes->update();
        batch.rowStored();
    }
    batch.finish();
    db->close();
}

} // namespace CookbookGenerator
