// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ViewCookbook.h"

#include "browser/ChapterCommands.h"
#include "browser/EntryList.h"
#include "browser/OptionsForm.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "browser/TextCommands.h"
#include "browser/TrashCommands.h"
#include "export/ExportCommands.h"
#include "import/ImportCommands.h"
#include "import/ImportReaders.h"
#include "import/WebFetch.h"
#include "print/PrintCommands.h"
#include "search/SearchCommands.h"
#include "store/Database.h"
#include "store/Workspace.h"
#include "window/CookbookCommands.h"
#include "window/DropDownListStyle.h"
#include "window/HelpCommands.h"

#include "frame/DesignedControls.h"
#include "frame/DialogPlacement.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Twips.h"
#include "store/AppContext.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Design size and place of the window, in twips.
constexpr int DesignLeft = 195, DesignTop = 720, DesignWidth = 8505, DesignHeight = 5985;
// Taken off the window's outer size when PositionControls stretches the boxes. That size counts
// the frame, title bar and menu bar while the boxes stand in client coordinates, so the bottom
// margin has to cover those bars as well as the gap below. An outer height of 6900 gives a box
// designed at y 2820 a height of 6900 - 2820 - 900 = 3180 twips.
constexpr int RightMargin = 300, BottomMargin = 900;

// The new control belongs to its parent and starts explicitly hidden, so showing the window does
// not bring it up with the rest. Whoever makes it must call show(): ShowFields does so for the
// cookbook's controls and createStartButtons for its own buttons.
template <class Control> Control* makeControl(QWidget* parent, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->hide();
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = makeControl<QLabel>(parent, name);
    label->setText(caption);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = makeControl<QPushButton>(parent, name);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}
} // namespace

// Builds the window from the inside out, and the order matters. Controls and menus come first
// because the command objects are handed their pointers; the lists and the editor come before the
// commands that are given references to them; connectCommands comes after them all because it
// takes raw pointers to them. No cookbook is open yet at the end: the start buttons are showing,
// and ShowFields later swaps them for the recipe controls.
ViewCookbook::ViewCookbook(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), recent_(context.settings),
      endProgram_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("ViewCookbook"));
    setAcceptDrops(true); // web pages, recipe files and links: see dropOf
    DialogPlacement::install();
    setWindowTitle(tr("Quelbo Recipe File"));
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("ViewCookbookClient"));
    createControls();
    // Captions wider than their buttons on this screen's font widen the window.
    const int roomForCaptions = DesignedControls::makeRoomForCaptions(centralWidget());
    createStartButtons();
    createMenus();
    DesignedControls::giveMnemonics(this);
    // Lists and editor need each other. The lists come first and reach the editor through two
    // callbacks that look up editor_ when they are called, not now, so neither may be called
    // before the editor is made below.
    lists_ = std::make_unique<RecipeLists>(
        context_, state, controls.chapterCombo, controls.recipeList,
        RecipeLists::ShownRecipe{[this] { return editor_->saveIfChanged(false); },
                                 [this] { editor_->FillRecipeFields(); }});
    // The option every save of a recipe, typed or imported, applies.
    const auto removeSpaces = [this] { return optionsForm().RemoveCheck->isChecked(); };
    // removeSpaces is copied into the editor here and into the import commands below. It reads the
    // check box at each call, so a change in the options applies from the next call on without
    // telling either of them.
    editor_ = std::make_unique<RecipeEditor>(context_, state, controls, menus.undo, *lists_,
                                             removeSpaces);
    chapters_ = std::make_unique<ChapterCommands>(context_, state, *lists_, *editor_, this);
    importCommands_ =
        std::make_unique<ImportCommands>(context_, state, *lists_, *editor_, removeSpaces, this);
    // ShowFields goes in as a callback, which lets the cookbook commands turn the start window
    // into the recipe window. The backup option is likewise looked up at each call, not stored
    // here.
    cookbookCommands_ = std::make_unique<CookbookCommands>(
        context_, state, controls, *lists_, *editor_, *importCommands_, [this] { ShowFields(); },
        [this] { return optionsForm().BackupCheck->isChecked(); });
    search_ = std::make_unique<SearchCommands>(
        context_, state, controls,
        SearchCommands::ResultsItems{menus.viewResults, menus.copyResults, menus.exportResults,
                                     menus.printResults},
        *lists_, *editor_, this);
    textCommands_ = std::make_unique<TextCommands>(
        context_, controls,
        TextCommands::MenuItems{{menus.undo, menus.cut, menus.copy, menus.paste, menus.deleteText},
                                menus.removeReturns},
        this);
    // The options lambda names its return type because plain deduction would drop the reference
    // and try to copy the form.
    exportCommands_ = std::make_unique<ExportCommands>(
        context_, state, *lists_, *editor_,
        [this]() -> const OptionsForm& { return optionsForm(); }, this);
    helpCommands_ = std::make_unique<HelpCommands>(context_, this);
    printCommands_ = std::make_unique<PrintCommands>(
        context_, *editor_, [this] { exportCommands_->preferencesForm(); }, this);
    trashCommands_ = std::make_unique<TrashCommands>(context_, state, *lists_, *editor_, this);
    connectCommands();
    setGeometry(Twips::toPixels(DesignLeft), Twips::toPixels(DesignTop),
                Twips::toPixels(DesignWidth) + roomForCaptions, Twips::toPixels(DesignHeight));
}

