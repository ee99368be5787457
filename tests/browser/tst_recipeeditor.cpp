#include "BrowserFixture.h"
#include "browser/BrowserState.h"
#include "browser/ChapterCommands.h"
#include "browser/ChapterListForm.h"
#include "browser/RecipeEditor.h"

#include <QTest>

// Typing, saving, undoing and deleting recipes in the main window, and the
// chapter commands; what is stored is read back from the file.
class TestRecipeEditor : public QObject {
    Q_OBJECT

private:
    struct Row {
        QString name, recipe, source, servings, notes;
        qint32 chapter = 0;
        QDate date;
    };

    static QList<Row> rows(BrowserFixture& f)
    {
        auto db = f.reopen(f.env.context->CookbookPath);
        auto recipes = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
        QList<Row> all;
        if (recipes->recordCount() > 0)
            recipes->moveFirst();
        for (qint64 i = 0; i < recipes->recordCount(); ++i) {
            auto text = [&](const char* field) {
                return recipes->field(QLatin1String(field)).toString();
            };
            all.push_back({text("RecipeName"), text("Recipe"), text("Source"), text("Servings"),
                           text("Notes"), recipes->field(QStringLiteral("ChapterID")).toInt(),
                           recipes->field(QStringLiteral("DateModified")).toDate()});
            recipes->moveNext();
        }
        return all;
    }

    static QStringList chapterNames(BrowserFixture& f)
    {
        auto db = f.reopen(f.env.context->CookbookPath);
        auto chapters =
            db->openRecordset(QStringLiteral("SELECT * FROM Chapters ORDER BY ChapterID"));
        QStringList names;
        if (chapters->recordCount() > 0)
            chapters->moveFirst();
        for (qint64 i = 0; i < chapters->recordCount(); ++i) {
            names << chapters->field(QStringLiteral("Chapter")).toString();
            chapters->moveNext();
        }
        return names;
    }

    static void newBook(BrowserFixture& f)
    {
        f.env.prompts.answerSave(f.env.path(QStringLiteral("book.qcb")));
        f.window.FileMenuNew->trigger();
    }

    static QString soupsBook(BrowserFixture& f)
    {
        return f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Leek")}},
             {QStringLiteral("Breads"), {QStringLiteral("Rye")}}});
    }

