// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "Caption.h"
#include "browser/BoxText.h"
#include "browser/ReplaceForm.h"
#include "browser/TextCommands.h"

#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The Edit menu's text commands on the main window's boxes, the Replace
// dialog and Remove Carriage Returns; stored results are read back from disk.
class TestTextCommands : public QObject {
    Q_OBJECT

    // One recipe with a body and notes of several lines.
    static void openRecipe(BrowserFixture& f)
    {
        // The cookbook is written and closed through its own handle before the window opens it, so
        // the window loads one finished recipe in one chapter. Body and notes use CR LF breaks,
        // the form in which the tests later expect the stored text.
        auto db = StoreFixture::newCookbook(f.env, QStringLiteral("text.qcb"));
        const qint32 soups = StoreFixture::addChapter(*db, QStringLiteral("Soups"));
        const qint32 id = StoreFixture::addRecipe(
            *db, soups, QStringLiteral("Leek soup"),
            QStringLiteral("1 cup leeks\r\n2 CUP stock\r\n3 CUPS water\r\n\r\nSimmer."),
            QDate(2020, 1, 2), QStringLiteral("Own"));
        // The notes go in by a second step, since the call above passes none. The index has to be
        // set before the seek, which finds the row by the id just returned, and the field can only
        // be written between edit and update.
        auto row = db->openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        row->setIndex(QStringLiteral("RecipeID"));
        row->seek(QStringLiteral("="), id);
        row->edit();
        row->setField(QStringLiteral("Notes"), QStringLiteral("Serve hot.\r\nKeeps a cup."));
        row->update();
        db->close();
        f.open(f.env.path(QStringLiteral("text.qcb")));
        f.window.show();
        // The window must be active: keyboard focus and shortcuts only reach the widgets of an
        // active window, and the tests rely on both.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // A freshly opened recipe counts as unchanged, so a later RecipeChanged comes from what
        // the test itself did.
        QVERIFY(!f.window.editor().RecipeChanged());
    }

    // Reads one column of the recipe back from the cookbook file, not from the boxes. The query
    // has no condition and the first row is taken, which works because openRecipe stores a single
    // recipe; a test that adds another would have to choose its row. Unsaved edits don't show
    // here, so the callers save first.
    static QString stored(BrowserFixture& f, const char* field)
    {
        auto db = f.reopen(f.env.context->CookbookPath);
        auto row = db->openRecordset(QStringLiteral("SELECT * FROM Recipes"));
        row->moveFirst();
        return row->field(QLatin1String(field)).toString();
    }

    // Selects by character position, where a line break counts as one character, as in
    // toPlainText. The anchor stays at from and the caret ends at from + length; a length of 0
    // selects nothing and just places the caret.
    static void select(QPlainTextEdit* box, int from, int length)
    {
        // The box takes the focus first because the Edit commands work on the focused control.
        box->setFocus();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }

    // A mouse-button release inside the box, as at the end of a drag.
    static void releaseMouseIn(QPlainTextEdit* box)
    {
        // Only the release is sent: a press would move the caret and drop the selection set
        // before. It goes to the viewport, the child widget that receives the mouse events of a
        // scrolling text box.
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }

private Q_SLOTS:
    // The steps build on each other: each one starts from the text, the caret and the clipboard
    // the step before left behind, so they can't be reordered or removed singly. The clipboard is
    // shared by the whole program and outlives the fixture, which is why tests that check it fill
    // it themselves.
    void cutCopyPasteAndDeleteInTheRecipeBody()
    {
        BrowserFixture f;
        openRecipe(f);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QPlainTextEdit* body = f.window.controls.recipeBox;

        // 11 letters and spaces of the first line, one line break and the "2" make 13.
        select(body, 0, 13); // "1 cup leeks\n2"
        f.window.menus.copy->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("1 cup leeks\n2"));
        QVERIFY(!f.window.editor().RecipeChanged());

        // Copy left the selection standing, so Cut takes the same 13 characters. The caret is then
        // at the start, where the paste below puts them back.
        f.window.menus.cut->trigger();
        QVERIFY(body->toPlainText().startsWith(QLatin1String(" CUP stock")));
        QVERIFY(f.window.editor().RecipeChanged());

