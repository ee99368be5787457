// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/MainMenus.h"
#include "browser/RecipeControls.h"
#include "frame/RecentCookbooks.h"

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppContext;
class ChapterCommands;
class CookbookCommands;
class ExportCommands;
class ImportCommands;
class OptionsForm;
class RecipeEditor;
class RecipeLists;
class HelpCommands;
class PrintCommands;
class SearchCommands;
class TextCommands;
class TrashCommands;
class QFrame;
class QLabel;
class QMenu;

// The main window: its controls, menus and layout, the command classes that
// work on them, and the program's orderly end. Every control and menu item
// carries its design name as objectName. The command classes are given only
// the controls, items, state and procedures they work on, never the window.
class QMimeData;
namespace ImportReaders {
enum class Type;
}

class ViewCookbook : public QMainWindow {
    Q_OBJECT

public:
    explicit ViewCookbook(AppContext& context, QWidget* parent = nullptr);
    ~ViewCookbook() override;

    // The controls and menus of the window, with its editing state.
    RecipeControls controls;
    MainMenus menus;
    BrowserState state;

    // Whether a long operation is running (the hourglass is up).
    static bool busy();

    // The window's Load: check mark of Log Errors, cleared flags, layout.
    void Form_Load();
    // Keeps the right margin of the text boxes and the bottom margin of the
    // recipe text and list, from the window's outer size in twips.
    void PositionControls();
    // File > Exit and the close box: save a changed recipe, close the
    // cookbook, end the program. A changed recipe that could not be stored
    // is not thrown away without asking: false when the user stays.
    bool ExitCB();
    // File > Log Errors.
    void FileMenuLogErr_Click();
    // Shows the cookbook controls and enables the cookbook menus, for good.
    void ShowFields();
    // Closes the open cookbook and every recordset on it.
    void closeCookbook();
    // Opens path as File > Open opens a chosen file (File > Open Recent, the
    // cookbook reopened at start).
    void openCookbookFile(const QString& path);
    // The cookbooks of File > Open Recent.
    RecentCookbooks& recentCookbooks() { return recent_; }

    // The subsystem procedures that work on this window.
    RecipeLists& lists() { return *lists_; }
    RecipeEditor& editor() { return *editor_; }
    ChapterCommands& chapters() { return *chapters_; }
    ImportCommands& importCommands() { return *importCommands_; }
    SearchCommands& search() { return *search_; }
    TextCommands& textCommands() { return *textCommands_; }
    ExportCommands& exportCommands() { return *exportCommands_; }
    HelpCommands& helpCommands() { return *helpCommands_; }
    PrintCommands& printCommands() { return *printCommands_; }
    TrashCommands& trashCommands() { return *trashCommands_; }

    // How the program ends; tests replace it so that the test run goes on.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // The program options, loaded on first use and kept for the whole run.
    OptionsForm& optionsForm();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // What a drop brings: files of one import type, or a web address (no type).
    struct Drop {
        QStringList sources;
        std::optional<ImportReaders::Type> type;
    };
    std::optional<Drop> dropOf(const QMimeData* data) const;

private:
    AppContext& context_;

    void createControls();
    void createMenus();
    // Every menu item and button runs the command of its subsystem.
    void connectCommands();
    void placeAtDesign(QWidget* control, const QRect& twips);
    // The first steps offered while no cookbook is open.
    void createStartButtons();
    // File > Open Recent's items, from the list in the settings.
    void fillRecentMenu();
    void openRecent(const QString& path);
    // Runs a command that may open another cookbook; a search ends with its cookbook.
    void changeCookbook(const std::function<void()>& command);
    // The caption names the open cookbook, which heads File > Open Recent.
    void showCookbookName();
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});

    // Each control's design place in twips, kept for the layout rule.
    struct Placed {
        QWidget* control;
        QRect twips;
    };
    std::vector<Placed> placed_;
    // The captions and the rule, which only the window's layout touches.
    QLabel* recipesLabel_ = nullptr;  // Label1
    QLabel* nameLabel_ = nullptr;     // Label2
    QLabel* sourceLabel_ = nullptr;   // Label3
    QLabel* notesLabel_ = nullptr;    // Label4
    QLabel* servingsLabel_ = nullptr; // Label5
    QLabel* recipeLabel_ = nullptr;   // Label6
    QFrame* rule_ = nullptr;          // Line1
    QWidget* startButtons_ = nullptr; // StartButtons: the empty window's first steps
    RecentCookbooks recent_;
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
    std::unique_ptr<TrashCommands> trashCommands_;
};