private Q_SLOTS:
    void aFirstRecipeInANewCookbookAsksForItsChapter()
    {
        BrowserFixture f;
        newBook(f);
        f.window.NameText->setText(QStringLiteral("  Pea soup  "));
        f.window.RecipeText->setPlainText(QStringLiteral("\n\nPeas\nWater\n\n"));
        QVERIFY(f.window.RecipeChanged());
        QVERIFY(f.window.UndoCommand->isEnabled());
        f.env.prompts.answerInput(QString()); // Cancel: asked again
        f.env.prompts.answerInput(QStringLiteral("Soups"));
        f.window.RecipesMenuSave->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Chapter"));
        QCOMPARE(f.env.prompts.shown().back().text,
                 QStringLiteral("Enter a name for the chapter."));
        QCOMPARE(chapterNames(f), QStringList({"Soups"}));
        const QList<Row> stored = rows(f);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].name, QStringLiteral("Pea soup"));
        QCOMPARE(stored[0].recipe, QStringLiteral("Peas\r\nWater"));
        QCOMPARE(stored[0].date, QDate::currentDate());
        QCOMPARE(f.window.ChapterCombo->currentText(), QStringLiteral("Soups"));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea soup"));
        QVERIFY(!f.window.RecipeChanged());
        QVERIFY(!f.window.UndoCommand->isEnabled());
    }

    void aNameOfSpacesIsAskedForUntilGivenAndAnEmptyBodyIsStoredAsNone()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.window.RecipesMenuNew->trigger();
        QVERIFY(f.window.state.IsNewRecipe);
        f.window.ServingsText->setText(QStringLiteral("4"));
        f.window.NameText->setText(QStringLiteral("   "));
        f.window.RecipeText->setPlainText(QStringLiteral("   "));
        f.env.prompts.answerInput(QStringLiteral("  "));
        f.env.prompts.answerInput(QStringLiteral("Stew"));
        f.window.SaveCommand->click();
        QCOMPARE(f.env.prompts.shown().back().text,
                 QStringLiteral("Enter a name for the recipe just entered"));
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Save Recipe"));
        const Row stew = rows(f).back();
        QCOMPARE(stew.name, QStringLiteral("Stew"));
        QCOMPARE(stew.recipe, QStringLiteral("*none*"));
        QCOMPARE(stew.servings, QStringLiteral("4"));
        QCOMPARE(stew.chapter, f.env.context->CurrentChapterID);
        QCOMPARE(rows(f).size(), 4);
        // The same recipe saved again changes its row; no second row.
        f.window.NotesText->setPlainText(QStringLiteral("Better the next day"));
        f.window.SaveCommand->click();
        QCOMPARE(rows(f).size(), 4);
        QCOMPARE(rows(f).back().notes, QStringLiteral("Better the next day"));
    }

    void leavingARecipeByEveryRouteStoresIt_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("another recipe") << "recipe";
        QTest::newRow("another chapter") << "chapter";
        QTest::newRow("New Recipe") << "new";
        QTest::newRow("Chapters > New, cancelled") << "chapter menu";
    }

    void leavingARecipeByEveryRouteStoresIt()
    {
        QFETCH(QString, route);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.RecipeText->setPlainText(QStringLiteral("Split peas\nHam"));
        f.window.SourceText->setText(QStringLiteral("Grandma's box"));
        if (route == QLatin1String("recipe"))
            f.pickRecipe(QStringLiteral("Leek"));
        else if (route == QLatin1String("chapter"))
            f.pickChapter(QStringLiteral("Breads"));
        else if (route == QLatin1String("new"))
            f.window.NewCommand->click();
        else {
            f.env.prompts.answerInput(QString());
            f.window.ChaptersMenuNew->trigger();
        }
        const auto pea = rows(f).at(0);
        QCOMPARE(pea.recipe, QStringLiteral("Split peas\r\nHam"));
        QCOMPARE(pea.source, QStringLiteral("Grandma's box"));
        QCOMPARE(pea.date, QDate::currentDate());
        QVERIFY(!f.window.RecipeChanged());
        QCOMPARE(f.env.prompts.messages().size(), 0);
    }

    void removeExtraSpacesWhenTheOptionIsOn_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("stored");
        QTest::newRow("on") << true << "a b\r\nc";
        QTest::newRow("off") << false << "a   b\r\n  c";
    }

    void removeExtraSpacesWhenTheOptionIsOn()
    {
        QFETCH(bool, option);
        QFETCH(QString, stored);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.window.optionsForm().RemoveCheck->setChecked(option);
        f.pickChapter(QStringLiteral("Soups"));
        f.window.RecipeText->setPlainText(QStringLiteral("a   b\n  c"));
        f.window.SaveCommand->click();
        QCOMPARE(rows(f).at(1).recipe, stored); // Leek is the first shown
        QCOMPARE(f.window.RecipeText->toPlainText(),
                 QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void undoBringsBackTheStoredRecipe()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        const QString shown = f.window.NameText->text();
        f.window.NameText->setText(QStringLiteral("Changed"));
        f.window.UndoCommand->click();
        QCOMPARE(f.window.NameText->text(), shown);
        QVERIFY(!f.window.RecipeChanged());
        // Undo after New: the recipe shown before New comes back.
        f.window.RecipesMenuNew->trigger();
        f.window.NameText->setText(QStringLiteral("Half typed"));
        f.window.EditMenuUndo->trigger();
        QCOMPARE(f.window.NameText->text(), shown);
        QVERIFY(!f.window.state.IsNewRecipe);
        QCOMPARE(rows(f).size(), 3);
    }

    // After New Recipe the recipe shown before stays highlighted; a click on
    // it saves the new recipe and shows the clicked one, as a click on any
    // other entry does.
    void aClickOnTheHighlightedRecipeSavesAndShowsIt_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("new recipe typed") << true;
        QTest::newRow("nothing typed") << false;
    }
    void aClickOnTheHighlightedRecipeSavesAndShowsIt()
    {
        QFETCH(bool, typed);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.RecipesMenuNew->trigger();
        QVERIFY(f.window.NameText->text().isEmpty());
        QListWidgetItem* highlighted = f.window.RecipeList->currentItem();
        QVERIFY(highlighted);
        QCOMPARE(highlighted->text(), QStringLiteral("Pea"));
        if (typed)
            f.window.NameText->setText(QStringLiteral("Stew"));

        QListWidget* list = f.window.RecipeList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(highlighted).center());
        QCOMPARE(f.window.NameText->text(), QStringLiteral("Pea"));
        QVERIFY(!f.window.state.IsNewRecipe);
        QCOMPARE(rows(f).size(), typed ? 4 : 3);
        if (typed)
            QVERIFY(f.listTexts().contains(QStringLiteral("Stew")));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea"));

        // A click on another entry is handled once, as before.
        const auto leek = list->findItems(QStringLiteral("Leek"), Qt::MatchExactly);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(leek.constFirst()).center());
        QCOMPARE(f.window.NameText->text(), QStringLiteral("Leek"));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    void deleteAsksByNameAndNoKeepsTheRecipe_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("Yes") << 6 << 2;
        QTest::newRow("No") << 7 << 3;
    }

    void deleteAsksByNameAndNoKeepsTheRecipe()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.env.prompts.answerMessage(answer);
        f.window.DeleteCommand->click();
        QCOMPARE(f.env.prompts.messages(), QStringList({"Delete recipe - Pea"}));
        QCOMPARE(f.env.prompts.shown().back().style, 4);
        QCOMPARE(rows(f).size(), left);
        QCOMPARE(f.window.NameText->text(),
                 answer == 6 ? QStringLiteral("Leek") : QStringLiteral("Pea"));
    }

    void deleteOnABlankNewRecipeOffersTheRecipeShownBefore()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.NewCommand->click();
        f.env.prompts.answerMessage(7);
        f.window.RecipesMenuDel->trigger();
        QCOMPARE(f.env.prompts.messages(), QStringList({"Delete recipe - Pea"}));
    }

    // A refused row is reported with the engine's message; the typed text
    // stays and a later save can still store it.
    void aNameTooLongIsReportedAndKeptInTheBox()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        const QString tooLong(101, QLatin1Char('x'));
        f.window.NameText->setText(tooLong);
        f.env.prompts.answerMessage(6);
        f.window.SaveCommand->click();
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY(
            f.env.prompts.messages().constFirst().contains(QStringLiteral("Error Number: 3163")));
        QVERIFY(f.env.prompts.messages().constFirst().contains(
            QStringLiteral("Module: ViewCookbook.SaveRecipe")));
        QCOMPARE(f.window.NameText->text(), tooLong);
        QCOMPARE(rows(f).at(2).name, QStringLiteral("Rye"));
        f.window.NameText->setText(tooLong.left(100));
        f.window.SaveCommand->click();
        QCOMPARE(rows(f).at(2).name, tooLong.left(100));
        QCOMPARE(f.env.prompts.messages().size(), 1);
    }

    void chaptersNewAddsAnEmptyChapterAndCancelChangesNothing()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.env.prompts.answerInput(QString());
        f.window.ChaptersMenuNew->trigger();
        QCOMPARE(chapterNames(f).size(), 2);
        f.env.prompts.answerInput(QStringLiteral("Soups"));
        f.window.ChaptersMenuNew->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("New Chapter"));
        QCOMPARE(chapterNames(f), QStringList({"Soups", "Breads", "Soups"}));
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Soups", "Soups"}));
        QCOMPARE(f.window.RecipeList->count(), 0);
        QVERIFY(f.window.state.IsNewRecipe);
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
    }

    void chaptersDeleteTakesItsRecipesAlong()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.env.prompts.answerMessage(6);
        f.window.ChaptersMenuDel->trigger();
        QCOMPARE(f.env.prompts.messages(), QStringList({"Delete chapter - Soups"}));
        QCOMPARE(chapterNames(f), QStringList({"Breads"}));
        QCOMPARE(rows(f).size(), 1);
        QCOMPARE(f.window.ChapterCombo->currentText(), QStringLiteral("Breads"));
        QCOMPARE(f.window.NameText->text(), QStringLiteral("Rye"));
        // The last chapter: the next save asks for a chapter name.
        f.env.prompts.answerMessage(6);
        f.window.ChaptersMenuDel->trigger();
        QCOMPARE(f.window.ChapterCombo->count(), 0);
        QCOMPARE(f.env.context->CurrentChapterID, -1);
        QVERIFY(f.window.NameText->text().isEmpty());
        f.window.NameText->setText(QStringLiteral("Toast"));
        f.env.prompts.answerInput(QStringLiteral("Breakfast"));
        f.window.SaveCommand->click();
        QCOMPARE(chapterNames(f), QStringList({"Breakfast"}));
    }

    void chaptersChangeNameResortsAndShowsTheFirstRecipe()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.env.prompts.answerInput(QStringLiteral("Appetizers"));
        f.window.ChaptersMenuEdit->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Edit Chapter"));
        QCOMPARE(chapterNames(f), QStringList({"Appetizers", "Breads"}));
        QCOMPARE(f.comboTexts(), QStringList({"Appetizers", "Breads"}));
        QCOMPARE(f.window.ChapterCombo->currentText(), QStringLiteral("Appetizers"));
        QCOMPARE(f.window.NameText->text(), QStringLiteral("Leek"));
    }

    void aChapterNameTooLongIsRefusedAndTheChapterKeepsItsName()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.env.prompts.answerInput(QString(51, QLatin1Char('c')));
        f.env.prompts.answerMessage(6);
        f.window.ChaptersMenuEdit->trigger();
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY(f.env.prompts.messages().constFirst().contains(QStringLiteral("3163")));
        QCOMPARE(chapterNames(f), QStringList({"Soups", "Breads"}));
    }

    void changeChapterMovesTheRecipeAndKeepsItShown()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        BrowserFixture::onModal<ChapterListForm>(
            f.window.RecipesMenuCC, [](ChapterListForm& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a chapter"));
                QCOMPARE(dialog.ChapterList->currentItem()->text(), QStringLiteral("Soups"));
                dialog.ChapterList->setCurrentItem(
                    dialog.ChapterList->findItems(QStringLiteral("Breads"), Qt::MatchExactly)
                        .constFirst());
                dialog.OKCommand->click();
            });
        QCOMPARE(f.window.ChapterCombo->currentText(), QStringLiteral("Breads"));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea"));
        QCOMPARE(f.window.NameText->text(), QStringLiteral("Pea"));
        const Row pea = rows(f).at(0);
        QCOMPARE(pea.chapter, f.env.context->CurrentChapterID);
        QCOMPARE(pea.date, QDate::currentDate());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    void changeChapterInACookbookWithoutChaptersClosesAtOnce()
    {
        BrowserFixture f;
        newBook(f);
        f.window.RecipesMenuCC->trigger(); // returns: the dialog closed by itself
        QVERIFY(!f.window.chapters().chapterListForm().isVisible());
        QVERIFY(f.env.prompts.messages().isEmpty());
        QVERIFY(rows(f).isEmpty());
    }
};

QTEST_MAIN(TestRecipeEditor)
#include "tst_recipeeditor.moc"
