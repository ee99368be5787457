// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BrowserFixture.h"
#include "browser/ChapterCommands.h"
#include "browser/ChapterListForm.h"
#include "browser/DeletedRecipesForm.h"
#include "browser/ReplaceForm.h"
#include "browser/TextCommands.h"
#include "browser/TrashCommands.h"
#include "export/ExportCommands.h"
#include "export/ExportForm.h"
#include "export/PreferencesForm.h"
#include "frame/ProgramFolder.h"
#include "import/ImportCommands.h"
#include "import/ImportForm.h"
#include "print/FormatForm.h"
#include "print/PrintCommands.h"
#include "print/PrintOptions.h"
#include "print/PrintSetupForm.h"
#include "print/engine/PrintEngine.h"
#include "search/SearchCommands.h"
#include "search/SelectRecipeForm.h"
#include "window/AboutForm.h"
#include "window/CBTitlePage.h"
#include "window/HelpCommands.h"
#include "window/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <map>

// Every window and dialog of the program, made on a small cookbook by the
// main window (or as the main window makes them), by its object name.
struct EveryWindow {
    // Declared first, so it is destroyed last: members go in reverse order, and the forms below
    // were built on this fixture's context and, for two of them, its window. Were the window to go
    // first, those forms would outlive what they were given.
    BrowserFixture f;
    std::unique_ptr<CBTitlePage> titlePage;
    std::unique_ptr<FormatForm> formatForm;
    // Stands before printOptions because that form is handed this engine by setEngine(); in this
    // order the engine is still there while the form is destroyed.
    PrintEngine engine; // the preview's, which Print Options counts the pages of
    std::unique_ptr<PrintOptions> printOptions;
    std::unique_ptr<HelpWindow> help;

    // Makes and opens the book first, then builds by hand the four windows that window() doesn't
    // get from an accessor of the main window. The book has two chapters with one recipe each.
    EveryWindow()
    {
        f.open(f.makeBook(QStringLiteral("every.qcb"),
                          {{QStringLiteral("Soups"), {QStringLiteral("Pea")}},
                           {QStringLiteral("Breads"), {QStringLiteral("Rye")}}}));
        titlePage = std::make_unique<CBTitlePage>(*f.env.context);
        formatForm = std::make_unique<FormatForm>(*f.env.context, &f.window);
        printOptions = std::make_unique<PrintOptions>(*f.env.context, &f.window);
        printOptions->setEngine(engine);
        help = std::make_unique<HelpWindow>(
            ProgramFolder::helpFolder(QCoreApplication::applicationDirPath()));
    }

    // The keys window() accepts, spelled exactly as in its map: a window added to one must be
    // added to the other. Being static, the list can be read without building the fixture, for
    // instance to make one test row per name.
    static QStringList names()
    {
        return {QStringLiteral("ViewCookbook"),     QStringLiteral("CBTitlePage"),
                QStringLiteral("SelectRecipeForm"), QStringLiteral("ImportForm"),
                QStringLiteral("ExportForm"),       QStringLiteral("PreferencesForm"),
                QStringLiteral("OptionsForm"),      QStringLiteral("ReplaceForm"),
                QStringLiteral("ChapterListForm"),  QStringLiteral("DeletedRecipesForm"),
                QStringLiteral("PrintSetupForm"),   QStringLiteral("FormatForm"),
                QStringLiteral("PrintOptions"),     QStringLiteral("AboutForm"),
                QStringLiteral("HelpWindow")};
    }

    // The result stays owned by this struct or its main window, so a caller must not delete it or
    // keep it longer than the EveryWindow.
    QWidget* window(const QString& name)
    {
        ViewCookbook& w = f.window;
        // The map holds functions, not pointers, so that a call runs only the accessor of the
        // window asked for: "ImportForm" calls importForm() and leaves the other forms alone. The
        // captures by reference are good only during this call, which is as long as the map lives.
        const std::map<QString, std::function<QWidget*()>> windows = {
            {QStringLiteral("ViewCookbook"), [&] { return &w; }},
            {QStringLiteral("CBTitlePage"), [&] { return titlePage.get(); }},
            {QStringLiteral("SelectRecipeForm"), [&] { return &w.search().selectRecipeForm(); }},
            {QStringLiteral("ImportForm"), [&] { return &w.importCommands().importForm(); }},
            {QStringLiteral("ExportForm"), [&] { return &w.exportCommands().exportForm(); }},
            {QStringLiteral("PreferencesForm"),
             [&] { return &w.exportCommands().preferencesForm(); }},
            {QStringLiteral("OptionsForm"), [&] { return &w.optionsForm(); }},
            {QStringLiteral("ReplaceForm"), [&] { return &w.textCommands().replaceForm(); }},
            {QStringLiteral("ChapterListForm"), [&] { return &w.chapters().chapterListForm(); }},
            {QStringLiteral("DeletedRecipesForm"),
             [&] { return &w.trashCommands().deletedRecipesForm(); }},
            {QStringLiteral("PrintSetupForm"), [&] { return &w.printCommands().printSetupForm(); }},
            {QStringLiteral("FormatForm"), [&] { return formatForm.get(); }},
            {QStringLiteral("PrintOptions"), [&] { return printOptions.get(); }},
            {QStringLiteral("AboutForm"), [&] { return &w.helpCommands().aboutForm(); }},
            {QStringLiteral("HelpWindow"), [&] { return help.get(); }}};
        // at() throws std::out_of_range for a name that is not a key, instead of adding an empty
        // function as [] would on a map that is not const.
        return windows.at(name)();
    }

    // The window shown (a dialog without its event loop).
    QWidget* shown(const QString& name)
    {
        QWidget* made = window(name);
        made->show();
        // On a timeout the caller gets null, though the window has already been told to show;
        // check the result before using it.
        if (!QTest::qWaitForWindowExposed(made))
            return nullptr;
        return made;
    }
};