ViewCookbook::~ViewCookbook() = default;

bool ViewCookbook::busy()
{
    // A long operation (an import, an export, a copy, a print layout) shows
    // the hourglass and lets window events run; ending the program then would
    // close the cookbook under its feet, so File > Exit and the close box wait.
    return MousePointer::busy();
}

// Sets a control's place from its design rectangle. A width of 0 asks for the control's own size
// hint, and the height given is then ignored, so a label must have its caption before it comes
// here. At 15 twips a pixel {120, 600, 2535, 315} becomes x 8, y 40, 169 by 21 pixels.
void ViewCookbook::placeAtDesign(QWidget* control, const QRect& twips)
{
    QSize size(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
    if (twips.width() == 0) // auto-size labels
        size = control->sizeHint();
    control->setGeometry(
        QRect(QPoint(Twips::toPixels(twips.x()), Twips::toPixels(twips.y())), size));
    placed_.push_back({control, twips});
}

void ViewCookbook::createControls()
{
    QWidget* client = centralWidget();
    controls.chapterLabel = makeLabel(client, "ChapterLabel", tr("Chapter:"));
    controls.chapterCombo = makeControl<QComboBox>(client, "ChapterCombo");
    // The style outlives the combo: the window's children go in the order
    // they came, the combo's client first.
    auto* dropDown = new DropDownListStyle;
    dropDown->setParent(this);
    controls.chapterCombo->setStyle(dropDown);
    if (auto* popup = qobject_cast<QListView*>(controls.chapterCombo->view())) {
        popup->setUniformItemSizes(true); // as the recipe list: one line per chapter
        // A popup of the platform's style scrolls by arrows, without a scroll
        // bar; the list below the combo has one. Long names are cut at their
        // end (the combo's own list cuts them in the middle).
        popup->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        popup->setTextElideMode(Qt::ElideRight);
    }
    controls.cookbookViewButton = makeButton(client, "ViewCommand", tr("Return to Cookbook View"));
    recipesLabel_ = makeLabel(client, "Label1", tr("Recipes:"));
    controls.recipeList = makeControl<EntryList>(client, "RecipeList");
    controls.newButton = makeButton(client, "NewCommand", tr("New Recipe"));
    controls.saveButton = makeButton(client, "SaveCommand", tr("Save Recipe"));
    controls.undoButton = makeButton(client, "UndoCommand", tr("Undo Changes"));
    controls.deleteButton = makeButton(client, "DeleteCommand", tr("Delete Recipe"));
    nameLabel_ = makeLabel(client, "Label2", tr("Recipe Name"));
    controls.nameBox = makeControl<QLineEdit>(client, "NameText");
    sourceLabel_ = makeLabel(client, "Label3", tr("Source"));
    controls.sourceBox = makeControl<QLineEdit>(client, "SourceText");
    servingsLabel_ = makeLabel(client, "Label5", tr("Servings"));
    controls.servingsBox = makeControl<QLineEdit>(client, "ServingsText");
    notesLabel_ = makeLabel(client, "Label4", tr("Notes"));
    controls.notesBox = makeControl<QPlainTextEdit>(client, "NotesText");
    recipeLabel_ = makeLabel(client, "Label6", tr("Recipe"));
    controls.recipeBox = makeControl<QPlainTextEdit>(client, "RecipeText");
    for (QPlainTextEdit* box : {controls.notesBox, controls.recipeBox}) {
        // With the bar always there, the width left for text stays the same when the text outgrows
        // the box, so its lines do not wrap anew at that moment.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        // Imported recipes line their ingredients up in columns of spaces.
        box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }

    // Created directly, not by makeControl, so it is not hidden and shows in the start window too.
    // A child widget paints no background of its own unless asked, hence the auto fill; the line
    // is nothing but that fill, one pixel high.
    rule_ = new QFrame(client);
    rule_->setObjectName(QStringLiteral("Line1"));
    rule_->setFrameShape(QFrame::NoFrame);
    rule_->setAutoFillBackground(true);
    rule_->setBackgroundRole(
        QPalette::Mid); // grey on a light palette, the desktop's own on a dark one

    placeAtDesign(controls.chapterLabel, {120, 240, 0, 0});
    placeAtDesign(controls.chapterCombo, {120, 600, 2535, 315});
    // This has the same rectangle as the chapter combo. The two stand for different views, so
    // whoever shows one must hide the other, as ShowFields does.
    placeAtDesign(controls.cookbookViewButton, {120, 600, 2535, 315});
    placeAtDesign(recipesLabel_, {120, 1080, 0, 0});
    placeAtDesign(controls.recipeList, {120, 1440, 2535, 4155});
    placeAtDesign(controls.newButton, {2820, 180, 1300, 315});
    placeAtDesign(controls.saveButton, {4260, 180, 1300, 315});
    placeAtDesign(controls.undoButton, {5700, 180, 1300, 315});
    placeAtDesign(controls.deleteButton, {7140, 180, 1300, 315});
    placeAtDesign(nameLabel_, {2880, 660, 0, 0});
    placeAtDesign(controls.nameBox, {3960, 600, 4395, 315});
    placeAtDesign(sourceLabel_, {3360, 1080, 0, 0});
    placeAtDesign(controls.sourceBox, {3960, 1020, 4395, 315});
    placeAtDesign(servingsLabel_, {3240, 1500, 0, 0});
    placeAtDesign(controls.servingsBox, {3960, 1440, 4395, 315});
    placeAtDesign(notesLabel_, {3420, 1920, 0, 0});
    placeAtDesign(controls.notesBox, {3960, 1860, 4395, 855});
    placeAtDesign(recipeLabel_, {2820, 2520, 0, 0});
    placeAtDesign(controls.recipeBox, {2820, 2820, 5535, 3135});
    // A screen reader names each box and list by its label; the chapter
    // label's caption changes with the view, the combo's name does not.
    for (const auto& [label, box] :
         {std::pair<QLabel*, QWidget*>{controls.chapterLabel, controls.chapterCombo},
          {recipesLabel_, controls.recipeList},
          {nameLabel_, controls.nameBox},
          {sourceLabel_, controls.sourceBox},
          {servingsLabel_, controls.servingsBox},
          {notesLabel_, controls.notesBox},
          {recipeLabel_, controls.recipeBox}})
        DesignedControls::nameAfter(label, box);
    // Labels beside a box end before it, whatever width this screen's font gives them.
    for (const auto& [label, box] : {std::pair<QLabel*, QWidget*>{nameLabel_, controls.nameBox},
                                     {sourceLabel_, controls.sourceBox},
                                     {servingsLabel_, controls.servingsBox},
                                     {notesLabel_, controls.notesBox}}) {
        const int gap = Twips::toPixels(60);
        // At 15 twips a pixel the name label starts at 192, its box at 264 and the gap is 4. A
        // caption 80 wide would end at 276 with its gap, so it moves left to 264 - 4 - 80 = 180.
        // The lower bound of 0 keeps a very long caption from starting outside the window.
        if (label->x() + label->width() + gap > box->x())
            label->move(std::max(0, box->x() - gap - label->width()), label->y());
    }
    // A rule along the top edge, from x = -120 to the window's width.
    rule_->setGeometry(Twips::toPixels(-120), 0, Twips::toPixels(DesignWidth + 120), 1);
}

// Makes the panel that a window without a cookbook shows. The three object names are the keys by
// which connectCommands finds the buttons again, so a name changed here has to change there.
void ViewCookbook::createStartButtons()
{
    QWidget* client = centralWidget();
    startButtons_ = new QWidget(client);
    startButtons_->setObjectName(QStringLiteral("StartButtons"));
    auto* column = new QVBoxLayout(startButtons_);
    for (const auto& [name, caption] :
         {std::pair<const char*, QString>{"NewCookbookCommand", tr("New Cookbook\u2026")},
          {"OpenCookbookCommand", tr("Open Cookbook\u2026")},
          {"ImportRecipesCommand", tr("Import Recipes\u2026")}}) {
        QPushButton* button = makeButton(startButtons_, name, caption);
        button->setMinimumWidth(Twips::toPixels(2535));
        button->show();
        column->addWidget(button);
    }
    // Only the buttons are in a layout: the cookbook's controls keep their
    // places in twips.
    auto* centre = new QGridLayout(client);
    centre->addWidget(startButtons_, 0, 0, Qt::AlignCenter);
}

// A null parent puts the menu on the menu bar, otherwise it becomes a submenu. The name goes on
// both the menu and its action, since a whole menu is greyed out through menuAction() and either
// object may be looked up by name.
QMenu* ViewCookbook::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* ViewCookbook::addItem(QMenu* menu, const char* name, const QString& caption,
                               const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WindowShortcut);
    }
    // Owned by the window so that findChild finds every item by its name.
    item->setParent(this);
    return item;
}

