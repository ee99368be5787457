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
#include "print/PrintCommands.h"
#include "search/SearchCommands.h"
#include "store/Database.h"
#include "store/Workspace.h"
#include "window/CookbookCommands.h"
#include "window/DropDownListStyle.h"
#include "window/HelpCommands.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Twips.h"
#include "store/AppContext.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Design size and place of the window, in twips.
constexpr int DesignLeft = 195, DesignTop = 720, DesignWidth = 8505, DesignHeight = 5985;
constexpr int RightMargin = 300, BottomMargin = 900;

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

ViewCookbook::ViewCookbook(AppContext& context, QWidget* parent)
    : CookbookWindow(context, parent), endProgram_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("ViewCookbook"));
    setWindowTitle(QStringLiteral("Quelbo Recipe File"));
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("ViewCookbookClient"));
    createControls();
    // Captions wider than their buttons on this screen's font widen the window.
    const int roomForCaptions = DesignedControls::makeRoomForCaptions(centralWidget());
    createMenus();
    lists_ = std::make_unique<RecipeLists>(*this);
    editor_ = std::make_unique<RecipeEditor>(*this);
    chapters_ = std::make_unique<ChapterCommands>(*this);
    cookbookCommands_ = std::make_unique<CookbookCommands>(*this);
    importCommands_ = std::make_unique<ImportCommands>(*this);
    search_ = std::make_unique<SearchCommands>(*this);
    textCommands_ = std::make_unique<TextCommands>(*this);
    exportCommands_ = std::make_unique<ExportCommands>(*this);
    helpCommands_ = std::make_unique<HelpCommands>(*this);
    printCommands_ = std::make_unique<PrintCommands>(*this, *exportCommands_);
    trashCommands_ = std::make_unique<TrashCommands>(*this);
    setGeometry(Twips::toPixels(DesignLeft), Twips::toPixels(DesignTop),
                Twips::toPixels(DesignWidth) + roomForCaptions, Twips::toPixels(DesignHeight));
}

ViewCookbook::~ViewCookbook() = default;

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
    ChapterLabel = makeLabel(client, "ChapterLabel", QStringLiteral("Chapter:"));
    ChapterCombo = makeControl<QComboBox>(client, "ChapterCombo");
    // The style outlives the combo: the window's children go in the order
    // they came, the combo's client first.
    auto* dropDown = new DropDownListStyle;
    dropDown->setParent(this);
    ChapterCombo->setStyle(dropDown);
    if (auto* popup = qobject_cast<QListView*>(ChapterCombo->view())) {
        popup->setUniformItemSizes(true); // as the recipe list: one line per chapter
        // A popup of the platform's style scrolls by arrows, without a scroll
        // bar; the list below the combo has one. Long names are cut at their
        // end (the combo's own list cuts them in the middle).
        popup->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        popup->setTextElideMode(Qt::ElideRight);
    }
    ViewCommand = makeButton(client, "ViewCommand", QStringLiteral("Return to Cookbook View"));
    Label1 = makeLabel(client, "Label1", QStringLiteral("Recipes:"));
    RecipeList = makeControl<EntryList>(client, "RecipeList");
    NewCommand = makeButton(client, "NewCommand", QStringLiteral("New Recipe"));
    SaveCommand = makeButton(client, "SaveCommand", QStringLiteral("Save Recipe"));
    UndoCommand = makeButton(client, "UndoCommand", QStringLiteral("Undo Changes"));
    DeleteCommand = makeButton(client, "DeleteCommand", QStringLiteral("Delete Recipe"));
    Label2 = makeLabel(client, "Label2", QStringLiteral("Recipe Name"));
    NameText = makeControl<QLineEdit>(client, "NameText");
    Label3 = makeLabel(client, "Label3", QStringLiteral("Source"));
    SourceText = makeControl<QLineEdit>(client, "SourceText");
    Label5 = makeLabel(client, "Label5", QStringLiteral("Servings"));
    ServingsText = makeControl<QLineEdit>(client, "ServingsText");
    Label4 = makeLabel(client, "Label4", QStringLiteral("Notes"));
    NotesText = makeControl<QPlainTextEdit>(client, "NotesText");
    Label6 = makeLabel(client, "Label6", QStringLiteral("Recipe"));
    RecipeText = makeControl<QPlainTextEdit>(client, "RecipeText");
    for (QPlainTextEdit* box : {NotesText, RecipeText}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        // Imported recipes line their ingredients up in columns of spaces.
        box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }

    Line1 = new QFrame(client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette rule = Line1->palette();
    rule.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    Line1->setPalette(rule);

    placeAtDesign(ChapterLabel, {120, 240, 0, 0});
    placeAtDesign(ChapterCombo, {120, 600, 2535, 315});
    placeAtDesign(ViewCommand, {120, 600, 2535, 315});
    placeAtDesign(Label1, {120, 1080, 0, 0});
    placeAtDesign(RecipeList, {120, 1440, 2535, 4155});
    placeAtDesign(NewCommand, {2820, 180, 1300, 315});
    placeAtDesign(SaveCommand, {4260, 180, 1300, 315});
    placeAtDesign(UndoCommand, {5700, 180, 1300, 315});
    placeAtDesign(DeleteCommand, {7140, 180, 1300, 315});
    placeAtDesign(Label2, {2880, 660, 0, 0});
    placeAtDesign(NameText, {3960, 600, 4395, 315});
    placeAtDesign(Label3, {3360, 1080, 0, 0});
    placeAtDesign(SourceText, {3960, 1020, 4395, 315});
    placeAtDesign(Label5, {3240, 1500, 0, 0});
    placeAtDesign(ServingsText, {3960, 1440, 4395, 315});
    placeAtDesign(Label4, {3420, 1920, 0, 0});
    placeAtDesign(NotesText, {3960, 1860, 4395, 855});
    placeAtDesign(Label6, {2820, 2520, 0, 0});
    placeAtDesign(RecipeText, {2820, 2820, 5535, 3135});
    // Labels beside a box end before it, whatever width this screen's font gives them.
    for (const auto& [label, box] : {std::pair<QLabel*, QWidget*>{Label2, NameText},
                                     {Label3, SourceText},
                                     {Label5, ServingsText},
                                     {Label4, NotesText}}) {
        const int gap = Twips::toPixels(60);
        if (label->x() + label->width() + gap > box->x())
            label->move(std::max(0, box->x() - gap - label->width()), label->y());
    }
    // A rule along the top edge, from x = -120 to the window's width.
    Line1->setGeometry(Twips::toPixels(-120), 0, Twips::toPixels(DesignWidth + 120), 1);
}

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

