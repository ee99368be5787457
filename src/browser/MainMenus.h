// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;

// The menus of the main window and their items. Each carries its design name
// as objectName (given in brackets; a menu and its menu action share it).
struct MainMenus {
    QMenu* fileMenu = nullptr;            // FileMenu
    QAction* fileNew = nullptr;           // FileMenuNew
    QAction* fileOpen = nullptr;          // FileMenuOpen
    QMenu* recentMenu = nullptr;          // FileMenuRecent: FileMenuRecent1..5, FileMenuRecentClear
    QAction* fileImport = nullptr;        // ImportMenu
    QAction* fileImportAddress = nullptr; // ImportAddressMenu
    QMenu* exportMenu = nullptr;          // FileMenuExport
    QAction* exportFile = nullptr;        // FileMenuExportRF
    QAction* exportChapter = nullptr;     // FileMenuExportCh
    QAction* exportRecipe = nullptr;      // FileMenuExportRec
    QAction* exportResults = nullptr;     // FileMenuExportSR
    QAction* deletedRecipes = nullptr;    // FileMenuDeleted
    QMenu* copyMenu = nullptr;            // FileMenuCC
    QAction* copyFile = nullptr;          // FileMenuCCRF
    QAction* copyChapter = nullptr;       // FileMenuCCCh
    QAction* copyRecipe = nullptr;        // FileMenuCCRec
    QAction* copyResults = nullptr;       // FileMenuCCSR
    QAction* preferences = nullptr;       // FileMenuPref
    QAction* printerSetup = nullptr;      // FileMenuPrintSet
    QMenu* printMenu = nullptr;           // FileMenuPrint
    QAction* printFile = nullptr;         // FileMenuPrintRF
    QAction* printChapter = nullptr;      // FileMenuPrintCh
    QAction* printRecipe = nullptr;       // FileMenuPrintRecipe
    QAction* printResults = nullptr;      // FileMenuPrintSR
    QAction* logErrors = nullptr;         // FileMenuLogErr
    QAction* exit = nullptr;              // FileMenuClose

    QMenu* editMenu = nullptr;         // EditMenu
    QAction* undo = nullptr;           // EditMenuUndo
    QAction* cut = nullptr;            // EditMenuCut
    QAction* copy = nullptr;           // EditMenuCopy
    QAction* paste = nullptr;          // EditMenuPaste
    QAction* deleteText = nullptr;     // EditMenuDelete
    QAction* replace = nullptr;        // EditMenuReplace
    QAction* removeReturns = nullptr;  // EditMenuRCR
    QAction* programOptions = nullptr; // EditMenuPref

    QMenu* chaptersMenu = nullptr;    // ChaptersMenu
    QAction* newChapter = nullptr;    // ChaptersMenuNew
    QAction* deleteChapter = nullptr; // ChaptersMenuDel
    QAction* renameChapter = nullptr; // ChaptersMenuEdit

    QMenu* recipesMenu = nullptr;     // RecipesMenu
    QAction* newRecipe = nullptr;     // RecipesMenuNew
    QAction* saveRecipe = nullptr;    // RecipesMenuSave
    QAction* deleteRecipe = nullptr;  // RecipesMenuDel
    QAction* changeChapter = nullptr; // RecipesMenuCC

    QMenu* searchMenu = nullptr;    // SearchMenu
    QAction* enterSearch = nullptr; // SearchMenuESC
    QAction* viewResults = nullptr; // SearchMenuVSR

    QMenu* helpMenu = nullptr;           // HelpMenu
    QAction* gettingStarted = nullptr;   // HelpMenuGS
    QAction* helpIndex = nullptr;        // HelpMenuID
    QAction* technicalSupport = nullptr; // HelpMenuTS
    QAction* about = nullptr;            // HelpMenuAB
};
