// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "browser/EntryList.h"
#include "browser/OptionsForm.h"
#include "browser/RecipeEditor.h"
#include "window/ViewCookbook.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// The main window on a private environment, with helpers to open cookbooks
// through the File menu and to read what the window shows.
struct BrowserFixture {
    TestEnvironment env;
    ViewCookbook window{*env.context};

    // File > Open of path, the file dialog answered with it and the
    // message boxes that follow with answers.
    void open(const QString& path, std::initializer_list<int> answers = {})
    {
        env.prompts.answerOpen(path);
        for (int answer : answers)
            env.prompts.answerMessage(answer);
        window.menus.fileOpen->trigger();
    }

    QStringList comboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < window.controls.chapterCombo->count(); ++i)
            texts << window.controls.chapterCombo->itemText(i);
        return texts;
    }

    QStringList listTexts() const
    {
        QStringList texts;
        for (int i = 0; i < window.controls.recipeList->count(); ++i)
            texts << window.controls.recipeList->text(i);
        return texts;
    }

    QString selectedRecipe() const
    {
        const int row = window.controls.recipeList->currentRow();
        return row >= 0 ? window.controls.recipeList->text(row) : QString();
    }

    // The row of an entry shown as text, -1 when none is.
    static int rowOf(const EntryList* list, const QString& text)
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->text(row) == text)
                return row;
        return -1;
    }

    // Selects the entry as the user does.
    void pickChapter(const QString& name)
    {
        pickChapterAt(window.controls.chapterCombo->findText(name));
    }
    void pickChapterId(qint32 id) { pickChapterAt(window.controls.chapterCombo->findData(id)); }
    // A pick in the combo's list gives these two signals (activated also for
    // the entry already shown).
    void pickChapterAt(int index)
    {
        QVERIFY2(index >= 0, "no such chapter");
        window.controls.chapterCombo->setCurrentIndex(index);
        Q_EMIT window.controls.chapterCombo->activated(index);
    }
    void pickRecipe(const QString& name)
    {
        const int row = rowOf(window.controls.recipeList, name);
        QVERIFY2(row >= 0, qPrintable(name));
        window.controls.recipeList->setCurrentRow(row);
    }

    // Runs what on the modal dialog that the action opens, once it is up
    // (the command may let events run before it shows the dialog).
    template <class Dialog>
    static void onModal(QAction* action, const std::function<void(Dialog&)>& what)
    {
        bool ran = false;
        int waited = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++waited > 500) {
                    poll.stop();
                    if (QWidget* other = QApplication::activeModalWidget())
                        other->close();
                }
                return;
            }
            poll.stop();
            what(*dialog);
            ran = true;
        });
        poll.start();
        action->trigger();
        poll.stop();
        QVERIFY2(ran, "the dialog did not come up");
    }

    // A cookbook on disk with the given chapters, each with its recipes.
    QString makeBook(const QString& name, const QList<QPair<QString, QStringList>>& chapters)
    {
        auto db = StoreFixture::newCookbook(env, name);
        for (const auto& chapter : chapters) {
            const qint32 id = StoreFixture::addChapter(*db, chapter.first);
            for (const QString& recipe : chapter.second)
                StoreFixture::addRecipe(*db, id, recipe, QStringLiteral("Body of ") + recipe,
                                        QDate(2020, 1, 2), QStringLiteral("Source of ") + recipe);
        }
        db->close();
        return env.path(name);
    }

    std::unique_ptr<Database> reopen(const QString& path) { return Workspace().openDatabase(path); }
};