        // Paste with nothing selected inserts at the caret.
        f.window.menus.paste->trigger();
        QVERIFY(body->toPlainText().startsWith(QLatin1String("1 cup leeks\n2 CUP stock")));

        // Takes out "1 ", so the body now begins with "cup leeks".
        select(body, 0, 2);
        f.window.menus.deleteText->trigger();
        QVERIFY(body->toPlainText().startsWith(QLatin1String("cup leeks")));

        // Cut and Delete with nothing selected do nothing.
        const QString before = body->toPlainText();
        // The caret stands right after "cup". A Delete that acted like the Delete key would remove
        // the space that follows, and the comparison would show it.
        select(body, 3, 0);
        f.window.menus.cut->trigger();
        f.window.menus.deleteText->trigger();
        QCOMPARE(body->toPlainText(), before);

        // Paste while the clipboard holds no text deletes the selection.
        clipboard->clear();
        // The four characters are "cup ", which leaves "leeks" at the start.
        select(body, 0, 4);
        f.window.menus.paste->trigger();
        QVERIFY(body->toPlainText().startsWith(QLatin1String("leeks")));

        // Clipboard text with CR LF breaks comes in as line breaks and is stored as CR LF.
        clipboard->setText(QStringLiteral("a\r\nb"));
        // With the caret at the very start, the pasted "b" runs straight into "leeks". The box
        // then holds "a", "bleeks" and "2 CUP stock" as separate lines, and saving writes each
        // break between them as CR LF.
        select(body, 0, 0);
        f.window.menus.paste->trigger();
        f.window.menus.saveRecipe->trigger();
        QVERIFY2(stored(f, "Recipe").startsWith(QLatin1String("a\r\nbleeks\r\n2 CUP")),
                 qPrintable(stored(f, "Recipe")));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    void cutInASingleLineBox()
    {
        BrowserFixture f;
        openRecipe(f);
        f.window.controls.nameBox->setFocus();
        // Five characters take in the space after "Leek", so the clipboard gets "Leek " and just
        // "soup" is left.
        f.window.controls.nameBox->setSelection(0, 5);
        f.window.menus.cut->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Leek "));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("soup"));
        QVERIFY(f.window.editor().RecipeChanged());
    }

