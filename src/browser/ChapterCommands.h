// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class AppContext;
class ChapterListForm;
class QWidget;
class RecipeEditor;
class RecipeLists;
struct BrowserState;

// The Chapters menu (New, Delete, Change Name) and Recipes > Change Chapter.
// Chapter rows change through ChapterRecordset, so that the chapter combo can
// be refilled from it at once.
class ChapterCommands {
    Q_DECLARE_TR_FUNCTIONS(ChapterCommands)

public:
    // Its dialog is a dialog of dialogParent.
    ChapterCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                    RecipeEditor& editor, QWidget* dialogParent);
    ~ChapterCommands();

    void ChaptersMenuNew_Click();
    void ChaptersMenuDel_Click();
    void ChaptersMenuEdit_Click();
    void RecipesMenuCC_Click();

    ChapterListForm& chapterListForm();

    // Chapters > Delete's question, which says how many recipes go with the chapter.
    static QString deleteQuestion(const QString& chapter, qint64 recipes);

private:
    AppContext& context_;
    BrowserState& state_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    QWidget* dialogParent_;
    ChapterListForm* chapterListForm_ = nullptr;
};
