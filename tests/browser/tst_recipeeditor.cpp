// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "ShortBusyTimeout.h"
#include "browser/BrowserState.h"
#include "browser/ChapterCommands.h"
#include "browser/ChapterListForm.h"
#include "browser/RecipeEditor.h"
#include "frame/TextCleanup.h"
#include "import/MealMasterReader.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "store/CookbookFiles.h"
#include "store/SqliteConnection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <algorithm>

#include <sqlite3.h>

// Typing, saving, undoing and deleting recipes in the main window, and the
// chapter commands; what is stored is read back from the file.
class TestRecipeEditor : public QObject {
    Q_OBJECT

private:
    // One stored recipe as plain values, so that it can still be compared after the recordset and
    // its connection are gone.
    struct Row {
        QString name, recipe, source, servings, notes;
        qint32 chapter = 0;
        QDate date;
    };

    // Reads the cookbook that is open. While none is open CookbookPath may be empty, and the
    // overload with a path is needed.
    static QList<Row> rows(BrowserFixture& f) { return rows(f, f.env.context->CookbookPath); }
    // Rows come in RecipeID order, which is the order the recipes were added in and not the sorted
    // order of the list on screen. For soupsBook, index 0 is Pea, 1 is Leek and 2 is Rye; a recipe
    // saved later comes last.
    static QList<Row> rows(BrowserFixture& f, const QString& path)
    {
        auto db = f.reopen(path);
        auto recipes = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
        QList<Row> all;
        // moveFirst is called only when there is a record to move to; an empty table skips the
        // loop too and gives an empty list.
        if (recipes->recordCount() > 0)
            recipes->moveFirst();
        for (qint64 i = 0; i < recipes->recordCount(); ++i) {
            auto text = [&](const char* field) {
                return recipes->field(QLatin1String(field)).toString();
            };
            // The values have to follow the order in which Row declares its members. The first
            // five are strings, so two of them swapped would still compile and fill the wrong
            // fields.
            all.push_back({text("RecipeName"), text("Recipe"), text("Source"), text("Servings"),
                           text("Notes"), recipes->field(QStringLiteral("ChapterID")).toInt(),
                           recipes->field(QStringLiteral("DateModified")).toDate()});
            recipes->moveNext();
        }
        return all;
    }

    // Chapters in the order they were created. The combo box sorts by name instead: soupsBook
    // gives Soups, Breads here but Breads, Soups there.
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

    // The file name is queued first because File > New asks for it while the trigger runs. The new
    // cookbook holds no chapters and no recipes.
    static void newBook(BrowserFixture& f)
    {
        f.env.prompts.answerSave(f.env.path(QStringLiteral("book.qcb")));
        f.window.menus.fileNew->trigger();
    }

