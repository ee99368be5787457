// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppContext;
class CookbookWindow;
struct BrowserState;

// The recipe shown in the five boxes of the main window: loading it, tracking
// its changes, storing it whenever the user leaves it, and the commands New,
// Save, Undo and Delete.
class RecipeEditor {
public:
    explicit RecipeEditor(CookbookWindow& window);

    // Acts on the one-shot FillMode: AddNew blanks the boxes for a new
    // recipe, Edit loads CurrentRecipeID.
    void FillRecipeFields();
    // Stores the boxes: a new row for a new recipe, else the shown row.
    // False when the row could not be stored (the failure was reported).
    bool SaveRecipe();
    // What every command that leaves the shown recipe does first: store it if
    // it changed, and refill the recipe list when refillList is set. False
    // when the changed recipe could not be stored (reported): the command
    // then does not leave it, so the typed text stays to be put right.
    bool saveIfChanged(bool refillList);

    void RecipesMenuNew_Click();
    void RecipesMenuSave_Click();
    void EditMenuUndo_Click();
    void RecipesMenuDel_Click();

private:
    void boxChanged();
    void clearBoxes();
    bool removeSpacesOption() const;

    CookbookWindow& window_;
    AppContext& context_;
    BrowserState& state_;
};
