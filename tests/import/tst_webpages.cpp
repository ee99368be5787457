// SPDX-License-Identifier: GPL-3.0-or-later
// The web page reader on real saved pages of many recipe sites, against what
// a careful reader extracts from each (the JSON file beside every page).
#include "import/WebPageReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

QString webFolder()
{
    return QDir(QStringLiteral(QUELBO_TESTDATA)).absoluteFilePath(QStringLiteral("../web"));
}

// Unicode compatibility forms, letter case and white space aside.
QString normal(const QString& text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
    folded.removeIf([](QChar c) { return c.isSpace(); });
    return folded;
}

// What the stored recipe lacks of what the page holds; empty when nothing.
QString lacks(const ImportedRecipe& recipe, const QJsonObject& expected)
{
    QStringList missing;
    if (normal(recipe.RecipeName) != normal(expected.value(QLatin1String("title")).toString()))
        missing.append(
            QStringLiteral("title \"%1\" stored as \"%2\"")
                .arg(expected.value(QLatin1String("title")).toString(), recipe.RecipeName));
    QStringList lines;
    for (const QString& line : recipe.Recipe.split(QStringLiteral("\r\n")))
        lines.append(normal(line));
    qsizetype line = 0;
    for (const QJsonValue& ingredient : expected.value(QLatin1String("ingredients")).toArray()) {
        const QString wanted = normal(ingredient.toString());
        qsizetype at = line;
        while (at < lines.size() && !lines.at(at).contains(wanted))
            ++at;
        if (at == lines.size()) {
            missing.append(QStringLiteral("ingredient \"%1\"").arg(ingredient.toString()));
            break;
        }
        line = at;
    }
    const QString body = normal(recipe.Recipe);
    qsizetype from = 0;
    for (const QJsonValue& step : expected.value(QLatin1String("instructions_list")).toArray()) {
        const qsizetype at = body.indexOf(normal(step.toString()), from);
        if (at < 0) {
            missing.append(QStringLiteral("step \"%1\"").arg(step.toString().left(80)));
            break;
        }
        from = at + normal(step.toString()).size();
    }
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QString yield =
        number.match(expected.value(QLatin1String("yields")).toString()).captured();
    if (!yield.isEmpty() && !recipe.Servings.contains(yield))
        missing.append(QStringLiteral("yield %1 in servings \"%2\"").arg(yield, recipe.Servings));
    return missing.join(QLatin1String("; "));
}

} // namespace

class TestWebPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsNearlyEveryPage()
    {
        if (!QFile::exists(webFolder() + QStringLiteral("/SOURCES.md")))
            QSKIP("The saved web pages (../shared/testdata/web) are not here.");
        int pages = 0;
        int read = 0;
        QStringList failures;
        QDirIterator it(webFolder(), {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths.append(it.next());
        paths.sort();
        for (const QString& path : paths) {
            QFile json(path.chopped(5) + QStringLiteral(".json"));
            QVERIFY(json.open(QIODevice::ReadOnly));
            const QJsonObject expected = QJsonDocument::fromJson(json.readAll()).object();
            ++pages;
            QList<WebRecipeRecord> records;
            try {
                records = WebPageReader::recipesOf({path, {}, {}, {}});
            } catch (const std::exception& e) {
                failures.append(path + QStringLiteral(": ") + QString::fromUtf8(e.what()));
                continue;
            }
            // The page's recipe is the one of its title, else its first.
            QString why = QStringLiteral("no recipe found");
            for (const WebRecipeRecord& record : records) {
                const QString lack = lacks(record.recipe, expected);
                if (lack.isEmpty()) {
                    why.clear();
                    break;
                }
                if (why == QLatin1String("no recipe found"))
                    why = lack;
            }
            if (why.isEmpty())
                ++read;
            else
                failures.append(QDir(webFolder()).relativeFilePath(path) + QStringLiteral(": ") +
                                why);
        }
        for (const QString& failure : failures)
            qInfo().noquote() << failure;
        qInfo("%d of %d pages read in full", read, pages);
        QCOMPARE(pages, 112);
        // Of the others, six carry no recipe data, five carry it without
        // ingredients or steps (and without lists the page marks as such),
        // and the rest differ from what their sites show in their own HTML.
        QVERIFY2(read >= 89, qPrintable(QStringLiteral("only %1 pages read").arg(read)));
    }
};

QTEST_GUILESS_MAIN(TestWebPages)
#include "tst_webpages.moc"