void ViewCookbook::createMenus()
{
    FileMenu = addMenu(nullptr, "FileMenu", QStringLiteral("&File"));
    FileMenuNew = addItem(FileMenu, "FileMenuNew", QStringLiteral("&New"));
    FileMenuOpen = addItem(FileMenu, "FileMenuOpen", QStringLiteral("&Open"));
    FileMenu->addSeparator();
    ImportMenu = addItem(FileMenu, "ImportMenu", QStringLiteral("&Import"));
    FileMenuExport = addMenu(FileMenu, "FileMenuExport", QStringLiteral("&Export"));
    FileMenuExportRF = addItem(FileMenuExport, "FileMenuExportRF", QStringLiteral("Recipe &File"));
    FileMenuExportCh = addItem(FileMenuExport, "FileMenuExportCh", QStringLiteral("&Chapter"));
    FileMenuExportRec = addItem(FileMenuExport, "FileMenuExportRec", QStringLiteral("&Recipe"));
    FileMenuExportSR =
        addItem(FileMenuExport, "FileMenuExportSR", QStringLiteral("&Search Results"));
    FileMenuDeleted = addItem(FileMenu, "FileMenuDeleted", QStringLiteral("Deleted Recipes\u2026"));
    FileMenuCC = addMenu(FileMenu, "FileMenuCC", QStringLiteral("&Copy to Clipboard"));
    FileMenuCCRF = addItem(FileMenuCC, "FileMenuCCRF", QStringLiteral("Recipe &File"));
    FileMenuCCCh = addItem(FileMenuCC, "FileMenuCCCh", QStringLiteral("&Chapter"));
    FileMenuCCRec = addItem(FileMenuCC, "FileMenuCCRec", QStringLiteral("&Recipe"));
    FileMenuCCSR = addItem(FileMenuCC, "FileMenuCCSR", QStringLiteral("&Search Results"));
    FileMenuPref = addItem(FileMenu, "FileMenuPref", QStringLiteral("P&references"));
    FileMenu->addSeparator();
    FileMenuPrintSet = addItem(FileMenu, "FileMenuPrintSet", QStringLiteral("Printer &Setup"));
    FileMenuPrint = addMenu(FileMenu, "FileMenuPrint", QStringLiteral("&Print"));
    FileMenuPrintRF = addItem(FileMenuPrint, "FileMenuPrintRF", QStringLiteral("Recipe &File"));
    FileMenuPrintCh = addItem(FileMenuPrint, "FileMenuPrintCh", QStringLiteral("&Chapter"));
    FileMenuPrintRecipe = addItem(FileMenuPrint, "FileMenuPrintRecipe", QStringLiteral("&Recipe"));
    FileMenuPrintSR = addItem(FileMenuPrint, "FileMenuPrintSR", QStringLiteral("&Search Results"));
    FileMenu->addSeparator();
    FileMenuLogErr = addItem(FileMenu, "FileMenuLogErr", QStringLiteral("&Log Errors"),
                             QKeySequence(Qt::CTRL | Qt::Key_L));
    FileMenuLogErr->setCheckable(true);
    FileMenu->addSeparator();
    FileMenuClose = addItem(FileMenu, "FileMenuClose", QStringLiteral("E&xit"));

    EditMenu = addMenu(nullptr, "EditMenu", QStringLiteral("&Edit"));
    EditMenuUndo = addItem(EditMenu, "EditMenuUndo", QStringLiteral("&Undo"),
                           QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditMenu->addSeparator();
    EditMenuCut = addItem(EditMenu, "EditMenuCut", QStringLiteral("Cu&t"),
                          QKeySequence(Qt::CTRL | Qt::Key_X));
    EditMenuCopy = addItem(EditMenu, "EditMenuCopy", QStringLiteral("&Copy"),
                           QKeySequence(Qt::CTRL | Qt::Key_C));
    EditMenuPaste = addItem(EditMenu, "EditMenuPaste", QStringLiteral("&Paste"),
                            QKeySequence(Qt::CTRL | Qt::Key_V));
    EditMenuDelete = addItem(EditMenu, "EditMenuDelete", QStringLiteral("&Delete"));
    EditMenu->addSeparator();
    EditMenuReplace = addItem(EditMenu, "EditMenuReplace", QStringLiteral("R&eplace"),
                              QKeySequence(Qt::CTRL | Qt::Key_H));
    EditMenuRCR = addItem(EditMenu, "EditMenuRCR", QStringLiteral("&Remove Carriage Returns"),
                          QKeySequence(Qt::CTRL | Qt::Key_R));
    EditMenu->addSeparator();
    EditMenuPref = addItem(EditMenu, "EditMenuPref", QStringLiteral("&Program Options"));

    ChaptersMenu = addMenu(nullptr, "ChaptersMenu", QStringLiteral("&Chapters"));
    ChaptersMenuNew = addItem(ChaptersMenu, "ChaptersMenuNew", QStringLiteral("&New"));
    ChaptersMenuDel = addItem(ChaptersMenu, "ChaptersMenuDel", QStringLiteral("&Delete"));
    ChaptersMenuEdit = addItem(ChaptersMenu, "ChaptersMenuEdit", QStringLiteral("&Change Name"));

    RecipesMenu = addMenu(nullptr, "RecipesMenu", QStringLiteral("&Recipes"));
    RecipesMenuNew = addItem(RecipesMenu, "RecipesMenuNew", QStringLiteral("&New"),
                             QKeySequence(Qt::CTRL | Qt::Key_N));
    RecipesMenuSave = addItem(RecipesMenu, "RecipesMenuSave", QStringLiteral("&Save"),
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    RecipesMenuDel = addItem(RecipesMenu, "RecipesMenuDel", QStringLiteral("&Delete"));
    RecipesMenuCC = addItem(RecipesMenu, "RecipesMenuCC", QStringLiteral("&Change Chapter"));

    SearchMenu = addMenu(nullptr, "SearchMenu", QStringLiteral("&Search"));
    SearchMenuESC = addItem(SearchMenu, "SearchMenuESC", QStringLiteral("&Enter Search Criteria"));
    SearchMenuVSR = addItem(SearchMenu, "SearchMenuVSR", QStringLiteral("&View Search Results"));

    HelpMenu = addMenu(nullptr, "HelpMenu", QStringLiteral("&Help"));
    HelpMenuGS = addItem(HelpMenu, "HelpMenuGS", QStringLiteral("&Getting Started"));
    HelpMenuID = addItem(HelpMenu, "HelpMenuID", QStringLiteral("&Index"));
    HelpMenuTS = addItem(HelpMenu, "HelpMenuTS", QStringLiteral("&Technical Support"));
    HelpMenu->addSeparator();
    HelpMenuAB = addItem(HelpMenu, "HelpMenuAB", QStringLiteral("&About Quelbo Recipe File"));

    // The start state: no cookbook open.
    for (QAction* item :
         {ImportMenu, FileMenuExport->menuAction(), FileMenuDeleted, FileMenuCC->menuAction(),
          FileMenuPrint->menuAction(), EditMenu->menuAction(), ChaptersMenu->menuAction(),
          RecipesMenu->menuAction(), SearchMenu->menuAction(), FileMenuExportSR, FileMenuCCSR,
          FileMenuPrintSR, SearchMenuVSR, EditMenuUndo, EditMenuRCR})
        item->setEnabled(false);

    connect(FileMenuLogErr, &QAction::triggered, this, [this] { FileMenuLogErr_Click(); });
    connect(FileMenuClose, &QAction::triggered, this, [this] {
        if (!busy())
            ExitCB();
    });
    connect(EditMenuPref, &QAction::triggered, this, [this] {
        Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuPref_Click"),
                    Guard::ReportAndContinue);
        guard.run([&] { optionsForm().exec(); });
    });
}

void ViewCookbook::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.Form_Load"),
                Guard::ReportAndContinue);
    guard.run([&] { FileMenuLogErr->setChecked(context_.errorReport.LogOn); });
    guard.run([&] {
        state.FillingFields = false;
        state.FillingRecipeList = false;
        state.ChangingChapter = false;
    });
    guard.run([&] { PositionControls(); });
}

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
        if (twips < 0)
            throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
        return Twips::toPixels(twips);
    };
    for (QWidget* box :
         std::initializer_list<QWidget*>{NameText, SourceText, ServingsText, NotesText, RecipeText})
        guard.run(
            [&] { box->resize(checked(w - designOf(box).x() - RightMargin), box->height()); });
    for (QWidget* tall : std::initializer_list<QWidget*>{RecipeText, RecipeList})
        guard.run(
            [&] { tall->resize(tall->width(), checked(h - designOf(tall).y() - BottomMargin)); });
    guard.run([&] {
        const int x1 = Twips::toPixels(-120);
        Line1->setGeometry(x1, 0, checked(w + 120), 1);
    });
}

