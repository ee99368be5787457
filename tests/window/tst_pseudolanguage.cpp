// SPDX-License-Identifier: GPL-3.0-or-later
#include "EveryWindow.h"
#include "PseudoLanguage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>

// Every window in a made-up language that turns each translated text into an
// accented, longer one between ⟦ and ⟧: a text a person sees without the
// marks escaped the translation.
class TestPseudoLanguage : public QObject {
    Q_OBJECT

    // Texts that are names, the same in every language, or the user's own.
    static bool isName(const QString& text)
    {
        // Texts that stay the same in every language. Add a text here only when no translator
        // would change it, since an entry is accepted without the marks in each window and message
        // checked here.
        static const QStringList names{QStringLiteral("UTF-8"), QStringLiteral("Windows-1252"),
                                       QStringLiteral("IBM437 (DOS)")};
        // A text without a single letter from A to Z counts as a name too, so "100%" or "..."
        // needs no marks, while a bare "OK" has letters and is reported.
        return names.contains(text) ||
               !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
    }

    // Adds a line such as `window.widget: "text"` to the list instead of failing at once, so that
    // one run reports each escaped text it meets and not just the first.
    static void check(QStringList& escaped, const QString& where, const QString& text)
    {
        // The opening mark may stand anywhere in the text. A title that puts a file name before a
        // translated part therefore passes, as only the part that went through the translation
        // carries marks.
        if (!text.isEmpty() && !text.contains(PseudoLanguage::Open) && !isName(text))
            escaped << QStringLiteral("%1: \"%2\"").arg(where, text);
    }

    // What the window shows: its title, captions, tooltips, placeholders,
    // the entries of combo boxes and the lists the program fills itself, the
    // headers of tables, the tabs.
    static QStringList escapedIn(QWidget* window)
    {
        QStringList escaped;
        check(escaped, window->objectName(), window->windowTitle());
        // findChildren goes down through all levels, so it also finds the widgets of dialogs whose
        // parent is this window.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Widgets of another top-level window are left out, as they would be reported under
            // the wrong name. isVisibleTo asks whether a widget would show if the window did, so
            // widgets on a tab page that isn't the current one are skipped as well.
            if (w->window() != window || !w->isVisibleTo(window))
                continue;
            const QString where = window->objectName() + u'.' + w->objectName();
            check(escaped, where + QStringLiteral(" tooltip"), w->toolTip());
            // These classes don't derive from one another, so a widget matches one branch at most.
            // Buttons of all kinds, check boxes and radio buttons among them, are taken through
            // QAbstractButton.
            if (auto* label = qobject_cast<QLabel*>(w))
                check(escaped, where, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                check(escaped, where, button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                check(escaped, where, frame->title());
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                check(escaped, where + QStringLiteral(" placeholder"), box->placeholderText());
            else if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    check(escaped, where, tabs->tabText(i));
            else if (auto* tree = qobject_cast<QTreeWidget*>(w))
                for (int i = 0; i < tree->columnCount(); ++i)
                    check(escaped, where, tree->headerItem()->text(i));
            // Combo boxes and lists have tests of their own after the chain, because their object
            // names decide as well as their class.
            if (auto* combo = qobject_cast<QComboBox*>(w);
                combo &&
                combo->objectName() != QLatin1String("ChapterCombo")) // chapters: the user's
                for (int i = 0; i < combo->count(); ++i)
                    check(escaped, where, combo->itemText(i));
            // The lists of fixed entries (the others hold the user's names or
            // the English help's topics).
            if (auto* list = qobject_cast<QListWidget*>(w);
                list && (list->objectName() == QLatin1String("TypeList") ||
                         list->objectName() == QLatin1String("List1")))
                for (int i = 0; i < list->count(); ++i)
                    check(escaped, where, list->item(i)->text());
        }
        return escaped;
    }

private Q_SLOTS:
    // One row for each window name, so that a failure names its window and the remaining windows
    // are still checked.
    void noTextOfAWindowEscapesTranslation_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : EveryWindow::names())
            QTest::newRow(qPrintable(window)) << window;
    }
    void noTextOfAWindowEscapesTranslation()
    {
        QFETCH(QString, window);
        // The language must stand before the windows are built, since a text is looked up when
        // tr() is called. Being declared first, it's also destroyed last, after the windows.
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        QWidget* shown = every.shown(window);
        // QVERIFY leaves the function on failure, so escapedIn never gets a null window.
        QVERIFY(shown);
        const QStringList escaped = escapedIn(shown);
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1String("\n"))));
    }

    void noMenuItemEscapesTranslation()
    {
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        QStringList escaped;
        // A submenu is met twice, once by its own title and once as an item of the menu above it.
        // Both go through the same check.
        for (QMenu* menu : every.f.window.findChildren<QMenu*>()) {
            check(escaped, menu->objectName(), menu->title());
            for (QAction* item : menu->actions())
                // The recent files are the user's paths.
                if (!item->isSeparator() &&
                    !item->objectName().contains(QRegularExpression(QStringLiteral("Recent\\d"))))
                    check(escaped, item->objectName(), item->text());
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1String("\n"))));
    }

    // The questions and messages of the common commands: each message box's
    // text and title, and each input box's prompt.
    void messagesAreTranslated_data()
    {
        QTest::addColumn<QString>("command");
        // The rows come from the same map that the test reads, so at() in the test finds each
        // name. A std::map is sorted by key, so the rows run alphabetically.
        for (const auto& [name, run] : commands())
            QTest::newRow(qPrintable(name)) << name;
    }
    void messagesAreTranslated()
    {
        QFETCH(QString, command);
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        ScriptedPrompts& prompts = every.f.env.prompts;
        // Prompts shown while the windows were being built lie before this index and aren't
        // counted as the command's.
        const std::size_t before = prompts.shown().size();
        // The map is a temporary, which lives to the end of this statement, so the function stays
        // valid while it runs.
        commands().at(command)(every);
        // An answer left over means that the command asked fewer questions than its script
        // expects. The next line catches a command that showed nothing at all, which would
        // otherwise pass with no text checked.
        QCOMPARE(prompts.pendingAnswers(), 0);
        QVERIFY(prompts.shown().size() > before);
        QStringList escaped;
        for (std::size_t i = before; i < prompts.shown().size(); ++i) {
            const ScriptedPrompts::Shown& shown = prompts.shown()[i];
            // The file dialogs are left out: the check is for message boxes and input boxes.
            if (shown.kind == QLatin1String("open") || shown.kind == QLatin1String("save"))
                continue;
            check(escaped, shown.kind, shown.text);
            check(escaped, shown.kind + QStringLiteral(" title"), shown.title);
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1String("\n"))));
    }

