// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "browser/RecipeLists.h"
#include "frame/ProgramFolder.h"
#include "import/ImportAddressForm.h"
#include "import/ImportForm.h"
#include "print/PreviewForm.h"
#include "print/PrintCommands.h"
#include "print/PrintSetupForm.h"
#include "search/SelectRecipeForm.h"
#include "window/HelpWindow.h"
#include "window/ViewCookbook.h"

#include "browser/EntryList.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The pictures of the help pages, taken from the real windows on a small
// family cookbook. The suite checks that every window can be shown and
// grabbed; scripts/screenshots.sh runs it with QUELBO_SCREENSHOTS set to the
// help's image folder, and the pictures are written there.
class TestScreenshots : public QObject {
    Q_OBJECT

private:
    // The order of the members matters: the window works on the environment's context, and members
    // are destroyed in reverse order, so the window goes first.
    struct Sample {
        TestEnvironment env;
        std::unique_ptr<ViewCookbook> window;
    };

    // A cookbook of a few family recipes, open in the main window.
    static std::unique_ptr<Sample> sampleCookbook()
    {
        // The sample lives on the heap, so the reference to its environment and the one the window
        // holds stay valid when the pointer is returned.
        auto sample = std::make_unique<Sample>();
        TestEnvironment& env = sample->env;
        const QString path = env.path(QStringLiteral("Family.qcb"));
        {
            // The block ends the test's own hold on the file before the main window opens it by
            // path.
            auto book = StoreFixture::newCookbook(env, QStringLiteral("Family.qcb"));
            const qint32 soups = StoreFixture::addChapter(*book, QStringLiteral("Soups"));
            const qint32 breads = StoreFixture::addChapter(*book, QStringLiteral("Breads"));
            const qint32 desserts = StoreFixture::addChapter(*book, QStringLiteral("Desserts"));
            // This chapter has no recipes, so its number isn't kept. It only fills the chapter
            // list.
            StoreFixture::addChapter(*book, QStringLiteral("Holiday Baking"));
            StoreFixture::addRecipe(
                *book, soups, QStringLiteral("Grandma's Barley Soup"),
                QStringLiteral("1 cup pearl barley\r\n2 lb beef shank\r\n8 cups water\r\n"
                               "2 carrots, diced\r\n2 stalks celery, diced\r\n1 onion, chopped\r\n"
                               "Salt and pepper\r\n\r\nSimmer the beef in the water for an hour. "
                               "Add the barley and the vegetables and simmer one hour more, "
                               "until the barley is tender. Season to taste."),
                QVariant(), QStringLiteral("Grandma Rose"));
            // This recipe and the next three are there for the lists and the page count. Changing
            // them can change the "Page 1 of 3" that thePrintWindows expects.
            StoreFixture::addRecipe(*book, soups, QStringLiteral("Split Pea Soup"),
                                    QStringLiteral("1 lb split peas\r\n1 ham bone"));
            StoreFixture::addRecipe(*book, soups, QStringLiteral("Chicken Noodle Soup"),
                                    QStringLiteral("1 chicken\r\n8 oz egg noodles"));
            StoreFixture::addRecipe(*book, breads, QStringLiteral("Sunday Rolls"),
                                    QStringLiteral("4 cups flour\r\n1 packet yeast"));
            StoreFixture::addRecipe(*book, desserts, QStringLiteral("Buttermilk Pie"),
                                    QStringLiteral("3 eggs\r\n1 cup buttermilk"));
            book->close();
        }
        sample->window = std::make_unique<ViewCookbook>(*env.context);
        ViewCookbook& window = *sample->window;
        window.Form_Load();
        // A fixed size gives the picture the same measures on each run.
        window.setGeometry(40, 40, 820, 560);
        window.show();
        // The path is queued first, because the Open dialog asks for it while trigger() runs.
        env.prompts.answerOpen(path);
        window.menus.fileOpen->trigger();
        const int soups = window.controls.chapterCombo->findText(QStringLiteral("Soups"));
        window.controls.chapterCombo->setCurrentIndex(soups);
        // setCurrentIndex doesn't emit activated(), which Qt keeps for a choice made by the user.
        // It's emitted by hand so that the window reacts as it would to a real pick.
        Q_EMIT window.controls.chapterCombo->activated(soups);
        // The search starts at row 0, so it covers the whole list, and it stops at the first exact
        // match. The row is looked up and not fixed, so the order of the list may change.
        const QModelIndexList barley = window.controls.recipeList->model()->match(
            window.controls.recipeList->model()->index(0, 0), Qt::DisplayRole,
            QStringLiteral("Grandma's Barley Soup"), 1, Qt::MatchExactly);
        // Without a match the selection stays as it was, and the name check in
        // theMainWindowWithAFamilyCookbook then fails.
        if (!barley.isEmpty())
            window.controls.recipeList->setCurrentRow(barley.front().row());
        // Servings and notes are typed into the window and aren't in the stored book. The tests
        // that go on to other commands trigger saveRecipe first.
        window.controls.servingsBox->setText(QStringLiteral("6"));
        window.controls.notesBox->setPlainText(QStringLiteral("Better on the second day."));
        return sample;
    }

