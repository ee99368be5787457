// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"
#include "EveryWindow.h"
#include "PseudoLanguage.h"
#include "frame/DesignedControls.h"
#include "frame/Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <cmath>

// Every window from the keyboard and for a screen reader, in every language:
// each control a person can reach has a name, the menus and controls have
// mnemonics and no two alike in one menu or window, Escape closes each dialog,
// and the usual shortcuts open, print and search.
class TestEveryControl : public QObject {
    Q_OBJECT

    // The captions that share a mnemonic, and those of needed that have none.
    static QStringList faultsOf(const QStringList& captions, const QString& where,
                                const QStringList& needed)
    {
        QStringList faults;
        QHash<QChar, QString> taken;
        for (const QString& caption : captions) {
            const QChar letter = DesignedControls::mnemonicOf(caption);
            if (letter.isNull() && needed.contains(caption))
                faults << QStringLiteral("%1: \"%2\" has no mnemonic").arg(where, caption);
            else if (letter.isNull())
                continue;
            else if (taken.contains(letter))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                              .arg(where, taken.value(letter), caption, letter);
            else
                taken.insert(letter, caption);
        }
        return faults;
    }

    // The label a screen reader says with a control (on Linux a combo box's
    // name is its text, and its label is told by a relation).
    static QString labelOf(QAccessibleInterface* access)
    {
        for (const auto& [label, relation] : access->relations(QAccessible::Label))
            if (label)
                return label->text(QAccessible::Name);
        return QString();
    }

    // English, the made-up language and each language whose translation is
    // complete (QUELBO_COMPLETE_LANGUAGES).
    static QStringList languages()
    {
        return QStringList{QStringLiteral("en"), QStringLiteral("pseudo")} +
               QString::fromUtf8(QUELBO_COMPLETE_LANGUAGES).split(u'|', Qt::SkipEmptyParts);
    }

    // The language's translations for the scope's length.
    struct Language {
        std::unique_ptr<PseudoLanguage::Scope> pseudo;
        explicit Language(const QString& code)
        {
            if (code == QLatin1String("pseudo"))
                pseudo = std::make_unique<PseudoLanguage::Scope>();
            else
                Translations::install(QLocale(code));
        }
        ~Language() { Translations::install(QLocale::c()); }
    };

    static void addRows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString& language : languages())
            for (const QString& window : EveryWindow::names())
                QTest::newRow(qPrintable(language + u' ' + window)) << language << window;
    }