// Fills the menus struct that the command objects are later given parts of. Its last steps grey
// out what needs a cookbook and connect three items. ShowFields brings back the menus and imports,
// but not the four search results items, Undo or Remove Carriage Returns: those pointers go to
// SearchCommands, RecipeEditor and TextCommands.
void ViewCookbook::createMenus()
{
    menus.fileMenu = addMenu(nullptr, "FileMenu", tr("&File"));
    menus.fileNew = addItem(menus.fileMenu, "FileMenuNew", tr("&New"));
    menus.fileOpen =
        addItem(menus.fileMenu, "FileMenuOpen", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    menus.recentMenu = addMenu(menus.fileMenu, "FileMenuRecent", tr("Open Recen&t"));
    fillRecentMenu();
    menus.fileMenu->addSeparator();
    menus.fileImport = addItem(menus.fileMenu, "ImportMenu", tr("&Import"));
    menus.fileImportAddress =
        addItem(menus.fileMenu, "ImportAddressMenu", tr("Import from &Web Address\u2026"));
    menus.exportMenu = addMenu(menus.fileMenu, "FileMenuExport", tr("&Export"));
    menus.exportFile = addItem(menus.exportMenu, "FileMenuExportRF", tr("Recipe &File"));
    menus.exportChapter = addItem(menus.exportMenu, "FileMenuExportCh", tr("&Chapter"));
    menus.exportRecipe = addItem(menus.exportMenu, "FileMenuExportRec", tr("&Recipe"));
    menus.exportResults = addItem(menus.exportMenu, "FileMenuExportSR", tr("&Search Results"));
    menus.deletedRecipes = addItem(menus.fileMenu, "FileMenuDeleted", tr("&Deleted Recipes\u2026"));
    menus.copyMenu = addMenu(menus.fileMenu, "FileMenuCC", tr("&Copy to Clipboard"));
    menus.copyFile = addItem(menus.copyMenu, "FileMenuCCRF", tr("Recipe &File"));
    menus.copyChapter = addItem(menus.copyMenu, "FileMenuCCCh", tr("&Chapter"));
    menus.copyRecipe = addItem(menus.copyMenu, "FileMenuCCRec", tr("&Recipe"));
    menus.copyResults = addItem(menus.copyMenu, "FileMenuCCSR", tr("&Search Results"));
    menus.preferences = addItem(menus.fileMenu, "FileMenuPref", tr("P&references"));
    menus.fileMenu->addSeparator();
    menus.printerSetup = addItem(menus.fileMenu, "FileMenuPrintSet", tr("Printer &Setup"));
    menus.printMenu = addMenu(menus.fileMenu, "FileMenuPrint", tr("&Print"));
    menus.printFile = addItem(menus.printMenu, "FileMenuPrintRF", tr("Recipe &File"));
    menus.printChapter = addItem(menus.printMenu, "FileMenuPrintCh", tr("&Chapter"));
    menus.printRecipe = addItem(menus.printMenu, "FileMenuPrintRecipe", tr("&Recipe"),
                                QKeySequence(Qt::CTRL | Qt::Key_P));
    menus.printResults = addItem(menus.printMenu, "FileMenuPrintSR", tr("&Search Results"));
    menus.fileMenu->addSeparator();
    menus.logErrors = addItem(menus.fileMenu, "FileMenuLogErr", tr("&Log Errors"),
                              QKeySequence(Qt::CTRL | Qt::Key_L));
    menus.logErrors->setCheckable(true);
    menus.fileMenu->addSeparator();
    menus.exit = addItem(menus.fileMenu, "FileMenuClose", tr("E&xit"));

    menus.editMenu = addMenu(nullptr, "EditMenu", tr("&Edit"));
    menus.undo =
        addItem(menus.editMenu, "EditMenuUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    menus.editMenu->addSeparator();
    menus.cut =
        addItem(menus.editMenu, "EditMenuCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    menus.copy =
        addItem(menus.editMenu, "EditMenuCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    menus.paste =
        addItem(menus.editMenu, "EditMenuPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    menus.deleteText = addItem(menus.editMenu, "EditMenuDelete", tr("&Delete"));
    menus.editMenu->addSeparator();
    menus.replace = addItem(menus.editMenu, "EditMenuReplace", tr("R&eplace"),
                            QKeySequence(Qt::CTRL | Qt::Key_H));
    menus.removeReturns = addItem(menus.editMenu, "EditMenuRCR", tr("&Remove Carriage Returns"),
                                  QKeySequence(Qt::CTRL | Qt::Key_R));
    menus.editMenu->addSeparator();
    menus.programOptions = addItem(menus.editMenu, "EditMenuPref", tr("Program &Options"));

    menus.chaptersMenu = addMenu(nullptr, "ChaptersMenu", tr("&Chapters"));
    menus.newChapter = addItem(menus.chaptersMenu, "ChaptersMenuNew", tr("&New"));
    menus.deleteChapter = addItem(menus.chaptersMenu, "ChaptersMenuDel", tr("&Delete"));
    menus.renameChapter = addItem(menus.chaptersMenu, "ChaptersMenuEdit", tr("&Change Name"));

    menus.recipesMenu = addMenu(nullptr, "RecipesMenu", tr("&Recipes"));
    menus.newRecipe = addItem(menus.recipesMenu, "RecipesMenuNew", tr("&New"),
                              QKeySequence(Qt::CTRL | Qt::Key_N));
    menus.saveRecipe = addItem(menus.recipesMenu, "RecipesMenuSave", tr("&Save"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.deleteRecipe = addItem(menus.recipesMenu, "RecipesMenuDel", tr("&Delete"));
    menus.changeChapter = addItem(menus.recipesMenu, "RecipesMenuCC", tr("&Change Chapter"));

    menus.searchMenu = addMenu(nullptr, "SearchMenu", tr("&Search"));
    menus.enterSearch = addItem(menus.searchMenu, "SearchMenuESC", tr("&Enter Search Criteria"),
                                QKeySequence(Qt::CTRL | Qt::Key_F));
    menus.viewResults = addItem(menus.searchMenu, "SearchMenuVSR", tr("&View Search Results"));

    menus.helpMenu = addMenu(nullptr, "HelpMenu", tr("&Help"));
    menus.gettingStarted = addItem(menus.helpMenu, "HelpMenuGS", tr("&Getting Started"));
    menus.helpIndex = addItem(menus.helpMenu, "HelpMenuID", tr("&Index"));
    menus.technicalSupport = addItem(menus.helpMenu, "HelpMenuTS", tr("&Technical Support"));
    menus.helpMenu->addSeparator();
    menus.about = addItem(menus.helpMenu, "HelpMenuAB", tr("&About Quelbo Recipe File"));

    // The start state: no cookbook open.
    for (QAction* item : {menus.fileImport, menus.fileImportAddress, menus.exportMenu->menuAction(),
                          menus.deletedRecipes, menus.copyMenu->menuAction(),
                          menus.printMenu->menuAction(), menus.editMenu->menuAction(),
                          menus.chaptersMenu->menuAction(), menus.recipesMenu->menuAction(),
                          menus.searchMenu->menuAction(), menus.exportResults, menus.copyResults,
                          menus.printResults, menus.viewResults, menus.undo, menus.removeReturns})
        item->setEnabled(false);

    connect(menus.logErrors, &QAction::triggered, this, [this] { FileMenuLogErr_Click(); });
    // ExitCB does not look at busy() itself, so each way into it has to: this item here, and
    // closeEvent for the close box.
    connect(menus.exit, &QAction::triggered, this, [this] {
        if (!busy())
            ExitCB();
    });
    // optionsForm() returns the same form each time, so what is ticked here is what the callbacks
    // given to the editor, import and cookbook commands read later.
    connect(menus.programOptions, &QAction::triggered, this, [this] {
        Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuPref_Click"),
                    Guard::ReportAndContinue);
        guard.run([&] { optionsForm().exec(); });
    });
}

// Ties the signals to methods of the command objects. The connections made through item and button
// hold raw pointers from the unique_ptr members, so those objects must not be replaced while the
// window lives; with the window as context, the connections end when it does.
void ViewCookbook::connectCommands()
{
    // The inner lambda takes no arguments, so Qt drops the checked flag that triggered and clicked
    // carry, and the handlers need no parameter for it.
    const auto on = [this](auto* sender, auto signal, auto* commands, auto handler) {
        connect(sender, signal, this, [commands, handler] { (commands->*handler)(); });
    };
    const auto item = [&](QAction* action, auto* commands, auto handler) {
        on(action, &QAction::triggered, commands, handler);
    };
    const auto button = [&](QPushButton* pushButton, auto* commands, auto handler) {
        on(pushButton, &QPushButton::clicked, commands, handler);
    };

    // A search ends with its cookbook.
    const auto changingCookbook = [this](auto* sender, auto signal,
                                         void (CookbookCommands::*handler)()) {
        // These handlers can replace the open cookbook, so they run inside changeCookbook, which
        // compares the database before and after. A command that leaves the same database open
        // leaves the current search alone.
        connect(sender, signal, this, [this, handler] {
            changeCookbook([&] { (cookbookCommands_.get()->*handler)(); });
        });
    };
    changingCookbook(menus.fileNew, &QAction::triggered, &CookbookCommands::FileMenuNew_Click);
    changingCookbook(menus.fileOpen, &QAction::triggered, &CookbookCommands::FileMenuOpen_Click);
    const auto startButton = [&](const char* name, void (CookbookCommands::*handler)()) {
        // The name has to match one in createStartButtons. A misspelt one compiles, but findChild
        // returns null and the button then does nothing when clicked.
        changingCookbook(startButtons_->findChild<QPushButton*>(QLatin1String(name)),
                         &QPushButton::clicked, handler);
    };
    startButton("NewCookbookCommand", &CookbookCommands::FileMenuNew_Click);
    startButton("OpenCookbookCommand", &CookbookCommands::FileMenuOpen_Click);
    startButton("ImportRecipesCommand", &CookbookCommands::importIntoNewCookbook);
    item(menus.fileImport, importCommands_.get(), &ImportCommands::ImportMenuClick);
    item(menus.fileImportAddress, importCommands_.get(), &ImportCommands::ImportAddressClick);
    ExportCommands* exports = exportCommands_.get();
    item(menus.exportFile, exports, &ExportCommands::FileMenuExportRF_Click);
    item(menus.exportChapter, exports, &ExportCommands::FileMenuExportCh_Click);
    item(menus.exportRecipe, exports, &ExportCommands::FileMenuExportRec_Click);
    item(menus.exportResults, exports, &ExportCommands::FileMenuExportSR_Click);
    item(menus.deletedRecipes, trashCommands_.get(), &TrashCommands::FileMenuDeleted_Click);
    item(menus.copyFile, exports, &ExportCommands::FileMenuCCRF_Click);
    item(menus.copyChapter, exports, &ExportCommands::FileMenuCCCh_Click);
    item(menus.copyRecipe, exports, &ExportCommands::FileMenuCCRec_Click);
    item(menus.copyResults, exports, &ExportCommands::FileMenuCCSR_Click);
    item(menus.preferences, exports, &ExportCommands::FileMenuPref_Click);
    PrintCommands* prints = printCommands_.get();
    item(menus.printerSetup, prints, &PrintCommands::FileMenuPrintSet_Click);
    item(menus.printFile, prints, &PrintCommands::FileMenuPrintRF_Click);
    item(menus.printChapter, prints, &PrintCommands::FileMenuPrintCh_Click);
    item(menus.printRecipe, prints, &PrintCommands::FileMenuPrintRecipe_Click);
    item(menus.printResults, prints, &PrintCommands::FileMenuPrintSR_Click);

    RecipeEditor* editor = editor_.get();
    item(menus.undo, editor, &RecipeEditor::EditMenuUndo_Click);
    TextCommands* text = textCommands_.get();
    item(menus.cut, text, &TextCommands::EditMenuCut_Click);
    item(menus.copy, text, &TextCommands::EditMenuCopy_Click);
    item(menus.paste, text, &TextCommands::EditMenuPaste_Click);
    item(menus.deleteText, text, &TextCommands::EditMenuDelete_Click);
    item(menus.replace, text, &TextCommands::EditMenuReplace_Click);
    item(menus.removeReturns, text, &TextCommands::EditMenuRCR_Click);

    ChapterCommands* chapters = chapters_.get();
    item(menus.newChapter, chapters, &ChapterCommands::ChaptersMenuNew_Click);
    item(menus.deleteChapter, chapters, &ChapterCommands::ChaptersMenuDel_Click);
    item(menus.renameChapter, chapters, &ChapterCommands::ChaptersMenuEdit_Click);

    item(menus.newRecipe, editor, &RecipeEditor::RecipesMenuNew_Click);
    item(menus.saveRecipe, editor, &RecipeEditor::RecipesMenuSave_Click);
    item(menus.deleteRecipe, editor, &RecipeEditor::RecipesMenuDel_Click);
    item(menus.changeChapter, chapters, &ChapterCommands::RecipesMenuCC_Click);
    button(controls.newButton, editor, &RecipeEditor::RecipesMenuNew_Click);
    button(controls.saveButton, editor, &RecipeEditor::RecipesMenuSave_Click);
    // Not through the menu item: the button is enabled at start, the item is not.
    button(controls.undoButton, editor, &RecipeEditor::EditMenuUndo_Click);
    button(controls.deleteButton, editor, &RecipeEditor::RecipesMenuDel_Click);

    item(menus.enterSearch, search_.get(), &SearchCommands::SearchMenuESC_Click);
    item(menus.viewResults, search_.get(), &SearchCommands::SearchMenuVSR_Click);
    button(controls.cookbookViewButton, search_.get(), &SearchCommands::ViewCommand_Click);

    HelpCommands* help = helpCommands_.get();
    item(menus.gettingStarted, help, &HelpCommands::HelpMenuGS_Click);
    item(menus.helpIndex, help, &HelpCommands::HelpMenuID_Click);
    item(menus.technicalSupport, help, &HelpCommands::HelpMenuTS_Click);
    item(menus.about, help, &HelpCommands::HelpMenuAB_Click);
}

// Brings the window in line with the program's state once it has been built. The constructor does
// not do this: until it runs, the Log Errors mark is off whatever LogOn says. The three state
// flags start out false.
void ViewCookbook::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.Form_Load"),
                Guard::ReportAndContinue);
    guard.run([&] { menus.logErrors->setChecked(context_.errorReport.LogOn); });
    guard.run([&] {
        state.FillingFields = false;
        state.FillingRecipeList = false;
        state.ChangingChapter = false;
    });
    guard.run([&] { PositionControls(); });
}

// Stretches the boxes to the window after each resize. Only sizes change: five boxes follow the
// width, the recipe box and the recipe list follow the height, and the rule runs across. Each
// resize is a run of its own, so one that fails leaves the others to be done.
void ViewCookbook::PositionControls()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.PositionControls"),
                Guard::LogOnly);
    const QRect outer = frameGeometry();
    const int w = Twips::fromPixels(outer.width());
    const int h = Twips::fromPixels(outer.height());
    auto designOf = [&](QWidget* control) {
        for (const Placed& p : placed_)
            if (p.control == control)
                return p.twips;
        return QRect();
    };
    // A size below zero is the toolkit's invalid property value; the
    // control keeps its last size.
    auto checked = [](int twips) {
        // At an outer height of 3000 the recipe box would get 3000 - 2820 - 900 = -720 twips, so
        // this throws and the box keeps its height, while the recipe list still gets 3000 - 1440 -
        // 900 = 660. The throw leaves the lambda before resize is called.
        if (twips < 0)
            throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
        return Twips::toPixels(twips);
    };
    // From where the box stands: a caption wider than its design moved it right.
    for (QWidget* box :
         std::initializer_list<QWidget*>{controls.nameBox, controls.sourceBox, controls.servingsBox,
                                         controls.notesBox, controls.recipeBox})
        guard.run([&] {
            // With an outer width of 9000 the name box at 3960 gets 9000 - 3960 - 300 = 4740
            // twips. If a wide caption had pushed it to 4080, it would get 4620 and still end at
            // the same right edge.
            box->resize(checked(w - Twips::fromPixels(box->x()) - RightMargin), box->height());
        });
    for (QWidget* tall : std::initializer_list<QWidget*>{controls.recipeBox, controls.recipeList})
        guard.run(
            [&] { tall->resize(tall->width(), checked(h - designOf(tall).y() - BottomMargin)); });
    guard.run([&] {
        const int x1 = Twips::toPixels(-120);
        rule_->setGeometry(x1, 0, checked(w + 120), 1);
    });
}

OptionsForm& ViewCookbook::optionsForm()
{
    // Made at the first request, which may come from a callback reading an option and not from the
    // menu, so the form can exist without having been shown. The window is its parent and deletes
    // it.
    if (!optionsForm_)
        optionsForm_ = new OptionsForm(context_, this);
    return *optionsForm_;
}

// Puts the window in the cookbook view, from the start window or from the search results. It sets
// each part outright instead of assuming what was shown before, so a repeated call ends in the
// same state.
void ViewCookbook::ShowFields()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ShowFields"),
                Guard::ReportAndContinue);
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls.chapterCombo, controls.chapterLabel, recipesLabel_, nameLabel_, sourceLabel_,
             notesLabel_, servingsLabel_, recipeLabel_, controls.nameBox, controls.servingsBox,
             controls.notesBox, controls.recipeList, controls.recipeBox, controls.sourceBox,
             controls.newButton, controls.saveButton, controls.undoButton, controls.deleteButton})
        guard.run([&] { control->show(); });
    guard.run([&] { controls.cookbookViewButton->hide(); });
    guard.run([&] { startButtons_->hide(); });
    state.InSearchResultsView = false;
    for (QAction* menu :
         {menus.fileImport, menus.fileImportAddress, menus.exportMenu->menuAction(),
          menus.deletedRecipes, menus.copyMenu->menuAction(), menus.printMenu->menuAction(),
          menus.editMenu->menuAction(), menus.chaptersMenu->menuAction(),
          menus.recipesMenu->menuAction(), menus.searchMenu->menuAction()})
        guard.run([&] { menu->setEnabled(true); });
    guard.run([&] { showCookbookName(); });
}

