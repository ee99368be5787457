// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "Caption.h"
#include "ShortBusyTimeout.h"
#include "browser/BrowserState.h"
#include "store/BatchedTransaction.h"
#include "store/SqliteConnection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>

// File > New and File > Open in the main window, the backup copy, and the
// chapter and recipe lists filled from the open cookbook.
class TestCookbookWindow : public QObject {
    Q_OBJECT

private:
    // Uses isHidden(), which is false for a child that was not hidden itself, even while the
    // window is not on screen. isVisible() would be false for every control in the tests that
    // never show the window. A failed check here ends this helper only; the calling test goes on.
    static void verifyChapterView(const ViewCookbook& w)
    {
        QCOMPARE(shownCaption(w.controls.chapterLabel->text()), QStringLiteral("Chapter"));
        QVERIFY(w.controls.cookbookViewButton->isHidden());
        QVERIFY(!w.controls.chapterCombo->isHidden());
        // The pointers to the two labels are private to the window, so they are looked up by
        // objectName. The loop uses each pointer at once, so the names Label1 and Label6 must stay
        // as the window sets them.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w.controls.nameBox, w.controls.sourceBox, w.controls.servingsBox,
                 w.controls.notesBox, w.controls.recipeBox, w.controls.recipeList,
                 w.controls.newButton, w.controls.saveButton, w.controls.undoButton,
                 w.controls.deleteButton, w.findChild<QLabel*>(QStringLiteral("Label1")),
                 w.findChild<QLabel*>(QStringLiteral("Label6"))})
            QVERIFY2(!c->isHidden(), qPrintable(c->objectName()));
        // A QMenu is not a QAction, so the submenus are checked through menuAction(), the item
        // that stands for them in their parent menu. That lets one loop test single items and
        // whole menus alike.
        for (QAction* menu : {w.menus.fileImport, w.menus.exportMenu->menuAction(),
                              w.menus.copyMenu->menuAction(), w.menus.printMenu->menuAction(),
                              w.menus.editMenu->menuAction(), w.menus.chaptersMenu->menuAction(),
                              w.menus.recipesMenu->menuAction(), w.menus.searchMenu->menuAction()})
            QVERIFY2(menu->isEnabled(), qPrintable(menu->objectName()));
    }

    // Reads one field of every row as text, in the order the recordset gives and without sorting.
    // It shows what the file holds, where comboTexts() shows what the window makes of it.
    static QStringList column(Database& db, const QString& table, const QString& field)
    {
        QStringList values;
        auto rows = db.openRecordset(table);
        // The count is read only after the last row has been visited; moveFirst() then puts the
        // cursor back, so that the loop starts at the first row and not at the last.
        rows->moveLast();
        rows->moveFirst();
        for (qint64 i = 0; i < rows->recordCount(); ++i, rows->moveNext())
            values << rows->field(field).toString();
        return values;
    }

