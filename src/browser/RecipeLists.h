// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppContext;
class EntryList;
class Guard;
class QComboBox;
class QObject;
struct BrowserState;

// The chapter combo and the recipe list of the main window: filling them from
// the open cookbook, keeping their selection in step with CurrentChapterID and
// CurrentRecipeID, and handling the user's selections. Selecting an entry by
// program runs the same handling as the user's selection.
class RecipeLists {
public:
    // What a selection asks of the recipe shown in the boxes. The recipe
    // editor knows the lists, not the other way round: the window hands its
    // procedures in here.
    struct ShownRecipe {
        // Before the selection leaves it: store it if it changed; false when
        // it could not be stored (reported), and the selection goes back.
        std::function<bool()> leave;
        // After the selection: FillRecipeFields, as FillMode asks.
        std::function<void()> fill;
    };

    RecipeLists(AppContext& context, BrowserState& state, QComboBox* chapterCombo,
                EntryList* recipeList, ShownRecipe shownRecipe);
    ~RecipeLists();

    void FillChapterCombo();
    void FillRecipeList();
    void PositionChapterCombo(qint32 chapterId);
    void PositionRecipeList(qint32 recipeId);
    // The refresh after the chapters changed: FillChapterCombo, FillRecipeList,
    // FillRecipeFields. Selecting a chapter in the combo has filled the list
    // and the fields already; they are filled again only when no chapter was
    // selected. The window ends the same, for half the work on a long chapter.
    void FillChapterComboListAndFields();
    // Opens the open cookbook's chapters again, after an import or a
    // restore added some or another cookbook was opened.
    void reopenChapters();

    // Highlights in the recipe list the recipe the boxes show: none for a
    // new recipe or a recipe that is not listed, so that what the list
    // highlights is what Delete and the other recipe commands act on.
    void markShownRecipe();

    // The selection handling of the two controls.
    void ChapterComboClick();
    void RecipeList_Click();

    // "SELECT * FROM Recipes WHERE ChapterID = n"
    static QString chapterQuery(qint32 chapterId);

private:
    bool inSearchResultsView() const;
    // The combo and the list select the chapter and recipe shown again (a
    // changed recipe that could not be stored is not left).
    void showSelectionOfShownRecipe();
    // The handling of a selection: the shown recipe is left (stored when it
    // changed; when it cannot be, the selection goes back to it), takeSelected
    // runs its steps on guard, and the list and the boxes are filled again.
    void followSelection(const QString& location, const std::function<void(Guard&)>& takeSelected);

    AppContext& context_;
    BrowserState& state_;
    QComboBox* const chapterCombo_;
    EntryList* const recipeList_;
    const ShownRecipe shownRecipe_;
    quint64 chapterSelections_ = 0; // how often the chapter selection was handled
    // A press on the recipe list that changes no row is handled as a click.
    quint64 recipeSelections_ = 0; // how often the user changed the list's row
    quint64 selectionsAtPress_ = 0;
    bool leftPress_ = false;
    std::unique_ptr<QObject> pressWatch_;
};