void ViewCookbook::showCookbookName()
{
    if (context_.CookbookPath.isEmpty())
        return;
    setWindowTitle(
        tr("%1 \u2014 Quelbo Recipe File").arg(QFileInfo(context_.CookbookPath).fileName()));
    // The submenu is a copy of the list made at filling time, so each change of recent_ is
    // followed by fillRecentMenu.
    recent_.add(context_.CookbookPath);
    fillRecentMenu();
}

void ViewCookbook::fillRecentMenu()
{
    QMenu* menu = menus.recentMenu;
    // The item being triggered may be among them: they go once it has returned.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        // Until deleteLater takes effect the old action still exists beside its successor. Without
        // its name, findChild cannot return it in place of the new item with the same number.
        old->setObjectName(QString());
        old->deleteLater();
    }
    const QStringList files = recent_.files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The path goes in last, so a percent sign in it is not taken for a placeholder, and each
        // & is doubled so that it shows instead of marking an access key: the first entry for
        // /r/Salt & Pepper becomes '&1 /r/Salt && Pepper'.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("FileMenuRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("&Clear"));
    clear->setObjectName(QStringLiteral("FileMenuRecentClear"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuRecentClear_Click"),
                    Guard::ReportAndContinue);
        guard.run([&] { recent_.clear(); });
        // Filled again whether or not clearing worked, so the entries match what recent_ still
        // holds.
        fillRecentMenu();
    });
}

