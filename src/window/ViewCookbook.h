#pragma once

#include "browser/BrowserState.h"

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class AppContext;
class ChapterCommands;
class CookbookCommands;
class ImportCommands;
class ExportCommands;
class HelpCommands;
class PrintCommands;
class OptionsForm;
class RecipeEditor;
class RecipeLists;
class SearchCommands;
class TextCommands;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The main window: its controls, menus and layout, and the program's orderly
// end. Every control and menu item carries its design name as objectName.
class ViewCookbook : public QMainWindow {
    Q_OBJECT

public:
    explicit ViewCookbook(AppContext& context, QWidget* parent = nullptr);
    ~ViewCookbook() override;

    // The window's Load: check mark of Log Errors, cleared flags, layout.
    void Form_Load();
    // Keeps the right margin of the text boxes and the bottom margin of the
    // recipe text and list, from the window's outer size in twips.
    void PositionControls();
    // File > Exit and the close box: save a changed recipe, close the
    // cookbook, end the program.
    void ExitCB();
    // File > Log Errors.
    void FileMenuLogErr_Click();
    // Whether a long operation is running (the hourglass is up).
    bool busy() const;

    // Whether the shown recipe has unsaved edits (the enabled state of Edit > Undo).
    bool RecipeChanged() const;
    // Sets or clears RecipeChanged: Edit > Undo and the Undo button move together.
    void setRecipeChanged(bool changed);

    // Shows the cookbook controls and enables the cookbook menus, for good.
    void ShowFields();
    // Closes the open cookbook and every recordset on it.
    void closeCookbook();

    // The subsystem procedures that work on this window.
    RecipeLists& lists() { return *lists_; }
    RecipeEditor& editor() { return *editor_; }
    ChapterCommands& chapters() { return *chapters_; }
    CookbookCommands& cookbookCommands() { return *cookbookCommands_; }
    ImportCommands& importCommands() { return *importCommands_; }
    SearchCommands& search() { return *search_; }
    TextCommands& textCommands() { return *textCommands_; }
    ExportCommands& exportCommands() { return *exportCommands_; }
    HelpCommands& helpCommands() { return *helpCommands_; }
    PrintCommands& printCommands() { return *printCommands_; }

    // How the program ends; tests replace it so that the test run goes on.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // The program options, loaded on first use and kept for the whole run.
    OptionsForm& optionsForm();

    AppContext& context() { return context_; }
    BrowserState state;

    // Controls of the left column
    QLabel* ChapterLabel = nullptr;
    QComboBox* ChapterCombo = nullptr;
    QPushButton* ViewCommand = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* RecipeList = nullptr;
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
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void placeAtDesign(QWidget* control, const QRect& twips);
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});

    AppContext& context_;
    // Each control's design place in twips, kept for the layout rule.
    struct Placed {
        QWidget* control;
        QRect twips;
    };
    std::vector<Placed> placed_;
    std::function<void()> endProgram_;
    bool exiting_ = false;
    OptionsForm* optionsForm_ = nullptr;
    std::unique_ptr<RecipeLists> lists_;
    std::unique_ptr<RecipeEditor> editor_;
    std::unique_ptr<ChapterCommands> chapters_;
    std::unique_ptr<CookbookCommands> cookbookCommands_;
    std::unique_ptr<ImportCommands> importCommands_;
    std::unique_ptr<SearchCommands> search_;
    std::unique_ptr<TextCommands> textCommands_;
    std::unique_ptr<ExportCommands> exportCommands_;
    std::unique_ptr<HelpCommands> helpCommands_;
    std::unique_ptr<PrintCommands> printCommands_;
};
