// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

class AppContext;
class FieldLimit;
class Guard;
class QAction;
class RecipeLists;
struct BrowserState;
struct RecipeControls;

// The recipe shown in the five boxes of the main window: loading it, tracking
// its changes, storing it whenever the user leaves it, and the commands New,
// Save, Undo and Delete. It keeps the recipe lists in step with what it shows
// and stores (the lists reach it only through what the window hands them).
class RecipeEditor {
    Q_DECLARE_TR_FUNCTIONS(RecipeEditor)

public:
    // undoItem is Edit > Undo; removeSpaces reads the program option that
    // every save applies.
    RecipeEditor(AppContext& context, BrowserState& state, const RecipeControls& controls,
                 QAction* undoItem, RecipeLists& lists, std::function<bool()> removeSpaces);

    // Whether the shown recipe has unsaved edits: the enabled state of
    // Edit > Undo, so that the menu and the state never disagree.
    bool RecipeChanged() const;
    // Sets or clears RecipeChanged: Edit > Undo and the Undo button move together.
    void setRecipeChanged(bool changed);

    // Acts on the one-shot FillMode: AddNew blanks the boxes for a new
    // recipe, Edit loads CurrentRecipeID.
    void FillRecipeFields();
    // Stores the boxes: a new row for a new recipe, else the shown row.
    // False when the row could not be stored (the failure was reported).
    [[nodiscard]] bool SaveRecipe();
    // What every command that leaves the shown recipe does first: store it if
    // it changed, and refill the recipe list when refillList is set. False
    // when the changed recipe could not be stored (reported): the command
    // then does not leave it, so the typed text stays to be put right.
    [[nodiscard]] bool saveIfChanged(bool refillList);

    void RecipesMenuNew_Click();
    void RecipesMenuSave_Click();
    void EditMenuUndo_Click();
    void RecipesMenuDel_Click();

private:
    // The boxes as FillMode asks, while FillingFields is set.
    void fillFields(Guard& guard);
    void boxChanged();
    // Whether the name, source and servings fit their fields; when not, says
    // which do not and puts the cursor in the first.
    bool fieldsFit();
    void clearBoxes();
    // Asks whether a recipe whose row another program took away is stored
    // as a new recipe.
    bool keepAsNewRecipe(const QString& name);

    AppContext& context_;
    BrowserState& state_;
    const RecipeControls& controls_;
    QAction* const undoItem_;
    RecipeLists& lists_;
    const std::function<bool()> removeSpaces_;
    std::vector<FieldLimit*> limits_; // owned by their boxes
};
