// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "browser/OptionsForm.h"
#include "import/ImportForm.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

// File > Import from the main window: a changed recipe is saved first, and
// after the dialog closes the window shows what the import added.
class TestImportMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The book starts with one chapter and one recipe, so the later checks for more than one of
    // each pass only if the import added something and the window reloaded.
    void importedChaptersAndRecipesAreShownAfterTheDialogCloses()
    {
        const QString source = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // Typed but not saved. The import has to write this text before the window reloads, or the
        // last check would find the old body of Pea on disk.
        f.window.controls.recipeBox->setPlainText(QStringLiteral("Split peas"));
        // Both answers are queued before the menu action because the dialog runs inside that call:
        // the path is used up by the click on SourceCommand, the 1 by the closing message.
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(1); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileImport, [](ImportForm& dialog) {
            QVERIFY(dialog.DestLabel->text().endsWith(QStringLiteral("b.qcb")));
            dialog.SourceCommand->click();
            QVERIFY(!dialog.TypeList->selectedItems().isEmpty()); // chosen from the extension
            dialog.OKCommand->click();
        });
        // Looks at the last message alone, so an earlier one would not fail the test here.
        QCOMPARE(f.env.prompts.messages().constLast(),
                 QStringLiteral("Import completed successfully."));
        QVERIFY(f.window.controls.chapterCombo->count() > 1);
        QVERIFY(f.window.controls.recipeList->count() > 0);
        QVERIFY(!f.window.controls.nameBox->text().isEmpty());
        // The controls could look right while the file is not, so the remaining checks read the
        // book through a database obtained anew from its path.
        auto db = f.reopen(book);
        QVERIFY(db->openRecordset(QStringLiteral("Recipes"))->recordCount() > 1);
        auto pea =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Pea'"));
        pea->moveFirst();
        QCOMPARE(pea->field(QStringLiteral("Recipe")).toString(), QStringLiteral("Split peas"));
    }

    // A Meal-Master or MasterCook file given to File > Open (or named on the
    // command line): with no cookbook open one message says how to bring its
    // recipes in; with one open the Import dialog comes up with it chosen.
    void recipeTextGivenToFileOpenWithoutACookbook()
    {
        const QString source = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        BrowserFixture f;
        // Taken before the file is offered, for the comparison at the end that shows opening it
        // changed nothing.
        const QByteArray before = StoreFixture::fileBytes(source);
        // The single Ok answers the one message expected from this call.
        f.open(source, {Prompts::Ok});
        const QStringList shown = f.env.prompts.messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QDir::toNativeSeparators(source) +
                                          QStringLiteral(" is a Meal-Master file of recipes, "
                                                         "not a cookbook.")),
                 qPrintable(shown.first()));
        QVERIFY(shown.first().contains(QLatin1String("File > Import")));
        // No database and a hidden chapter list: the refused file must leave the window as it is
        // with no cookbook open.
        QVERIFY(!f.env.context->database);
        QVERIFY(f.window.controls.chapterCombo->isHidden());
        QCOMPARE(StoreFixture::fileBytes(source), before);
    }

    void recipeTextGivenToFileOpenGoesToTheImportDialog()
    {
        // A MasterCook export named .txt: the type comes from its header.
        const QString source = TestEnvironment::realCopy(QStringLiteral("mxptest.txt"));
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        // SourceCommand is not clicked here. The path given to File > Open must already stand in
        // the dialog, and the open prompt is answered once.
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileOpen, [&](ImportForm& dialog) {
            QCOMPARE(dialog.SourceLabel->text(), QStringLiteral("Source: ") + source);
            QCOMPARE(dialog.TypeList->currentRow(), 1); // "Mastercook Export File (.mxp)"
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages(), QStringList{"Import completed successfully."});
        // The text file must not take the place of the open cookbook.
        QCOMPARE(f.env.context->CookbookPath, book);
        auto db = f.reopen(book);
        // Pea plus the two recipes of the export make 3.
        QCOMPARE(db->openRecordset(QStringLiteral("Recipes"))->recordCount(), 3);
    }

    // Edit > Program Options' "Remove extra spaces" as checked in the window
    // when the import runs.
    void theRemoveSpacesOptionDecidesTheImport_data()
    {
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<QString>("notes");
        // Both rows expect the line breaks to survive; what differs is the blanks. "  Extra
        // spaces  here" stays as it is when unchecked and becomes "Extra spaces here" when
        // checked, so leading blanks go and inner runs shrink to one.
        QTest::newRow("unchecked") << false
                                   << "Serve hot\r\n  keep  warm\r\nnutr. assoc stays\r\n"
                                      "  Extra   spaces  here";
        QTest::newRow("checked") << true
                                 << "Serve hot\r\nkeep warm\r\nnutr. assoc stays\r\n"
                                    "Extra spaces here";
    }
    void theRemoveSpacesOptionDecidesTheImport()
    {
        QFETCH(bool, removeSpaces);
        QFETCH(QString, notes);
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // Set after the book is open and before the dialog comes up, so the import has to pick up
        // the state of the check box as it is then.
        f.window.optionsForm().RemoveCheck->setChecked(removeSpaces);
        f.env.prompts.answerOpen(QStringLiteral(QUELBO_FIXTURES "/notes-filters.mmf"));
        f.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileImport, [](ImportForm& dialog) {
            dialog.SourceCommand->click();
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages(), QStringList{"Import completed successfully."});
        auto db = f.reopen(book);
        auto noted =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Noted'"));
        // Makes sure the query found exactly one row before moveFirst and field rely on it.
        QCOMPARE(noted->recordCount(), 1);
        noted->moveFirst();
        QCOMPARE(noted->field(QStringLiteral("Notes")).toString(), notes);
    }

    void cancelRefreshesTheWindowAllTheSame()
    {
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // A chapter added behind the window's back shows up after the dialog.
        {
            // The inner block ends the life of this second handle before the dialog opens.
            auto db = f.reopen(book);
            StoreFixture::addChapter(*db, QStringLiteral("Breads"));
        }
        BrowserFixture::onModal<ImportForm>(
            f.window.menus.fileImport, [](ImportForm& dialog) { dialog.CancelCommand->click(); });
        // Breads was added last but is expected first, so the list must be both reloaded and in
        // order of name.
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Soups"}));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }
};

// The test drives real widgets, so it needs the main function that sets up a QApplication.
QTEST_MAIN(TestImportMenu)
#include "tst_importmenu.moc"
