// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class AppContext;
class Guard;
class QAction;
class QString;
class QWidget;
class RecipeEditor;
class RecipeLists;
class SelectRecipeForm;
struct BrowserState;
struct RecipeControls;

// The Search menu and the way back: Enter Search Criteria shows the search
// dialog, View Search Results and Return to Cookbook View switch the main
// window between the search-results view and the chapter view.
class SearchCommands {
    Q_DECLARE_TR_FUNCTIONS(SearchCommands)

public:
    // The items that act on the search results, enabled by the first search.
    struct ResultsItems {
        QAction* view = nullptr;     // Search > View Search Results
        QAction* copy = nullptr;     // File > Copy to Clipboard > Search Results
        QAction* exportTo = nullptr; // File > Export > Search Results
        QAction* print = nullptr;    // File > Print > Search Results
    };

    // The dialog is made a child of dialogParent.
    SearchCommands(AppContext& context, BrowserState& state, RecipeControls& controls,
                   ResultsItems resultsItems, RecipeLists& lists, RecipeEditor& editor,
                   QWidget* dialogParent);
    ~SearchCommands();

    // The search belongs to the cookbook it ran on: another cookbook made
    // current ends it (SearchSQL empty, the four results items off until
    // the next search).
    void endSearch();

    void SearchMenuESC_Click();
    void SearchMenuVSR_Click();
    void ViewCommand_Click();

    // The search dialog, loaded on first use; Cancel unloads it.
    SelectRecipeForm& selectRecipeForm();
    // The dialog while it is loaded, else null.
    SelectRecipeForm* loadedSelectRecipeForm() const { return form_; }

private:
    // The dialog's OK: stores the query, opens the main recordset on it and
    // shows the search-results view.
    void openSearchResults(const QString& query);
    void enableResultsItems(Guard& guard);
    // The search-results view, or the chapter view when searchResults is false.
    void showView(Guard& guard, bool searchResults);
    // False when a changed recipe could not be stored: the command stops.
    bool saveIfChanged(Guard& guard);
    void showRecipesAnew(Guard& guard);

    AppContext& context_;
    BrowserState& state_;
    RecipeControls& controls_;
    ResultsItems resultsItems_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    QWidget* dialogParent_;
    SelectRecipeForm* form_ = nullptr;
};