void ViewCookbook::openRecent(const QString& path)
{
    if (busy())
        return;
    // isFile also turns down a folder. The entry is dropped after the message and the menu
    // rebuilt, so that a dead path is not offered again.
    if (!QFileInfo(path).isFile()) {
        Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuRecent_Click"),
                    Guard::ReportAndContinue);
        guard.run([&] {
            context_.prompts.messageBox(tr("Couldn't find %1").arg(QDir::toNativeSeparators(path)),
                                        Prompts::OkOnly, Prompts::applicationTitle());
        });
        guard.run([&] { recent_.remove(path); });
        fillRecentMenu();
        return;
    }
    openCookbookFile(path);
}

void ViewCookbook::openCookbookFile(const QString& path)
{
    changeCookbook([&] { cookbookCommands_->openNamed(path); });
}

void ViewCookbook::changeCookbook(const std::function<void()>& command)
{
    // The cookbook open before stays open until the next one has opened, so
    // another one is another object.
    const Database* before = context_.database.get();
    command();
    // The old pointer is compared but not dereferenced, as its object may be gone by now. A
    // command that kept the open cookbook leaves the same pointer and the search goes on; with no
    // cookbook before, it is null, and the first one opened also calls endSearch.
    if (context_.database.get() != before)
        search_->endSearch();
}

