// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "ModalDialog.h"
#include "frame/ErrorNumbers.h"
#include "frame/QtPrompts.h"
#include "frame/QuelboError.h"

#include <QDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Each dialog comes up over the main window the first time and afterwards
// where it was last, however often it is opened, on the screen, and active.
class TestDialogPlaces : public QObject {
    Q_OBJECT

    // Opens the dialog by its menu item and closes it again; its place and
    // whether it was the active window while it was up.
    struct Shown {
        QPoint place;
        QSize size;
        bool active = false;
        bool found = false;
    };
    static Shown openAndClose(BrowserFixture& f, const QString& item, const QString& dialog,
                              bool modal, const QPoint& moveTo = {})
    {
        Shown shown;
        const auto look = [&](QWidget& window) {
            // The dialog is placed again, raised and activated once it is on screen.
            // (The offscreen platform leaves a window hidden while it had the
            // focus as the focus window, without an active window.)
            shown.active = QTest::qWaitFor(
                [&] {
                    return window.isActiveWindow() ||
                           QGuiApplication::focusWindow() == window.windowHandle();
                },
                1000);
            if (!moveTo.isNull())
                window.move(moveTo);
            shown.place = window.pos();
            shown.size = window.frameGeometry().size();
            shown.found = window.isVisible();
        };
        QAction* action = f.window.findChild<QAction*>(item);
        if (modal) {
            ModalDialog::run<QDialog>([action] { action->trigger(); },
                                      [&](QDialog& window) {
                                          if (window.objectName() == dialog) {
                                              look(window);
                                          }
                                          window.reject();
                                      });
        } else {
            action->trigger();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == dialog && window->isVisible()) {
                    look(*window);
                    window->hide();
                }
        }
        return shown;
    }

private Q_SLOTS:
    void aDialogComesUpWhereItWasLast_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Program Options") << "EditMenuPref"
                                         << "OptionsForm" << true;
        QTest::newRow("Preferences") << "FileMenuPref"
                                     << "PreferencesForm" << true;
        QTest::newRow("Import") << "ImportMenu"
                                << "ImportForm" << true;
        QTest::newRow("Search") << "SearchMenuESC"
                                << "SelectRecipeForm" << true;
        QTest::newRow("About") << "HelpMenuAB"
                               << "AboutForm" << true;
        QTest::newRow("Replace") << "EditMenuReplace"
                                 << "ReplaceForm" << false;
        QTest::newRow("Print settings") << "FileMenuPrintRF"
                                        << "PrintSetupForm" << false;
    }
    void aDialogComesUpWhereItWasLast()
    {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        QFETCH(bool, modal);
        BrowserFixture f;
        {
            auto book = StoreFixture::newCookbook(f.env, QStringLiteral("Family.qcb"));
            const qint32 soups = StoreFixture::addChapter(*book, QStringLiteral("Soups"));
            StoreFixture::addRecipe(*book, soups, QStringLiteral("Barley Soup"),
                                    QStringLiteral("1 cup barley"));
            book->close();
        }
        f.open(f.env.path(QStringLiteral("Family.qcb")));
        const QRect screen = f.window.screen()->availableGeometry();
        f.window.setGeometry(screen.x() + 50, screen.y() + 100, 700, 600);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        const Shown first = openAndClose(f, item, dialog, modal);
        QVERIFY2(first.found, "the dialog did not come up");
        QVERIFY(first.active);
        const QPoint centre = first.place + QPoint(first.size.width() / 2, first.size.height() / 2);
        QVERIFY2((centre - f.window.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("dialog at %1,%2").arg(first.place.x()).arg(first.place.y())));
        for (int time = 2; time <= 5; ++time) {
            const Shown again = openAndClose(f, item, dialog, modal);
            QVERIFY(again.found);
            QCOMPARE(again.place, first.place);
            QVERIFY(again.active);
        }
        // Moved by the user: there the next time, and it stays there.
        const QPoint moved = screen.topLeft() + QPoint(10, 20);
        openAndClose(f, item, dialog, modal, moved);
        for (int time = 1; time <= 2; ++time)
            QCOMPARE(openAndClose(f, item, dialog, modal).place, moved);
        // A place off the screen (another screen gone) comes back onto it.
        openAndClose(f, item, dialog, modal, QPoint(screen.right() + 500, screen.bottom() + 500));
        const Shown back = openAndClose(f, item, dialog, modal);
        QVERIFY(screen.contains(QRect(back.place, back.size)));
    }

    // A font dialog asked for while one is up (a key that reached the
    // button below it) is refused as cancelled: never a second dialog that
    // nothing shows.
    void aSecondFontDialogIsNotOpened()
    {
        QtPrompts prompts;
        int refused = 0;
        int dialogs = 0;
        QVERIFY(ModalDialog::run<QFontDialog>(
            [&] {
                try {
                    prompts.chooseFont({QStringLiteral("Arial"), 12, false, false, false, false});
                } catch (const QuelboError& error) {
                    QCOMPARE(error.number(), int(ErrorNumbers::DialogCancelled));
                }
            },
            [&](QFontDialog& dialog) {
                try {
                    prompts.chooseFont({QStringLiteral("Arial"), 14, true, false, false, false});
                } catch (const QuelboError& error) {
                    if (error.number() == ErrorNumbers::DialogCancelled)
                        ++refused;
                }
                for (QWidget* top : QApplication::topLevelWidgets())
                    dialogs += qobject_cast<QFontDialog*>(top) && top->isVisible() ? 1 : 0;
                dialog.reject();
            }));
        QCOMPARE(refused, 1);
        QCOMPARE(dialogs, 1);
        // Once it has closed, the next request opens one again.
        QVERIFY(ModalDialog::run<QFontDialog>(
            [&] {
                try {
                    prompts.chooseFont({QStringLiteral("Arial"), 12, false, false, false, false});
                } catch (const QuelboError&) {
                }
            },
            [](QFontDialog& dialog) { dialog.reject(); }));
    }

    // Edit Chapter's box shows a whole chapter name of 50 characters.
    void theNameBoxShowsAWholeChapterName()
    {
        QtPrompts prompts;
        const QString name = QStringLiteral("Wm").repeated(25);
        int shownWidth = 0;
        int needed = 0;
        QVERIFY(ModalDialog::run<QInputDialog>(
            [&] {
                prompts.inputBox(QStringLiteral("Chapter name:"), QStringLiteral("Edit Chapter"),
                                 name);
            },
            [&](QInputDialog& dialog) {
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                auto* box = dialog.findChild<QLineEdit*>();
                shownWidth = box->contentsRect().width();
                needed = box->fontMetrics().horizontalAdvance(name);
                dialog.reject();
            }));
        QVERIFY2(shownWidth >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(shownWidth).arg(needed)));
    }
};

QTEST_MAIN(TestDialogPlaces)
#include "tst_dialogplaces.moc"
