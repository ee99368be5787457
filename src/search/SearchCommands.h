// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppContext;
class Guard;
class SelectRecipeForm;
class CookbookWindow;
struct BrowserState;

// The Search menu and the way back: Enter Search Criteria shows the search
// dialog, View Search Results and Return to Cookbook View switch the main
// window between the search-results view and the chapter view.
class SearchCommands {
public:
    explicit SearchCommands(CookbookWindow& window);
    ~SearchCommands();

    void SearchMenuESC_Click();
    void SearchMenuVSR_Click();
    void ViewCommand_Click();

    // The search dialog, loaded on first use; Cancel unloads it.
    SelectRecipeForm& selectRecipeForm();
    // The dialog while it is loaded, else null.
    SelectRecipeForm* loadedSelectRecipeForm() const { return form_; }

    // Steps shared with the dialog's OK, each run through the caller's guard.
    static void enableSearchResultsItems(CookbookWindow& window, Guard& guard);
    static void showSearchResultsView(CookbookWindow& window, Guard& guard);

private:
    // False when a changed recipe could not be stored: the command stops.
    bool saveIfChanged(Guard& guard);
    void showRecipesAnew(Guard& guard);

    CookbookWindow& window_;
    AppContext& context_;
    BrowserState& state_;
    SelectRecipeForm* form_ = nullptr;
};