private Q_SLOTS:
    void everyReachableControlHasAName_data() { addRows(); }
    void everyReachableControlHasAName()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const Language scope(language);
        EveryWindow every;
        QWidget* shown = every.shown(window);
        QVERIFY(shown);
        QStringList nameless;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (control->window() != shown || !control->isVisibleTo(shown) ||
                control->focusPolicy() == Qt::NoFocus || !control->isEnabled())
                continue;
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
            QVERIFY(access);
            if (access->text(QAccessible::Name).trimmed().isEmpty() && labelOf(access).isEmpty())
                nameless << control->objectName() + u' ' + control->metaObject()->className();
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String("\n"))));
    }

    // The main window's boxes and lists are named after their labels.
    void theMainWindowsBoxesAreNamedAfterTheirLabels()
    {
        EveryWindow every;
        const std::pair<const char*, const char*> named[] = {
            {"ChapterCombo", "Chapter"}, {"RecipeList", "Recipes"},    {"NameText", "Recipe Name"},
            {"SourceText", "Source"},    {"ServingsText", "Servings"}, {"NotesText", "Notes"},
            {"RecipeText", "Recipe"}};
        for (const auto& [control, name] : named) {
            auto* widget = every.f.window.findChild<QWidget*>(QLatin1String(control));
            QVERIFY2(widget, control);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
            if (qobject_cast<QComboBox*>(widget))
                QCOMPARE(shownCaption(labelOf(access)).remove(u':'), QString::fromLatin1(name));
            else
                QCOMPARE(access->text(QAccessible::Name), QString::fromLatin1(name));
        }
    }

    void noTwoControlsOfAWindowShareAMnemonic_data() { addRows(); }
    void noTwoControlsOfAWindowShareAMnemonic()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const Language scope(language);
        EveryWindow every;
        QWidget* shown = every.window(window);
        // Every menu and push button has one; options, check boxes and
        // labels have one where a letter was free.
        QStringList captions, needed;
        if (auto* main = qobject_cast<QMainWindow*>(shown))
            for (QAction* menu : main->menuBar()->actions())
                needed << menu->text();
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>())
            if (button->window() == shown && !button->text().isEmpty() &&
                !button->objectName().startsWith(QLatin1String("qt_")))
                (button->inherits("QPushButton") ? needed : captions) << button->text();
        for (QLabel* label : shown->findChildren<QLabel*>())
            if (label->window() == shown && label->buddy())
                captions << label->text();
        const QStringList faults = faultsOf(needed + captions, window, needed);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // The chapter label keeps its Alt+letter when a cookbook opens and when
    // the chapters are shown again after a search.
    void theChapterLabelKeepsItsMnemonic()
    {
        EveryWindow every;
        auto* label = every.f.window.findChild<QLabel*>(QStringLiteral("ChapterLabel"));
        QVERIFY(label);
        const auto keyGoesToTheChapterBox = [&] {
            const QChar letter = DesignedControls::mnemonicOf(label->text());
            QVERIFY2(!letter.isNull(), qPrintable(label->text()));
            QCOMPARE(label->buddy(),
                     every.f.window.findChild<QWidget*>(QStringLiteral("ChapterCombo")));
        };
        keyGoesToTheChapterBox();
        every.f.window.search().ViewCommand_Click(); // View > Chapters, as after a search
        keyGoesToTheChapterBox();
    }

    void noTwoItemsOfAMenuShareAMnemonic_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void noTwoItemsOfAMenuShareAMnemonic()
    {
        QFETCH(QString, language);
        const Language scope(language);
        EveryWindow every;
        QStringList faults;
        for (QMenu* menu : every.f.window.findChildren<QMenu*>()) {
            QStringList captions;
            for (QAction* item : menu->actions())
                // The recent files are numbered &1, &2 ...
                if (!item->isSeparator() && item->isVisible() &&
                    !item->objectName().contains(QRegularExpression(QStringLiteral("Recent\\d"))))
                    captions << item->text();
            faults << faultsOf(captions, menu->objectName(), captions);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    void escapeClosesEveryDialog_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : EveryWindow::names())
            if (window != QLatin1String("ViewCookbook") && window != QLatin1String("CBTitlePage"))
                QTest::newRow(qPrintable(window)) << window;
    }
    void escapeClosesEveryDialog()
    {
        QFETCH(QString, window);
        EveryWindow every;
        QWidget* shown = every.shown(window);
        QVERIFY(shown);
        shown->activateWindow();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown,
                        Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
    }

    // Where a control stands in the window.
    static QRect placeOf(const QWidget* control)
    {
        return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    }

    // Whether b comes after a as a page is read: below it, or beside it on
    // its right.
    static bool readsAfter(const QRect& a, const QRect& b)
    {
        const bool sideBySide = b.top() < a.bottom() && b.bottom() > a.top();
        return sideBySide ? b.center().x() > a.center().x() : b.center().y() > a.center().y();
    }

    // Whether Tab may go from a to b: on as the page is read, or up to the
    // next column on the right (a dialog's buttons stand in a column right of
    // its body, read after it).
    static bool tabsAfter(const QRect& a, const QRect& b)
    {
        return readsAfter(a, b) || b.left() > a.right();
    }

    void tabVisitsTheControlsInReadingOrder_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : EveryWindow::names())
            if (window != QLatin1String("ViewCookbook") && window != QLatin1String("CBTitlePage"))
                QTest::newRow(qPrintable(window)) << window;
    }
    // In each dialog Tab from the first control goes top to bottom and left
    // to right, column after column, and comes back to the first once it has
    // reached every control.
    void tabVisitsTheControlsInReadingOrder()
    {
        QFETCH(QString, window);
        EveryWindow every;
        QWidget* shown = every.shown(window);
        QVERIFY(shown);
        const auto reachable = [shown](const QWidget* w) {
            return w != shown && w->window() == shown && w->isVisibleTo(shown) && w->isEnabled() &&
                   (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
        };
        QList<QWidget*> controls;
        for (QWidget* w : shown->findChildren<QWidget*>())
            if (reachable(w))
                controls << w;
        QVERIFY(!controls.isEmpty());
        QWidget* first = *std::min_element(
            controls.begin(), controls.end(),
            [](const QWidget* a, const QWidget* b) { return readsAfter(placeOf(a), placeOf(b)); });
        QStringList faults;
        QList<QWidget*> visited{first};
        for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
            if (!reachable(w))
                continue;
            const QWidget* before = visited.constLast();
            if (!tabsAfter(placeOf(before), placeOf(w)))
                faults << QStringLiteral("%1 after %2").arg(w->objectName(), before->objectName());
            visited << w;
        }
        for (QWidget* w : controls)
            if (!visited.contains(w))
                faults << QStringLiteral("%1 is never reached").arg(w->objectName());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // How far apart two colours are to the eye (WCAG's contrast ratio, 1 to 21).
    static double contrast(const QColor& a, const QColor& b)
    {
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    void textsStayReadableOnADarkPalette_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : EveryWindow::names())
            QTest::newRow(qPrintable(window)) << window;
    }
    // On a dark desktop palette each caption drawn on its window's or
    // frame's background keeps its contrast: no colour of the code's own
    // stands against the palette's.
    void textsStayReadableOnADarkPalette()
    {
        QFETCH(QString, window);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette dark(QColor(0x40, 0x40, 0x40), QColor(0x30, 0x30, 0x30));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(dark);
        EveryWindow every;
        QWidget* shown = every.shown(window);
        QVERIFY(shown);
        QStringList faint;
        for (QWidget* w : shown->findChildren<QWidget*>()) {
            if (w->window() != shown || !w->isVisibleTo(shown) ||
                !(qobject_cast<QLabel*>(w) || w->inherits("QCheckBox") ||
                  w->inherits("QRadioButton") || qobject_cast<QGroupBox*>(w)))
                continue;
            const QWidget* behind = w;
            while (!behind->isWindow() && !behind->autoFillBackground())
                behind = behind->parentWidget();
            const QColor ink = w->palette().color(w->foregroundRole());
            const QColor paper = behind->palette().color(behind->backgroundRole());
            if (contrast(ink, paper) < 3.0)
                faint << QStringLiteral("%1: %2 on %3")
                             .arg(w->objectName(), ink.name(), paper.name());
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("\n"))));
    }

    // The help says its pages are English in another language only.
    void theHelpSaysItsPagesAreEnglishInAnotherLanguage()
    {
        {
            EveryWindow every;
            QVERIFY(!every.window(QStringLiteral("HelpWindow"))
                         ->findChild<QLabel*>(QStringLiteral("LanguageNotice"))
                         ->isVisibleTo(every.help.get()));
        }
        const Language pseudo(QStringLiteral("pseudo"));
        EveryWindow every;
        auto* notice = every.help->findChild<QLabel*>(QStringLiteral("LanguageNotice"));
        QVERIFY(notice->isVisibleTo(every.help.get()));
        QVERIFY(notice->text().contains(PseudoLanguage::Open));
    }

    // Ctrl+O, Ctrl+P and Ctrl+F are File > Open, File > Print > Recipe and
    // Search > Enter Search Criteria; Ctrl+N stays Recipes > New.
    void theUsualShortcutsOpenPrintAndSearch()
    {
        EveryWindow every;
        const std::pair<const char*, QKeySequence> keys[] = {
            {"FileMenuOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"FileMenuPrintRecipe", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"SearchMenuESC", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"RecipesMenuNew", QKeySequence(Qt::CTRL | Qt::Key_N)}};
        QSet<QString> seen;
        for (QAction* item : every.f.window.findChildren<QAction*>()) {
            const QString key = item->shortcut().toString();
            if (!key.isEmpty()) {
                QVERIFY2(!seen.contains(key), qPrintable(key)); // one item per key
                seen.insert(key);
            }
        }
        for (const auto& [name, key] : keys) {
            auto* item = every.f.window.findChild<QAction*>(QLatin1String(name));
            QVERIFY2(item, name);
            QCOMPARE(item->shortcut(), key);
        }
    }
};

QTEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
