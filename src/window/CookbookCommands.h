// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class AppContext;
class ImportCommands;
class RecipeEditor;
class RecipeLists;
struct BrowserState;
struct RecipeControls;
namespace ImportReaders {
enum class Type;
}

// File > New and File > Open: which cookbook file is the open one, the backup
// copy taken before a file is opened, and bringing the window to the chapter
// view of the cookbook just opened.
class CookbookCommands {
    Q_DECLARE_TR_FUNCTIONS(CookbookCommands)

public:
    // showFields is the window's ShowFields; backupBeforeOpen reads the
    // program option "Create backup files".
    CookbookCommands(AppContext& context, BrowserState& state, const RecipeControls& controls,
                     RecipeLists& lists, RecipeEditor& editor, ImportCommands& imports,
                     std::function<void()> showFields, std::function<bool()> backupBeforeOpen);

    void FileMenuNew_Click();
    void FileMenuOpen_Click();
    // The empty window's "Import Recipes…": after asking, makes the cookbook
    // Recipes.qcb in the documents folder (or opens it when it is there),
    // then shows the Import dialog for it.
    void importIntoNewCookbook();
    // The file File > New offers: Recipes.qcb in the dialogs' folder, unless
    // a file of that name is there; else the folder.
    QString newCookbookSuggestion() const;
    static QString firstCookbookName();
    // File > Open of a file already chosen (File > Open Recent, the cookbook
    // reopened at start): the same steps without the Open dialog.
    void openNamed(const QString& path);
    // What File > New's dialog and CreateDB came to.
    struct NewFile {
        QString path;           // the file created, empty when none was
        bool untouched = false; // an overwrite declined or refused: the window stays as it was
    };
    // Asks for a file name and creates the file. The open cookbook's own file
    // (by device and inode, through any link) is refused with a message:
    // replacing it would delete the recipes shown.
    NewFile CreateCB();
    // Asks for the file to open unless given is set.
    void OpenCB(const QString& given = QString());
    // Opens ChapterRecordset and fills the window from the open cookbook.
    void OpenCookbook();

    static QString fileFilter();

private:
    void openFile(const QString& given);
    // OpenDB on path. Once it has opened, the cookbook open before is closed
    // with every recordset on it; a file that does not open leaves that one
    // open as it was (CookbookPath too). False when path did not open.
    bool openDatabase(const QString& path);
    // chosen is an Access/Jet file: asks whether to convert it into a new
    // cookbook beside it and, on Yes, converts it there (the chosen file is
    // never written). Returns the converted cookbook, empty when there is none.
    QString offerConversion(const QString& chosen);
    // A Meal-Master or MasterCook file given to File > Open goes to the
    // Import dialog, chosen there, when a cookbook is open; else one message
    // says how its recipes are brought in.
    void openRecipeText(const QString& chosen, ImportReaders::Type type);

    AppContext& context_;
    BrowserState& state_;
    const RecipeControls& controls_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    ImportCommands& imports_;
    const std::function<void()> showFields_;
    const std::function<bool()> backupBeforeOpen_;
};