// Lets go of the recordsets before the database is closed. With no cookbook open the resets find
// nothing and the close is skipped, so calling it twice is allowed.
void ViewCookbook::closeCookbook()
{
    state.EditRecordset.reset();
    state.ChapterRecordset.reset();
    context_.mainRecordset.reset();
    if (context_.database)
        context_.database->close();
    context_.database.reset();
}

void ViewCookbook::FileMenuLogErr_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuLogErr_Click"),
                Guard::ReportAndContinue);
    // The triggered action has already inverted its check mark.
    guard.run([&] { context_.errorReport.setLogging(menus.logErrors->isChecked()); });
    // A setting that could not be written leaves logging as it was: so does the mark.
    guard.run([&] { menus.logErrors->setChecked(context_.errorReport.LogOn); });
}

// Ends the program step by step: save the shown recipe, ask if that failed, note the open
// cookbook, close it, then end. Returns true if the program is ending and false if the user chose
// to stay, which closeEvent turns into accepting or ignoring the close.
bool ViewCookbook::ExitCB()
{
    // A close event that arrives while the steps below run comes back here; it is told yes at
    // once, without saving or closing a second time.
    if (exiting_)
        return true;
    exiting_ = true;
    // Every step of the end ignores its failure and goes on.
    auto ignoring = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    bool saved = true;
    ignoring([&] { saved = editor_->saveIfChanged(false); });
    if (!saved) {
        // The save has been reported; ending now would lose the typed text.
        int answer = Prompts::Yes;
        // The box's default is its second button, No, so pressing Enter keeps the program open. If
        // the box itself fails, answer keeps its initial Yes and the exit goes on, as it does
        // after the other steps that fail.
        ignoring([&] {
            answer = context_.prompts.messageBox(
                tr("The changes to the recipe '%1' could not be stored. "
                   "Exit anyway and lose them?")
                    .arg(controls.nameBox->text()),
                Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                Prompts::applicationTitle());
        });
        if (answer != Prompts::Yes) {
            // Staying means the next attempt must go through everything again. Left at true, the
            // flag would make that attempt return at once and close the window without saving.
            exiting_ = false;
            return false;
        }
    }
    // The next start reopens the cookbook open now.
    ignoring([&] { recent_.setLastOpen(context_.CookbookPath); });
    ignoring([&] { closeCookbook(); });
    ignoring([&] { context_.workspace.reset(); });
    // Files are closed by their owners; nothing the program opens outlives its procedure.
    ignoring([&] { endProgram_(); });
    // By default endProgram_ calls QCoreApplication::exit, which asks the event loop to stop and
    // returns, so control does come back here.
    return true;
}

