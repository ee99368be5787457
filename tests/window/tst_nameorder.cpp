// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "ExportFixture.h"
#include "NameTable.h"
#include "PrintFixture.h"
#include "export/ExportEnding.h"
#include "export/ExportForm.h"
#include "export/PreferencesForm.h"
#include "print/PrintCommands.h"
#include "print/PrintSetupForm.h"
#include "search/SelectRecipeForm.h"

#include "store/ShownName.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

// One order of names wherever the user sees a list of them: the main
// window's chapter combo and recipe list, the search dialog's chapter list,
// a search sorted by name, its text export and its print.
class TestNameOrder : public QObject {
    Q_OBJECT

    static inline const QString AllRecipes = QStringLiteral("All recipes");

    // Every name of the table but the empty one (no chapter or recipe has it).
    static QStringList names()
    {
        QStringList all = NameTable::latinNames() + NameTable::otherLetters();
        all.removeAll(QString());
        return all;
    }

    // A chapter named after each name and one chapter, "All recipes", with
    // a recipe named after each; a recipe's source is its row in names(), so
    // that a print can be read back without depending on the fonts' glyphs.
    static QString tableBook(BrowserFixture& f)
    {
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("names.qcb"));
        const qint32 all = StoreFixture::addChapter(*db, AllRecipes);
        const QStringList table = names();
        for (qsizetype row = 0; row < table.size(); ++row) {
            StoreFixture::addChapter(*db, table.at(row));
            StoreFixture::addRecipe(*db, all, table.at(row), QStringLiteral("Body"),
                                    QDate(2020, 1, 2), QStringLiteral("Key %1").arg(row));
        }
        db->close();
        return f.env.path(QStringLiteral("names.qcb"));
    }

    template <class Control> static Control* control(const QObject& parent, const char* name)
    {
        auto* found = parent.findChild<Control*>(QLatin1String(name));
        [&] { QVERIFY2(found, name); }();
        return found;
    }

    static QStringList texts(const QListWidget& list)
    {
        QStringList all;
        for (int row = 0; row < list.count(); ++row)
            all << list.item(row)->text();
        return all;
    }

    // The names in a text export: the line after each separator.
    static QStringList exportedNames(const QString& text)
    {
        QStringList found;
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i) == ExportFixture::Separator)
                found << lines.at(i + 1);
        return found;
    }

    static QString withoutSpaces(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral(R"(\s)")));
        return text;
    }

    // The names of a printed PDF in page order, by the keys of their sources;
    // a title in Latin-1 must also stand on the line above its source (the
    // glyphs of other letters depend on the fonts installed; poppler guesses
    // the spaces from the glyphs' places, so they are left out).
    static QStringList printedNames(const QString& pdf)
    {
        const QStringList table = names();
        QStringList found;
        const QRegularExpression key(QStringLiteral(R"(^\s*Source: Key (\d+)\s*$)"));
        QString title;
        for (const QString& line : PrintFixture::pdfText(pdf).split(u'\n')) {
            const QRegularExpressionMatch source = key.match(line);
            if (!source.hasMatch()) {
                if (!line.trimmed().isEmpty())
                    title = withoutSpaces(line);
                continue;
            }
            const qsizetype row = source.captured(1).toLongLong();
            if (row >= table.size()) {
                found << QStringLiteral("<no such key>");
                continue;
            }
            const QString& name = table.at(row);
            const bool latin1 =
                std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x100; });
            found << (!latin1 || title == withoutSpaces(name)
                          ? name
                          : QStringLiteral("<") + title + QStringLiteral(">"));
        }
        return found;
    }

    static QStringList recipesInOrder() { return NameTable::collatorOrder(names()); }

    static QStringList listEntries(const BrowserFixture& f)
    {
        const auto* list = control<EntryList>(f.window, "RecipeList");
        QStringList entries;
        for (int row = 0; list && row < list->count(); ++row)
            entries << list->text(row);
        return entries;
    }

    // Search > Enter Search Criteria: the chapter list's entries, then OK on
    // "All recipes" sorted by recipe name.
    static QStringList searchByName(BrowserFixture& f)
    {
        QStringList dialogChapters;
        BrowserFixture::onModal<SelectRecipeForm>(
            control<QAction>(f.window, "SearchMenuESC"), [&](SelectRecipeForm& dialog) {
                auto* chapterList = control<QListWidget>(dialog, "ChapterList");
                dialogChapters = texts(*chapterList);
                const auto all = chapterList->findItems(AllRecipes, Qt::MatchExactly);
                if (all.size() == 1)
                    all.constFirst()->setSelected(true);
                control<QRadioButton>(dialog, "NameOption")->setChecked(true);
                control<QPushButton>(dialog, "OKCommand")->click();
            });
        [&] {
            QCOMPARE(f.window.controls.chapterLabel->text(),
                     QStringLiteral("Viewing search results"));
            QCOMPARE(f.env.context->SearchSQL,
                     QStringLiteral("SELECT * FROM Recipes WHERE Recipes.ChapterID = 1 ORDER BY "
                                    "ChapterID, RecipeName"));
        }();
        return dialogChapters;
    }

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The chapter combo, the recipe list, the search dialog's chapter list,
    // the results of a search sorted by name and the rows of its recordset.
    void theWindowAndTheSearchShowOneOrder()
    {
        BrowserFixture f;
        f.open(tableBook(f)); // File > Open: the lists are read from the file
        const QStringList chapters = NameTable::collatorOrder(names() << AllRecipes);
        auto* combo = control<QComboBox>(f.window, "ChapterCombo");
        QVERIFY(combo);
        // In the stored names' order, each as the lists show it.
        QStringList comboEntries;
        QStringList shownChapters;
        for (int i = 0; i < combo->count(); ++i)
            comboEntries << combo->itemText(i);
        for (const QString& chapter : chapters)
            shownChapters << ShownName::of(chapter);
        QCOMPARE(comboEntries, shownChapters);
        f.pickChapter(AllRecipes);
        QCOMPARE(listEntries(f), recipesInOrder());

        QCOMPARE(searchByName(f), chapters);
        QCOMPARE(listEntries(f), recipesInOrder());
        // The rows of the search's recordset, as the commands walk them.
        Recordset* rows = f.env.context->mainRecordset.get();
        QVERIFY(rows);
        QStringList rowNames;
        for (rows->moveFirst(); !rows->eof(); rows->moveNext())
            rowNames << rows->field(QStringLiteral("RecipeName")).toString();
        QCOMPARE(rowNames, recipesInOrder());
    }

    // File > Export > Search Results into a text file, recipes apart by the
    // separator that File > Preferences offers.
    void anExportKeepsTheOrder()
    {
        BrowserFixture f;
        f.open(tableBook(f));
        QString separator;
        BrowserFixture::onModal<PreferencesForm>(
            control<QAction>(f.window, "FileMenuPref"), [&](PreferencesForm& form) {
                separator = control<QLineEdit>(form, "SeparateText")->text();
                control<QPushButton>(form, "OKCommand")->click();
            });
        QCOMPARE(separator, ExportFixture::Separator);
        searchByName(f);
        const QString text = f.env.path(QStringLiteral("results.txt"));
        f.env.prompts.answerSave(text);
        f.env.prompts.answerMessage(Prompts::Ok);
        BrowserFixture::onModal<ExportForm>(
            control<QAction>(f.window, "FileMenuExportSR"), [&](ExportForm& form) {
                control<QRadioButton>(form, "TextFileOption")->setChecked(true);
                control<QPushButton>(form, "OKCommand")->click();
            });
        QCOMPARE(exportedNames(QString::fromUtf8(StoreFixture::fileBytes(text))), recipesInOrder());
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{ExportEnding::text(recipesInOrder().size(), text)});
    }

    // File > Print > Search Results into a PDF, one column of titles and
    // sources, read back in page order.
    void aPrintKeepsTheOrder()
    {
        if (!PrintFixture::havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        BrowserFixture f;
        f.env.settings->save(QStringLiteral("Format"), QStringLiteral("Columns"),
                             QStringLiteral("1"));
        f.open(tableBook(f));
        searchByName(f);
        control<QAction>(f.window, "FileMenuPrintSR")->trigger();
        PrintSetupForm& setup = f.window.printCommands().printSetupForm();
        QVERIFY(setup.isVisible());
        for (const char* off : {"RecipeCheck", "NotesCheck", "DateCheck", "ChapterCheck"})
            control<QCheckBox>(setup, off)->setChecked(false);
        const QString pdf = f.env.path(QStringLiteral("results.pdf"));
        f.env.prompts.answerSave(pdf);
        control<QPushButton>(setup, "PrintCommand")->click();
        QCOMPARE(printedNames(pdf), recipesInOrder());
        QCOMPARE(f.env.prompts.messages(), QStringList());
    }
};

QTEST_MAIN(TestNameOrder)
#include "tst_nameorder.moc"
