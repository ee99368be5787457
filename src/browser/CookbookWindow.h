// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"

#include <QMainWindow>

class AppContext;
class EntryList;
class OptionsForm;
class RecipeEditor;
class RecipeLists;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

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
    // Whether the shown recipe has unsaved edits (the enabled state of Edit > Undo).
    bool RecipeChanged() const;
    // Sets or clears RecipeChanged: Edit > Undo and the Undo button move together.
    void setRecipeChanged(bool changed);

    // The browser's procedures that the other commands call on.
    virtual RecipeLists& lists() = 0;
    virtual RecipeEditor& editor() = 0;
    // The program options, loaded on first use and kept for the whole run.
    virtual OptionsForm& optionsForm() = 0;

    // Controls of the left column
    QLabel* ChapterLabel = nullptr;
    QComboBox* ChapterCombo = nullptr;
    QPushButton* ViewCommand = nullptr;
    QLabel* Label1 = nullptr;
    EntryList* RecipeList = nullptr;
    // Buttons
    QPushButton* NewCommand = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* UndoCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    // Recipe fields
    QLabel* Label2 = nullptr;
    QLineEdit* NameText = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* SourceText = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* ServingsText = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* NotesText = nullptr;
    QLabel* Label6 = nullptr;
    QPlainTextEdit* RecipeText = nullptr;
    QFrame* Line1 = nullptr;

    // Menus (the QMenu and its menu action carry the same name)
    QMenu* FileMenu = nullptr;
    QAction* FileMenuNew = nullptr;
    QAction* FileMenuOpen = nullptr;
    QAction* ImportMenu = nullptr;
    QMenu* FileMenuExport = nullptr;
    QAction* FileMenuExportRF = nullptr;
    QAction* FileMenuExportCh = nullptr;
    QAction* FileMenuExportRec = nullptr;
    QAction* FileMenuExportSR = nullptr;
    QAction* FileMenuDeleted = nullptr;
    QMenu* FileMenuCC = nullptr;
    QAction* FileMenuCCRF = nullptr;
    QAction* FileMenuCCCh = nullptr;
    QAction* FileMenuCCRec = nullptr;
    QAction* FileMenuCCSR = nullptr;
    QAction* FileMenuPref = nullptr;
    QAction* FileMenuPrintSet = nullptr;
    QMenu* FileMenuPrint = nullptr;
    QAction* FileMenuPrintRF = nullptr;
    QAction* FileMenuPrintCh = nullptr;
    QAction* FileMenuPrintRecipe = nullptr;
    QAction* FileMenuPrintSR = nullptr;
    QAction* FileMenuLogErr = nullptr;
    QAction* FileMenuClose = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditMenuUndo = nullptr;
    QAction* EditMenuCut = nullptr;
    QAction* EditMenuCopy = nullptr;
    QAction* EditMenuPaste = nullptr;
    QAction* EditMenuDelete = nullptr;
    QAction* EditMenuReplace = nullptr;
    QAction* EditMenuRCR = nullptr;
    QAction* EditMenuPref = nullptr;
    QMenu* ChaptersMenu = nullptr;
    QAction* ChaptersMenuNew = nullptr;
    QAction* ChaptersMenuDel = nullptr;
    QAction* ChaptersMenuEdit = nullptr;
    QMenu* RecipesMenu = nullptr;
    QAction* RecipesMenuNew = nullptr;
    QAction* RecipesMenuSave = nullptr;
    QAction* RecipesMenuDel = nullptr;
    QAction* RecipesMenuCC = nullptr;
    QMenu* SearchMenu = nullptr;
    QAction* SearchMenuESC = nullptr;
    QAction* SearchMenuVSR = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpMenuGS = nullptr;
    QAction* HelpMenuID = nullptr;
    QAction* HelpMenuTS = nullptr;
    QAction* HelpMenuAB = nullptr;

protected:
    AppContext& context_;
};
