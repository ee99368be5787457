// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "ExportFixture.h"
#include "ModalDialog.h"
#include "PrintFixture.h"
#include "print/FormatForm.h"
#include "print/PreviewArea.h"
#include "print/PreviewForm.h"
#include "print/PrintCommands.h"
#include "print/PrintOptions.h"
#include "print/PrintSetupForm.h"
#include "store/Database.h"
#include "store/SqliteConnection.h"
#include "store/Workspace.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

#include <QGroupBox>
#include <QLocale>
#include <algorithm>
#include <unistd.h>

using namespace ExportFixture;

namespace {
// The default locale for the length of a test.
struct LocaleScope {
    // The locale has to be set before the window is made and stay until the window is gone, so
    // tests declare the scope first.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    // The C locale is put back, not the one that was the default before, so one scope inside
    // another would end the outer one early.
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
    // A copy would reset the locale at its own end, while the first scope is still in use.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};
} // namespace
using namespace PrintFixture;

// The four File > Print commands, the print settings dialog, the format
// dialog, the preview window with its print options and the two-sided card
// printing, driven by their controls.
class TestPrintWindow : public QObject {
    Q_OBJECT

    // The window on a cookbook of three chapters.
    struct Window : BrowserFixture {
        Window()
        {
            // With the default settings each chapter starts a page, so this book gives the three
            // pages many tests count on: Pancakes and Toast, then Pea Soup, then Pie. Pancakes has
            // the ID 1.
            writeBook(env, QStringLiteral("open.qcb"),
                      {{"Breakfast", "Pancakes", "Grandma", "4", "2 eggs\r\nMix.", "Good"},
                       {"Breakfast", "Toast", {}, {}, "Bread", {}},
                       {"Soups", "Pea Soup", {}, {}, "Peas", {}},
                       {"Desserts", "Pie", {}, {}, "Bake", {}}});
            open(env.path(QStringLiteral("open.qcb")));
            // Opening the book may already have used the scripted prompts. Cleared here,
            // messages() and shown() hold only what the test itself brings about.
            env.prompts.clear();
        }
        PrintCommands& commands() { return window.printCommands(); }
        PrintSetupForm& setup() { return commands().printSetupForm(); }
        // The form is looked up anew on each call, because closing a preview deletes it. The
        // result is null before the first preview and after a deletion, so callers that hold on to
        // the window use a QPointer.
        PreviewForm* preview() { return window.findChild<PreviewForm*>("PreviewForm"); }

        // File > Print > Recipe File, then Print Preview.
        PreviewForm& showPreview(QAction* item = nullptr)
        {
            (item ? item : window.menus.printFile)->trigger();
            // The print command has filled the settings dialog; this click lays out the pages, and
            // the events run afterwards let the window appear and finish its work before it is
            // used.
            setup().PreviewCommand->click();
            QCoreApplication::processEvents();
            PreviewForm* shown = preview();
            // QVERIFY returns without a value, so in a function that returns a reference it has to
            // stand in a lambda.
            [&] { QVERIFY(shown && shown->isVisible()); }();
            return *shown;
        }
    };