    // Qt Test calls the _data function first and then runs the test of the same name once for each
    // row. The fixture is a local of the test, so each row gets a new window and a new cookbook.
    // The strings here are the object names by which the test finds the boxes.
    void editMenuKeysWinInEveryRecipeBox_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* box :
             {"NameText", "SourceText", "ServingsText", "NotesText", "RecipeText"})
            QTest::newRow(box) << QString::fromLatin1(box);
    }
    void editMenuKeysWinInEveryRecipeBox()
    {
        QFETCH(QString, box);
        BrowserFixture f;
        openRecipe(f);
        QWidget* control = f.window.findChild<QWidget*>(box);
        // Reads the box whichever class it has, since the rows name both single-line and
        // multi-line boxes.
        const auto text = [control] {
            if (auto* line = qobject_cast<QLineEdit*>(control))
                return line->text();
            return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
        };
        // Taken before the typing, as the text that Undo has to bring back.
        const QString shown = text();
        control->setFocus();
        // The typing makes the recipe changed, so that Undo has something to take back, and it
        // leaves no selection.
        QTest::keyClicks(control, QStringLiteral("xyz"));
        QVERIFY(f.window.editor().RecipeChanged());

        // Ctrl+X, C and V run the Edit menu's commands, not the box's own.
        for (const auto& [key, item] : {std::pair{Qt::Key_X, f.window.menus.cut},
                                        {Qt::Key_C, f.window.menus.copy},
                                        {Qt::Key_V, f.window.menus.paste}}) {
            // A focused Qt text box normally claims these keys for itself, and then the menu
            // action never fires. One triggered signal per key press shows that the action ran,
            // and ran once. What the command did to the text is left to the other tests.
            QSignalSpy ran(item, &QAction::triggered);
            QTest::keyClick(control, key, Qt::ControlModifier);
            QCOMPARE(ran.size(), 1);
        }
        // Ctrl+Z is Edit > Undo: the stored recipe comes back and nothing is
        // changed any more (the box's own undo would leave the recipe changed).
        QSignalSpy undone(f.window.menus.undo, &QAction::triggered);
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undone.size(), 1);
        QCOMPARE(text(), shown);
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    void commandsWithoutATextControlReportEachStep_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("location");
        // The number of messages the command is expected to show, and so the number of answers to
        // prepare.
        QTest::addColumn<int>("steps");
        QTest::newRow("cut") << "EditMenuCut"
                             << "ViewCookbook.EditMenuCut_Click" << 3;
        QTest::newRow("copy") << "EditMenuCopy"
                              << "ViewCookbook.EditMenuCopy_Click" << 2;
        QTest::newRow("paste") << "EditMenuPaste"
                               << "ViewCookbook.EditMenuPaste_Click" << 1;
        QTest::newRow("delete") << "EditMenuDelete"
                                << "ViewCookbook.EditMenuDelete_Click" << 2;
    }
    void commandsWithoutATextControlReportEachStep()
    {
        QFETCH(QString, item);
        QFETCH(QString, location);
        QFETCH(int, steps);
        BrowserFixture f;
        openRecipe(f);
        // A marker text: a command that fails must leave the clipboard alone, so it is looked for
        // again at the end.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // The recipe list has no text to cut, copy or paste, so the commands fail on it.
        f.window.controls.recipeList->setFocus();
        // The answers are queued before the trigger because the command asks for them while it
        // runs.
        for (int i = 0; i < steps; ++i)
            f.env.prompts.answerMessage(Prompts::Yes);
        f.window.findChild<QAction*>(item)->trigger();
        // No answer left over means the command showed at least as many messages as the row
        // expects.
        QCOMPARE(f.env.prompts.pendingAnswers(), 0);
        for (const QString& report : f.env.prompts.messages()) {
            QVERIFY2(report.contains(QStringLiteral("Module: ") + location), qPrintable(report));
            QVERIFY(report.contains(QLatin1String("Error Number: 438")));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Leek soup"));
        QVERIFY(!f.window.editor().RecipeChanged());
    }

    // With the chapter combo focused the commands work on its text, the
    // chapter chosen: it is copied (Cut copies it too) and never edited in
    // place; nothing is reported and the recipe stays as it was.
    void theChapterCombosTextIsCopiedAndNotEdited_data()
    {
        QTest::addColumn<QString>("item");
        // What the clipboard must hold afterwards: the chapter name where the command copies, or
        // the "kept" put there beforehand where it doesn't.
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("copy") << "EditMenuCopy"
                              << "Soups";
        QTest::newRow("cut") << "EditMenuCut"
                             << "Soups";
        QTest::newRow("paste") << "EditMenuPaste"
                               << "kept";
        QTest::newRow("delete") << "EditMenuDelete"
                                << "kept";
    }
    void theChapterCombosTextIsCopiedAndNotEdited()
    {
        QFETCH(QString, item);
        QFETCH(QString, clipboard);
        BrowserFixture f;
        openRecipe(f);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // The whole list is compared afterwards as well as the current text, so an edit that
        // altered or added an entry would be noticed.
        const QStringList chapters = f.comboTexts();
        f.window.controls.chapterCombo->setFocus();
        f.window.findChild<QAction*>(item)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(f.window.controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        QCOMPARE(f.comboTexts(), chapters);
        QCOMPARE(f.window.controls.nameBox->text(), QStringLiteral("Leek soup"));
        QVERIFY(!f.window.editor().RecipeChanged());
        QVERIFY(f.env.prompts.messages().isEmpty());
    }

    void replaceOverTheBodyAndTheNotes_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("notes");
        // In "CUPS" the first three letters match and the S stays as it was, which gives "CupS".
        // The inserted text keeps the case of the replacement, not that of the text found.
        QTest::newRow("case ignored, matched letters only")
            << "cup"
            << "Cup"
            << "1 Cup leeks\r\n2 Cup stock\r\n3 CupS water\r\n\r\nSimmer."
            << "Serve hot.\r\nKeeps a Cup.";
        // The search has to go on after the inserted text. If it looked at the new "aa" again it
        // would find another match there each time and never end; here "water" becomes "waater"
        // just once.
        QTest::newRow("replacement holds the search text")
            << "a"
            << "aa"
            << "1 cup leeks\r\n2 CUP stock\r\n3 CUPS waater\r\n\r\nSimmer."
            << "Serve hot.\r\nKeeps aa cup.";
        // A CR LF pair is matched as one break and gives one space. The blank line before
        // "Simmer." comes from two breaks in a row, hence the two spaces there.
        QTest::newRow("line breaks joined") << "\r\n"
                                            << " "
                                            << "1 cup leeks 2 CUP stock 3 CUPS water  Simmer."
                                            << "Serve hot. Keeps a cup.";
        QTest::newRow("a line break put in") << ". "
                                             << ".\r\n"
                                             << "1 cup leeks\r\n2 CUP stock\r\n3 CUPS "
                                                "water\r\n\r\nSimmer."
                                             << "Serve hot.\r\nKeeps a cup.";
    }
    void replaceOverTheBodyAndTheNotes()
    {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, recipe);
        QFETCH(QString, notes);
        BrowserFixture f;
        openRecipe(f);
        f.window.menus.replace->trigger();
        ReplaceForm& form = f.window.textCommands().replaceForm();
        // The dialog isn't modal, so the trigger returns while it is open and the test can go on
        // to fill it in.
        QVERIFY(form.isVisible() && !form.isModal());
        // Line breaks set here appear in the box as visible marks and are turned back into
        // characters for the replacing, so the rows can hold plain "\r\n".
        form.SearchText->setText(find);
        form.ReplaceText->setText(replacement);
        form.OKCommand->click();
        QVERIFY(form.isHidden());
        // The replacing changes the boxes; the save is what brings the result to the file that
        // stored reads.
        f.window.menus.saveRecipe->trigger();
        QCOMPARE(stored(f, "Recipe"), recipe);
        QCOMPARE(stored(f, "Notes"), notes);
        QCOMPARE(stored(f, "RecipeName"), QStringLiteral("Leek soup")); // not searched
    }

    void theSpecialCharactersGoIntoTheBoxLastClicked()
    {
        BrowserFixture f;
        openRecipe(f);
        f.window.menus.replace->trigger();
        ReplaceForm& form = f.window.textCommands().replaceForm();
        QCOMPARE(form.windowTitle(), QStringLiteral("Replace"));
        QCOMPARE(shownCaption(form.Label3->text()), QStringLiteral("Special characters:"));
        // The order matters: the clicks below pick the entries by their row, 0 for CR LF, 1 for CR
        // and 3 for tab.
        const QStringList entries{"carriage return + linefeed (^r)", "carriage return only (^c)",
                                  "linefeed only (^l)", "tab (^t)"};
        QCOMPARE(form.List1->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form.List1->item(i)->text(), entries.at(i));

        // The characters go in as visible marks and come out as characters.
        QVERIFY(form.InsertIntoSearch);
        form.List1->setCurrentRow(0);
        form.List1_Click(form.List1->item(0));
        // CR and LF each have a mark of their own, so this entry puts in two, and withoutMarks
        // gives the two characters back.
        QCOMPARE(form.SearchText->text(), QStringLiteral("↵↴"));
        QCOMPARE(ReplaceForm::withoutMarks(form.SearchText->text()), QStringLiteral("\r\n"));
        // The entry doesn't stay selected after it has been used.
        QVERIFY(form.List1->selectedItems().isEmpty());

        QTest::mouseClick(form.ReplaceText, Qt::LeftButton);
        QVERIFY(!form.InsertIntoSearch);
        form.ReplaceText->setText(QStringLiteral("a"));
        // Puts the caret behind the "a" with nothing selected, so the tab is added and replaces
        // nothing.
        form.ReplaceText->end(false);
        form.List1_Click(form.List1->item(3));
        QCOMPARE(form.ReplaceText->text(), QStringLiteral("a⇥"));
        // Moving into the search box with the keyboard leaves the choice as it is.
        form.SearchText->setFocus(Qt::TabFocusReason);
        // The CR still goes into the replace box, after the tab, although the search box now has
        // the focus: the last mouse click decides, not the focus.
        form.List1_Click(form.List1->item(1));
        QCOMPARE(ReplaceForm::withoutMarks(form.ReplaceText->text()), QStringLiteral("a\t\r"));
        QTest::mouseClick(form.SearchText, Qt::LeftButton);
        QVERIFY(form.InsertIntoSearch);

        // Closing only hides: the texts are there the next time.
        form.CancelCommand->click();
        QVERIFY(form.isHidden());
        QVERIFY(!f.window.editor().RecipeChanged());
        f.window.menus.replace->trigger();
        // It is the same form object, so the reference taken at the start stays usable after the
        // dialog has been closed and opened again.
        QCOMPARE(&f.window.textCommands().replaceForm(), &form);
        QCOMPARE(ReplaceForm::withoutMarks(form.ReplaceText->text()), QStringLiteral("a\t\r"));
        // The CR LF entry matches the body's line breaks.
        form.SearchText->setText(QStringLiteral("\r\n"));
        // The body has four breaks, two of them next to each other, so four bars appear and two of
        // them stand together before "Simmer."
        form.ReplaceText->setText(QStringLiteral("|"));
        form.OKCommand->click();
        QCOMPARE(f.window.controls.recipeBox->toPlainText(),
                 QStringLiteral("1 cup leeks|2 CUP stock|3 CUPS water||Simmer."));
        QVERIFY(f.window.editor().RecipeChanged());
    }

    // The special characters replace the selection of the box last clicked,
    // although clicking the list takes the focus from that box.
    void aSpecialCharacterReplacesTheSelectionOfTheBoxLastClicked()
    {
        BrowserFixture f;
        openRecipe(f);
        f.window.menus.replace->trigger();
        ReplaceForm& form = f.window.textCommands().replaceForm();
        // Real clicks and focus changes follow, and these need the dialog to be the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.ReplaceText->setText(QStringLiteral("salt and pepper"));
        QTest::mouseClick(form.ReplaceText, Qt::LeftButton);
        // Selected after the click, because a click in the box would clear the selection. Position
        // 4 is just behind "salt", and the five characters are "and" with the space on either
        // side.
        form.ReplaceText->setSelection(4, 5); // " and "
        QListWidget* list = form.List1;
        // A real click, not a direct call of List1_Click, so that the focus does move to the list
        // and the selection has to survive that. The item's rectangle is in viewport coordinates,
        // which is why the viewport gets the click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(form.ReplaceText->text(), QStringLiteral("salt↵↴pepper"));
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(form.SearchText->text().isEmpty());

        // Tabs and line breaks typed or pasted show as marks too; the replace
        // uses the characters.
        QGuiApplication::clipboard()->setText(QStringLiteral("\t"));
        form.SearchText->setFocus();
        form.SearchText->paste();
        QCOMPARE(form.SearchText->text(), QStringLiteral("⇥"));
        // The search covers the word and the break after it, so just the end of the body's first
        // line matches. Its replacement has a tab and no break, which joins the first two lines;
        // the notes have no such word and stay the same.
        form.SearchText->setText(QStringLiteral("leeks\r\n"));
        QCOMPARE(form.SearchText->text(), QStringLiteral("leeks↵↴"));
        form.ReplaceText->setText(QStringLiteral("leeks\t"));
        form.OKCommand->click();
        // BoxText::read gives the breaks as CR LF, while toPlainText gives them as a single "\n",
        // so the expected strings differ between the two.
        QCOMPARE(BoxText::read(f.window.controls.notesBox),
                 QStringLiteral("Serve hot.\r\nKeeps a cup."));
        QCOMPARE(BoxText::read(f.window.controls.recipeBox),
                 QStringLiteral("1 cup leeks\t2 CUP stock\r\n3 CUPS water\r\n\r\nSimmer."));
    }

    void replaceWithAnEmptySearchTextChangesNothing()
    {
        BrowserFixture f;
        openRecipe(f);
        f.window.menus.replace->trigger();
        f.window.textCommands().replaceForm().ReplaceText->setText(QStringLiteral("x"));
        f.window.textCommands().replaceForm().OKCommand->click();
        // The recipe must not even be marked as changed, so it isn't enough for the text to come
        // out the same.
        QVERIFY(!f.window.editor().RecipeChanged());
    }

    void removeCarriageReturns_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("recipe");
        // Each break in the selection becomes one space, so the blank line leaves two spaces
        // before "Simmer."
        QTest::newRow("yes") << int(Prompts::Yes)
                             << "1 cup leeks 2 CUP stock 3 CUPS water  Simmer.";
        QTest::newRow("no") << int(Prompts::No)
                            << "1 cup leeks\r\n2 CUP stock\r\n3 CUPS water\r\n\r\nSimmer.";
    }
    void removeCarriageReturns()
    {
        QFETCH(int, answer);
        QFETCH(QString, recipe);
        BrowserFixture f;
        openRecipe(f);
        // The item is disabled until a mouse release ends a selection in one of the long boxes, so
        // both steps below are needed before the trigger can work.
        QVERIFY(!f.window.menus.removeReturns->isEnabled());
        // The size of toPlainText counts a break as one character, as select does, so this reaches
        // exactly to the end of the text.
        select(f.window.controls.recipeBox, 0, f.window.controls.recipeBox->toPlainText().size());
        releaseMouseIn(f.window.controls.recipeBox);
        QVERIFY(f.window.menus.removeReturns->isEnabled());
        f.env.prompts.answerMessage(answer);
        f.window.menus.removeReturns->trigger();
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{"Remove carriage returns from the highlighted area?"});
        QVERIFY(f.window.editor().RecipeChanged()); // a rewrite, also after No
        f.window.menus.saveRecipe->trigger();
        QCOMPARE(stored(f, "Recipe"), recipe);
        // The notes had no selection, so their line break stays whatever the answer.
        QCOMPARE(stored(f, "Notes"), QStringLiteral("Serve hot.\r\nKeeps a cup."));
    }

    void selectionTrackingOfTheLongBoxes()
    {
        BrowserFixture f;
        openRecipe(f);
        // A selection made with the keyboard does not enable the item.
        select(f.window.controls.notesBox, 0, 5);
        QVERIFY(!f.window.menus.removeReturns->isEnabled());
        // A release without a selection leaves it as it is.
        select(f.window.controls.notesBox, 0, 0);
        releaseMouseIn(f.window.controls.notesBox);
        QVERIFY(!f.window.menus.removeReturns->isEnabled());
        select(f.window.controls.notesBox, 0, 5);
        releaseMouseIn(f.window.controls.notesBox);
        QVERIFY(f.window.menus.removeReturns->isEnabled());

        // Into the recipe body: the notes lose their selection and the item is disabled.
        f.window.controls.recipeBox->setFocus(Qt::MouseFocusReason);
        QVERIFY(!f.window.controls.notesBox->textCursor().hasSelection());
        QVERIFY(!f.window.menus.removeReturns->isEnabled());

        // Only the box with the selection is asked about.
        select(f.window.controls.recipeBox, 0, 13);
        releaseMouseIn(f.window.controls.recipeBox);
        f.window.controls.notesBox->setFocus(Qt::MouseFocusReason);
        QVERIFY(!f.window.controls.recipeBox->textCursor().hasSelection());
        // "Serve hot." is 10 characters, the break 1 and "Keeps" 5, so the selection of 16
        // includes the one break of the notes.
        select(f.window.controls.notesBox, 0, 16); // "Serve hot.\nKeeps"
        releaseMouseIn(f.window.controls.notesBox);
        QVERIFY(f.window.menus.removeReturns->isEnabled());
        f.env.prompts.answerMessage(Prompts::Yes);
        f.window.menus.removeReturns->trigger();
        // One message for two long boxes: the body lost its selection when the focus moved to the
        // notes, so it is passed over and its first line break is still there below.
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QCOMPARE(f.window.controls.notesBox->toPlainText(),
                 QStringLiteral("Serve hot. Keeps a cup."));
        QVERIFY(
            f.window.controls.recipeBox->toPlainText().startsWith(QLatin1String("1 cup leeks\n")));

        // Leaving for another control of the window disables the item.
        f.window.controls.nameBox->setFocus(Qt::TabFocusReason);
        QVERIFY(!f.window.menus.removeReturns->isEnabled());
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT macro has to be
// included here, after the class.
QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
