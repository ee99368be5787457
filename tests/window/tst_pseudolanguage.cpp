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
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// Every window in a made-up language that turns each translated text into an
// accented, longer one between ⟦ and ⟧: a text a person sees without the
// marks escaped the translation.
class TestPseudoLanguage : public QObject {
    Q_OBJECT

    // Texts that are names, the same in every language, or the user's own.
    static bool isName(const QString& text)
    {
        static const QStringList names{QStringLiteral("UTF-8"), QStringLiteral("Windows-1252"),
                                       QStringLiteral("IBM437 (DOS)")};
        return names.contains(text) ||
               !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
    }

    static void check(QStringList& escaped, const QString& where, const QString& text)
    {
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
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisibleTo(window))
                continue;
            const QString where = window->objectName() + u'.' + w->objectName();
            check(escaped, where + QStringLiteral(" tooltip"), w->toolTip());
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
    void noTextOfAWindowEscapesTranslation_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : EveryWindow::names())
            QTest::newRow(qPrintable(window)) << window;
    }
    void noTextOfAWindowEscapesTranslation()
    {
        QFETCH(QString, window);
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        QWidget* shown = every.shown(window);
        QVERIFY(shown);
        const QStringList escaped = escapedIn(shown);
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1String("\n"))));
    }

    void noMenuItemEscapesTranslation()
    {
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        QStringList escaped;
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

    // A message box's text and title, and an input box's prompt.
    void messagesAreTranslated()
    {
        const PseudoLanguage::Scope pseudo;
        EveryWindow every;
        ScriptedPrompts& prompts = every.f.env.prompts;
        const std::size_t before = prompts.shown().size();
        prompts.answerOpen(every.f.env.path("missing.qcb"));
        prompts.answerMessage(Prompts::Ok);
        every.f.window.menus.fileOpen->trigger();
        prompts.answerInput(QString()); // Chapters > New, cancelled
        every.f.window.menus.newChapter->trigger();
        QVERIFY(prompts.shown().size() >= before + 2);
        QStringList escaped;
        for (std::size_t i = before; i < prompts.shown().size(); ++i) {
            const ScriptedPrompts::Shown& shown = prompts.shown()[i];
            if (shown.kind == QLatin1String("open"))
                continue;
            check(escaped, shown.kind, shown.text);
            check(escaped, shown.kind + QStringLiteral(" title"), shown.title);
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
