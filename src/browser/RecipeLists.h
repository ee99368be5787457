#pragma once

#include <QtGlobal>

class AppContext;
class ViewCookbook;
struct BrowserState;

// The chapter combo and the recipe list of the main window: filling them from
// the open cookbook, keeping their selection in step with CurrentChapterID and
// CurrentRecipeID, and handling the user's selections. Selecting an entry by
// program runs the same handling as the user's selection.
class RecipeLists {
public:
    explicit RecipeLists(ViewCookbook& window);

    void FillChapterCombo();
    void FillRecipeList();
    void PositionChapterCombo(qint32 chapterId);
    void PositionRecipeList(qint32 recipeId);

    // The selection handling of the two controls.
    void ChapterComboClick();
    void RecipeList_Click();

    // "SELECT * FROM Recipes WHERE ChapterID = n"
    static QString chapterQuery(qint32 chapterId);

private:
    bool inSearchResultsView() const;

    ViewCookbook& window_;
    AppContext& context_;
    BrowserState& state_;
};