void ViewCookbook::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PositionControls();
}

// Web pages, Meal-Master and MasterCook files, or a link, dropped on the
// window while a cookbook is open: the import of that kind, filled in.
std::optional<ViewCookbook::Drop> ViewCookbook::dropOf(const QMimeData* data) const
{
    // The import item doubles as the sign that a cookbook is open: createMenus greys it out and
    // ShowFields enables it. A drop is refused during a long operation too.
    if (!data || !data->hasUrls() || !menus.fileImport->isEnabled() || busy())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // A single web address has no file type; the empty type tells dropEvent to import from the
    // address. Several links fall through to the loop, where the first that is not a local file
    // refuses the drop.
    if (urls.size() == 1 && WebFetch::isWebAddress(urls.first().toString()))
        return Drop{{urls.first().toString()}, std::nullopt};
    Drop drop;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            return std::nullopt;
        const QString path = url.toLocalFile();
        // The name decides for web pages alone. Any other answer, or none, is replaced by what
        // recipeTextType finds, since an empty optional also differs from WebPageFile.
        std::optional<ImportReaders::Type> type = ImportReaders::forFileName(path);
        if (type != ImportReaders::WebPageFile)
            type = ImportReaders::recipeTextType(path);
        // The first file sets the type and the rest have to agree: two web pages pass, a web page
        // with a MasterCook file does not, and one file of no known type refuses the whole drop.
        if (!type || (drop.type && drop.type != type))
            return std::nullopt;
        drop.type = type;
        drop.sources.append(path);
    }
    // Several files only of web pages, as the Import dialog takes them.
    if (drop.sources.size() > 1 && drop.type != ImportReaders::WebPageFile)
        return std::nullopt;
    return drop;
}

