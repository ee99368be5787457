// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/MainMenus.h"
#include "browser/RecipeControls.h"

#include <QMainWindow>

class AppContext;
class OptionsForm;
class RecipeEditor;
class RecipeLists;

// What the subsystems' commands see of the main window: its controls and
// menu items (each carrying its design name as objectName), its editing
// state, and the browser's procedures they call on. The main window itself
// (window/ViewCookbook) makes the controls and the command classes; the
// subsystems never include it, so the folders stack bottom up.
class CookbookWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit CookbookWindow(AppContext& context, QWidget* parent = nullptr);
    ~CookbookWindow() override;

    AppContext& context() { return context_; }
    BrowserState state;

    // Whether a long operation is running (the hourglass is up).
    bool busy() const;
    // The editor's RecipeChanged and setRecipeChanged.
    bool RecipeChanged();
    void setRecipeChanged(bool changed);

    // The browser's procedures that the other commands call on.
    virtual RecipeLists& lists() = 0;
    virtual RecipeEditor& editor() = 0;
    // The program options, loaded on first use and kept for the whole run.
    virtual OptionsForm& optionsForm() = 0;

    // What the commands work on.
    RecipeControls controls;
    MainMenus menus;

protected:
    AppContext& context_;
};
