// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "import/ImportForm.h"

#include <QLabel>
#include <QTest>

// File > Import from the main window: a changed recipe is saved first, and
// after the dialog closes the window shows what the import added.
class TestImportMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importedChaptersAndRecipesAreShownAfterTheDialogCloses()
    {
        const QString source = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        f.window.RecipeText->setPlainText(QStringLiteral("Split peas"));
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(1); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.ImportMenu, [](ImportForm& dialog) {
            QVERIFY(dialog.DestLabel->text().endsWith(QStringLiteral("b.qcb")));
            dialog.SourceCommand->click();
            QVERIFY(!dialog.TypeList->selectedItems().isEmpty()); // chosen from the extension
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages().constLast(),
                 QStringLiteral("Import completed successfully."));
        QVERIFY(f.window.ChapterCombo->count() > 1);
        QVERIFY(f.window.RecipeList->count() > 0);
        QVERIFY(!f.window.NameText->text().isEmpty());
        auto db = f.reopen(book);
        QVERIFY(db->openRecordset(QStringLiteral("Recipes"))->recordCount() > 1);
        auto pea =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Pea'"));
        pea->moveFirst();
        QCOMPARE(pea->field(QStringLiteral("Recipe")).toString(), QStringLiteral("Split peas"));
    }

    void cancelRefreshesTheWindowAllTheSame()
    {
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // A chapter added behind the window's back shows up after the dialog.
        {
            auto db = f.reopen(book);
            StoreFixture::addChapter(*db, QStringLiteral("Breads"));
        }
        BrowserFixture::onModal<ImportForm>(
            f.window.ImportMenu, [](ImportForm& dialog) { dialog.CancelCommand->click(); });
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Soups"}));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }
};

QTEST_MAIN(TestImportMenu)
#include "tst_importmenu.moc"