void ViewCookbook::dragEnterEvent(QDragEnterEvent* event)
{
    // If the event is not accepted here, the window is not offered the drop. dragMoveEvent and
    // dropEvent ask dropOf again, since busy() may have changed meanwhile.
    if (dropOf(event->mimeData()))
        event->acceptProposedAction();
}

void ViewCookbook::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropOf(event->mimeData()))
        event->acceptProposedAction();
}

void ViewCookbook::dropEvent(QDropEvent* event)
{
    // What is to be imported is worked out now and copied into the timer's lambda, because the
    // event and its mime data do not outlive this handler.
    const std::optional<Drop> drop = dropOf(event->mimeData());
    if (!drop)
        return;
    event->acceptProposedAction();
    // The import's dialogs are modal: they come up once the drop has ended.
    QTimer::singleShot(0, this, [this, drop = *drop] {
        // No type means a web address, and dropOf then gives exactly one source.
        if (drop.type)
            importCommands_->importFiles(drop.sources, *drop.type);
        else
            importCommands_->importAddress(drop.sources.first());
    });
}

void ViewCookbook::closeEvent(QCloseEvent* event)
{
    // Once exiting_ is set the close goes through in spite of an hourglass, as the end is already
    // under way.
    if (busy() && !exiting_) {
        event->ignore();
        return;
    }
    if (ExitCB())
        event->accept();
    else
        event->ignore();
}
