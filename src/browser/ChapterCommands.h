// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppContext;
class ChapterListForm;
class CookbookWindow;
struct BrowserState;

// The Chapters menu (New, Delete, Change Name) and Recipes > Change Chapter.
// Chapter rows change through ChapterRecordset, so that the chapter combo can
// be refilled from it at once.
class ChapterCommands {
public:
    explicit ChapterCommands(CookbookWindow& window);
    ~ChapterCommands();

    void ChaptersMenuNew_Click();
    void ChaptersMenuDel_Click();
    void ChaptersMenuEdit_Click();
    void RecipesMenuCC_Click();

    ChapterListForm& chapterListForm();

private:
    CookbookWindow& window_;
    AppContext& context_;
    BrowserState& state_;
    ChapterListForm* chapterListForm_ = nullptr;
};
