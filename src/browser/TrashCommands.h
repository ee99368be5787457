// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class AppContext;
class CookbookWindow;
class DeletedRecipesForm;

// File > Deleted Recipes…: shows the open cookbook's trash and brings
// recipes back from it.
class TrashCommands {
public:
    explicit TrashCommands(CookbookWindow& window);

    void FileMenuDeleted_Click();
    DeletedRecipesForm& deletedRecipesForm();

private:
    // The main window after a restore: the chapters and recipes as stored.
    void showRestored();

    CookbookWindow& window_;
    AppContext& context_;
    QPointer<DeletedRecipesForm> form_;
};
