// SPDX-License-Identifier: GPL-3.0-or-later
// File > Deleted Recipes…: what the deletes keep, and bringing it back.
#include "BrowserFixture.h"
#include "ShortBusyTimeout.h"
#include "browser/DeletedRecipesForm.h"
#include "store/RecipeTrash.h"
#include "store/SqliteConnection.h"

#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Every stored field of every recipe with its chapter's name, as the file holds it.
const QString EveryField =
    QStringLiteral("SELECT r.RecipeName, r.RecipeID, quote(r.Source), quote(r.Servings), "
                   "quote(r.Recipe), quote(r.Notes), "
                   "quote(r.DateModified), c.Chapter FROM Recipes r LEFT JOIN Chapters c "
                   "ON c.ChapterID = r.ChapterID ORDER BY r.RecipeName");

// Reads the top-level rows from top to bottom, so a comparison with the result checks the row
// order as well as the texts. An empty list gives an empty QStringList.
QStringList column(const QTreeWidget* list, int at)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(at);
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, while the two helpers above them stay out of the run
// because they are plain methods. Each test builds its own fixture and cookbook, so a delete in
// one test cannot change what another finds.
class TestDeletedRecipes : public QObject {
    Q_OBJECT

    QString familyBook(BrowserFixture& f)
    {
        // The counts expected below rest on these three recipes: deleting Leek leaves 2, deleting
        // the chapter Soups leaves 1.
        return f.makeBook(
            QStringLiteral("family.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Leek"), QStringLiteral("Onion")}},
             {QStringLiteral("Breads"), {QStringLiteral("Rye")}}});
    }

    // The callers pick the recipe's chapter first, then name the recipe here. The Yes is queued
    // before the trigger because the question is asked while trigger() runs.
    void deleteRecipe(BrowserFixture& f, const QString& name)
    {
        f.pickRecipe(name);
        f.env.prompts.answerMessage(Prompts::Yes);
        f.window.menus.deleteRecipe->trigger();
    }