    // Only makes the file and returns its path; the caller opens it. Breads sorts before Soups, so
    // opening shows Rye, and picking Soups shows Leek before Pea. The RecipeIDs follow the order
    // given here: Pea 1, Leek 2, Rye 3.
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
        f.window.controls.nameBox->setText(QStringLiteral("  Pea soup  "));
        f.window.controls.recipeBox->setPlainText(QStringLiteral("\n\nPeas\nWater\n\n"));
        // Filling the boxes from code marks the recipe as changed just as typing does, and the
        // save below depends on that mark.
        QVERIFY(f.window.editor().RecipeChanged());
        QVERIFY(f.window.controls.undoButton->isEnabled());
        f.env.prompts.answerInput(QString()); // Cancel: asked again
        // Prompt answers are used up in the order they were queued, so the empty one is the first
        // reply and "Soups" the second.
        f.env.prompts.answerInput(QStringLiteral("Soups"));
        f.window.menus.saveRecipe->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Chapter"));
        QCOMPARE(f.env.prompts.shown().back().text,
                 QStringLiteral("Enter a name for the chapter."));
        QCOMPARE(chapterNames(f), QStringList({"Soups"}));
        const QList<Row> stored = rows(f);
        QCOMPARE(stored.size(), 1);
        // The outer spaces of the name and the blank lines around the body are stripped, and each
        // line break of the box is stored as a carriage return and line feed:
        // "\n\nPeas\nWater\n\n" becomes "Peas\r\nWater".
        QCOMPARE(stored[0].name, QStringLiteral("Pea soup"));
        QCOMPARE(stored[0].recipe, QStringLiteral("Peas\r\nWater"));
        QCOMPARE(stored[0].date, QDate::currentDate());
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea soup"));
        // A successful save clears the changed mark and disables Undo with it.
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(!f.window.controls.undoButton->isEnabled());
    }

    // Covers the two required texts of a new recipe: a blank name is asked for again, while a
    // blank body gets a placeholder without a question.
    void aNameOfSpacesIsAskedForUntilGivenAndAnEmptyBodyIsStoredAsNone()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.window.menus.newRecipe->trigger();
        QVERIFY(f.window.state.IsNewRecipe);
        f.window.controls.servingsBox->setText(QStringLiteral("4"));
        f.window.controls.nameBox->setText(QStringLiteral("   "));
        f.window.controls.recipeBox->setPlainText(QStringLiteral("   "));
        // An answer of spaces counts as no name, just like the spaces in the box, so a second
        // question follows and takes "Stew".
        f.env.prompts.answerInput(QStringLiteral("  "));
        f.env.prompts.answerInput(QStringLiteral("Stew"));
        f.window.controls.saveButton->click();
        QCOMPARE(f.env.prompts.shown().back().text,
                 QStringLiteral("Enter a name for the recipe just entered"));
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Save Recipe"));
        const Row stew = rows(f).back();
        QCOMPARE(stew.name, QStringLiteral("Stew"));
        // The three spaces of the body strip down to nothing, and the placeholder is stored in
        // place of an empty text.
        QCOMPARE(stew.recipe, QStringLiteral("*none*"));
        QCOMPARE(stew.servings, QStringLiteral("4"));
        QCOMPARE(stew.chapter, f.env.context->CurrentChapterID);
        // Three recipes from soupsBook and the new one.
        QCOMPARE(rows(f).size(), 4);
        // The same recipe saved again changes its row; no second row.
        f.window.controls.notesBox->setPlainText(QStringLiteral("Better the next day"));
        f.window.controls.saveButton->click();
        // The first save has turned the boxes into an existing recipe, so this one has to update
        // that row; an insert would make five.
        QCOMPARE(rows(f).size(), 4);
        QCOMPARE(rows(f).back().notes, QStringLiteral("Better the next day"));
    }

    // The route strings select the branches of the test. The last one, "chapter menu", matches no
    // comparison and is handled by the final else.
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
        // Opening the book shows Rye, so Pea has to be picked before it can be edited and left.
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.controls.recipeBox->setPlainText(QStringLiteral("Split peas\nHam"));
        f.window.controls.sourceBox->setText(QStringLiteral("Grandma's box"));
        if (route == QLatin1String("recipe"))
            f.pickRecipe(QStringLiteral("Leek"));
        else if (route == QLatin1String("chapter"))
            f.pickChapter(QStringLiteral("Breads"));
        else if (route == QLatin1String("new"))
            f.window.controls.newButton->click();
        else {
            // The empty input cancels the chapter name. No chapter is made, yet the edited recipe
            // has to be stored all the same.
            f.env.prompts.answerInput(QString());
            f.window.menus.newChapter->trigger();
        }
        // Pea was added first, so it stays at index 0 whichever recipe is on screen now.
        const auto pea = rows(f).at(0);
        QCOMPARE(pea.recipe, QStringLiteral("Split peas\r\nHam"));
        QCOMPARE(pea.source, QStringLiteral("Grandma's box"));
        QCOMPARE(pea.date, QDate::currentDate());
        QVERIFY(!f.window.editor().RecipeChanged());
        // Leaving a recipe stores it silently; no route asks whether to save.
        QCOMPARE(f.env.prompts.messages().size(), 0);
    }

    // With the option on, the three spaces inside the first line become one and the two that
    // indent the second line go. With it off, only the line break changes its form.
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
        // The save goes by the state of the check box itself, so the option takes effect without
        // the dialog being opened or its OK clicked.
        f.window.optionsForm().RemoveCheck->setChecked(option);
        f.pickChapter(QStringLiteral("Soups"));
        f.window.controls.recipeBox->setPlainText(QStringLiteral("a   b\n  c"));
        f.window.controls.saveButton->click();
        QCOMPARE(rows(f).at(1).recipe, stored); // Leek is the first shown
        // After the save the box shows the text as stored, so spaces that were removed disappear
        // on screen too. The box holds plain line feeds, hence the replacement before comparing.
        QCOMPARE(f.window.controls.recipeBox->toPlainText(),
                 QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // Undo Changes is enabled from the start, while Edit > Undo is not; a
    // click runs Undo all the same: the stored recipe is loaded again (here
    // as another program changed it) and both are disabled.
    void theUndoButtonRunsUndoFromTheStart()
    {
        BrowserFixture f;
        const QString book = soupsBook(f);
        f.open(book);
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
        QVERIFY(f.window.controls.undoButton->isEnabled());
        QVERIFY(!f.window.menus.undo->isEnabled());
        // The connection is a temporary that ends with this statement, so the other program is
        // gone again before Undo reads the file.
        SqliteConnection(book, SqliteConnection::ReadWrite)
            .exec(QStringLiteral("UPDATE Recipes SET Notes = 'From elsewhere' "
                                 "WHERE RecipeName = 'Rye'"));
        f.window.controls.undoButton->click();
        // The note was never in the box, so it can only come from a fresh read of the row;
        // restoring remembered box texts would leave the box without it.
        QCOMPARE(f.window.controls.notesBox->toPlainText(), QStringLiteral("From elsewhere"));
        QVERIFY(!f.window.controls.undoButton->isEnabled());
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // Undo has two cases: an edited recipe is put back as stored, and an unfinished new recipe is
    // dropped in favour of the one shown before it.
    void undoBringsBackTheStoredRecipe()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        // The name is taken from the box, so the test does not depend on which recipe of the
        // chapter comes first.
        const QString shown = f.window.controls.nameBox->text();
        f.window.controls.nameBox->setText(QStringLiteral("Changed"));
        f.window.controls.undoButton->click();
        QCOMPARE(f.window.controls.nameBox->text(), shown);
        QVERIFY(!f.window.editor().RecipeChanged());
        // Undo after New: the recipe shown before New comes back.
        f.window.menus.newRecipe->trigger();
        f.window.controls.nameBox->setText(QStringLiteral("Half typed"));
        f.window.menus.undo->trigger();
        QCOMPARE(f.window.controls.nameBox->text(), shown);
        QVERIFY(!f.window.state.IsNewRecipe);
        // The half-typed recipe was discarded and not stored on the way back, so there are still
        // three rows.
        QCOMPARE(rows(f).size(), 3);
    }

    // After New Recipe no recipe is highlighted (the boxes show none of the
    // list); a click on the recipe shown before saves the new recipe and
    // shows the clicked one, as a click on any other entry does, and a click
    // on the highlighted entry is handled too.
    void aClickOnTheRecipeShownBeforeNewSavesAndShowsIt_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("new recipe typed") << true;
        QTest::newRow("nothing typed") << false;
    }
    void aClickOnTheRecipeShownBeforeNewSavesAndShowsIt()
    {
        QFETCH(bool, typed);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.window.show();
        // Real mouse events are sent below, and the positions of the rows come from the list's
        // layout, so the window has to be shown and active first.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.menus.newRecipe->trigger();
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        EntryList* list = f.window.controls.recipeList;
        // A current row of -1 means no entry is current. Were Pea still current here, clicking it
        // would not change the row.
        QCOMPARE(list->currentRow(), -1);
        const int highlighted = BrowserFixture::rowOf(list, QStringLiteral("Pea"));
        if (typed)
            f.window.controls.nameBox->setText(QStringLiteral("Stew"));

        // Item views receive mouse events on their viewport, and visualRect gives coordinates
        // relative to it. Setting the row from code would bypass the click handling this test is
        // about.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(highlighted, 0)).center());
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Pea"));
        QVERIFY(!f.window.state.IsNewRecipe);
        // A typed name is stored on leaving, which makes four rows; an untouched blank recipe
        // leaves no row behind, so there are three.
        QCOMPARE(rows(f).size(), typed ? 4 : 3);
        if (typed)
            QVERIFY(f.listTexts().contains(QStringLiteral("Stew")));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea"));

        // A click on another entry is handled once, as before.
        const int leek = BrowserFixture::rowOf(list, QStringLiteral("Leek"));
        // The row of Leek was looked up after the first click, since storing Stew refills the list
        // and may shift its entries.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(leek, 0)).center());
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Leek"));
        // A click on the highlighted entry saves an edit and lists it.
        f.window.controls.nameBox->setText(QStringLiteral("Leek soup"));
        // This click leaves the current row where it is, so the selection model reports no change;
        // the save has to come from the click itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(list->currentRow(), 0)).center());
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.listTexts().contains(QStringLiteral("Leek soup")));
        // The renamed entry has to be the highlighted one again after the list was refilled.
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Leek soup"));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // The answers are the values of the message box buttons, 6 for Yes and 7 for No. Yes takes one
    // of the three recipes away, No leaves them.
    void deleteAsksByNameAndNoKeepsTheRecipe_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("Yes") << 6 << 2;
        QTest::newRow("No") << 7 << 3;
    }

    // Checks the wording, the buttons and the result of Delete for both answers.
    void deleteAsksByNameAndNoKeepsTheRecipe()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.env.prompts.answerMessage(answer);
        f.window.controls.deleteButton->click();
        QCOMPARE(f.env.prompts.messages(),
                 QStringList({"Delete the recipe 'Pea'? It goes to the trash."}));
        // Enter keeps the recipe.
        QCOMPARE(f.env.prompts.shown().back().style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        QCOMPARE(rows(f).size(), left);
        // After Yes the boxes move on to Leek, the recipe left in the chapter; after No they still
        // show Pea.
        QCOMPARE(f.window.controls.nameBox->text(),
                 answer == 6 ? QStringLiteral("Leek") : QStringLiteral("Pea"));
    }

    // New leaves the boxes blank with nothing stored for them, so Delete refers back to the last
    // stored recipe shown and names it in the question.
    void deleteOnABlankNewRecipeOffersTheRecipeShownBefore()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.controls.newButton->click();
        // The answer is No, so only the question is tested and Pea stays in the file.
        f.env.prompts.answerMessage(7);
        f.window.menus.deleteRecipe->trigger();
        QCOMPARE(f.env.prompts.messages(),
                 QStringList({"Delete the recipe 'Pea'? It goes to the trash."}));
    }

    // The first recipe of a new cookbook with a text longer than its field is
    // refused before the first chapter is asked for and stays whole in its
    // boxes: the file holds nothing, and put right the recipe is stored once,
    // under the chapter then named.
    void aRefusedFirstRecipeOfANewCookbookKeepsItsText_data()
    {
        // box is the object name of the line edit and size the number of characters its field can
        // hold.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("size");
        QTest::newRow("a web address as source") << "SourceText" << 100;
        QTest::newRow("a long name") << "NameText" << 100;
        QTest::newRow("long servings") << "ServingsText" << 50;
    }
    void aRefusedFirstRecipeOfANewCookbookKeepsItsText()
    {
        QFETCH(QString, box);
        QFETCH(int, size);
        BrowserFixture f;
        newBook(f);
        const RecipeControls& boxes = f.window.controls;
        // Every box gets a text first, so that the checks after the refusal can tell a kept text
        // from a cleared one.
        boxes.nameBox->setText(QStringLiteral("Pea soup"));
        boxes.sourceBox->setText(QStringLiteral("Grandma"));
        boxes.servingsBox->setText(QStringLiteral("4"));
        boxes.notesBox->setPlainText(QStringLiteral("Good"));
        boxes.recipeBox->setPlainText(QStringLiteral("Peas"));
        auto* edit = f.window.findChild<QLineEdit*>(box);
        // The fixed beginning has 28 characters, so the text passes the limit by that much: 128
        // for a field of 100 and 78 for a field of 50.
        const QString tooLong =
            QStringLiteral("https://example.org/recipes/") + QString(size, QLatin1Char('x'));
        edit->setText(tooLong);
        f.env.prompts.answerMessage(Prompts::Ok); // the refusal, asked before the chapter
        boxes.saveButton->click();
        QCOMPARE(f.env.prompts.messages().size(), 1);
        // Asking for the chapter would have added an entry of the kind "input". Its absence shows
        // that the lengths are checked before the chapter is asked for.
        QVERIFY(std::none_of(f.env.prompts.shown().begin(), f.env.prompts.shown().end(),
                             [](const auto& shown) { return shown.kind == "input"; }));
        QCOMPARE(edit->text(), tooLong);
        for (QLineEdit* other : {boxes.nameBox, boxes.sourceBox, boxes.servingsBox})
            if (other != edit)
                QVERIFY(!other->text().isEmpty());
        QCOMPARE(boxes.notesBox->toPlainText(), QStringLiteral("Good"));
        QCOMPARE(boxes.recipeBox->toPlainText(), QStringLiteral("Peas"));
        QVERIFY(f.window.editor().RecipeChanged());
        // A chapter created before the refusal would be left behind empty, so the file must have
        // neither a chapter nor a recipe.
        QCOMPARE(chapterNames(f), QStringList());
        QCOMPARE(rows(f).size(), 0);

        // Exactly size characters are kept, which shows that the limit itself is still allowed.
        edit->setText(tooLong.left(size));
        f.env.prompts.answerInput(QStringLiteral("Soups"));
        boxes.saveButton->click();
        // Still the one message of the first attempt; the second save raised none.
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QCOMPARE(chapterNames(f), QStringList{"Soups"});
        const QList<Row> stored = rows(f);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].recipe, QStringLiteral("Peas"));
        QCOMPARE(stored[0].notes, QStringLiteral("Good"));
        QCOMPARE(stored[0].chapter, f.env.context->CurrentChapterID);
        // Picks the stored column that belongs to the box under test: name, source or servings.
        QCOMPARE(box == "NameText"     ? stored[0].name
                 : box == "SourceText" ? stored[0].source
                                       : stored[0].servings,
                 tooLong.left(size));
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        QVERIFY(!f.window.editor().RecipeChanged());
    }

    // A recipe too large to read (a body of 70 MB written by another program)
    // is reported when it is picked and shows as a blank new recipe, never
    // with the text of the recipe shown before, which a save would store in
    // its row; the other recipes show as usual.
    void aRecipeTooLargeToReadShowsAsABlankNewRecipe()
    {
        BrowserFixture f;
        const QString book = soupsBook(f);
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(book).constData(), &raw), SQLITE_OK);
        // hex() turns each of the 36700160 zero bytes into the two characters "00", and replace()
        // makes them x: 73400320 characters, more than the 64 MB limit of 67108864. Building the
        // text inside SQLite avoids preparing it in the test.
        QCOMPARE(sqlite3_exec(raw,
                              "UPDATE Recipes SET Recipe = replace(hex(zeroblob(36700160)), '0', "
                              "'x') WHERE RecipeName = 'Leek'",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The raw connection is closed before the window opens the same file, so it holds no lock
        // during the test.
        sqlite3_close(raw);
        f.open(book);
        // Only Rye has been shown so far, so the large recipe in the other chapter does not
        // disturb the opening.
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
        f.env.prompts.answerMessage(Prompts::Yes); // the report
        f.pickChapter(QStringLiteral("Soups"));    // Leek comes first
        // The one attempt to show Leek gives one report. It names RecipeID 2 because Leek was the
        // second recipe added.
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY2(f.env.prompts.messages().constFirst().contains(
                     QStringLiteral("holds a text larger than 64 MB")) &&
                     f.env.prompts.messages().constFirst().contains(QStringLiteral("(RecipeID 2)")),
                 qPrintable(f.env.prompts.messages().constFirst()));
        // Rye was shown just before, so a text left in these boxes would be Rye's.
        for (QLineEdit* box : {f.window.controls.nameBox, f.window.controls.sourceBox})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->text()));
        QVERIFY(f.window.controls.recipeBox->toPlainText().isEmpty());
        // Being a new recipe decides where a save goes: into a row of its own, and not over the
        // row that could not be read.
        QVERIFY(f.window.state.IsNewRecipe);
        f.pickRecipe(QStringLiteral("Pea"));
        QCOMPARE(f.window.controls.recipeBox->toPlainText(), QStringLiteral("Body of Pea"));
        // Typed into after the report, the boxes are a new recipe: the large
        // one keeps its text.
        f.env.prompts.answerMessage(Prompts::Yes);
        // Picking Leek once more brings the second report and blank boxes again; the name typed
        // next therefore starts a new recipe.
        f.pickRecipe(QStringLiteral("Leek"));
        f.window.controls.nameBox->setText(QStringLiteral("Leek again"));
        f.window.controls.saveButton->click();
        QCOMPARE(f.env.prompts.messages().size(), 2);
        sqlite3* check = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(book).constData(), &check), SQLITE_OK);
        sqlite3_stmt* names = nullptr;
        // Only the length of each body is read, as rows() would have to load the large text
        // itself. ORDER BY 1 sorts by name, so "Leek" comes before "Leek again".
        sqlite3_prepare_v2(check, "SELECT RecipeName, length(Recipe) FROM Recipes ORDER BY 1", -1,
                           &names, nullptr);
        QStringList stored;
        while (sqlite3_step(names) == SQLITE_ROW)
            stored << QStringLiteral("%1 %2")
                          .arg(QString::fromUtf8(
                              reinterpret_cast<const char*>(sqlite3_column_text(names, 0))))
                          .arg(sqlite3_column_int64(names, 1));
        // The statement has to be finalized before the connection is closed, because sqlite3_close
        // refuses while a statement is still open.
        sqlite3_finalize(names);
        sqlite3_close(check);
        // The large body has kept its 73400320 characters. The new recipe had no body, so it holds
        // the six characters of "*none*"; "Body of Pea" and "Body of Rye" have eleven each.
        QCOMPARE(stored, QStringList({"Leek 73400320", "Leek again 6", "Pea 11", "Rye 11"}));
    }

    // A recipe that another program deleted or moved while it was shown is
    // not dropped at its save: the user is told, and may store it anew.
    void aRecipeGoneMeanwhileIsOfferedAsANewRecipe_data()
    {
        // The change is an SQL statement whose %1 takes the RecipeID of the recipe shown. The
        // moved case keeps the row under another ID, so a save that looks for the old ID finds
        // nothing there either.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        const QString deleted = QStringLiteral("DELETE FROM Recipes WHERE RecipeID = %1");
        QTest::newRow("deleted, stored anew") << deleted << int(Prompts::Yes);
        QTest::newRow("deleted, kept in the boxes") << deleted << int(Prompts::No);
        QTest::newRow("moved, stored anew")
            << QStringLiteral("UPDATE Recipes SET RecipeID = 900 WHERE RecipeID = %1")
            << int(Prompts::Yes);
    }
    void aRecipeGoneMeanwhileIsOfferedAsANewRecipe()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        BrowserFixture f;
        f.open(soupsBook(f));
        // ID and name are remembered before the row is changed behind the window's back;
        // afterwards the ID on its own finds nothing.
        const qint32 shown = f.env.context->CurrentRecipeID;
        const QString name = f.window.controls.nameBox->text();
        QVERIFY(shown > 0 && !name.isEmpty());
        f.window.controls.notesBox->setPlainText(QStringLiteral("Typed notes"));
        // The other program works while the typed notes are still unsaved, so the loss can only be
        // noticed at the save.
        SqliteConnection(f.env.context->CookbookPath, SqliteConnection::ReadWrite)
            .exec(change.arg(shown));
        f.env.prompts.answerMessage(answer);
        f.window.controls.saveButton->click();
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QStringLiteral("The recipe \"%1\" is no longer in the cookbook: "
                                            "another program deleted or moved it after it was "
                                            "shown, so your changes could not be stored in it. "
                                            "Do you want to store it as a new recipe?")
                                 .arg(name)});
        // Counts the rows that have both the typed notes and the old name, each match adding 1.
        // The moved row has the name but not the notes, so it is not taken for the newly stored
        // one.
        qsizetype typed = 0;
        for (const Row& row : rows(f))
            typed += row.notes == QStringLiteral("Typed notes") && row.name == name;
        QCOMPARE(typed, answer == Prompts::Yes ? 1 : 0);
        QCOMPARE(f.window.controls.notesBox->toPlainText(), QStringLiteral("Typed notes"));
        // After No the recipe stays marked as changed, so the typed text can still be saved or is
        // asked about again.
        QCOMPARE(f.window.editor().RecipeChanged(), answer != Prompts::Yes);
        if (answer == Prompts::Yes) {
            // The new row must not reuse the old ID, not even when the old row was deleted and its
            // ID is free.
            QVERIFY(f.env.context->CurrentRecipeID != shown);
            QCOMPARE(f.selectedRecipe(), name);
        }
    }

    // A text longer than its field, typed or pasted, stays whole in its box:
    // the save is refused with a message naming the field and its size (the
    // box counts against it as the user types), nothing is stored,
    // and the text stays to be put right; shortened, it is stored.
    void aTextLongerThanItsFieldIsKeptAndRefusedAtTheSave_data()
    {
        // box is the object name, field the wording with which the message begins, size the limit,
        // and pasted selects the clipboard instead of key strokes.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("name, typed") << "NameText"
                                     << "The recipe name" << 100 << false;
        QTest::newRow("name, pasted") << "NameText"
                                      << "The recipe name" << 100 << true;
        QTest::newRow("source, pasted") << "SourceText"
                                        << "Source" << 100 << true;
        QTest::newRow("servings, typed") << "ServingsText"
                                         << "Servings" << 50 << false;
    }
    void aTextLongerThanItsFieldIsKeptAndRefusedAtTheSave()
    {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(int, size);
        QFETCH(bool, pasted);
        BrowserFixture f;
        f.open(soupsBook(f));
        auto* edit = f.window.findChild<QLineEdit*>(box);
        edit->clear();
        // The added words have 19 characters, so the text is 119 long for a field of 100 and 69
        // for a field of 50.
        const QString longText =
            QString(size, QLatin1Char('x')) + QStringLiteral("twenty more letters");
        if (pasted) {
            QGuiApplication::clipboard()->setText(longText);
            // The Paste command has no target of its own, so the box gets the focus before it is
            // triggered.
            edit->setFocus();
            f.window.menus.paste->trigger();
        } else {
            QTest::keyClicks(edit, longText);
        }
        // The box must not cut the text off at the limit; otherwise the end of a pasted text would
        // be lost without a word.
        QCOMPARE(edit->text(), longText);
        // The box counts against the limit, in red past it.
        const auto* count = edit->findChild<QLabel*>(box + "Count");
        QVERIFY(count);
        // isVisibleTo asks whether the label would be seen together with its box, which does not
        // depend on the window being on screen.
        QVERIFY(count->isVisibleTo(edit));
        // For the name this reads "119/100": the characters in the box, then the limit.
        QCOMPARE(count->text(), QStringLiteral("%1/%2").arg(longText.size()).arg(size));
        const QColor over = count->palette().color(QPalette::WindowText);
        QVERIFY(over != edit->palette().color(QPalette::PlaceholderText));
        // Red is tested as the strongest component and not as one exact shade, so the colour may
        // vary.
        QVERIFY(over.red() > over.green() && over.red() > over.blue());
        f.env.prompts.answerMessage(Prompts::Ok);
        f.window.controls.saveButton->click();
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QStringLiteral("%1 can hold at most %2 characters; this one has %3. "
                                            "Shorten it to store the recipe.")
                                 .arg(field)
                                 .arg(size)
                                 .arg(longText.size())});
        QCOMPARE(f.env.prompts.shown().back().style, Prompts::OkOnly + Prompts::Exclamation);
        QCOMPARE(edit->text(), longText);
        QVERIFY(f.window.editor().RecipeChanged());
        // Rye is the third row. The refused save must leave it as it was, whichever box was too
        // long.
        QCOMPARE(rows(f).at(2).name, QStringLiteral("Rye"));
        edit->setText(longText.left(size));
        // A single arg() fills both places marked %1, giving "100/100". A full field is not yet
        // over the limit, so the count goes back to the placeholder colour.
        QCOMPARE(count->text(), QStringLiteral("%1/%1").arg(size));
        QCOMPARE(count->palette().color(QPalette::WindowText),
                 edit->palette().color(QPalette::PlaceholderText));
        f.window.controls.saveButton->click();
        // The count includes the earlier refusal, so 1 means that the shortened text was stored
        // without a new message.
        QCOMPARE(f.env.prompts.messages().size(), 1);
        const Row rye = rows(f).at(2);
        QCOMPARE((box == "NameText"     ? rye.name
                  : box == "SourceText" ? rye.source
                                        : rye.servings),
                 longText.left(size));
    }

    // What the recipe list highlights is the recipe the boxes show (none for
    // a new recipe) after every save, refusal and refill, so that Delete asks
    // about the highlighted recipe.
    void theListHighlightsTheRecipeShown_data()
    {
        // The test takes these strings apart by their beginning, end and contents, so the words of
        // a scenario decide which steps run. A new scenario has to be checked against each of
        // those conditions.
        QTest::addColumn<QString>("scenario");
        QTest::newRow("refused save, another recipe picked") << "refused pick";
        QTest::newRow("refused save, another chapter picked") << "refused chapter";
        QTest::newRow("refused save, Save") << "refused save";
        QTest::newRow("refused save, Change Name") << "refused rename";
        QTest::newRow("chapter renamed") << "rename";
        QTest::newRow("chapter renamed, the recipe changed") << "rename changed";
        QTest::newRow("chapter rename refused") << "rename refused";
        QTest::newRow("New Recipe") << "new";
        QTest::newRow("New Recipe, refused save, another recipe picked") << "new refused";
        QTest::newRow("a new recipe saved") << "new saved";
    }
    void theListHighlightsTheRecipeShown()
    {
        QFETCH(QString, scenario);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        // With 120 characters the source is over its limit of 100, so a save is refused.
        const QString tooLong(120, QLatin1Char('x'));
        if (scenario.startsWith("new")) {
            f.window.controls.newButton->click();
            if (scenario != "new")
                f.window.controls.nameBox->setText(QStringLiteral("Bean"));
        }
        // In "rename refused" it is the chapter name that is refused and not the recipe, so the
        // source box is left alone there.
        const bool refused = scenario.contains("refused") && scenario != "rename refused";
        if (refused) {
            f.window.controls.sourceBox->setText(tooLong);
            // One answer is enough, as each refused scenario tries to store the recipe once in the
            // steps that follow.
            f.env.prompts.answerMessage(Prompts::Yes);
        }
        // Of the scenarios only "refused pick" ends this way. "new refused" picks the same recipe
        // but starts from a new one, whose refusal leaves no row highlighted.
        if (scenario.endsWith("pick"))
            f.pickRecipe(QStringLiteral("Leek"));
        else if (scenario == "new refused")
            f.pickRecipe(QStringLiteral("Leek"));
        else if (scenario == "refused chapter")
            f.pickChapter(QStringLiteral("Breads"));
        else if (scenario == "refused save" || scenario == "new saved")
            f.window.controls.saveButton->click();
        if (scenario.contains("rename")) {
            // The unsaved name has to be stored along the way, since renaming the chapter fills
            // the list again.
            if (scenario == "rename changed")
                f.window.controls.nameBox->setText(QStringLiteral("Pea soup"));
            if (!refused) // a recipe that cannot be stored keeps the chapter as it is
                f.env.prompts.answerInput(scenario == "rename refused"
                                              ? QString(300, QLatin1Char('y'))
                                              : QStringLiteral("Potages"));
            if (scenario == "rename refused") {
                // The order follows the prompts: the name of 300 letters is given first, then
                // comes the message, then the second question for a name.
                f.env.prompts.answerMessage(Prompts::Ok);
                f.env.prompts.answerInput(QString()); // Cancel when asked again
            }
            f.window.menus.renameChapter->trigger();
        }
        EntryList* list = f.window.controls.recipeList;
        const int row = list->currentRow();
        // Holds for "new" and also for "new refused", where the refusal keeps the unsaved recipe
        // Bean in the boxes. Nothing in the list stands for it, so the remaining checks do not
        // apply.
        if (f.window.state.IsNewRecipe) {
            QCOMPARE(row, -1);
            return;
        }
        QVERIFY(row >= 0);
        // Compared by ID and not by text, since two recipes may have the same name.
        QCOMPARE(list->id(row), f.env.context->CurrentRecipeID);
        if (refused) {
            QCOMPARE(f.window.controls.sourceBox->text(), tooLong);
            // The overlong source is replaced after it was seen to be kept, so that it cannot
            // cause another refusal before Delete asks its question.
            f.window.controls.sourceBox->setText(QStringLiteral("Grandma"));
        }
        QCOMPARE(list->text(row), f.window.controls.nameBox->text());
        f.env.prompts.answerMessage(Prompts::No);
        f.window.controls.deleteButton->click();
        // The name in the question comes from the recipe shown, and the checks above have tied
        // that recipe to the highlighted row.
        QCOMPARE(f.env.prompts.messages().back(), QStringLiteral("Delete the recipe '") +
                                                      f.window.controls.nameBox->text() +
                                                      QStringLiteral("'? It goes to the trash."));
    }

    // A save the cookbook refuses (the file locked by another program) is
    // reported; the recipe stays changed, so a second Save tries again and
    // moving to another recipe does not throw the typed text away.
    void aRefusedSaveKeepsTheRecipeChanged()
    {
        // The object has a name so that it lasts until the test ends; an unnamed temporary would
        // be gone before the first save. Declared ahead of the fixture, it also outlives it.
        const ShortBusyTimeout lockHeldBelow;
        BrowserFixture f;
        f.open(soupsBook(f));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
        f.window.controls.notesBox->setPlainText(QStringLiteral("Typed notes"));
        {
            SqliteConnection other(f.env.context->CookbookPath, SqliteConnection::ReadWrite);
            // The exclusive transaction keeps other connections from writing until it is rolled
            // back, so each save inside this block fails.
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            // Three saves are refused below, each with one report: two clicks on Save and the
            // attempt to change the chapter.
            for (int i = 0; i < 3; ++i)
                f.env.prompts.answerMessage(Prompts::Yes);
            f.window.controls.saveButton->click();
            QVERIFY(f.window.editor().RecipeChanged());
            f.window.controls.saveButton->click();
            QVERIFY(f.window.editor().RecipeChanged());
            f.pickChapter(QStringLiteral("Soups"));
            QCOMPARE(f.env.prompts.messages().size(), 3);
            for (const QString& message : f.env.prompts.messages())
                QVERIFY2(message.contains(QStringLiteral("Module: ViewCookbook.SaveRecipe")),
                         qPrintable(message));
            QVERIFY(f.window.editor().RecipeChanged());
            // A refused save also stops the move, so the combo box and the list have to return to
            // the recipe that is still in the boxes.
            QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Breads"));
            QCOMPARE(f.selectedRecipe(), QStringLiteral("Rye"));
            QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
            QCOMPARE(f.window.controls.notesBox->toPlainText(), QStringLiteral("Typed notes"));
            // The lock has to go before the last save and before the rows are read back.
            other.exec(QStringLiteral("ROLLBACK"));
        }
        // Clearing the three reports lets the check below show that the save without the lock
        // brings no message.
        f.env.prompts.clear();
        f.window.controls.saveButton->click();
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.env.prompts.messages().isEmpty());
        QCOMPARE(rows(f).at(2).notes, QStringLiteral("Typed notes"));
    }

    // File > Exit with a changed recipe that cannot be stored asks before the
    // typed text is lost; No keeps the program and the text.
    void exitAsksBeforeLosingARecipeThatCouldNotBeStored()
    {
        const ShortBusyTimeout lockHeldBelow;
        BrowserFixture f;
        f.open(soupsBook(f));
        bool ended = false;
        // Ending the program is replaced by setting a flag, so the test keeps running and can tell
        // whether the exit went through.
        f.window.setEndProgram([&] { ended = true; });
        f.window.controls.notesBox->setPlainText(QStringLiteral("Typed notes"));
        {
            SqliteConnection other(f.env.context->CookbookPath, SqliteConnection::ReadWrite);
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            f.env.prompts.answerMessage(Prompts::Yes); // the report of the refused save
            // The two answers meet different messages: the first only acknowledges the report, the
            // second decides that the program stays open.
            f.env.prompts.answerMessage(Prompts::No);  // stay
            f.window.menus.exit->trigger();
            QVERIFY(!ended);
            QVERIFY(f.window.editor().RecipeChanged());
            QCOMPARE(f.window.controls.notesBox->toPlainText(), QStringLiteral("Typed notes"));
            const QStringList messages = f.env.prompts.messages();
            QCOMPARE(messages.size(), 2);
            QVERIFY2(messages.at(1).contains(QStringLiteral("could not be stored")),
                     qPrintable(messages.at(1)));
            other.exec(QStringLiteral("ROLLBACK"));
        }
        f.env.prompts.clear();
        // The same command with the lock gone stores the recipe and ends without a question, so
        // the question above came from the failed save alone.
        f.window.menus.exit->trigger();
        QVERIFY(ended);
        QVERIFY(f.env.prompts.messages().isEmpty());
        QCOMPARE(rows(f).at(2).notes, QStringLiteral("Typed notes"));
    }

    // Every save cleans the long texts and strips all five, edited or not;
    // otherwise the stored characters stay as they were, byte for byte:
    // non-breaking spaces and line separators (U+2028) of real texts, and
    // the lone line breaks a box shows as its own.
    void everySaveCleansTheTextsAndKeepsTheirCharacters()
    {
        BrowserFixture f;
        QString path = f.env.path(QStringLiteral("real.qcb"));
        // The new cookbook is closed at once; the block below opens it through the context, as the
        // import needs it there.
        StoreFixture::newCookbook(f.env, QStringLiteral("real.qcb"))->close();
        {
            // Four recipes of a real Meal-Master file, as the import stores them.
            f.env.context->CookbookPath = path;
            CookbookFiles(*f.env.context).OpenDB();
            {
                // The sink works on the context's database through a plain pointer, so this inner
                // block ends it before the database is reset further down.
                StoreImportSink sink(f.env.context->database.get());
                struct : ProgressSink {
                    void progress(double) override {}
                } progress;
                // The import shows a message, and its answer has to be waiting before run() is
                // called.
                f.env.prompts.answerMessage(Prompts::Ok);
                MealMasterReader(*f.env.context, sink, progress)
                    .run(TestEnvironment::realCopy(QStringLiteral("Turkey-excerpt.mmf")));
                sink.finish();
            }
            const qint32 chapter =
                StoreFixture::addChapter(*f.env.context->database, QStringLiteral("Separators"));
            // The fifth recipe brings the rare cases together: blank lines at both ends, a line
            // separator, a lone carriage return, a non-breaking space at the start of a line, and
            // spaces around the source.
            StoreFixture::addRecipe(*f.env.context->database, chapter, QStringLiteral("Lines"),
                                    QStringLiteral("\r\nLine one\u2028line two\rthree\r\n"
                                                   "\u00a0 indented \r\n\r\n"),
                                    QDate(2020, 1, 2), QStringLiteral(" Grandma "));
            f.env.context->database->close();
            f.env.context->database.reset();
            // Database, path and prompts are put back to nothing open, so that the window starts
            // from a clean state when it opens the file.
            f.env.context->CookbookPath.clear();
            f.env.prompts.clear();
        }
        // The path is passed in because CookbookPath has just been cleared. Four imported recipes
        // and the added one make five.
        const QList<Row> before = rows(f, path);
        QCOMPARE(before.size(), 5);
        // Guards the test itself: if no imported text had such a space, comparing the texts would
        // say nothing about keeping them.
        bool nbsp = false;
        for (const Row& row : before)
            nbsp = nbsp || row.recipe.contains(QChar(0xA0)) || row.notes.contains(QChar(0xA0));
        QVERIFY2(nbsp, "the real texts have non-breaking spaces");
        f.open(path);
        for (qsizetype i = 0; i < before.size(); ++i) {
            const Row& row = before.at(i);
            // The chapter is picked by ID because that is what the stored row holds.
            f.pickChapterId(row.chapter);
            f.pickRecipe(row.name);
            // An edit of the name only; a body typed into and put back.
            f.window.controls.nameBox->setText(row.name + QStringLiteral(" 2"));
            // Typing a letter and deleting it leaves the text equal but the box edited, so the
            // save cannot rely on the box never having been touched.
            QTextCursor end = f.window.controls.recipeBox->textCursor();
            end.movePosition(QTextCursor::End);
            end.insertText(QStringLiteral("x"));
            end.deletePreviousChar();
            f.window.menus.saveRecipe->trigger();
            QVERIFY(!f.window.editor().RecipeChanged());
            // The order by RecipeID does not depend on the name, so index i is still the same
            // recipe after its renaming.
            const Row after = rows(f, path).at(i);
            // The expected long texts are built in two steps, cleaning first and then stripping
            // the ends. Source and servings below are only stripped.
            const auto cleaned = [](const QString& text) {
                return TextCleanup::TrimSpaces(TextCleanup::CleanUpString(text));
            };
            QCOMPARE(after.name, row.name + QStringLiteral(" 2"));
            QCOMPARE(after.recipe, cleaned(row.recipe));
            QCOMPARE(after.notes, cleaned(row.notes));
            QCOMPARE(after.source, TextCleanup::TrimSpaces(row.source));
            QCOMPARE(after.servings, TextCleanup::TrimSpaces(row.servings));
        }
        // Written out in full, so that a mistake inside TextCleanup cannot hide by appearing on
        // both sides. The blank lines at the ends and the last space go; the separator, the lone
        // carriage return and the non-breaking space stay.
        QCOMPARE(rows(f, path).back().recipe,
                 QStringLiteral("Line one\u2028line two\rthree\r\n\u00a0 indented"));
        QCOMPARE(rows(f, path).back().source, QStringLiteral("Grandma"));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // An edited body keeps its non-breaking spaces and line separators.
    void anEditedBoxKeepsItsSpecialCharacters()
    {
        BrowserFixture f;
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("b.qcb"));
        const qint32 chapter = StoreFixture::addChapter(*db, QStringLiteral("Soups"));
        StoreFixture::addRecipe(*db, chapter, QStringLiteral("Pea"),
                                QStringLiteral("1\u00a0cup peas\u2028shelled\r\nCook."));
        // The fixture's own connection is closed before the window opens the file.
        db->close();
        f.open(f.env.path(QStringLiteral("b.qcb")));
        // Typing at the end edits the box but leaves the special characters where they are, so
        // they have to survive the way from box to file.
        QTextCursor end = f.window.controls.recipeBox->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(" Serve."));
        f.window.menus.saveRecipe->trigger();
        // QTextDocument's plain text gives a non-breaking space as a normal one and a line
        // separator as a line feed. A save that took it as it is would lose both.
        QCOMPARE(rows(f).at(0).recipe,
                 QStringLiteral("1\u00a0cup peas\u2028shelled\r\nCook. Serve."));
    }

    // Covers both outcomes of Chapters > New, with a name that exists already to show that
    // duplicates are allowed.
    void chaptersNewAddsAnEmptyChapterAndCancelChangesNothing()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.env.prompts.answerInput(QString());
        f.window.menus.newChapter->trigger();
        QCOMPARE(chapterNames(f).size(), 2);
        f.env.prompts.answerInput(QStringLiteral("Soups"));
        f.window.menus.newChapter->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("New Chapter"));
        // The second Soups is a chapter of its own: last in the file by its ID, but next to its
        // namesake in the sorted combo box.
        QCOMPARE(chapterNames(f), QStringList({"Soups", "Breads", "Soups"}));
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Soups", "Soups"}));
        // The new chapter becomes the one shown, so the list is empty and the boxes hold a blank
        // new recipe.
        QCOMPARE(f.window.controls.recipeList->count(), 0);
        QVERIFY(f.window.state.IsNewRecipe);
        // -1 stands for no stored recipe being current.
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
    }

    // The question says how many recipes go with the chapter; Enter keeps them.
    void chaptersDeleteSaysHowManyRecipesGo_data()
    {
        // The three rows cover the wordings for several recipes, for one and for none; an empty
        // chapter has nothing to send to the trash.
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("question");
        QTest::newRow("two")
            << "Soups"
            << "Delete the chapter 'Soups' and its 2 recipes? They go to the trash.";
        QTest::newRow("one") << "Breads"
                             << "Delete the chapter 'Breads' and its one recipe? It goes to the "
                                "trash.";
        QTest::newRow("none") << "Cakes"
                              << "Delete the chapter 'Cakes'? It holds no recipes.";
    }
    void chaptersDeleteSaysHowManyRecipesGo()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, question);
        BrowserFixture f;
        // A book of its own is needed because soupsBook has no chapter without recipes.
        f.open(
            f.makeBook(QStringLiteral("b.qcb"),
                       {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Leek")}},
                        {QStringLiteral("Breads"), {QStringLiteral("Rye")}},
                        {QStringLiteral("Cakes"), {}}}));
        f.pickChapter(chapter);
        f.env.prompts.answerMessage(Prompts::No);
        f.window.menus.deleteChapter->trigger();
        QCOMPARE(f.env.prompts.messages(), QStringList{question});
        QCOMPARE(f.env.prompts.shown().back().style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        // No leaves the three chapters and the three recipes in place.
        QCOMPARE(chapterNames(f).size(), 3);
        QCOMPARE(rows(f).size(), 3);
    }

    // Deletes one chapter after the other until none is left, which brings the window back to the
    // state of a new cookbook.
    void chaptersDeleteTakesItsRecipesAlong()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.env.prompts.answerMessage(6);
        f.window.menus.deleteChapter->trigger();
        QCOMPARE(
            f.env.prompts.messages(),
            QStringList({"Delete the chapter 'Soups' and its 2 recipes? They go to the trash."}));
        QCOMPARE(chapterNames(f), QStringList({"Breads"}));
        // Two of the three recipes went with Soups, and Rye remains.
        QCOMPARE(rows(f).size(), 1);
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Breads"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
        // The last chapter: the next save asks for a chapter name.
        f.env.prompts.answerMessage(6);
        f.window.menus.deleteChapter->trigger();
        QCOMPARE(f.window.controls.chapterCombo->count(), 0);
        // Without a chapter the current ID is -1, and the next save has to create one before it
        // can store the recipe.
        QCOMPARE(f.env.context->CurrentChapterID, -1);
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        f.window.controls.nameBox->setText(QStringLiteral("Toast"));
        f.env.prompts.answerInput(QStringLiteral("Breakfast"));
        f.window.controls.saveButton->click();
        QCOMPARE(chapterNames(f), QStringList({"Breakfast"}));
    }

    // Renaming may move the chapter in the sorted combo box: Soups came after Breads, Appetizers
    // comes before it. The chapter stays selected at its new place.
    void chaptersChangeNameResortsAndShowsTheFirstRecipe()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        f.env.prompts.answerInput(QStringLiteral("Appetizers"));
        f.window.menus.renameChapter->trigger();
        QCOMPARE(f.env.prompts.shown().back().title, QStringLiteral("Edit Chapter"));
        // The file keeps the chapter in its old place by ID, so the row was changed and not made
        // anew.
        QCOMPARE(chapterNames(f), QStringList({"Appetizers", "Breads"}));
        QCOMPARE(f.comboTexts(), QStringList({"Appetizers", "Breads"}));
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Appetizers"));
        // Pea was shown before the renaming. The refilled list starts at its first entry, which is
        // Leek.
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Leek"));
    }

    // A chapter name longer than the field is refused in plain words and
    // the box comes back with the typed name, to be shortened or cancelled.
    void aChapterNameTooLongIsRefusedAndAskedAgain_data()
    {
        // command is the object name of the menu action. An empty second answer stands for Cancel;
        // 50 letters just fit the field.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("second"); // the answer when asked again
        QTest::addColumn<QStringList>("chapters");
        QTest::newRow("New, shortened") << "ChaptersMenuNew"
                                        << "New Chapter" << QString(50, 'c')
                                        << QStringList({"Soups", "Breads", QString(50, 'c')});
        QTest::newRow("New, cancelled")
            << "ChaptersMenuNew"
            << "New Chapter" << QString() << QStringList({"Soups", "Breads"});
        QTest::newRow("Change Name, shortened")
            << "ChaptersMenuEdit"
            << "Edit Chapter" << QString(50, 'c') << QStringList({QString(50, 'c'), "Breads"});
        QTest::newRow("Change Name, cancelled")
            << "ChaptersMenuEdit"
            << "Edit Chapter" << QString() << QStringList({"Soups", "Breads"});
    }
    void aChapterNameTooLongIsRefusedAndAskedAgain()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, second);
        QFETCH(QStringList, chapters);
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        // 63 letters are 13 more than a chapter name can have.
        const QString typed(63, QLatin1Char('c'));
        // The queue follows the course of the command: the long name, the message that refuses it,
        // then the answer when the question returns.
        f.env.prompts.answerInput(typed);
        f.env.prompts.answerMessage(Prompts::Ok);
        f.env.prompts.answerInput(second);
        f.window.findChild<QAction*>(command)->trigger();
        // No answer may be left over; one still waiting would mean that the second question was
        // never asked.
        QCOMPARE(f.env.prompts.pendingAnswers(), 0);
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{"A chapter name can hold at most 50 characters; this one has 63. "
                             "Shorten it, or choose Cancel."});
        const auto& shown = f.env.prompts.shown();
        QCOMPARE(shown.back().kind, QStringLiteral("input"));
        QCOMPARE(shown.back().title, title);
        // The box comes back filled with the 63 letters, so the user can shorten them and need not
        // type the name again.
        QCOMPARE(shown.back().defaultText, typed);
        QCOMPARE(chapterNames(f), chapters);
    }

    // Moves a recipe through the dialog; the window then follows it to the other chapter and does
    // not stay with the old one.
    void changeChapterMovesTheRecipeAndKeepsItShown()
    {
        BrowserFixture f;
        f.open(soupsBook(f));
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        // The lambda runs while the dialog is open and has to close it, here with OK, or the
        // command would not return.
        BrowserFixture::onModal<ChapterListForm>(
            f.window.menus.changeChapter, [](ChapterListForm& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a chapter"));
                EntryList* list = dialog.ChapterList;
                // The dialog starts on the recipe's present chapter.
                QCOMPARE(list->text(list->currentRow()), QStringLiteral("Soups"));
                list->setCurrentRow(BrowserFixture::rowOf(list, QStringLiteral("Breads")));
                dialog.OKCommand->click();
            });
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Breads"));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Pea"));
        // Moving changes the chapter of the row and not its RecipeID, so Pea is still at index 0.
        const Row pea = rows(f).at(0);
        QCOMPARE(pea.chapter, f.env.context->CurrentChapterID);
        // A move counts as a change of the recipe and sets its date to today.
        QCOMPARE(pea.date, QDate::currentDate());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // With no chapter to choose from the dialog must not wait for the user. Nothing here would
    // close it, so if it stayed open the test would hang in the trigger.
    void changeChapterInACookbookWithoutChaptersClosesAtOnce()
    {
        BrowserFixture f;
        newBook(f);
        f.window.menus.changeChapter->trigger(); // returns: the dialog closed by itself
        QVERIFY(!f.window.chapters().chapterListForm().isVisible());
        QVERIFY(f.env.prompts.messages().isEmpty());
        QVERIFY(rows(f).isEmpty());
    }
};

QTEST_MAIN(TestRecipeEditor)
#include "tst_recipeeditor.moc"