private:
    // Each command with the answers to its questions, a careful user's.
    static std::map<QString, std::function<void(EveryWindow&)>> commands()
    {
        // The chapter has to be picked before the recipe, and the answer queued before the
        // trigger, because the question comes up while trigger() is still running. The entries
        // below capture this lambda by value, as they are called after commands() has returned.
        const auto deleteRye = [](EveryWindow& every, int answer) {
            every.f.pickChapter(QStringLiteral("Breads"));
            every.f.pickRecipe(QStringLiteral("Rye"));
            every.f.env.prompts.answerMessage(answer);
            every.f.window.menus.deleteRecipe->trigger();
        };
        return {
            {QStringLiteral("open a missing cookbook"),
             [](EveryWindow& every) {
                 // Nothing creates missing.qcb. The answers are queued in the order they're
                 // needed: first the file for the Open dialog, then OK for the message about it.
                 every.f.env.prompts.answerOpen(every.f.env.path("missing.qcb"));
                 every.f.env.prompts.answerMessage(Prompts::Ok);
                 every.f.window.menus.fileOpen->trigger();
             }},
            {QStringLiteral("new chapter"),
             [](EveryWindow& every) {
                 every.f.env.prompts.answerInput(QString()); // cancelled
                 every.f.window.menus.newChapter->trigger();
             }},
            {QStringLiteral("delete recipe"),
             [deleteRye](EveryWindow& every) { deleteRye(every, Prompts::No); }},
            {QStringLiteral("delete chapter"),
             [](EveryWindow& every) {
                 every.f.pickChapter(QStringLiteral("Breads"));
                 every.f.env.prompts.answerMessage(Prompts::No);
                 every.f.window.menus.deleteChapter->trigger();
             }},
            {QStringLiteral("empty trash"),
             [deleteRye](EveryWindow& every) {
                 // This Yes is used up by the deletion of Rye before the No is queued, so the No
                 // is left for the question that EmptyCommand asks.
                 deleteRye(every, Prompts::Yes);
                 every.f.env.prompts.answerMessage(Prompts::No);
                 // The lambda works on the dialog while it's open. It has to end with
                 // CloseCommand, as the modal dialog would otherwise keep the trigger from
                 // returning.
                 BrowserFixture::onModal<DeletedRecipesForm>(every.f.window.menus.deletedRecipes,
                                                             [](DeletedRecipesForm& dialog) {
                                                                 dialog.EmptyCommand->click();
                                                                 dialog.CloseCommand->click();
                                                             });
             }},
            {QStringLiteral("new over the open cookbook"),
             [](EveryWindow& every) {
                 every.f.env.prompts.answerSave(every.f.env.path("every.qcb"));
                 every.f.env.prompts.answerMessage(Prompts::No);
                 every.f.window.menus.fileNew->trigger();
             }},
            {QStringLiteral("new over another cookbook"),
             [](EveryWindow& every) {
                 // makeBook runs before answerSave gets its result, so other.qcb already exists
                 // when the command is given its path.
                 every.f.env.prompts.answerSave(every.f.makeBook(QStringLiteral("other.qcb"), {}));
                 every.f.env.prompts.answerMessage(Prompts::No);
                 every.f.window.menus.fileNew->trigger();
             }},
            {QStringLiteral("import finished"), [](EveryWindow& every) {
                 // File > Open is given a recipe text here, not a cookbook, and this brings up the
                 // import form. The form runs inside the trigger, so both answers must be queued
                 // beforehand.
                 every.f.env.prompts.answerOpen(QStringLiteral(QUELBO_OWN_TESTDATA "/Dips.mmf"));
                 every.f.env.prompts.answerMessage(Prompts::Ok);
                 BrowserFixture::onModal<ImportForm>(
                     every.f.window.menus.fileOpen, [](ImportForm& form) {
                         form.findChild<QPushButton*>(QStringLiteral("OKCommand"))->click();
                     });
             }}};
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc file included below is needed to link it.
QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