private Q_SLOTS:
    // The date column is compared with a US-style date made by QLocale(), which takes the default
    // locale, so that default is fixed before a test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void theMenuItemStandsBelowExportOnceACookbookIsOpen()
    {
        BrowserFixture f;
        QVERIFY(!f.window.menus.deletedRecipes->isEnabled());
        f.open(familyBook(f));
        QVERIFY(f.window.menus.deletedRecipes->isEnabled());
        QCOMPARE(f.window.menus.deletedRecipes->text(), QStringLiteral("&Deleted Recipes…"));
        const QList<QAction*> file = f.window.menus.fileMenu->actions();
        // A submenu stands in its parent menu as its menuAction(), so that is the action to look
        // up. The + 1 demands direct adjacency: a separator or another entry between the two would
        // fail.
        QCOMPARE(file.indexOf(f.window.menus.deletedRecipes),
                 file.indexOf(f.window.menus.exportMenu->menuAction()) + 1);
    }

    void deletedRecipesAreListedNewestFirstAndRestored()
    {
        BrowserFixture f;
        const QString book = familyBook(f);
        // Taken before the first delete and compared at the end. It includes RecipeID and
        // DateModified, so a restore that gave out a new number or touched the date would fail.
        const QStringList before = StoreFixture::sql(book, EveryField);
        f.open(book);
        f.pickChapter(QStringLiteral("Soups"));
        // Onion goes first and Leek second, so newest first means Leek in row 0 and Onion in row
        // 1.
        deleteRecipe(f, QStringLiteral("Onion"));
        deleteRecipe(f, QStringLiteral("Leek"));
        QVERIFY(f.listTexts().isEmpty());
        QCOMPARE(f.env.prompts.messages(),
                 QStringList({QStringLiteral("Delete the recipe 'Onion'? It goes to the trash."),
                              QStringLiteral("Delete the recipe 'Leek'? It goes to the trash.")}));

        // The lambda works on the open dialog, and its last click closes it so that the test can
        // go on with the main window. A failing QCOMPARE returns from the lambda only, not from
        // the test method.
        BrowserFixture::onModal<DeletedRecipesForm>(
            f.window.menus.deletedRecipes, [](DeletedRecipesForm& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Deleted Recipes"));
                QTreeWidget* list = dialog.TrashList;
                QCOMPARE(column(list, 0),
                         QStringList({QStringLiteral("Leek"), QStringLiteral("Onion")}));
                QCOMPARE(column(list, 1),
                         QStringList({QStringLiteral("Soups"), QStringLiteral("Soups")}));
                // Only the start of the text is compared, so what follows the date is left open.
                // QVERIFY2 prints the actual text on failure, where QVERIFY would show just the
                // expression.
                QVERIFY2(column(list, 2).first().startsWith(
                             QLocale().toString(QDate::currentDate(), QStringLiteral("M/d/yyyy"))),
                         qPrintable(column(list, 2).first()));
                // Restore depends on a selection and nothing is selected yet, while Empty needs
                // only a row in the list.
                QVERIFY(!dialog.RestoreCommand->isEnabled());
                QVERIFY(dialog.EmptyCommand->isEnabled());
                // Row 1 is Onion, the older delete, so the restore has to follow the selection and
                // not simply take the top row.
                list->topLevelItem(1)->setSelected(true);
                QVERIFY(dialog.RestoreCommand->isEnabled());
                dialog.RestoreCommand->click();
                QCOMPARE(column(list, 0), QStringList{QStringLiteral("Leek")});
                // While rows remain, the result of the restore stands in front of the label's
                // usual text, with a blank line between them.
                QVERIFY(dialog.TrashLabel->text().startsWith(QStringLiteral(
                    "One recipe went back into the cookbook, into the chapter 'Soups'.\n\n"
                    "Recipes deleted from this cookbook")));
                QVERIFY(!dialog.RestoreCommand->isEnabled());
                list->selectAll();
                dialog.RestoreCommand->click();
                QCOMPARE(list->topLevelItemCount(), 0);
                // With no rows left the usual text drops out, so the whole label is compared here
                // instead of its start.
                QCOMPARE(dialog.TrashLabel->text(),
                         QStringLiteral("One recipe went back into the cookbook, into the "
                                        "chapter 'Soups'."));
                QVERIFY(!dialog.RestoreCommand->isEnabled());
                QVERIFY(!dialog.EmptyCommand->isEnabled());
                dialog.CloseCommand->click();
            });
        // The main window shows them again, and the file holds them as before.
        f.pickChapter(QStringLiteral("Soups"));
        QCOMPARE(f.listTexts(), QStringList({QStringLiteral("Leek"), QStringLiteral("Onion")}));
        QCOMPARE(StoreFixture::sql(book, EveryField), before);
    }

    void aChapterDeleteKeepsItsRecipesAndRestoreAddsTheChapterAgain()
    {
        BrowserFixture f;
        const QString book = familyBook(f);
        const QStringList before = StoreFixture::sql(book, EveryField);
        f.open(book);
        f.pickChapter(QStringLiteral("Soups"));
        f.env.prompts.answerMessage(Prompts::Yes);
        f.window.menus.deleteChapter->trigger();
        QCOMPARE(f.comboTexts(), QStringList{QStringLiteral("Breads")});
        // A single question covers the chapter and both recipes; a further prompt for each recipe
        // would make this list longer.
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QStringLiteral(
                     "Delete the chapter 'Soups' and its 2 recipes? They go to the trash.")});

        BrowserFixture::onModal<DeletedRecipesForm>(
            f.window.menus.deletedRecipes, [](DeletedRecipesForm& dialog) {
                // Both recipes left in the same delete, so only their number is checked and not
                // their order.
                QCOMPARE(column(dialog.TrashList, 0).size(), 2);
                dialog.TrashList->selectAll();
                dialog.RestoreCommand->click();
                QCOMPARE(dialog.TrashLabel->text(),
                         QStringLiteral("2 recipes went back into the cookbook, into the chapter "
                                        "'Soups'."));
                dialog.CloseCommand->click();
            });
        // Two recipes came back but Soups appears once, so the second joined the chapter added for
        // the first.
        QCOMPARE(f.comboTexts(), QStringList({QStringLiteral("Breads"), QStringLiteral("Soups")}));
        // The query reads the chapter's name and not its ChapterID, so the chapter added again may
        // have another number without failing here.
        QCOMPARE(StoreFixture::sql(book, EveryField), before);
    }

    // The copy is committed before the delete runs: a delete that fails
    // after it (here another program holds the cookbook's write lock, as a
    // crash between the two would leave it) leaves the recipe in both files.
    void aDeleteThatFailsAfterTheCopyLeavesTheRecipeInBoth()
    {
        // Declared ahead of the fixture, so it is in place before the cookbook is opened and is
        // destroyed after the fixture.
        const ShortBusyTimeout lockHeldBelow;
        BrowserFixture f;
        const QString book = familyBook(f);
        f.open(book);
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Leek"));
        SqliteConnection other(book, SqliteConnection::ReadWrite);
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything. Other
        // connections can still read, so the recipe can be copied, but their writes have to wait.
        other.exec(QStringLiteral("BEGIN IMMEDIATE"));
        f.env.prompts.answerMessage(Prompts::Yes); // Delete recipe - Leek
        f.env.prompts.answerMessage(Prompts::Yes); // the report of the failed delete
        // The ROLLBACK comes later on this same thread, so the lock cannot be freed while the
        // delete waits for it.
        f.window.menus.deleteRecipe->trigger();
        other.exec(QStringLiteral("ROLLBACK"));
        QVERIFY2(f.env.prompts.messages().last().contains(QStringLiteral("in use")),
                 qPrintable(f.env.prompts.messages().last()));
        QCOMPARE(StoreFixture::sql(book, QStringLiteral("SELECT RecipeName FROM Recipes "
                                                        "WHERE RecipeName = 'Leek'")),
                 QStringList{QStringLiteral("Leek")});
        // Reads the trash through a new RecipeTrash on the same cookbook and folder, without going
        // through the dialog.
        const QList<RecipeTrash::Entry> trashed =
            RecipeTrash(f.env.context->cookbook(), f.env.context->trashFolder).entries();
        QCOMPARE(trashed.size(), 1);
        QCOMPARE(trashed.first().name, QStringLiteral("Leek"));
    }

    // One recipe is deleted in each run, so the trash holds 1 entry after No and 0 after Yes. The
    // answers are cast to int because a data column accepts only its declared type.
    void emptyTrashAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("No keeps them") << int(Prompts::No) << 1;
        QTest::newRow("Yes empties") << int(Prompts::Yes) << 0;
    }
    void emptyTrashAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        BrowserFixture f;
        f.open(familyBook(f));
        f.pickChapter(QStringLiteral("Breads"));
        deleteRecipe(f, QStringLiteral("Rye"));
        // The Yes queued by deleteRecipe is already used up, so this answer goes to the question
        // that Empty asks.
        f.env.prompts.answerMessage(answer);
        BrowserFixture::onModal<DeletedRecipesForm>(
            f.window.menus.deletedRecipes, [&](DeletedRecipesForm& dialog) {
                dialog.EmptyCommand->click();
                QCOMPARE(dialog.TrashList->topLevelItemCount(), left);
                QCOMPARE(dialog.EmptyCommand->isEnabled(), left > 0);
                if (left == 0)
                    QCOMPARE(dialog.TrashLabel->text(), QStringLiteral("The trash is empty."));
                else
                    QVERIFY(dialog.TrashLabel->text().startsWith("Recipes deleted from"));
                dialog.CloseCommand->click();
            });
        const auto& asked = f.env.prompts.shown().back();
        QCOMPARE(asked.text, DeletedRecipesForm::emptyQuestion(1));
        // DefaultButton2 makes No the preselected button, so pressing Enter by reflex keeps the
        // trash.
        QCOMPARE(asked.style, Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        // Asks the trash itself as well, since a dialog that merely cleared its list would pass
        // the checks above.
        QCOMPARE(
            RecipeTrash(f.env.context->cookbook(), f.env.context->trashFolder).entries().size(),
            left);
    }

    // The command is the object name by which the action is looked up. Of 3 recipes, No keeps all;
    // Yes leaves 2 after the recipe delete and 1 after the chapter delete, which takes both Soups
    // recipes.
    void aTrashThatCannotBeWrittenAsksOnceBeforeDeleting_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("recipesLeft");
        QTest::newRow("recipe, No") << QStringLiteral("RecipesMenuDel") << int(Prompts::No) << 3;
        QTest::newRow("recipe, Yes") << QStringLiteral("RecipesMenuDel") << int(Prompts::Yes) << 2;
        QTest::newRow("chapter, No") << QStringLiteral("ChaptersMenuDel") << int(Prompts::No) << 3;
        QTest::newRow("chapter, Yes")
            << QStringLiteral("ChaptersMenuDel") << int(Prompts::Yes) << 1;
    }
    void aTrashThatCannotBeWrittenAsksOnceBeforeDeleting()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(int, recipesLeft);
        BrowserFixture f;
        const QString book = familyBook(f);
        // A file where the trash folder should be made.
        QFile blocker(f.env.path(QStringLiteral("blocker")));
        // Opening for writing creates the file, which is all that is needed; it stays empty.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A directory cannot be made beneath a plain file, so creating this folder fails. The path
        // is set before the delete needs it.
        f.env.context->trashFolder = f.env.path(QStringLiteral("blocker/Trash"));
        f.open(book);
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Leek"));
        // The first answer confirms the delete itself; the row's answer then goes to the question
        // about deleting without a copy.
        f.env.prompts.answerMessage(Prompts::Yes);
        f.env.prompts.answerMessage(answer);
        f.window.findChild<QAction*>(command)->trigger();
        const QStringList asked = f.env.prompts.messages();
        // Exactly two prompts, also for the chapter with its two recipes: the missing copy is
        // asked about once, not for each recipe.
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.at(1).endsWith(QStringLiteral("Delete them without keeping a copy?")),
                 qPrintable(asked.at(1)));
        QCOMPARE(f.env.prompts.shown().back().style, Prompts::YesNo + Prompts::Exclamation +
                                                         Prompts::DefaultButton2 +
                                                         Prompts::WithoutCopy);
        // The helper returns values as text, so the expected count is turned into a string.
        QCOMPARE(StoreFixture::sql(book, QStringLiteral("SELECT count(*) FROM Recipes")),
                 QStringList{QString::number(recipesLeft)});
    }
};

// Supplies main() and runs the slots. The class with Q_OBJECT is defined in this .cpp, so the moc
// output has to be included after it.
QTEST_MAIN(TestDeletedRecipes)
#include "tst_deletedrecipes.moc"