    // Grabs the modal dialog that open() shows, after prepare, and closes it.
    static QPixmap grabDialog(const std::function<void()>& open,
                              const std::function<void(QDialog&)>& prepare = {})
    {
        QPixmap picture;
        // The timer has to be set before open(), which doesn't return while the dialog is up. It
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The picture then stays null, and keep() reports it by its file name.
            if (!dialog)
                return;
            if (prepare)
                prepare(*dialog);
            picture = dialog->grab();
            // Rejecting after the grab ends the modal loop, so that open() returns, and whatever
            // prepare typed in is never confirmed.
            dialog->reject();
        });
        open();
        return picture;
    }

    // A failed check in here leaves keep() only. The failure is recorded, and the calling test
    // goes on to its next picture.
    static void keep(const QPixmap& picture, const char* name)
    {
        QVERIFY2(!picture.isNull(), name);
        QVERIFY(picture.width() > 100 && picture.height() > 50);
        // An unset variable gives an empty string. The picture is then still checked and
        // converted, but nothing is written.
        const QString folder = qEnvironmentVariable("QUELBO_SCREENSHOTS");
        // A palette of 256 colours and the PNG writer's strongest compression
        // (quality 0) keep the pictures small; text and lines stay sharp.
        const QImage small = picture.toImage().convertToFormat(
            QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        // The folder must exist already, as save() doesn't create it. A picture that can't be
        // written fails the test.
        if (!folder.isEmpty())
            QVERIFY(small.save(QDir(folder).filePath(QLatin1String(name)), "PNG", 0));
    }

private Q_SLOTS:
    void theMainWindowWithAFamilyCookbook()
    {
        auto sample = sampleCookbook();
        // Makes sure that the barley soup was really selected before the picture is taken.
        QCOMPARE(sample->window->controls.nameBox->text(), QStringLiteral("Grandma's Barley Soup"));
        keep(sample->window->grab(), "main-window.png");
    }

    void theHelpWindow()
    {
        HelpWindow help(ProgramFolder::helpFolder(QCoreApplication::applicationDirPath()));
        help.resize(900, 620);
        help.showRequest(Prompts::PartialKey, 0);
        help.IndexFilter->setText(QStringLiteral("back"));
        // This comes after the index request, so the page on show is the topic's. The check below
        // ties topic 2 to getting-started.html.
        help.showRequest(Prompts::ShowTopic, 2);
        // Tabs count from 0, so this is the second one.
        help.HelpTabs->setCurrentIndex(1);
        QCOMPARE(help.currentPage(), QStringLiteral("getting-started.html"));
        keep(help.grab(), "help.png");
    }

    void theDialogs()
    {
        auto sample = sampleCookbook();
        ViewCookbook& window = *sample->window;
        // Saves the servings and notes that sampleCookbook typed, so the commands below start from
        // a saved recipe.
        window.menus.saveRecipe->trigger();
        keep(grabDialog([&] { window.menus.fileImport->trigger(); },
                        [](QDialog& dialog) {
                            // static_cast makes no check at run time, so the form named here must
                            // be the one that the command above opens. The same holds for the two
                            // dialogs below.
                            auto& form = static_cast<ImportForm&>(dialog);
                            // Rows count from 0, so this selects the third type.
                            form.TypeList->setCurrentRow(2);
                            // The test's temporary folder says nothing to a reader.
                            form.DestLabel->setText(
                                QStringLiteral("Destination: /home/cook/Documents/Family.qcb"));
                        }),
             "import.png");
        keep(grabDialog([&] { window.menus.fileImportAddress->trigger(); },
                        [](QDialog& dialog) {
                            // The address only appears in the picture. grabDialog rejects the
                            // dialog afterwards, so it's never confirmed.
                            static_cast<ImportAddressForm&>(dialog).AddressText->setText(
                                QStringLiteral("https://example.com/recipes/pea-soup/"));
                        }),
             "import-address.png");
        keep(grabDialog([&] { window.menus.enterSearch->trigger(); },
                        [](QDialog& dialog) {
                            auto& form = static_cast<SelectRecipeForm&>(dialog);
                            form.KeywordsText[0]->setText(QStringLiteral("garlic onion"));
                            form.AnyKWOption[0]->setChecked(true);
                            form.KeywordsText[1]->setText(QStringLiteral("soup"));
                        }),
             "search.png");
        // With no prepare given, the std::function is empty and tests as false, so this dialog and
        // the next three are grabbed just as they open.
        keep(grabDialog([&] { window.menus.exportChapter->trigger(); }), "export.png");
        keep(grabDialog([&] { window.menus.preferences->trigger(); }), "preferences.png");
        keep(grabDialog([&] { window.menus.programOptions->trigger(); }), "options.png");
        keep(grabDialog([&] { window.menus.about->trigger(); }), "about.png");
    }

    // The preview that Print Preview of the print settings opens, shown at
    // this size and zoom. Every resize zooms in one step, so the zoom is set
    // after the resize.
    static PreviewForm* openPreview(ViewCookbook& window, PrintSetupForm& setup, QSize size,
                                    int zoom)
    {
        setup.PreviewCommand->click();
        QCoreApplication::processEvents();
        auto* preview = window.findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        // The callers check for null before they use the preview.
        if (!preview || !preview->isVisible())
            return nullptr;
        // Leaves a maximized or full-screen state first, so that the size set next takes effect.
        preview->showNormal();
        preview->resize(size);
        QCoreApplication::processEvents();
        // The loop only zooms out: it stops at the first step that isn't above zoom, and a preview
        // that is already smaller stays as it is.
        while (preview->PreviewZoom > zoom)
            preview->ZoomOutCommand->click();
        return preview;
    }

    // File > Print > Recipe File: the print settings, the preview of its
    // first page at 50 percent and the format dialog of the preview; then
    // File > Print > Recipe on a 3 x 5 card at 100 percent.
    void thePrintWindows()
    {
        auto sample = sampleCookbook();
        ViewCookbook& window = *sample->window;
        window.menus.saveRecipe->trigger();
        window.menus.printFile->trigger();
        // The settings aren't run as a modal dialog here, so trigger() returns while they're on
        // show and they can be grabbed directly, without grabDialog.
        PrintSetupForm& setup = window.printCommands().printSetupForm();
        QVERIFY(setup.isVisible());
        keep(setup.grab(), "print-settings.png");

        PreviewForm* preview = openPreview(window, setup, {620, 640}, 50);
        QVERIFY(preview);
        // Three pages is the result for the recipes in sampleCookbook, so a change to them may
        // need a new number here.
        QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview: Page 1 of 3"));
        keep(preview->grab(), "preview.png");
        keep(grabDialog([&] { preview->Command1->click(); }), "format.png");
        // The card size is applied when the preview is made: this one goes.
        preview->Command2->click();
        // Carries out a pending deleteLater() now. Otherwise the closed preview could still be a
        // child of the window, and openPreview would find it by name instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        window.menus.printRecipe->trigger();
        setup.SmallIndexOption->click();
        // The card option must have ticked the index box by itself, as nothing else in this test
        // does.
        QVERIFY(setup.IndexCheck->isChecked());
        PreviewForm* card = openPreview(window, setup, {720, 420}, 100);
        QVERIFY(card);
        // Only the page number is fixed here, since the number of cards isn't what this picture is
        // about.
        QVERIFY(card->windowTitle().startsWith(QStringLiteral("Print Preview: Page 1 of ")));
        keep(card->grab(), "preview-card.png");
        card->Command2->click();
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