    // Runs what on the modal dialog that click opens.
    template <class Dialog>
    static void onModal(QAbstractButton* button, const std::function<void(Dialog&)>& what)
    {
        // The click does not return until the dialog is closed, so the callback has to close it;
        // each one in this class ends with a click on a closing button. A failure here returns
        // from this helper only, and the calling test goes on.
        QVERIFY2(ModalDialog::run<Dialog>([button] { button->click(); }, what),
                 "the dialog did not come up");
    }

private Q_SLOTS:
    void anEmptyStoreShowsTheDefaults()
    {
        Window w;
        w.window.menus.printFile->trigger();
        PrintSetupForm& form = w.setup();
        QVERIFY(form.isVisible());
        // The blank at the end belongs to the title, and the exact comparison keeps it.
        QCOMPARE(form.windowTitle(), QStringLiteral("Print "));
        QVERIFY(form.KeepTogetherCheck->isChecked());
        QVERIFY(form.PageNumCheck->isChecked());
        QVERIFY(form.ChapterCheck->isChecked());
        QVERIFY(!form.IndexCheck->isChecked());
        // A card size is chosen even while the card box is clear, so ticking the box gives the 4 x
        // 6 card without a further choice.
        QVERIFY(form.LargeIndexOption->isChecked());
        // The object name is the failure message, so a failing run tells which box is clear.
        for (QCheckBox* box :
             {form.RecipeCheck, form.TitleCheck, form.SourceCheck, form.DateCheck, form.NotesCheck})
            QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
        QVERIFY(!form.ServingsCheck->isChecked());
        QCOMPARE(form.TitleFontLabel->text(), QStringLiteral("Title Font"));
        QCOMPARE(form.TitleFontLabel->font().pointSizeF(), 14.0);
        QVERIFY(form.TitleFontLabel->font().bold());
        QCOMPARE(form.TitleFontLabel->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(form.RecipeFontLabel->font().pointSizeF(), 12.0);
        QVERIFY(!form.RecipeFontLabel->font().bold());
        // The samples are centred in their boxes.
        const QLabel* label = form.TitleFontLabel;
        // The division is done in whole pixels: a label 75 wide in a box 200 wide stands at 125 /
        // 2 = 62.
        QCOMPARE(label->x(), (form.TitleFontPicture->width() - label->width()) / 2);
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    void theCardControlsFollowTheCommand_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("recipe file") << "FileMenuPrintRF" << false;
        QTest::newRow("chapter") << "FileMenuPrintCh" << false;
        QTest::newRow("recipe") << "FileMenuPrintRecipe" << true;
        QTest::newRow("search results") << "FileMenuPrintSR" << false;
    }
    void theCardControlsFollowTheCommand()
    {
        QFETCH(QString, item);
        QFETCH(bool, enabled);
        Window w;
        // The card box is stored as ticked in every row, so what differs between the rows comes
        // from the command alone.
        w.env.settings->save("PrintOptions", "Print To Index Card", "1");
        // Printing the search results takes its recipes from this statement, which a search would
        // otherwise have set.
        w.env.context->SearchSQL = QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeName");
        QAction* action = w.window.findChild<QAction*>(item);
        // A disabled action ignores trigger(), and not every command is available in a fresh
        // window.
        action->setEnabled(true);
        // Opened first by another command, so the enabled state is the command's own.
        w.window.menus.printRecipe->trigger();
        action->trigger();
        PrintSetupForm& form = w.setup();
        for (QWidget* card :
             std::initializer_list<QWidget*>{form.IndexCheck, form.SmallIndexOption,
                                             form.LargeIndexOption, form.BigIndexOption})
            QCOMPARE(card->isEnabled(), enabled);
        // The tick stays visible while the box is disabled, but choices() reports card mode only
        // where the command allows cards. Code that needs the mode has to ask choices() and not
        // the box.
        QVERIFY(form.IndexCheck->isChecked());
        QCOMPARE(form.choices().indexCardMode(), enabled);
    }

    void choosingACardSizeTicksTheCardBox()
    {
        Window w;
        w.window.menus.printRecipe->trigger();
        PrintSetupForm& form = w.setup();
        QVERIFY(!form.IndexCheck->isChecked());
        // Choosing a size turns card mode on by itself, so the user does not have to tick the box
        // as well.
        form.BigIndexOption->click();
        QVERIFY(form.IndexCheck->isChecked());
        QCOMPARE(form.choices().card, PrintChoices::BigCard);
    }

    void quickPrintStoresNothingAndOffersAPdf()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Window w;
        w.window.menus.printFile->trigger();
        // The change is made in the dialog only. It has to show in the PDF but not in the
        // settings, which is what sets a Quick Print apart from a preview.
        w.setup().ServingsCheck->setChecked(true);
        const QString pdf = w.env.path(QStringLiteral("quick.pdf"));
        // Answers are queued before the click, because the prompt comes up and is answered while
        // click() is still running.
        w.env.prompts.answerSave(pdf);
        w.setup().PrintCommand->click();
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfInfo(pdf, "Pages"), QStringLiteral("3"));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Servings: 4")));
        // "none" is the fallback for a key that is not there. A stored "0" or "1" would show here,
        // so the check proves that nothing was written at all.
        QCOMPARE(w.env.settings->get("Print Fields", "Servings", "none"), QStringLiteral("none"));
        QCOMPARE(w.env.settings->get("PrintOptions", "Keep Together", "none"),
                 QStringLiteral("none"));
        // The preview window was made for the layout but is not shown.
        QVERIFY(w.preview() && !w.preview()->isVisible());
        // The last prompt is the one for the file, so a finished print into a chosen PDF is not
        // followed by a message.
        QCOMPARE(w.env.prompts.shown().back().kind, QStringLiteral("save"));
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    void printPreviewStoresAndShowsThePages()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        // The preview stores all choices, also the unchanged ones. The field boxes are kept as "0"
        // and "1", the card sizes as "True" and "False", and code that reads them has to know both
        // forms.
        QCOMPARE(w.env.settings->get("Print Fields", "Servings", ""), QStringLiteral("0"));
        QCOMPARE(w.env.settings->get("Print Fields", "Recipe", ""), QStringLiteral("1"));
        QCOMPARE(w.env.settings->get("PrintOptions", "4 x 6 Option", ""), QStringLiteral("True"));
        QCOMPARE(w.env.settings->get("PrintOptions", "3 x 5 Option", ""), QStringLiteral("False"));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview: Page 1 of 3"));
        QCOMPARE(preview.ZoomInCommand->text().remove(u'&'), QStringLiteral("Zoom In"));
        // At the first page only Next works and at the last only Previous, so the buttons cannot
        // lead out of the document.
        QVERIFY(preview.NextPageCommand->isEnabled());
        QVERIFY(!preview.PreviousPageCommand->isEnabled());
        preview.NextPageCommand->click();
        preview.NextPageCommand->click();
        QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview: Page 3 of 3"));
        QVERIFY(!preview.NextPageCommand->isEnabled());
        QVERIFY(preview.PreviousPageCommand->isEnabled());
        preview.PreviousPageCommand->click();
        QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview: Page 2 of 3"));
        // The pages are counted from 0 here, so 1 is the page that the title calls Page 2.
        QCOMPARE(texts(preview.engine(), 1).front(), QStringLiteral("Pea Soup"));
        // The shown page carries dark text on its white paper.
        const QImage shown = preview.findChild<QWidget*>("PreviewPage")->grab().toImage();
        // Pixels with a grey value below 128 count as dark. A page that stayed blank would give
        // none, while the text of a recipe gives far more than 100.
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += qGray(shown.pixel(x, y)) < 128;
        QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    void aOnePageDocumentHasNoPageButtons()
    {
        Window w;
        // Soups holds one recipe, so printing the chosen chapter gives a single page.
        w.pickChapter(QStringLiteral("Soups"));
        PreviewForm& preview = w.showPreview(w.window.menus.printChapter);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview: Page 1 of 1"));
        QVERIFY(!preview.NextPageCommand->isEnabled());
        QVERIFY(!preview.PreviousPageCommand->isEnabled());
    }

