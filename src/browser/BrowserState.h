// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Recordset.h"

#include <QString>
#include <memory>

// The main window's editing state, shared by the list, editor and chapter
// procedures. RecipeChanged is not kept here: it is the enabled state of
// Edit > Undo, so that the menu and the state can never disagree.
struct BrowserState {
    // One-shot request read by FillRecipeFields: "AddNew", "Edit" or empty.
    QString FillMode;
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
