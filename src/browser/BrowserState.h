// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Recordset.h"

#include <memory>

// The main window's editing state, shared by the list, editor and chapter
// procedures. RecipeChanged is not kept here: RecipeEditor keeps it as the
// enabled state of Edit > Undo, so that the menu and the state never disagree.
struct BrowserState {
    // What the next FillRecipeFields does: blank the boxes for a new recipe,
    // load CurrentRecipeID, or nothing. A one-shot request: it is cleared
    // when read.
    enum class RecipeFill { None, AddNew, Edit };
    RecipeFill FillMode = RecipeFill::None;
    // The recipe list shows the search results (the chapter combo is hidden
    // and "Return to Cookbook View" shown in its place).
    bool InSearchResultsView = false;
    bool IsNewRecipe = false;
    bool FillingFields = false;
    bool FillingRecipeList = false;
    bool ChangingChapter = false;
    bool SavingRecipe = false;

    // The chapters of the open cookbook, kept open while it is open.
    std::unique_ptr<Recordset> ChapterRecordset;
    // The cursor through which the shown recipe is read and written.
    std::unique_ptr<Recordset> EditRecordset;
};