    void zoomMovesThroughFourSteps()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        // Seven values are gathered, three on the way in and four on the way out. The first two
        // are skipped, which leaves 200 after the third step in, then 100, 50 and 25, and 25
        // again, because a further step out changes nothing.
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            preview.ZoomInCommand->click();
            seen << preview.PreviewZoom;
        }
        for (int i = 0; i < 4; ++i) {
            preview.ZoomOutCommand->click();
            seen << preview.PreviewZoom;
        }
        QCOMPARE(seen.mid(2), (QList<int>{200, 100, 50, 25, 25}));
        QCOMPARE(preview.engine().ZoomPercent, 25);
        // The page is drawn at the zoom: a quarter of its size in pixels.
        QWidget* page = preview.findChild<QWidget*>("PreviewPage");
        // There are 1440 twips to the inch, and the 4 stands for the zoom of 25 percent. A page of
        // 12240 twips at 96 dots per inch is 816 pixels wide in full and 204 here; one pixel is
        // allowed for rounding.
        const double expected = preview.engine().PageWidthTwips() * page->logicalDpiX() / 1440 / 4;
        QVERIFY(qAbs(page->width() - expected) <= 1);
    }

    void aMarginThatIsNoNumberIsReportedAndPagesStillShow()
    {
        // The locale decides the unit of the margins. In inches the default left margin of 500
        // twips is 500 / 1440 = 0.347, shown as 0.35.
        const LocaleScope inches(QLocale(QLocale::English, QLocale::UnitedStates));
        Window w;
        PreviewForm& preview = w.showPreview();
        // The answer is for the message that comes up when the pages are laid out again after the
        // format dialog.
        w.env.prompts.answerMessage(Prompts::Yes);
        onModal<FormatForm>(preview.Command1, [](FormatForm& form) {
            QCOMPARE(form.LeftText->text(), QStringLiteral("0.35")); // 500 twips
            QCOMPARE(form.ColumnsText->text(), QStringLiteral("2"));
            form.LeftText->setText(QStringLiteral("abc"));
            // Two buttons have the same name: Command1 of the preview opens the format dialog, and
            // Command1 of the dialog accepts it.
            form.Command1->click();
        });
        // The text is stored as it was typed. The fault shows only when the engine reads the
        // margin, so the message names RefreshCB and not the dialog.
        QCOMPARE(w.env.settings->get("Margins", "Left", ""), QStringLiteral("abc"));
        const QStringList messages = w.env.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("Module: PreviewForm.RefreshCB")));
        // The unusable margin leaves the engine at its 500 twips, and the pages are still laid
        // out, all three of them.
        QCOMPARE(preview.engine().LeftMargin(), 500.0);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview: Page 1 of 3"));
    }

    void escapeClosesThePreviewAndThePrintSettings()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        // (The offscreen platform may leave the print settings active.)
        preview.activateWindow();
        // Activation reaches the window through the event loop, so the test waits for it; a key
        // sent too early could go to the other window.
        QTRY_VERIFY(QApplication::activeWindow() == &preview);
        QTest::keyClick(&preview, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());
        // A closed preview is deleted later, through the event loop. processEvents() does not
        // carry out such deletions, so they are sent by name before the test looks for the form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w.preview());
        // The print settings are only hidden by Escape, not deleted, so the reference stays usable
        // after the key.
        PrintSetupForm& setup = w.setup();
        setup.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &setup);
        QTest::keyClick(&setup, Qt::Key_Escape);
        QVERIFY(!setup.isVisible());
    }

    // A Quick Print of a whole cookbook shows how far it is, with a Stop
    // button; a stopped print leaves no half-written file.
    void quickPrintShowsItsProgressAndStops()
    {
        // The plain fixture is enough here, since the test opens a large book of its own. With 400
        // recipes to a chapter, recipe 4000 falls in chapter 3999 / 400 + 1 = 10.
        BrowserFixture f;
        QList<RecipeRow> rows;
        for (int i = 1; i <= 4000; ++i)
            rows.append({QStringLiteral("Chapter %1").arg((i - 1) / 400 + 1),
                         QStringLiteral("Recipe %1").arg(i),
                         {},
                         {},
                         QStringLiteral("Stir.\r\nBake."),
                         {}});
        writeBook(f.env, QStringLiteral("large.qcb"), rows);
        f.open(f.env.path(QStringLiteral("large.qcb")));
        f.env.prompts.clear();
        f.window.menus.printFile->trigger();
        PrintSetupForm& setup = f.window.printCommands().printSetupForm();
        const QString pdf = f.env.path(QStringLiteral("stopped.pdf"));
        f.env.prompts.answerSave(pdf);
        QString told;
        bool stopShown = false;
        // The click on Print returns only when the print is over or stopped. The timer fires from
        // the event handling inside the print, which is the only way for the test to press Stop
        // meanwhile.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // The progress window is found by its name among the top-level windows, because
                // the test has no access to it through the print settings.
                if (top->objectName() != QLatin1String("PrintProgress") || !top->isVisible())
                    continue;
                auto* label = top->findChild<QLabel*>();
                // The window may be seen before the first recipe is counted, so the timer goes on
                // until the label shows a number.
                if (!label || !label->text().startsWith(QLatin1String("Printing recipe ")))
                    continue;
                told = label->text();
                auto* stop = top->findChild<QPushButton*>(QStringLiteral("StopCommand"));
                // The state of the button is noted before it is pressed, since the click may
                // change or close the window.
                stopShown = stop && stop->isVisible() && stop->isEnabled();
                // The timer is stopped before the click, so a further tick during the stopping
                // cannot press the button again.
                poll.stop();
                if (stop)
                    QTest::mouseClick(stop, Qt::LeftButton);
            }
        });
        poll.start();
        setup.PrintCommand->click();
        // This also ends the timer when the progress window never came up. The text in told is
        // then empty and the next check fails.
        poll.stop();
        QVERIFY2(told.endsWith(QLatin1String(" of 4000")), qPrintable(told));
        QVERIFY(stopShown);
        // Nothing may stand under the chosen name after a stop, and the stop itself is not
        // reported as an error.
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.env.prompts.messages().isEmpty());
        // The progress window may live on hidden, so only a visible one fails.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(top->objectName() != QLatin1String("PrintProgress") || !top->isVisible());
    }

    // The margins are shown and typed in inches or centimetres, as the
    // locale measures, and kept in twips; the dialog says which margins count.
    void marginsInTheLocalesUnit_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An inch is 1440 twips or 2.54 cm. Half an inch is stored as 720, 2 cm as 2 / 2.54 * 1440
        // = 1133.9, rounded to 1134, and 1.27 cm as 720.
        QTest::newRow("inches") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << "Margins (inches):"
                                << "1"
                                << "0.5"
                                << "720";
        QTest::newRow("centimetres")
            << QLocale(QLocale::German, QLocale::Germany) << "Margins (centimetres):"
            << "2,54"
            << "2"
            << "1134";
        // French writes a decimal comma, yet a number typed with a point has to be understood too
        // and not read as text or as 127.
        QTest::newRow("centimetres typed with a point")
            << QLocale(QLocale::French, QLocale::France) << "Margins (centimetres):"
            << "2,54"
            << "1.27"
            << "720";
    }
    void marginsInTheLocalesUnit()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, frame);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Declared before the window, the scope ends after it, so the window lives in one locale
        // from beginning to end.
        const LocaleScope scope(locale);
        Window w;
        // Both margins are set to 1440 twips in advance, which is a round inch and shows as 2.54
        // in centimetres.
        w.env.settings->save("Margins", "Left", "1440");
        w.env.settings->save("Margins", "Top", "1440");
        PreviewForm& preview = w.showPreview();
        onModal<FormatForm>(preview.Command1, [&](FormatForm& form) {
            QCOMPARE(form.findChild<QGroupBox*>("MarginsFrame")->title(), frame);
            QCOMPARE(form.LeftText->text(), shown);
            QCOMPARE(form.TopText->text(), shown);
            QVERIFY(form.MarginsNote->text().contains(QLatin1String("Printer Setup")));
            QVERIFY(form.MarginsNote->isVisible());
            // Only the left margin is typed. The top one goes through the dialog as shown and has
            // to come back as exactly 1440, so that opening and accepting the dialog does not
            // shift the margins.
            form.LeftText->setText(typed);
            form.Command1->click();
        });
        QCOMPARE(w.env.settings->get("Margins", "Left", ""), stored);
        QCOMPARE(w.env.settings->get("Margins", "Top", ""), QStringLiteral("1440"));
        // The new margin is in use as soon as the dialog is closed, with no second preview needed.
        QCOMPARE(preview.engine().LeftMargin(), stored.toDouble());
    }

    void formatCancelStoresNothing()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        onModal<FormatForm>(preview.Command1, [](FormatForm& form) {
            // The changed number is thrown away by Command2: no key is written, and the engine
            // keeps its two columns.
            form.ColumnsText->setText(QStringLiteral("3"));
            form.Command2->click();
        });
        QCOMPARE(w.env.settings->get("Format", "Columns", "none"), QStringLiteral("none"));
        QCOMPARE(preview.engine().ColumnCount(), 2);
    }

    void printOptionsPrintTheRangeInCopies_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QStringList>("pages"); // the first recipe of each printed page
        // Copies come as whole sets, pages 2, 3, 2, 3 and not 2, 2, 3, 3.
        QTest::newRow("2 to 3, twice") << "2"
                                       << "3"
                                       << "2" << QStringList{"Pea Soup", "Pie", "Pea Soup", "Pie"};
        // A last page before the first gives one page, the one typed as last, not an empty print.
        QTest::newRow("3 to 1 prints 1") << "3"
                                         << "1"
                                         << "1" << QStringList{"Pancakes"};
        // Bounds outside the document are drawn in to pages 1 to 3, and copies that are no number
        // count as one.
        QTest::newRow("0 to 20, copies x") << "0"
                                           << "20"
                                           << "x" << QStringList{"Pancakes", "Pea Soup", "Pie"};
    }
    void printOptionsPrintTheRangeInCopies()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, copies);
        QFETCH(QStringList, pages);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Window w;
        PreviewForm& preview = w.showPreview();
        const QString pdf = w.env.path(QStringLiteral("range.pdf"));
        w.env.prompts.answerSave(pdf);
        onModal<PrintOptions>(preview.PrintCommand, [&](PrintOptions& options) {
            QVERIFY(options.AllOption->isChecked());
            // The last page starts as the number of pages, so the default range is the whole
            // document.
            QCOMPARE(options.LastPage->text(), QStringLiteral("3"));
            options.FirstPage->setText(first);
            // Typing a page number chooses the range option by itself, so the number cannot be
            // typed and then ignored.
            QVERIFY(options.SomeOption->isChecked());
            options.LastPage->setText(last);
            options.NumCopies->setText(copies);
            options.OKCommand->click();
        });
        QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(pages.size()));
        // The loop counts from 0 and pdftotext counts pages from 1, hence the + 1.
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(pdfText(pdf, page + 1, page + 1).contains(pages[page]),
                     qPrintable(pages[page]));
        QCOMPARE(w.env.prompts.messages(), QStringList());
        // Shown again, the dialog offers all pages, and the copies typed last.
        w.env.prompts.answerSave(w.env.path(QStringLiteral("again.pdf")));
        onModal<PrintOptions>(preview.PrintCommand, [&](PrintOptions& options) {
            QVERIFY(options.AllOption->isChecked());
            QCOMPARE(options.FirstPage->text(), QStringLiteral("1"));
            // The "x" of the last row comes back as "1", the number of copies that was really
            // printed.
            QCOMPARE(options.NumCopies->text(), copies == "x" ? QStringLiteral("1") : copies);
            options.CancelCommand->click();
        });
    }

    void theNumberOfCopiesIsKeptForTheRun()
    {
        Window w;
        w.env.prompts.answerSave(w.env.path(QStringLiteral("first.pdf")));
        onModal<PrintOptions>(w.showPreview().PrintCommand, [](PrintOptions& options) {
            // The dialog is cancelled after the number is typed, so the test shows that the number
            // is kept even without a print.
            options.NumCopies->setText(QStringLiteral("2"));
            options.CancelCommand->click();
        });
        w.preview()->Command2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first preview is gone at this point. The number shown by the next one therefore has
        // to be kept somewhere that outlives the window.
        QVERIFY(!w.preview());
        w.env.prompts.answerSave(w.env.path(QStringLiteral("second.pdf")));
        onModal<PrintOptions>(w.showPreview().PrintCommand, [](PrintOptions& options) {
            QCOMPARE(options.NumCopies->text(), QStringLiteral("2"));
            options.CancelCommand->click();
        });
        QVERIFY(!QFile::exists(w.env.path(QStringLiteral("second.pdf"))));
    }

    void indexCardsPrintSideBySide_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pageSize");
        // Each row gives the option button to click, the size as the messages spell it, and the
        // page in points with the card on its long side, as 5 * 72 = 360 by 3 * 72 = 216.
        QTest::newRow("3 x 5") << "SmallIndexOption"
                               << "3 x 5"
                               << "360 x 216 pts";
        QTest::newRow("4 x 6") << "LargeIndexOption"
                               << "4 x 6"
                               << "432 x 288 pts";
        QTest::newRow("5 x 8") << "BigIndexOption"
                               << "5 x 8"
                               << "576 x 360 pts";
    }
    void indexCardsPrintSideBySide()
    {
        QFETCH(QString, option);
        QFETCH(QString, word);
        QFETCH(QString, pageSize);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Window w;
        // A recipe long enough for both faces of a card.
        w.pickChapter(QStringLiteral("Breakfast"));
        w.pickRecipe(QStringLiteral("Toast"));
        // With a single column the text goes on to the next side instead of a second column, so
        // fewer lines are enough to fill both faces.
        w.env.settings->save("Format", "Columns", "1");
        w.window.findChild<QPlainTextEdit*>("RecipeText")
            ->setPlainText(QStringLiteral("A line of bread.\n").repeated(30));
        w.window.menus.printRecipe->trigger();
        QPrinter& printer = w.commands().printer();
        // This is a copy, taken before the preview puts the card's page on the shared printer; it
        // is compared after the preview is closed.
        const QPageSize paperBefore = printer.pageLayout().pageSize();
        w.setup().findChild<QRadioButton*>(option)->click();
        w.setup().PreviewCommand->click();
        QCoreApplication::processEvents();
        PreviewForm& preview = *w.preview();
        const qint64 sides = preview.engine().DocumentPageCount();
        // The messages of the front and the back are both read below, which needs two sides at
        // least.
        QVERIFY(sides >= 2);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);

        const QString pdf = w.env.path(QStringLiteral("cards.pdf"));
        w.env.prompts.answerSave(pdf);
        // Every side is asked about on its own, so one answer is queued for each before the click.
        // The number of sides has to be known by then, which is why the engine is asked first.
        for (qint64 side = 0; side < sides; ++side)
            w.env.prompts.answerMessage(Prompts::Ok);
        preview.PrintCommand->click();
        const QStringList messages = w.env.prompts.messages();
        const QString of = QStringLiteral(" of ") + QString::number(sides);
        QCOMPARE(messages.size(), int(sides));
        // Into a PDF file the sides are pages: nothing is fed into a printer.
        QCOMPARE(messages[0], QStringLiteral("Side 1") + of + QStringLiteral(" is the front of ") +
                                  word +
                                  QStringLiteral(" index card number 1. Select OK to put it on "
                                                 "the next page of the PDF file, or Cancel to "
                                                 "leave it out."));
        // Two sides share a card number: side 1 is the front and side 2 the back of card 1.
        QVERIFY(messages[1].startsWith(QStringLiteral("Side 2") + of +
                                       QStringLiteral(" is the back of ") + word +
                                       QStringLiteral(" index card number 1.")));
        for (const QString& message : messages)
            QVERIFY2(!message.contains(QStringLiteral("printer")), qPrintable(message));
        // OK was chosen for every side, so no side is left out of the file.
        QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(sides));
        QCOMPARE(pdfInfo(pdf, "Page size").section(u'(', 0, 0).trimmed(), pageSize);
        // The recipe's name stands on the back as well as on the front.
        QVERIFY(pdfText(pdf, 2, 2).contains(QStringLiteral("Toast")));

        // Close puts the printer back as it was.
        QPointer<PreviewForm> closing = &preview;
        // The reference must not be used after the deletion on the next line; the QPointer is set
        // to null then and shows that the form is really gone.
        preview.Command2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
        QCOMPARE(printer.pageLayout().pageSize(), paperBefore);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    void closingAPreviewOutsideCardModeChangesNoPrinterSetting()
    {
        Window w;
        QPrinter& printer = w.commands().printer();
        // The layout is copied, so later changes to the printer do not change the values compared
        // at the end.
        const QPageLayout before = printer.pageLayout();
        PreviewForm& preview = w.showPreview();
        preview.Command2->click();
        QCOMPARE(printer.pageLayout().pageSize(), before.pageSize());
        QCOMPARE(printer.pageLayout().orientation(), before.orientation());
    }

    // "Print to File (PDF)" of the printer set-up: one print is one file
    // with all its pages or card sides; a file there is replaced only on Yes;
    // afterwards the program says where the pages went.
    void printingIntoThePrinterSetupsFile_data()
    {
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("replace");
        // Each way of printing is tried with both answers to the question about the old file.
        QTest::newRow("quick print") << false << true;
        QTest::newRow("quick print, file kept") << false << false;
        QTest::newRow("card sides") << true << true;
        QTest::newRow("card sides, file kept") << true << false;
    }
    void printingIntoThePrinterSetupsFile()
    {
        QFETCH(bool, cards);
        QFETCH(bool, replace);
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Window w;
        const QString pdf = w.env.path(QStringLiteral("printer.pdf"));
        QPrinter& printer = w.commands().printer();
        // These two calls leave the printer as the set-up dialog does when the user chooses to
        // print into a file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            // The block closes the file before the print begins, so the three bytes are on the
            // disk and the print finds an existing file.
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The answers are used in the order in which they are queued: first the question about the
        // old file, then one OK for each card side, and last the message that says where the pages
        // went.
        w.env.prompts.answerMessage(replace ? Prompts::Yes : Prompts::No);
        qint64 sides = 0;
        if (cards) {
            w.pickChapter(QStringLiteral("Breakfast"));
            w.pickRecipe(QStringLiteral("Toast"));
            // One column and 40 lines give three sides or more on the small card, so the file has
            // to take in more than a front and a back.
            w.env.settings->save("Format", "Columns", "1");
            w.window.findChild<QPlainTextEdit*>("RecipeText")
                ->setPlainText(QStringLiteral("A line of bread.\n").repeated(40));
            w.window.menus.printRecipe->trigger();
            w.setup().SmallIndexOption->click();
            w.setup().PreviewCommand->click();
            QCoreApplication::processEvents();
            sides = w.preview()->engine().DocumentPageCount();
            QVERIFY(sides >= 3);
            // After No the print ends at once and no side is asked about, so no answers are queued
            // for them.
            if (replace)
                for (qint64 side = 0; side < sides; ++side)
                    w.env.prompts.answerMessage(Prompts::Ok);
        } else {
            w.window.menus.printFile->trigger();
        }
        if (replace)
            w.env.prompts.answerMessage(Prompts::Ok);
        (cards ? w.preview()->PrintCommand : w.setup().PrintCommand)->click();
        const QStringList messages = w.env.prompts.messages();
        // The question about the file comes before anything else, for card sides as well, so
        // nothing is written ahead of the answer.
        QVERIFY(messages.constFirst().contains(QStringLiteral("already exists")));
        if (!replace) {
            // The question is the only message: with the file kept there is no notice about saved
            // pages.
            QCOMPARE(messages.size(), 1);
            QFile kept(pdf);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
            return;
        }
        // All sides land in one file, not each side in place of the one before. Without cards the
        // three chapters give three pages.
        QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(cards ? sides : 3));
        if (cards) {
            QCOMPARE(pdfInfo(pdf, "Page size").section(u'(', 0, 0).trimmed(),
                     QStringLiteral("360 x 216 pts"));
            QVERIFY(pdfText(pdf, 1, 1).contains(QStringLiteral("Toast")));
            // The last side still holds text of the recipe, so the later sides were not lost when
            // the file was finished.
            QVERIFY(pdfText(pdf, int(sides), int(sides)).contains(QStringLiteral("bread")));
        }
        QCOMPARE(messages.constLast(),
                 QStringLiteral("The pages were saved in the PDF file ") + pdf + u'.');
    }

    // The paper of the last printer set-up is kept for the next run; without
    // one, the locale's paper.
    void thePrinterSetupsPaperIsKept()
    {
        {
            Window w;
            // With nothing stored, the printer starts with the paper of the locale.
            QCOMPARE(w.commands().printer().pageLayout().pageSize().id(),
                     PrintEngine::defaultPaper());
            QPrinter& printer = w.commands().printer();
            // What the user chooses in the dialog.
            printer.setPageSize(QPageSize(QPageSize::Legal));
            printer.setPageOrientation(QPageLayout::Landscape);
            // The scripted dialog only says that the user accepted; it changes nothing on the
            // printer, so the choice was put there beforehand.
            w.env.prompts.answerPrinterSetup(true);
            w.window.menus.printerSetup->trigger();
            QCOMPARE(w.env.settings->get("Printer", "Paper", ""), QStringLiteral("Legal"));
            QCOMPARE(w.env.settings->get("Printer", "Orientation", ""),
                     QStringLiteral("Landscape"));
        }
        Window w;
        // The stored settings are written by hand before the preview is opened, so this half tests
        // the reading alone and does not lean on what the first window stored.
        w.env.settings->save("Printer", "Paper", "Legal");
        w.env.settings->save("Printer", "Paper Width", "612");
        w.env.settings->save("Printer", "Paper Height", "1008");
        w.env.settings->save("Printer", "Orientation", "Landscape");
        PreviewForm& preview = w.showPreview();
        QCOMPARE(w.commands().printer().pageLayout().pageSize().id(), QPageSize::Legal);
        // The sides are stored in points for the upright page, and a point is 20 twips. Landscape
        // swaps them: 1008 * 20 = 20160 is the width and 612 * 20 = 12240 the height.
        QCOMPARE(preview.engine().PageWidthTwips(), 1008.0 * 20);
        QCOMPARE(preview.engine().PageHeightTwips(), 612.0 * 20);
    }

    // Printer Setup of the print settings keeps the chosen paper as the File
    // menu's does, but not a card's page that a preview has put on the printer.
    void thePrintSettingsPrinterSetupKeepsThePaper_data()
    {
        QTest::addColumn<bool>("cardPreview");
        QTest::addColumn<QString>("kept");
        QTest::newRow("paper") << false << "Legal";
        QTest::newRow("card preview shown") << true << "none";
    }
    void thePrintSettingsPrinterSetupKeepsThePaper()
    {
        QFETCH(bool, cardPreview);
        QFETCH(QString, kept);
        Window w;
        QPrinter& printer = w.commands().printer();
        w.window.menus.printRecipe->trigger();
        if (cardPreview) {
            // The preview puts the card's page on the printer, in landscape. That page is there
            // for the preview only and must not be stored as the user's paper.
            w.setup().SmallIndexOption->click();
            w.setup().PreviewCommand->click();
            QCoreApplication::processEvents();
            QVERIFY(w.preview() && w.preview()->isVisible());
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        } else {
            // Without a preview the paper on the printer is what the user chose, here Legal, and
            // it is kept.
            printer.setPageSize(QPageSize(QPageSize::Legal));
        }
        w.env.prompts.answerPrinterSetup(true);
        w.setup().PrintSetupCommand->click();
        // No answer left over means that the dialog really came up. Otherwise the row that expects
        // "none" would pass without having tested anything.
        QCOMPARE(w.env.prompts.pendingAnswers(), 0);
        QCOMPARE(w.env.settings->get("Printer", "Paper", "none"), kept);
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    // The export preferences dialog is loaded, not shown, with the preview.
    void thePreviewLoadsTheExportPreferences()
    {
        Window w;
        // The form must not be there at first, or finding it after the preview would prove
        // nothing.
        QVERIFY(!w.window.findChild<QWidget*>(QStringLiteral("PreferencesForm")));
        w.showPreview();
        const auto* preferences = w.window.findChild<QWidget*>(QStringLiteral("PreferencesForm"));
        QVERIFY(preferences);
        QVERIFY(!preferences->isVisible());
    }

    // Shown, the preview is at 100 percent, however many resizes the window
    // manager sends.
    void theZoomIsSetOnce()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        QCOMPARE(preview.PreviewZoom, 100);
        // The resize stands for those that a window manager sends. The zoom of the form and that
        // of the engine are kept separately, so both are checked.
        preview.resize(preview.width() - 20, preview.height() - 20);
        QCoreApplication::processEvents();
        QCOMPARE(preview.PreviewZoom, 100);
        QCOMPARE(preview.engine().ZoomPercent, 100);
    }

    // Close, Escape or the close box during a long layout stop it at the
    // next recipe and close the preview; the other commands are disabled
    // meanwhile.
    void aLongLayoutStopsOnClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void aLongLayoutStopsOnClose()
    {
        QFETCH(QString, how);
        Window w;
        QList<RecipeRow> rows;
        // The recipes are many so that the layout is still running when the timer looks, and all
        // are in one chapter.
        for (int i = 1; i <= 3000; ++i)
            rows.append({QStringLiteral("Chapter"),
                         QStringLiteral("Recipe %1").arg(i),
                         {},
                         {},
                         QStringLiteral("Stir."),
                         {}});
        writeBook(w.env, QStringLiteral("long.qcb"), rows);
        w.open(w.env.path(QStringLiteral("long.qcb")));
        w.env.prompts.clear();
        w.window.menus.printFile->trigger();
        // Acts once the layout shows its progress.
        bool acted = false;
        bool othersDisabled = false;
        QTimer poll;
        // The short interval lets the test act during the first recipes, so that few pages exist
        // when the layout stops.
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            PreviewForm* preview = w.preview();
            // The title names the recipe only while the layout runs, so the test cannot act before
            // or after it. The flag keeps a later tick from closing the window a second time.
            if (acted || !preview ||
                !preview->windowTitle().startsWith(QLatin1String("Processing recipe")))
                return;
            acted = true;
            // The buttons are read before the window is closed. Command2 is the Close button and
            // has to stay usable, since it is one of the ways to stop.
            othersDisabled = !preview->Command1->isEnabled() &&
                             !preview->HelpCommand->isEnabled() &&
                             !preview->PrintCommand->isEnabled() && preview->Command2->isEnabled();
            if (how == QLatin1String("Close"))
                QTest::mouseClick(preview->Command2, Qt::LeftButton);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(preview, Qt::Key_Escape);
            else
                preview->close();
        });
        poll.start();
        w.setup().PreviewCommand->click();
        // The layout may still have to start after the click has returned, so the test waits until
        // the timer has acted.
        QTRY_VERIFY(acted);
        poll.stop();
        QCoreApplication::processEvents();
        // The form may be gone or only waiting for its deletion, and the pointer covers both
        // cases.
        QPointer<PreviewForm> preview = w.preview();
        QVERIFY(othersDisabled);
        QVERIFY(!preview || !preview->isVisible());
        if (preview)
            QVERIFY2(preview->engine().DocumentPageCount() < 10,
                     qPrintable(QString::number(preview->engine().DocumentPageCount())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview);
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    // Activated again, the preview lays the pages out again only when
    // something they depend on changed: a new layout shows page 1.
    void activatingAgainLaysOutOnlyAfterAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("a format setting") << "format" << true;
        QTest::newRow("a check box") << "check box" << true;
        QTest::newRow("the selection") << "selection" << true;
        QTest::newRow("a recipe stored by the program") << "stored" << true;
        QTest::newRow("a recipe stored by another program") << "other program" << true;
    }
    void activatingAgainLaysOutOnlyAfterAChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, laidOut);
        Window w;
        PreviewForm& preview = w.showPreview();
        // The test moves to page 2 first, because a new layout goes back to page 1. The shown page
        // then tells whether the pages were laid out again.
        preview.NextPageCommand->click();
        QCOMPARE(preview.engine().ShownPage(), qint64(2));
        // The statement changes the text of a recipe but neither its chapter nor the number of
        // pages, so the title says "of 3" in all rows.
        const QString update =
            QStringLiteral("UPDATE Recipes SET Recipe = 'Boil.' WHERE RecipeID = 1");
        if (change == QLatin1String("format")) {
            w.env.settings->save("Format", "LineSpacing", "120");
        } else if (change == QLatin1String("check box")) {
            w.setup().ServingsCheck->setChecked(true);
        } else if (change == QLatin1String("selection")) {
            // The same command chosen again counts as a new selection, although it picks the same
            // recipes.
            w.window.menus.printFile->trigger();
        } else if (change == QLatin1String("stored")) {
            // This goes through the connection of the open cookbook, while the next case writes to
            // the same file through a connection of its own. The preview has to notice both.
            w.env.context->cookbook().connection().exec(update);
        } else if (change == QLatin1String("other program")) {
            auto other = Workspace().openDatabase(w.env.path(QStringLiteral("open.qcb")));
            other->connection().exec(update);
        }
        // The handler is called directly, so the test does not depend on the platform activating
        // windows.
        preview.Form_Activate();
        QCOMPARE(preview.engine().ShownPage(), qint64(laidOut ? 1 : 2));
        QCOMPARE(preview.windowTitle(),
                 QStringLiteral("Print Preview: Page %1 of 3").arg(laidOut ? 1 : 2));
    }

    void saveAsPdfWritesEveryPage()
    {
        if (!havePoppler())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Window w;
        PreviewForm& preview = w.showPreview();
        const QString pdf = w.env.path(QStringLiteral("saved.pdf"));
        w.env.prompts.answerSave(pdf);
        preview.SavePdfCommand->click();
        QCOMPARE(pdfInfo(pdf, "Pages"), QStringLiteral("3"));
        QCOMPARE(w.env.prompts.shown().back().title, QStringLiteral("Save as PDF"));
        // A cancelled file dialog ends the command without a message and without a second
        // question.
        w.env.prompts.cancelSave();
        preview.SavePdfCommand->click();
        QCOMPARE(w.env.prompts.messages(), QStringList());

        // A file of that name is replaced only when the user says so; No
        // brings the file dialog back on that file.
        QFile::resize(pdf, 10);
        // The three answers belong to one click: the file is chosen, overwriting it is refused,
        // and the file dialog that comes back is cancelled.
        w.env.prompts.answerSave(pdf);
        w.env.prompts.answerMessage(Prompts::No);
        w.env.prompts.cancelSave();
        preview.SavePdfCommand->click();
        // The file was cut to 10 bytes beforehand, so an unchanged size shows that it was not
        // written. The same number appears in the question.
        QCOMPARE(QFileInfo(pdf).size(), 10);
        QCOMPARE(w.env.prompts.messages().constLast(),
                 pdf + QStringLiteral(" already exists. Do you want to overwrite it? All that it "
                                      "holds now (10 bytes) is replaced."));
        // Enter keeps the file.
        QCOMPARE(w.env.prompts.shown().at(w.env.prompts.shown().size() - 2).style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        QCOMPARE(w.env.prompts.shown().back().kind, QStringLiteral("save"));
        // The dialog that comes back starts with the refused name, so the user can change it
        // instead of typing it anew.
        QCOMPARE(w.env.prompts.lastStartName, pdf);
        w.env.prompts.answerSave(pdf);
        w.env.prompts.answerMessage(Prompts::No);
        const QString other = w.env.path(QStringLiteral("other.pdf"));
        // This time the returning dialog gets another name. It is free, so no further question is
        // asked, and the first file keeps its 10 bytes.
        w.env.prompts.answerSave(other);
        preview.SavePdfCommand->click();
        QCOMPARE(QFileInfo(pdf).size(), 10);
        QCOMPARE(pdfInfo(other, "Pages"), QStringLiteral("3"));
        w.env.prompts.answerSave(pdf);
        w.env.prompts.answerMessage(Prompts::Yes);
        preview.SavePdfCommand->click();
        QCOMPARE(pdfInfo(pdf, "Pages"), QStringLiteral("3"));
    }

    // Neither Save as PDF nor the printer set-up's file replaces a cookbook:
    // the open one (through a link) is refused, another is asked about by
    // name as a cookbook, with No as the default, and kept on No.
    void aPdfNeverReplacesACookbook_data()
    {
        QTest::addColumn<bool>("printerFile");
        QTest::addColumn<QString>("target");
        // An answer of 0 marks the rows where the program refuses outright and there is no
        // question to answer.
        QTest::addColumn<int>("answer");
        // Every target is tried on both ways into a PDF file, so the two cannot come to treat
        // cookbooks differently without a failing row.
        for (const bool printerFile : {false, true}) {
            const char* route = printerFile ? "printer set-up file, " : "Save as PDF, ";
            QTest::addRow("%ssymbolic link to the open cookbook", route)
                << printerFile << "symlink.pdf" << 0;
            QTest::addRow("%shard link to the open cookbook", route)
                << printerFile << "hardlink.pdf" << 0;
            QTest::addRow("%sanother cookbook, No", route)
                << printerFile << "other.pdf" << int(Prompts::No);
            QTest::addRow("%sanother cookbook, Yes", route)
                << printerFile << "other.pdf" << int(Prompts::Yes);
        }
    }
    void aPdfNeverReplacesACookbook()
    {
        QFETCH(bool, printerFile);
        QFETCH(QString, target);
        QFETCH(int, answer);
        Window w;
        const QString book = w.env.path(QStringLiteral("open.qcb"));
        QVERIFY(QFile::link(book, w.env.path(QStringLiteral("symlink.pdf"))));
        // The copy is a cookbook under a name that ends in .pdf, so it can be recognised only by
        // what it holds.
        QVERIFY(QFile::copy(book, w.env.path(QStringLiteral("other.pdf"))));
        QCOMPARE(::link(QFile::encodeName(book).constData(),
                        QFile::encodeName(w.env.path(QStringLiteral("hardlink.pdf"))).constData()),
                 0);
        const QString pdf = w.env.path(target);
        // For the two links these are the bytes of the open cookbook itself, read through the
        // link.
        const QByteArray before = StoreFixture::fileBytes(pdf);
        const QByteArray openBefore = StoreFixture::fileBytes(book);
        // The refusal is told with OK alone; the question is answered.
        const int reply = answer ? answer : int(Prompts::Ok);
        if (printerFile) {
            QPrinter& printer = w.commands().printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            w.window.menus.printFile->trigger();
            w.env.prompts.answerMessage(reply);
            // Only the printer's way ends with a message about where the pages went, and only when
            // something was printed.
            if (answer == Prompts::Yes)
                w.env.prompts.answerMessage(Prompts::Ok); // where the pages went
            w.setup().PrintCommand->click();
        } else {
            PreviewForm& preview = w.showPreview();
            w.env.prompts.answerSave(pdf);
            w.env.prompts.answerMessage(reply);
            // A refusal or No brings the file dialog back, here cancelled.
            if (answer != Prompts::Yes)
                w.env.prompts.cancelSave();
            preview.SavePdfCommand->click();
            // Any answer left over would mean that a question or the returning file dialog did not
            // come up.
            QCOMPARE(w.env.prompts.pendingAnswers(), 0);
        }
        // The first message is the one about the cookbook; file prompts and later notices are
        // passed over.
        const auto asked = std::find_if(w.env.prompts.shown().begin(), w.env.prompts.shown().end(),
                                        [](const auto& shown) { return shown.kind == "message"; });
        QVERIFY(asked != w.env.prompts.shown().end());
        // The open cookbook has to stay as it was in every row, also where another one is replaced
        // on Yes.
        QCOMPARE(StoreFixture::fileBytes(book), openBefore);
        if (!answer) {
            QCOMPARE(asked->text, QDir::toNativeSeparators(pdf) +
                                      QStringLiteral(" is the open cookbook. The PDF file cannot "
                                                     "take its place; choose another file."));
            QCOMPARE(StoreFixture::fileBytes(pdf), before);
            return;
        }
        QVERIFY2(asked->text.startsWith(QDir::toNativeSeparators(pdf) +
                                        QStringLiteral(" is a cookbook.")),
                 qPrintable(asked->text));
        // DefaultButton2 makes No the default, so pressing Enter keeps the cookbook.
        QCOMPARE(asked->style,
                 int(Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2));
        if (answer == Prompts::No) {
            QCOMPARE(StoreFixture::fileBytes(pdf), before);
            // The question about the cookbook stands in place of the usual one about an existing
            // file; the user is not asked twice.
            QCOMPARE(w.env.prompts.messages().size(), 1); // no second question
        } else {
            QVERIFY(StoreFixture::fileBytes(pdf).startsWith("%PDF"));
        }
    }

    // After printing cards, a layout on paper uses the paper again, though the
    // preview window made for the cards lives on (hidden after a Quick Print).
    void paperAfterCardsIsLaidOutOnThePaper()
    {
        Window w;
        QPrinter& printer = w.commands().printer();
        // The paper is copied before the card preview changes the printer, and compared after the
        // cards are switched off.
        const QPageSize paper = printer.pageLayout().pageSize();
        w.window.menus.printRecipe->trigger();
        w.setup().findChild<QRadioButton*>(QStringLiteral("SmallIndexOption"))->click();
        w.setup().PreviewCommand->click();
        QCoreApplication::processEvents();
        PreviewForm& preview = *w.preview();
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        // A 3 x 5 card is 3 * 1440 = 4320 by 5 * 1440 = 7200 twips.
        QCOMPARE(paperSides(preview), std::make_pair(4320, 7200));

        w.setup().IndexCheck->setChecked(false);
        // RefreshCB() is called on the window made for the cards, so the paper has to be chosen
        // anew with each layout and not only when the form is created.
        preview.RefreshCB();
        QCOMPARE(printer.pageLayout().pageSize(), paper);
        // 11520 twips are 8 inches, the long side of the largest card, so anything longer is a
        // sheet of paper.
        QVERIFY(paperSides(preview).second > 11520);

        w.setup().IndexCheck->setChecked(true);
        // Going back to cards with another size shows that the first card's size is not kept
        // either: 5 x 8 inches are 7200 by 11520 twips.
        w.setup().findChild<QRadioButton*>(QStringLiteral("BigIndexOption"))->click();
        preview.RefreshCB();
        QCOMPARE(paperSides(preview), std::make_pair(7200, 11520));
    }

    // The page's short and long side in twips, whatever its orientation.
    static std::pair<int, int> paperSides(PreviewForm& preview)
    {
        // std::minmax gives references to its arguments. The declared return type copies the two
        // numbers before these locals end, so it must not be changed to auto. As the function
        // takes an argument, Qt Test does not run it as a test.
        const int width = qRound(preview.engine().PaperWidthTwips());
        const int height = qRound(preview.engine().PaperHeightTwips());
        return std::minmax(width, height);
    }

    void helpOpensThePreviewTopic()
    {
        Window w;
        PreviewForm& preview = w.showPreview();
        preview.HelpCommand->click();
        const ScriptedPrompts::Shown& help = w.env.prompts.shown().back();
        QCOMPARE(help.kind, QStringLiteral("help"));
        QCOMPARE(help.style, int(Prompts::ShowTopic));
        // The topic number reaches the prompt as text, together with the style that asks for a
        // single topic.
        QCOMPARE(help.text, QStringLiteral("7"));
    }

    void fontCommandsStoreTheChosenFont()
    {
        Window w;
        w.window.menus.printFile->trigger();
        // A cancelled font dialog must leave the settings untouched, so the title's font is tried
        // first and still has no stored name.
        w.env.prompts.cancelFont();
        w.setup().TitleFontCommand->click();
        QCOMPARE(w.env.settings->get("Title Font", "Name", "none"), QStringLiteral("none"));
        w.env.prompts.answerFont({"Times New Roman", 10.5, false, true, false, false});
        // The recipe font is stored under "Normal Font" and the title's under "Title Font", each
        // in a section of its own.
        w.setup().RecipeFontCommand->click();
        QCOMPARE(w.env.settings->get("Normal Font", "Name", ""), QStringLiteral("Times New Roman"));
        QCOMPARE(w.env.settings->get("Normal Font", "Size", ""), QStringLiteral("10.5"));
        QCOMPARE(w.env.settings->get("Normal Font", "Italic", ""), QStringLiteral("True"));
        QCOMPARE(w.env.settings->get("Normal Font", "Bold", ""), QStringLiteral("False"));
        // The sample takes on the new font at once, and the half point of 10.5 is kept there as in
        // the settings.
        QCOMPARE(w.setup().RecipeFontLabel->font().pointSizeF(), 10.5);
        QVERIFY(w.setup().RecipeFontLabel->font().italic());
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    void cancellingPrinterSetupShowsNothing()
    {
        Window w;
        // Here the dialog is left without accepting it. It has to come up, as the last prompt
        // shows, and then end without any message.
        w.env.prompts.answerPrinterSetup(false);
        w.window.menus.printerSetup->trigger();
        QCOMPARE(w.env.prompts.shown().back().kind, QStringLiteral("printer"));
        QCOMPARE(w.env.prompts.messages(), QStringList());
    }

    void anEmptySelectionIsReportedTwice()
    {
        Window w;
        // No recipe has the ID 99, so the statement is valid but finds nothing.
        w.env.context->SearchSQL = QStringLiteral("SELECT * FROM Recipes WHERE RecipeID = 99");
        // The command has to be enabled by hand, because a disabled action would ignore the
        // trigger.
        w.window.menus.printResults->setEnabled(true);
        // One answer is queued for each of the two messages, directly before the step that brings
        // it up.
        w.env.prompts.answerMessage(Prompts::Yes);
        w.window.menus.printResults->trigger();
        // The settings dialog opens in spite of the first message, and that is how the same empty
        // selection can be met again by the preview.
        QVERIFY(w.setup().isVisible());
        w.env.prompts.answerMessage(Prompts::Yes);
        w.setup().PreviewCommand->click();
        QCoreApplication::processEvents();
        const QStringList messages = w.env.prompts.messages();
        QCOMPARE(messages.size(), 2);
        // The two messages come from different places: the menu command finds no record, with
        // error 3021, and then the preview's ShowRecipes does.
        QVERIFY(messages[0].contains(QStringLiteral("Module: ViewCookbook.FileMenuPrintSR_Click")));
        QVERIFY(messages[0].contains(QStringLiteral("Error Number: 3021")));
        QVERIFY(messages.last().contains(QStringLiteral("Module: PreviewForm.ShowRecipes")));
    }
};

// These tests click real widgets and so need a full QApplication, unlike the tests of the
// command-line tool.
QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
