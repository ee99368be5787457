// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class AppContext;
class DeletedRecipesForm;
class QWidget;
class RecipeEditor;
class RecipeLists;
struct BrowserState;

// File > Deleted Recipes…: shows the open cookbook's trash and brings
// recipes back from it.
class TrashCommands {
public:
    // Its dialog is a dialog of dialogParent.
    TrashCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                  RecipeEditor& editor, QWidget* dialogParent);

    void FileMenuDeleted_Click();
    DeletedRecipesForm& deletedRecipesForm();

private:
    // The main window after a restore: the chapters and recipes as stored.
    void showRestored();

    AppContext& context_;
    BrowserState& state_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    QWidget* dialogParent_;
    QPointer<DeletedRecipesForm> form_;
};