OptionsForm& ViewCookbook::optionsForm()
{
    if (!optionsForm_)
        optionsForm_ = new OptionsForm(context_, this);
    return *optionsForm_;
}

void ViewCookbook::ShowFields()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ShowFields"),
                Guard::ReportAndContinue);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ChapterCombo, ChapterLabel, Label1, Label2, Label3, Label4, Label5, Label6, NameText,
             ServingsText, NotesText, RecipeList, RecipeText, SourceText, NewCommand, SaveCommand,
             UndoCommand, DeleteCommand})
        guard.run([&] { control->show(); });
    guard.run([&] { ViewCommand->hide(); });
    for (QAction* menu :
         {ImportMenu, FileMenuExport->menuAction(), FileMenuDeleted, FileMenuCC->menuAction(),
          FileMenuPrint->menuAction(), EditMenu->menuAction(), ChaptersMenu->menuAction(),
          RecipesMenu->menuAction(), SearchMenu->menuAction()})
        guard.run([&] { menu->setEnabled(true); });
}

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
    guard.run([&] { context_.errorReport.setLogging(FileMenuLogErr->isChecked()); });
    // A setting that could not be written leaves logging as it was: so does the mark.
    guard.run([&] { FileMenuLogErr->setChecked(context_.errorReport.LogOn); });
}

bool ViewCookbook::ExitCB()
{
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
        ignoring([&] {
            answer = context_.prompts.messageBox(
                QStringLiteral("The changes to this recipe could not be stored. "
                               "Exit anyway and lose them?"),
                Prompts::YesNo + Prompts::Exclamation, Prompts::applicationTitle());
        });
        if (answer != Prompts::Yes) {
            exiting_ = false;
            return false;
        }
    }
    ignoring([&] { closeCookbook(); });
    ignoring([&] { context_.workspace.reset(); });
    // Files are closed by their owners; nothing the program opens outlives its procedure.
    ignoring([&] { endProgram_(); });
    return true;
}

void ViewCookbook::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PositionControls();
}

void ViewCookbook::closeEvent(QCloseEvent* event)
{
    if (busy() && !exiting_) {
        event->ignore();
        return;
    }
    if (ExitCB())
        event->accept();
    else
        event->ignore();
}
