// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "TinyHttpServer.h"
#include "browser/OptionsForm.h"
#include "import/ImportAddressForm.h"
#include "import/ImportForm.h"
#include "import/ImportReaders.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

// File > Import from the main window: a changed recipe is saved first, and
// after the dialog closes the window shows what the import added.
class TestImportMenu : public QObject {
    Q_OBJECT

private:
    // Reads the notes through a newly opened database, so the result is what is stored in the file
    // and not what the window shows. The name goes into the SQL text as it is, so it must not
    // contain a single quote.
    static QString storedNotes(BrowserFixture& f, const QString& book, const QString& name)
    {
        auto db = f.reopen(book);
        auto rows = db->openRecordset(
            QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = '%1'").arg(name));
        // A text of its own, so that a missing recipe is not mistaken for one with empty notes.
        // The test comes before moveFirst, which needs a record to go to.
        if (rows->recordCount() == 0)
            return QStringLiteral("(no such recipe)");
        rows->moveFirst();
        return rows->field(QStringLiteral("Notes")).toString();
    }

private Q_SLOTS:
    // QtTest runs this once before the first test. Without the proxy variables the requests go
    // straight to the local test server.
    void initTestCase()
    {
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "all_proxy"})
            qunsetenv(name);
    }

    // File > Import from Web Address: the page is fetched and its recipe
    // stored with its address; the window shows it.
    void importsFromAWebAddress()
    {
        TinyHttpServer server;
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // Queued before the dialog is opened, because the success message comes up while onModal
        // is still running.
        f.env.prompts.answerMessage(Prompts::Ok);
        BrowserFixture::onModal<ImportAddressForm>(
            f.window.menus.fileImportAddress, [&](ImportAddressForm& dialog) {
                QCOMPARE(dialog.AddressText->accessibleName(),
                         QStringLiteral("Web address of a recipe page"));
                // An ftp address leaves OK disabled and the http address below enables it, so the
                // scheme is checked while the text is being entered.
                dialog.AddressText->setText(QStringLiteral("ftp://example.com/"));
                QVERIFY(!dialog.OKCommand->isEnabled());
                dialog.AddressText->setText(server.url("/redirect"));
                QVERIFY(dialog.OKCommand->isEnabled());
                dialog.OKCommand->click();
            });
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QStringLiteral("Import completed successfully.")});
        // The address entered was /redirect, but the recipe is stored with /page: the notes hold
        // the address the page finally came from.
        QCOMPARE(storedNotes(f, book, QStringLiteral("Crème")), server.url("/page"));
        // The cookbook was made with the chapter "Soups" alone, so "Import" can only be in the
        // list if the window was refreshed after the import.
        QVERIFY(f.window.controls.chapterCombo->findText(QStringLiteral("Import")) >= 0);
    }

    // The message gives the address and the server's status. The whole list is compared, so
    // neither a second error nor a success message may follow.
    void aFailedFetchIsOneSentence()
    {
        TinyHttpServer server;
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"), {});
        f.open(book);
        f.env.prompts.answerMessage(Prompts::Ok);
        BrowserFixture::onModal<ImportAddressForm>(
            f.window.menus.fileImportAddress, [&](ImportAddressForm& dialog) {
                dialog.AddressText->setText(server.url("/missing"));
                dialog.OKCommand->click();
            });
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QStringLiteral("The page %1 could not be fetched: the server "
                                            "answered 404 Not Found.")
                                 .arg(server.url("/missing"))});
    }

    // What a drop on the main window brings.
    void drops_data()
    {
        // The expected type has three forms: -2 for a drop that is refused, -1 for one accepted
        // without a file type, and otherwise the number of the type from ImportReaders.
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("type"); // -2: refused
        const QString dips = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        // The page is not created here; the row needs no more than a path with the right ending.
        const QString page = QDir::temp().filePath(QStringLiteral("page.html"));
        const auto file = [](const QString& path) { return QUrl::fromLocalFile(path).toString(); };
        QTest::newRow("a link") << QStringList{"https://example.com/soup"} << -1;
        QTest::newRow("pages") << QStringList{file(page), file(page)}
                               << int(ImportReaders::WebPageFile);
        QTest::newRow("a Meal-Master file")
            << QStringList{file(dips)} << int(ImportReaders::MealMasterFile);
        // Two files of this type are refused although one alone is accepted; two web pages are
        // accepted. This is the same limit that the Import dialog sets.
        QTest::newRow("two Meal-Master files") << QStringList{file(dips), file(dips)} << -2;
        QTest::newRow("a page and a recipe file") << QStringList{file(page), file(dips)} << -2;
        QTest::newRow("some other file")
            << QStringList{file(QStringLiteral("/etc/hostname"))} << -2;
        QTest::newRow("an ftp link") << QStringList{"ftp://example.com/soup"} << -2;
    }
    // Asks dropOf what it makes of the data, first without a cookbook and then with an empty one.
    // No dialog is opened and nothing is imported.
    void drops()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, type);
        BrowserFixture f;
        QMimeData data;
        QList<QUrl> list;
        for (const QString& url : urls)
            list.append(QUrl(url));
        data.setUrls(list);
        QVERIFY(!f.window.dropOf(&data)); // no cookbook open: nothing to import into
        f.open(f.makeBook(QStringLiteral("b.qcb"), {}));
        const auto drop = f.window.dropOf(&data);
        // An empty optional means refused, so it has to match the -2 rows exactly.
        QCOMPARE(drop.has_value(), type != -2);
        if (drop) {
            // The type inside an accepted drop is optional as well: a link has none, which is
            // turned into the -1 of the data table.
            QCOMPARE(drop->type ? int(*drop->type) : -1, type);
            // Every dropped address is kept, even when the same one comes twice.
            QCOMPARE(drop->sources.size(), urls.size());
        }
    }

    // Dropped pages open the Import dialog with them and their type chosen.
    void droppedPagesOpenTheImportDialog()
    {
        BrowserFixture f;
        f.open(f.makeBook(QStringLiteral("b.qcb"), {}));
        const QString page = f.env.path(QStringLiteral("soup.htm"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(page), QUrl::fromLocalFile(page)});
        // onModal starts a dialog by triggering an action. A drop has no menu entry, so this local
        // action sends the drop event when it is triggered.
        QAction drop;
        bool shown = false;
        QObject::connect(&drop, &QAction::triggered, [&] {
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
            // Straight to the window: the application delivers drops only during a drag.
            static_cast<QObject&>(f.window).event(&event);
            QVERIFY(event.isAccepted());
            // Runs events until the dialog's steps have set shown, for at most five seconds. The
            // test therefore works whether the dialog opens inside the event or only after it, and
            // data and event stay alive meanwhile.
            QVERIFY(QTest::qWaitFor([&] { return shown; }, 5000));
        });
        BrowserFixture::onModal<ImportForm>(&drop, [&](ImportForm& dialog) {
            QCOMPARE(dialog.sourcePaths(), (QStringList{page, page}));
            QCOMPARE(dialog.TypeList->currentRow(), int(ImportReaders::WebPageFile));
            dialog.CancelCommand->click();
            // Set after Cancel, so the wait in the action's handler ends only when the steps in
            // the dialog are done.
            shown = true;
        });
    }

    // Covers both sides of the menu command: the text typed before it is saved to the cookbook,
    // and the chapters and recipes brought in are shown after it.
    void importedChaptersAndRecipesAreShownAfterTheDialogCloses()
    {
        const QString source = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // Typed into the window and not saved by the test. The check at the end finds it in the
        // file, so the command itself has to store it.
        f.window.controls.recipeBox->setPlainText(QStringLiteral("Split peas"));
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(1); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileImport, [](ImportForm& dialog) {
            QVERIFY(dialog.DestLabel->text().endsWith(QStringLiteral("b.qcb")));
            dialog.SourceCommand->click();
            QVERIFY(!dialog.TypeList->selectedItems().isEmpty()); // chosen from the extension
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages().constLast(),
                 QStringLiteral("Import completed successfully."));
        // The book began with one chapter, so more than one means that the list was filled again
        // after the import.
        QVERIFY(f.window.controls.chapterCombo->count() > 1);
        QVERIFY(f.window.controls.recipeList->count() > 0);
        QVERIFY(!f.window.controls.nameBox->text().isEmpty());
        auto db = f.reopen(book);
        // "Pea" alone would give a count of 1; anything above that came from the import.
        QVERIFY(db->openRecordset(QStringLiteral("Recipes"))->recordCount() > 1);
        auto pea =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Pea'"));
        pea->moveFirst();
        QCOMPARE(pea->field(QStringLiteral("Recipe")).toString(), QStringLiteral("Split peas"));
    }

    // A Meal-Master or MasterCook file given to File > Open (or named on the
    // command line) with no cookbook open: the question offers to open a
    // cookbook (Yes) or create one (No) and then imports the file into it;
    // Cancel leaves everything as it was. With a cookbook open the Import
    // dialog comes up with it chosen.
    void recipeTextGivenToFileOpenWithoutACookbook_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel leaves it") << int(Prompts::Cancel);
        QTest::newRow("Yes opens a cookbook for it") << int(Prompts::Yes);
        QTest::newRow("No creates a cookbook for it") << int(Prompts::No);
    }
    void recipeTextGivenToFileOpenWithoutACookbook()
    {
        QFETCH(int, answer);
        const QString source = TestEnvironment::realCopy(QStringLiteral("Dips.mmf"));
        BrowserFixture f;
        // Only the Yes case needs a cookbook that exists. For No the path is just a name for the
        // cookbook to be created, and for Cancel it is not used.
        const QString book = answer == Prompts::Yes
                                 ? f.makeBook(QStringLiteral("b.qcb"),
                                              {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}})
                                 : f.env.path(QStringLiteral("new.qcb"));
        // Kept to compare at the end: being offered as a cookbook and then imported must not
        // change the source file.
        const QByteArray before = StoreFixture::fileBytes(source);
        // The queue follows the order of the prompts: the file to open, the answer to the
        // question, then a file to open for Yes or to save for No, and last the success message.
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(answer);
        if (answer == Prompts::Yes)
            f.env.prompts.answerOpen(book);
        else if (answer == Prompts::No)
            f.env.prompts.answerSave(book);
        if (answer != Prompts::Cancel)
            f.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        // After Cancel no Import dialog comes up, so the menu action is triggered directly instead
        // of through onModal, which expects a dialog.
        if (answer == Prompts::Cancel)
            f.window.menus.fileOpen->trigger();
        else
            BrowserFixture::onModal<ImportForm>(f.window.menus.fileOpen, [&](ImportForm& dialog) {
                QCOMPARE(dialog.SourceLabel->text(), QStringLiteral("Source: ") + source);
                QCOMPARE(dialog.TypeList->currentRow(), 2); // "Mealmaster (.mmf)"
                dialog.OKCommand->click();
            });
        // An answer left over would mean that a prompt the test expected never appeared.
        QCOMPARE(f.env.prompts.pendingAnswers(), 0);
        const QStringList shown = f.env.prompts.messages();
        QCOMPARE(shown.first(),
                 QDir::toNativeSeparators(source) +
                     QStringLiteral(" is a Meal-Master file of recipes, not a cookbook. Its "
                                    "recipes can be imported into a cookbook.\n\nChoose Yes to "
                                    "open a cookbook for them, No to create a new cookbook for "
                                    "them, or Cancel to leave them."));
        // The file dialog is at index 0 of this list, so the question is at index 1. messages()
        // holds only the message boxes, which is why the same question comes first there.
        QCOMPARE(f.env.prompts.shown().at(1).style, int(Prompts::YesNoCancel));
        QCOMPARE(StoreFixture::fileBytes(source), before);
        if (answer == Prompts::Cancel) {
            // Only the question was shown, no database is open and the chapter list is still
            // hidden, as before the command.
            QCOMPARE(shown.size(), 1);
            QVERIFY(!f.env.context->database);
            QVERIFY(f.window.controls.chapterCombo->isHidden());
            return;
        }
        QCOMPARE(shown.last(), QStringLiteral("Import completed successfully."));
        QCOMPARE(f.env.context->CookbookPath, book);
        QVERIFY(!f.window.controls.chapterCombo->isHidden());
        auto db = f.reopen(book);
        // The cookbook opened for Yes already holds "Pea", so the import has to bring the count
        // above 1. The new one for No starts empty, and one recipe is enough.
        QVERIFY(db->openRecordset(QStringLiteral("Recipes"))->recordCount() >
                (answer == Prompts::Yes ? 1 : 0));
    }

    void recipeTextGivenToFileOpenGoesToTheImportDialog()
    {
        // A MasterCook export named .txt: the type comes from its header.
        const QString source = TestEnvironment::realCopy(QStringLiteral("mxptest.txt"));
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        // With a cookbook already open there is no question about one: the command leads straight
        // to the Import dialog, which is why only the success message is answered.
        f.open(book);
        f.env.prompts.answerOpen(source);
        f.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileOpen, [&](ImportForm& dialog) {
            QCOMPARE(dialog.SourceLabel->text(), QStringLiteral("Source: ") + source);
            QCOMPARE(dialog.TypeList->currentRow(), 1); // "Mastercook Export File (.mxp)"
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages(), QStringList{"Import completed successfully."});
        QCOMPARE(f.env.context->CookbookPath, book);
        auto db = f.reopen(book);
        // "Pea" and the two recipes of the export.
        QCOMPARE(db->openRecordset(QStringLiteral("Recipes"))->recordCount(), 3);
    }

    // Edit > Program Options' "Remove extra spaces" as checked in the window
    // when the import runs.
    void theRemoveSpacesOptionDecidesTheImport_data()
    {
        // With the option on, the spaces at the start of a line go and runs of spaces shrink to
        // one, so "  Extra   spaces  here" becomes "Extra spaces here". The line breaks stay in
        // both cases.
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<QString>("notes");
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
        // Only the box is set, and the options window is not shown or confirmed: the import goes
        // by the state of the box at the time it runs.
        f.window.optionsForm().RemoveCheck->setChecked(removeSpaces);
        f.env.prompts.answerOpen(QStringLiteral(QUELBO_FIXTURES "/notes-filters.mmf"));
        f.env.prompts.answerMessage(Prompts::Ok); // "Import completed successfully."
        BrowserFixture::onModal<ImportForm>(f.window.menus.fileImport, [](ImportForm& dialog) {
            // The type is not set by hand; the .mmf ending selects it when the source is chosen,
            // so Transfer can follow at once.
            dialog.SourceCommand->click();
            dialog.OKCommand->click();
        });
        QCOMPARE(f.env.prompts.messages(), QStringList{"Import completed successfully."});
        auto db = f.reopen(book);
        auto noted =
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = 'Noted'"));
        // Makes sure there is exactly one such recipe before its notes are read.
        QCOMPARE(noted->recordCount(), 1);
        noted->moveFirst();
        QCOMPARE(noted->field(QStringLiteral("Notes")).toString(), notes);
    }

    // Closing the dialog with Cancel refreshes the window as well, so a change made to the file
    // meanwhile becomes visible without an import.
    void cancelRefreshesTheWindowAllTheSame()
    {
        BrowserFixture f;
        const QString book = f.makeBook(QStringLiteral("b.qcb"),
                                        {{QStringLiteral("Soups"), {QStringLiteral("Pea")}}});
        f.open(book);
        // A chapter added behind the window's back shows up after the dialog.
        {
            // Goes through a second opening of the cookbook, which the window knows nothing of.
            // The block lets go of it before the dialog opens.
            auto db = f.reopen(book);
            StoreFixture::addChapter(*db, QStringLiteral("Breads"));
        }
        BrowserFixture::onModal<ImportForm>(
            f.window.menus.fileImport, [](ImportForm& dialog) { dialog.CancelCommand->click(); });
        // "Breads" was added last but stands first, so the list is in alphabetical order and not
        // in the order of creation.
        QCOMPARE(f.comboTexts(), QStringList({"Breads", "Soups"}));
        QVERIFY(f.env.prompts.messages().isEmpty());
    }
};

// Supplies main() with the application object the windows need; the .moc file below belongs to the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(TestImportMenu)
#include "tst_importmenu.moc"