private Q_SLOTS:
    // Follows File > New from the dialog to the file: the path is taken over, the window switches
    // to the chapter view with both lists empty, and the file can be read by a second connection.
    void newMakesAnEmptyCookbookAndShowsIt()
    {
        BrowserFixture f;
        const QString book = f.env.path(QStringLiteral("new.qcb"));
        // The answer has to be queued before trigger(), because the command runs to its end inside
        // that call and asks for the file name on the way.
        f.env.prompts.answerSave(book);
        f.window.menus.fileNew->trigger();
        // The prompts keep the filter of a save dialog in lastOpenFilter too; the save dialog is
        // the only one shown in this test.
        QCOMPARE(f.env.prompts.lastOpenFilter,
                 QStringLiteral("Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*"));
        QCOMPARE(f.env.context->CookbookPath, book);
        QVERIFY(QFile::exists(book));
        verifyChapterView(f.window);
        QCOMPARE(f.window.controls.chapterCombo->count(), 0);
        QCOMPARE(f.window.controls.recipeList->count(), 0);
        // An id of -1 means that no chapter or no recipe is current. With nothing to show, the
        // form stands ready for a new recipe.
        QCOMPARE(f.env.context->CurrentChapterID, -1);
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
        QVERIFY(f.window.state.IsNewRecipe);
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        QCOMPARE(f.env.prompts.shown().size(), size_t(1)); // the file dialog only
        // The window still has the cookbook open here; the second connection proves that the
        // tables are in the file already, with exactly one row in Version.
        auto db = f.reopen(book);
        QCOMPARE(db->openRecordset(QStringLiteral("Version"))->recordCount(), 1);
    }

    // File > New asks with a Save dialog: a typed name without extension gets
    // ".qcb" (Open lists only those), and the dialog starts in the documents
    // folder, later in the open cookbook's folder.
    void newAddsTheExtensionAndStartsInTheCookbooksFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("created");
        QTest::newRow("no extension") << "Family"
                                      << "Family.qcb";
        // A dot with nothing after it counts as no extension, and is not doubled: the result is
        // "Family.qcb", not "Family..qcb".
        QTest::newRow("a final dot") << "Family."
                                     << "Family.qcb";
        // The extension is kept in the case it was typed; neither "Family.qcb" nor
        // "Family.QCB.qcb" may come out.
        QTest::newRow("own extension") << "Family.QCB"
                                       << "Family.QCB";
        // Any extension the user typed stands, so ".qcb" is added only where there is none.
        QTest::newRow("other extension") << "Family.db"
                                         << "Family.db";
    }
    void newAddsTheExtensionAndStartsInTheCookbooksFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, created);
        BrowserFixture f;
        // The documents folder need not exist on the machine that runs the tests. The expected
        // start name below therefore falls back to the home folder when this path is no directory.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        f.env.prompts.answerSave(f.env.path(typed));
        f.window.menus.fileNew->trigger();
        QCOMPARE(f.env.prompts.shown().back().kind, QStringLiteral("save"));
        // With no cookbook open, New suggests the first cookbook's name there.
        QCOMPARE(f.env.prompts.lastStartName,
                 QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
                     .filePath(QStringLiteral("Recipes.qcb")));
        QCOMPARE(f.env.context->CookbookPath, f.env.path(created));
        QVERIFY(QFile::exists(f.env.path(created)));
        // Where a name was completed, nothing may be left under the name as typed, such as a file
        // "Family" beside "Family.qcb". In the rows where both names are equal the file has to
        // exist, so the check gives way.
        QVERIFY(!QFile::exists(f.env.path(typed)) || typed == created);
        QVERIFY(f.env.prompts.messages().isEmpty());

        // A cookbook in another folder: New and Open start there.
        QVERIFY(QDir(f.env.folder()).mkpath(QStringLiteral("books")));
        const QString other = f.env.path(QStringLiteral("books/other.qcb"));
        f.env.prompts.answerSave(other);
        f.window.menus.fileNew->trigger();
        // Cancelling is enough to read the suggestion, since the dialog has been given its start
        // name by then. The cookbook just made stays open, so the folder "books" holds for the
        // Open that follows as well.
        f.env.prompts.cancelSave();
        f.window.menus.fileNew->trigger();
        QCOMPARE(f.env.prompts.lastStartName, f.env.path(QStringLiteral("books/Recipes.qcb")));
        f.env.prompts.cancelOpen();
        f.window.menus.fileOpen->trigger();
        // Open is given the folder alone, while New is given the folder with "Recipes.qcb" in it.
        QCOMPARE(f.env.prompts.lastStartName, f.env.path(QStringLiteral("books")));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // A name chosen in the file dialog whose bytes were not UTF-8 (they come
    // as U+FFFD) is refused with one clear message; no file is made under the
    // changed name and nothing is opened.
    void aNameThatIsNotUtf8IsRefused()
    {
        BrowserFixture f;
        const QString book = f.env.path(QStringLiteral("bad\uFFFD.qcb"));
        f.env.prompts.answerSave(book);
        // One answer is queued for the one message expected. The size check below fails if a
        // second report follows, for instance one about a file that could not be created.
        f.env.prompts.answerMessage(Prompts::Yes);
        f.window.menus.fileNew->trigger();
        const QStringList messages = f.env.prompts.messages();
        QVERIFY2(messages.size() == 1, qPrintable(messages.join(u'|')));
        QVERIFY2(messages.first().contains(QStringLiteral("is not valid UTF-8")),
                 qPrintable(messages.first()));
        QVERIFY(!QFile::exists(book));
        // The database pointer is null as long as no cookbook is open, so this shows that the
        // command stopped before it opened anything.
        QVERIFY(!f.env.context->database);
    }

    void newOverAnExistingFileAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        // The numbers are the answers handed to the message box, Yes and No as the row names say.
        // The test also branches on 6 to choose what it expects afterwards.
        QTest::newRow("Yes replaces it") << 6;
        QTest::newRow("No leaves it") << 7;
    }

    // Runs the same command with both answers. Yes must leave a cookbook without chapters under
    // the old name; No must leave the file and the still empty window as they were.
    void newOverAnExistingFileAsksFirst()
    {
        QFETCH(int, answer);
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("old.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        // Taken before the command runs. Comparing the bytes after a No finds any write to the
        // file, even one that would leave its chapters and recipes the same.
        const QByteArray before = StoreFixture::fileBytes(book);
        // A cookbook is asked about as a cookbook: its recipes would go.
        const QString question =
            book + QStringLiteral(" is a cookbook. Making a new, empty cookbook under its name "
                                  "deletes every recipe in it. Do you want to replace the "
                                  "cookbook with a new one?");
        f.env.prompts.answerSave(book);
        f.env.prompts.answerMessage(answer);
        f.window.menus.fileNew->trigger();
        // messages() holds only the message boxes, so the question is its first entry. shown()
        // counts the file dialog too, which puts the same question at index 1 there.
        QCOMPARE(f.env.prompts.messages().constFirst(), question);
        // Enter keeps the file.
        QCOMPARE(f.env.prompts.shown().at(1).style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        if (answer == 6) {
            QCOMPARE(f.env.context->CookbookPath, book);
            QCOMPARE(f.window.controls.chapterCombo->count(), 0);
            // The count is taken from the file through a new connection, so that an emptied combo
            // box alone cannot pass for a replaced cookbook.
            QCOMPARE(f.reopen(book)->openRecordset(QStringLiteral("Chapters"))->recordCount(), 0);
        } else {
            // No cookbook was open before the command, so after a No there must still be none: an
            // empty path, a null database and the chapter combo hidden.
            QVERIFY(f.env.context->CookbookPath.isEmpty());
            QVERIFY(!f.env.context->database);
            QVERIFY(f.window.controls.chapterCombo->isHidden()); // the window did not change
            QCOMPARE(StoreFixture::fileBytes(book), before);
        }
    }

    // File > New onto the open cookbook's own file, under any name that leads
    // to it, is refused before the overwrite question (Yes there would delete
    // the recipes shown); a declined overwrite of another file changes nothing
    // either. The window stays on the recipe shown, saved first.
    void aNewThatReplacesNothingLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the open cookbook") << "b.qcb" << true;
        // The path differs from the open one as text but leads to the same file, so comparing the
        // two strings as they stand would let it through.
        QTest::newRow("its name through ./") << "./b.qcb" << true;
        // A hard link is a second name of equal standing. No tidying of the path turns "link.qcb"
        // into "b.qcb", so the refusal has to rest on the identity of the file and not on its
        // name.
        QTest::newRow("a hard link to it") << "link.qcb" << true;
        QTest::newRow("another file, No to the overwrite") << "other.qcb" << false;
    }
    void aNewThatReplacesNothingLeavesTheWindowAsItWas()
    {
        QFETCH(QString, target);
        QFETCH(bool, refused);
        BrowserFixture f;
        const QString book =
            f.makeBook(QStringLiteral("b.qcb"),
                       {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}},
                        {QStringLiteral("Breads"), {QStringLiteral("Rye")}}});
        const QString other =
            f.makeBook(QStringLiteral("other.qcb"), {{QStringLiteral("Cakes"), {"Sponge"}}});
        // The link is made before the cookbook is opened, and in every row, though only one row
        // chooses it. encodeName() gives the bytes the file system uses for the name, which
        // std::filesystem takes as they are.
        std::filesystem::create_hard_link(QFile::encodeName(book).toStdString(),
                                          QFile::encodeName(f.env.path("link.qcb")).toStdString());
        const QByteArray otherBefore = StoreFixture::fileBytes(other);
        f.open(book);
        f.pickChapter(QStringLiteral("Soups"));
        f.pickRecipe(QStringLiteral("Pea"));
        // The edit is left unsaved on purpose: the checks below expect it both in the list and in
        // the file, so the command has to store it even though it replaces nothing.
        f.window.controls.nameBox->setText(QStringLiteral("Pea soup"));
        f.env.prompts.answerSave(f.env.path(target));
        // The refusal is a notice answered with OK, the overwrite question is answered with No.
        // Each row queues just the answer its own box takes.
        f.env.prompts.answerMessage(refused ? Prompts::Ok : Prompts::No);
        f.window.menus.fileNew->trigger();
        const QStringList messages = f.env.prompts.messages();
        QCOMPARE(messages.size(), 1);
        // The other file is a cookbook, and is asked about as one.
        QVERIFY2(messages.constFirst().contains(refused ? "is the cookbook that is open"
                                                        : "is a cookbook. Making a new"),
                 qPrintable(messages.constFirst()));
        QCOMPARE(f.env.context->CookbookPath, book);
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        // The list is in order of name and shows the stored one: "Pea" has become "Pea soup" and
        // still comes after "Bean". The selection stays on it, unlike after a cancelled New, which
        // goes back to the first recipe.
        QCOMPARE(f.listTexts(), QStringList({"Bean", "Pea soup"}));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Pea soup"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Pea soup"));
        QVERIFY(!f.window.editor().RecipeChanged());
        // In order of RecipeID the recipes come as makeBook() stored them: Pea, Bean, Rye. "Pea
        // soup" in the first place shows that the save changed the existing row and did not add a
        // new one.
        QCOMPARE(StoreFixture::sql(book, "SELECT RecipeName FROM Recipes ORDER BY RecipeID"),
                 QStringList({"Pea soup", "Bean", "Rye"}));
        QCOMPARE(StoreFixture::fileBytes(other), otherBefore);
        // The window still works on the open cookbook.
        f.pickChapter(QStringLiteral("Breads"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Rye"));
    }

    // Cancel in the file dialog keeps the cookbook but fills the window again, so the selection
    // falls back to the first recipe of the list.
    void cancellingNewRefillsTheOpenCookbook()
    {
        BrowserFixture f;
        const QString book = f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}}});
        f.open(book);
        // "Pea" comes second in the list after "Bean". Only by starting from it can the test see
        // that the window was filled again.
        f.pickRecipe(QStringLiteral("Pea"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Pea"));
        f.env.prompts.cancelSave();
        f.window.menus.fileNew->trigger();
        QCOMPARE(f.env.context->CookbookPath, book);
        QVERIFY(f.env.context->database);
        QCOMPARE(f.window.controls.nameBox->text(),
                 QStringLiteral("Bean")); // back to the first recipe
        QCOMPARE(f.env.prompts.messages().size(), 0);
    }

    // Chapters and recipes are stored out of order, to show that the lists sort them and that the
    // first of each sorted list is the one displayed.
    void openShowsTheFirstChapterAndItsFirstRecipe()
    {
        BrowserFixture f;
        const QString book = f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("soups"), {QStringLiteral("pea"), QStringLiteral("Bean")}},
             {QStringLiteral("Breads"), {QStringLiteral("rye"), QStringLiteral("Apple loaf")}},
             {QStringLiteral("Émincés"), {}}});
        f.open(book);
        verifyChapterView(f.window);
        // The order is that of a reader, not of character codes. By code, "soups" would come
        // before "Émincés", because É lies after all the unaccented letters; here it sorts as an
        // E, between B and s, and case does not count.
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Émincés", "soups"}));
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Breads"));
        QCOMPARE(f.listTexts(), QStringList({"Apple loaf", "rye"}));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Apple loaf"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Apple loaf"));
        QCOMPARE(f.window.controls.recipeBox->toPlainText(), QStringLiteral("Body of Apple loaf"));
        QCOMPARE(f.window.controls.sourceBox->text(), QStringLiteral("Source of Apple loaf"));
        // Filling the boxes from the file must not count as an edit, or merely looking at a recipe
        // would have it saved again.
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // A MasterCook category text kept as one padded name shows its runs of
    // spaces as " · "; the cookbook keeps the name as it is. The list that
    // drops down is as wide as the longest name.
    void paddedNamesShowTheirPartsAndTheListIsAsWideAsTheLongest()
    {
        BrowserFixture f;
        const QString padded = QStringLiteral(" Bbq List                         Barbecue Sauce ");
        const QString longest = QStringLiteral("Breads, rolls, buns and other baked goods of rye");
        const QString book = f.makeBook(
            QStringLiteral("b.qcb"),
            {{padded, {QStringLiteral("Ribs")}}, {longest, {}}, {QStringLiteral("Soups"), {}}});
        f.open(book);
        // The spaces at both ends are dropped and the long run between the parts becomes the dot,
        // while the single space in "Bbq List" stays.
        QCOMPARE(f.comboTexts(), QStringList({"Bbq List \u00B7 Barbecue Sauce", longest, "Soups"}));
        QCOMPARE(f.window.controls.chapterCombo->currentText(),
                 QStringLiteral("Bbq List \u00B7 Barbecue Sauce"));
        QCOMPARE(f.listTexts(), QStringList{"Ribs"});
        // The names are read from the table itself, where the padded one must still have all its
        // spaces: the tidy form belongs to the display only.
        QCOMPARE(column(*f.reopen(book), QStringLiteral("Chapters"), QStringLiteral("Chapter")),
                 (QStringList{padded, longest, "Soups"}));

        QComboBox* combo = f.window.controls.chapterCombo;
        f.window.show();
        combo->showPopup();
        // Measured with the font of the list, which need not be that of the combo. The figure is
        // the bare text width without margins or scroll bar, so the list has to be at least this
        // wide.
        const int needed = combo->view()->fontMetrics().horizontalAdvance(longest);
        QVERIFY2(combo->view()->width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(combo->view()->width()).arg(needed)));
        // A drop-down list is at least as wide as its combo in any case. Being wider shows that
        // the name set the width, and not that the combo happened to be wide enough.
        QVERIFY(combo->view()->width() > combo->width());
        combo->hidePopup();
    }

    // Two chapters called "Soups" hold different recipes. A lookup by name would reach the same
    // one both times, so the window has to go by the id kept with each entry.
    void chaptersOfTheSameNameAreToldApartByTheirIds()
    {
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}},
                                         {QStringLiteral("Soups"), {QStringLiteral("Leek")}}});
        f.open(book);
        QCOMPARE(f.comboTexts(), QStringList({"Soups", "Soups"}));
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            // Picks by position, because findText(), which pickChapter() uses, stops at the first
            // entry of that name.
            f.pickChapterAt(i);
            QCOMPARE(f.env.context->CurrentChapterID,
                     f.window.controls.chapterCombo->itemData(i).toInt());
            seen << f.listTexts();
        }
        // Which of the two comes first in the combo is not laid down, so the recipes seen are
        // sorted before they are compared.
        seen.sort();
        QCOMPARE(seen, QStringList({"Leek", "Pea"}));
    }

    // The recipe of the chapter before must not stay in the boxes. The form turns to a new recipe,
    // with -1 as the current id, and having no recipes is not reported as an error.
    void anEmptyChapterShowsBlankFieldsForANewRecipeWithoutAMessage()
    {
        BrowserFixture f;
        const QString book =
            f.makeBook(QStringLiteral("b.qcb"),
                       {{QStringLiteral("A"), {QStringLiteral("Pea")}}, {QStringLiteral("B"), {}}});
        f.open(book);
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Pea"));
        f.pickChapter(QStringLiteral("B"));
        QCOMPARE(f.window.controls.recipeList->count(), 0);
        QCOMPARE(f.env.context->CurrentRecipeID, -1);
        QVERIFY(f.window.state.IsNewRecipe);
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        QVERIFY(f.window.controls.recipeBox->toPlainText().isEmpty());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // More recipes than a 16-bit count holds are all listed.
    void aLongChapterIsListedInFull()
    {
        BrowserFixture f;
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("long.qcb"));
        const qint32 chapter = StoreFixture::addChapter(*db, QStringLiteral("Everything"));
        {
            // The recordset and the batch live in a block of their own, so that both are gone
            // before the database is closed. finish() comes after the last row.
            auto recipes = db->openRecordset(QStringLiteral("Recipes"));
            BatchedTransaction batch(*db, 5000);
            // 33000 lies above 32767, the most a signed 16-bit number holds. The numbers are
            // padded to five digits so that the order of the names is the order of the numbers:
            // without that, "Recipe 10" would sort before "Recipe 2", and row 32999 would not hold
            // the last recipe.
            for (int i = 0; i < 33000; ++i) {
                recipes->addNew();
                recipes->setField(QStringLiteral("RecipeName"),
                                  QStringLiteral("Recipe %1").arg(i, 5, 10, QLatin1Char('0')));
                recipes->setField(QStringLiteral("ChapterID"), chapter);
                recipes->update();
                batch.rowStored();
            }
            batch.finish();
        }
        db->close();
        f.open(f.env.path(QStringLiteral("long.qcb")));
        QCOMPARE(f.window.controls.recipeList->count(), 33000);
        QCOMPARE(f.window.controls.recipeList->text(32999), QStringLiteral("Recipe 32999"));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // Keyboard focus that comes to the recipe list while it highlights no
    // recipe (a new recipe is shown) picks none; the arrow keys then do.
    void keyboardFocusIntoTheRecipeListPicksNoRecipe()
    {
        BrowserFixture f;
        f.open(f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}}}));
        f.window.show();
        // A widget gets the keyboard focus only in the active window, so the test waits for that
        // before it moves the focus about.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Leaves the list with no current row and the boxes blank, the state in which focus must
        // not load a recipe.
        f.window.controls.newButton->click();
        f.window.controls.nameBox->setFocus();
        EntryList* list = f.window.controls.recipeList;
        QCOMPARE(list->currentRow(), -1);
        // Gives the focus as the Tab key would. If the list made a row current on its arrival,
        // that recipe would be loaded over the new one being typed.
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(f.window.state.IsNewRecipe);
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        // From no current row, Down goes to the first entry, and the recipe is loaded at once
        // without Enter.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Bean"));
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Bean"));
    }

    // Every pick in the combo runs the chapter selection handling, also of the
    // chapter shown: a changed recipe is saved and the list shows its name.
    // The keys of the closed combo pick chapters too.
    void everyPickOfAChapterIsHandled()
    {
        BrowserFixture f;
        const QString book =
            f.makeBook(QStringLiteral("b.qcb"),
                       {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}},
                        {QStringLiteral("Teas"), {QStringLiteral("Mint")}}});
        f.open(book);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.pickRecipe(QStringLiteral("Pea"));
        // The edit gives the later pick something to save; without it, a pick that did nothing
        // would look much the same.
        f.window.controls.nameBox->setText(QStringLiteral("Pea soup"));
        QComboBox* combo = f.window.controls.chapterCombo;
        combo->setFocus();
        combo->showPopup();
        QAbstractItemView* popup = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        QCOMPARE(popup->currentIndex().row(), combo->currentIndex());
        // Enter on the entry that is already current leaves the index as it is, so no change of
        // index is signalled. The save and the refill checked below therefore have to come from
        // the activated signal.
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->window()->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("Soups"));
        QVERIFY(!f.window.editor().RecipeChanged());
        QCOMPARE(f.listTexts(), QStringList({"Bean", "Pea soup"}));
        // The pick fills the chapter afresh and selects its first recipe, so the selection goes
        // from "Pea soup" to "Bean" although the chapter is the same.
        QCOMPARE(f.selectedRecipe(), QStringLiteral("Bean"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Bean"));
        QCOMPARE(StoreFixture::sql(book, "SELECT RecipeName FROM Recipes ORDER BY RecipeID"),
                 QStringList({"Pea soup", "Bean", "Mint"}));
        // The list is closed by now, so the key goes to the combo itself and moves it from "Soups"
        // to "Teas"; the recipe follows without the list being opened.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Teas"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Mint"));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    // A cookbook of thousands of chapters: the chapter list drops down below
    // the combo, a few chapters high, with a scroll bar, the current one in
    // sight, and a click picks a chapter.
    void theChapterListDropsDownBelowTheCombo()
    {
        BrowserFixture f;
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("many.qcb"));
        {
            // The chapters are added within a batch, each reported with rowStored(), and the block
            // ends the batch before the database is closed.
            BatchedTransaction batch(*db, 5000);
            for (int i = 0; i < 3000; ++i) {
                StoreFixture::addChapter(
                    *db, QStringLiteral("Chapter %1").arg(i, 4, 10, QLatin1Char('0')));
                batch.rowStored();
            }
            batch.finish();
        }
        db->close();
        f.window.show();
        f.open(f.env.path(QStringLiteral("many.qcb")));
        QComboBox* combo = f.window.controls.chapterCombo;
        QCOMPARE(combo->count(), 3000);
        // Starts in the middle of the 3000 entries, so that the current one can be in sight only
        // if the list scrolls to it when it opens.
        combo->setCurrentIndex(1500);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect below = list->window()->geometry();
        // The list is a window of its own with its position in screen coordinates, so the lower
        // edge of the combo is converted to them too. Two pixels are allowed for frames that
        // overlap.
        QVERIFY(below.top() >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 2);
        // The limit is counted in rows of the list: as many as the combo shows at once, with two
        // more as room for the frame. A list of 3000 rows at full height would go far beyond it.
        QVERIFY(below.height() <= (combo->maxVisibleItems() + 2) * list->sizeHintForRow(0));
        // A scroll bar to move through them; a long name is cut at its end.
        QVERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->textElideMode(), Qt::ElideRight);
        const QModelIndex shown = list->currentIndex();
        QCOMPARE(shown.row(), 1500);
        // The row has to lie at least partly within the visible area; it need not be at any
        // particular height.
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(shown)));
        const QModelIndex next = list->model()->index(1499, 0);
        QTest::qWait(QApplication::doubleClickInterval() + 50); // a release at once is no pick
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(next).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("Chapter 1499"));
        // The text of the combo changes with any change of index. The current chapter id shows
        // that the click also ran the handling of a chosen chapter.
        QCOMPARE(f.env.context->CurrentChapterID, combo->itemData(1499).toInt());
    }

    void backupCopyIsTakenBeforeOpeningOnlyWhenAskedFor_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("Create backup files") << true;
        QTest::newRow("no backup") << false;
    }

    // The same steps run with the option on and off. The copy has to hold either the cookbook as
    // it was before it was opened, or what was in the backup file already.
    void backupCopyIsTakenBeforeOpeningOnlyWhenAskedFor()
    {
        QFETCH(bool, backup);
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        // An older backup is put in place first, so that the row without a backup can tell a file
        // left alone from one that was overwritten. The block closes the file before the command
        // needs it.
        const QString copy = f.env.context->programFolder.backupFile();
        {
            QFile old(copy);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier backup");
        }
        const QByteArray before = StoreFixture::fileBytes(book);
        f.window.optionsForm().BackupCheck->setChecked(backup);
        f.open(book);
        // A change made while the file is open is not in the copy.
        f.window.controls.nameBox->setText(QStringLiteral("Pea soup"));
        // The save changes the cookbook after it was opened. A copy taken too late would then hold
        // "Pea soup" and differ from the bytes noted before.
        f.window.menus.saveRecipe->trigger();
        QCOMPARE(StoreFixture::fileBytes(copy), backup ? before : QByteArray("an earlier backup"));
        QVERIFY(f.env.context->database);
    }

    void openingAMissingFile_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("message");
        // With the option on, the missing file is noticed when it is to be copied, and the command
        // ends there; otherwise it is the opening that reports it. Either way the user gets one
        // message, not both.
        QTest::newRow("with backup") << true << "Couldn't find ";
        QTest::newRow("without backup") << false << "Error Number: 3024";
    }

    void openingAMissingFile()
    {
        QFETCH(bool, backup);
        QFETCH(QString, message);
        BrowserFixture f;
        const QString missing = f.env.path(QStringLiteral("missing.qcb"));
        f.window.optionsForm().BackupCheck->setChecked(backup);
        // The two reports are different boxes, so the answer queued for them depends on the row as
        // well.
        f.open(missing, {backup ? 1 : 6});
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY2(f.env.prompts.messages().constFirst().contains(message),
                 qPrintable(f.env.prompts.messages().constFirst()));
        if (backup)
            QCOMPARE(f.env.prompts.messages().constFirst(),
                     QStringLiteral("Couldn't find ") + missing);
        // SQLite can create a file that is missing when it is asked to open it, so the test makes
        // sure that a failed open leaves no empty file behind.
        QVERIFY(!QFile::exists(missing));
        QVERIFY(f.env.context->CookbookPath.isEmpty());
        QVERIFY(f.window.controls.chapterCombo->isHidden());
    }

    // A file that is not a cookbook gets one clear report and stays as it was.
    void openingAFileThatIsNotACookbook_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text file") << QByteArray("Shopping list: eggs, milk\r\n");
        // To SQLite a file of no bytes is a valid database without tables, so opening it raises no
        // error by itself. It has to be refused because the tables of a cookbook are not there.
        QTest::newRow("empty file") << QByteArray();
    }

    void openingAFileThatIsNotACookbook()
    {
        QFETCH(QByteArray, bytes);
        BrowserFixture f;
        const QString path = f.env.path(QStringLiteral("recipes.qcb"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        f.open(path, {6});
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY(f.env.prompts.messages().constFirst().contains(
            QStringLiteral("Module: QuelboCook.OpenDB")));
        // The bytes must be the same, which for the empty file means that it is still empty: the
        // attempt wrote nothing into it.
        QCOMPARE(StoreFixture::fileBytes(path), bytes);
        QVERIFY(!f.env.context->database);
        QVERIFY(f.env.context->CookbookPath.isEmpty());
        QVERIFY(f.window.controls.chapterCombo->isHidden());
    }

    // Until the new cookbook has opened, the open one stays open and usable:
    // an edit after the failed command is stored in it.
    static void verifyStillOpen(BrowserFixture& f, const QString& book)
    {
        QCOMPARE(f.env.context->CookbookPath, book);
        QVERIFY(f.env.context->database);
        verifyChapterView(f.window);
        // "Bean" is the first recipe of the cookbooks used here, so picking "Pea" also shows that
        // the list still answers.
        f.pickRecipe(QStringLiteral("Pea"));
        f.window.controls.recipeBox->setPlainText(QStringLiteral("Split peas"));
        f.window.menus.saveRecipe->trigger();
        QVERIFY(!f.window.editor().RecipeChanged());
        // Reads the recipe over a connection of its own, so the text must have reached the file
        // and not just the window.
        auto db = f.reopen(book);
        auto row =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Pea'"));
        row->moveFirst();
        QCOMPARE(row->field(QStringLiteral("Recipe")).toString(), QStringLiteral("Split peas"));
    }

    void openThatFailsKeepsTheOpenCookbook_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // An empty name stands for Cancel in the dialog, and an empty message for no report at
        // all.
        QTest::newRow("Cancel") << QString() << QByteArray() << QString();
        QTest::newRow("missing file") << "missing.qcb" << QByteArray() << "Error Number: 3024";
        QTest::newRow("not a cookbook")
            << "recipes.qcb" << QByteArray("Shopping list: eggs, milk\r\n")
            << "Module: QuelboCook.OpenDB";
    }

    void openThatFailsKeepsTheOpenCookbook()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        BrowserFixture f;
        const QString book = f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}}});
        f.open(book);
        // Only the row with contents makes a file. For the missing file nothing is written, as the
        // test depends on its absence.
        if (!bytes.isEmpty()) {
            QFile file(f.env.path(chosen));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        if (chosen.isEmpty()) {
            f.env.prompts.cancelOpen();
            f.window.menus.fileOpen->trigger();
        } else {
            f.open(f.env.path(chosen), {Prompts::Yes});
        }
        const QStringList messages = f.env.prompts.messages();
        // One failure gives one report, and a cancelled dialog gives none.
        QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(messages.constFirst().contains(message), qPrintable(messages.constFirst()));
        verifyStillOpen(f, book);
    }

    void newThatFailsKeepsTheOpenCookbook()
    {
        BrowserFixture f;
        const QString book = f.makeBook(
            QStringLiteral("b.qcb"),
            {{QStringLiteral("Soups"), {QStringLiteral("Pea"), QStringLiteral("Bean")}}});
        f.open(book);
        // The folder in this path does not exist, so the new file cannot be created and the
        // command fails after the name was chosen.
        const QString nowhere = f.env.path(QStringLiteral("no such folder/new.qcb"));
        f.env.prompts.answerSave(nowhere);
        f.env.prompts.answerMessage(Prompts::Yes);
        f.window.menus.fileNew->trigger();
        const QStringList messages = f.env.prompts.messages();
        QCOMPARE(messages.size(), 1); // the creation's failure, and no report of a missing file
        QVERIFY2(messages.constFirst().contains(QStringLiteral("Module: QuelboCook.CreateDB")),
                 qPrintable(messages.constFirst()));
        QVERIFY(!QFile::exists(nowhere));
        verifyStillOpen(f, book);
    }

    // A list that cannot be read (the file locked by another program) is shown
    // empty: no recipe of the chapter before stays listed, to be saved into
    // the chapter chosen now.
    void aListThatCannotBeFilledIsShownEmpty()
    {
        // Stands before the fixture so that it is in force when the window opens its database.
        // Locals are destroyed in reverse order, so it also outlasts the fixture.
        const ShortBusyTimeout lockHeldBelow;
        BrowserFixture f;
        const QString book =
            f.makeBook(QStringLiteral("b.qcb"), {{QStringLiteral("A"), {QStringLiteral("Pea")}},
                                                 {QStringLiteral("B"), {QStringLiteral("Bean")}}});
        f.open(book);
        QCOMPARE(f.listTexts(), QStringList{"Pea"});
        {
            SqliteConnection other(book, SqliteConnection::ReadWrite);
            // The second connection holds the file for itself, so the window's attempt to read
            // chapter B fails while the lock is held.
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            // How many reports the failed reads give is not laid down, so four answers are queued
            // and the test looks only at the first message. clear() then drops whatever is left
            // over.
            for (int i = 0; i < 4; ++i)
                f.env.prompts.answerMessage(Prompts::Yes);
            f.pickChapter(QStringLiteral("B"));
            QVERIFY(!f.env.prompts.messages().isEmpty());
            QVERIFY2(f.env.prompts.messages().constFirst().contains(
                         QStringLiteral("Module: ViewCookbook.FillRecipeList")),
                     qPrintable(f.env.prompts.messages().constFirst()));
            f.env.prompts.clear();
            // Gives the lock back before the checks that follow, which read the cookbook again and
            // fill its lists.
            other.exec(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(f.listTexts(), QStringList());
        QVERIFY(f.window.controls.nameBox->text().isEmpty());
        QVERIFY(f.window.controls.recipeBox->toPlainText().isEmpty());
        // What the user does next: pick a listed recipe, edit it, save.
        if (BrowserFixture::rowOf(f.window.controls.recipeList, QStringLiteral("Pea")) >= 0) {
            // Runs only if "Pea" is still listed under chapter B, which the check above rules out.
            // It plays out the harm a stale list would do: the save would move the recipe into B,
            // and the comparison of chapter ids would show it.
            f.pickRecipe(QStringLiteral("Pea"));
            f.window.controls.notesBox->setPlainText(QStringLiteral("edited"));
            f.window.menus.saveRecipe->trigger();
        }
        auto db = f.reopen(book);
        auto pea =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Pea'"));
        auto chapterA =
            db->openRecordset(QStringLiteral("SELECT * FROM Chapters WHERE Chapter = 'A'"));
        pea->moveFirst();
        chapterA->moveFirst();
        QCOMPARE(pea->field(QStringLiteral("ChapterID")),
                 chapterA->field(QStringLiteral("ChapterID")));
        // Once the file is free again the chapter fills as usual.
        f.pickChapter(QStringLiteral("A"));
        // The combo has been on B since the failed attempt, so A is picked in between to make this
        // a change of chapter again.
        f.pickChapter(QStringLiteral("B"));
        QCOMPARE(f.listTexts(), QStringList{"Bean"});
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Bean"));
    }

    // Opening another cookbook with an edit pending stores the edit in the file it belongs to, and
    // does so without a question: no answer is queued for one.
    void unsavedChangesAreStoredInTheOldCookbookBeforeOpening()
    {
        BrowserFixture f;
        const QString first = f.makeBook(QStringLiteral("a.qcb"),
                                         {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        const QString second = f.makeBook(QStringLiteral("b.qcb"),
                                          {{QStringLiteral("Cakes"), {QStringLiteral("Torte")}}});
        f.open(first);
        f.window.controls.recipeBox->setPlainText(QStringLiteral("Split peas"));
        // Makes sure that the edit counts as unsaved before the second cookbook is opened;
        // otherwise the checks at the end would prove nothing about the command.
        QVERIFY(f.window.editor().RecipeChanged());
        f.open(second);
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Torte"));
        auto db = f.reopen(first);
        auto row = db->openRecordset(QStringLiteral("Recipes"));
        row->moveFirst();
        QCOMPARE(row->field(QStringLiteral("Recipe")).toString(), QStringLiteral("Split peas"));
        // makeBook() gives each recipe the date 2 January 2020, so today's date shows that the
        // save went the usual way and stamped the recipe.
        QCOMPARE(row->field(QStringLiteral("DateModified")).toDate(), QDate::currentDate());
    }
};

// Makes a main() with a QApplication, which widgets need, and runs the private slots as tests,
// once for each row where a slot of the same name ending in _data supplies them. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestCookbookWindow)
#include "tst_cookbookwindow.moc"
