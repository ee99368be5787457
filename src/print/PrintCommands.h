// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/ProgramPrinter.h"

#include <QPointer>
#include <functional>

class AppContext;
class PreviewForm;
class PrintOptions;
class PrintSetupForm;
class QWidget;
class RecipeEditor;
struct PrintChoices;

// File > Printer Setup and the four File > Print items of the main window,
// and the print dialogs they lead to: the print settings dialog, whose
// preview, Quick Print and printer set-up are done here, and the preview
// window, each made on first use.
class PrintCommands {
public:
    // The editor stores a changed recipe before a print; loadPreferences
    // loads the export preferences dialog, which comes up with the preview;
    // the dialogs are parent's.
    PrintCommands(AppContext& context, RecipeEditor& editor, std::function<void()> loadPreferences,
                  QWidget* parent);
    ~PrintCommands();

    void FileMenuPrintSet_Click();
    void FileMenuPrintRF_Click();
    void FileMenuPrintCh_Click();
    void FileMenuPrintRecipe_Click();
    void FileMenuPrintSR_Click();

    PrintSetupForm& printSetupForm();
    // The program's printer, as the printer set-up leaves it.
    QPrinter& printer() { return programPrinter_.printer(); }

private:
    PreviewForm& previewForm();
    PrintOptions& printOptions();
    void print(const char* location, bool cards, const std::function<QString()>& query);
    // The printer set-up dialog; Cancel ends it quietly.
    void printerSetup(const char* location);
    // The print settings dialog's Print Preview and Quick Print.
    void showPreview();
    void quickPrint(const PrintChoices& choices);

    AppContext& context_;
    RecipeEditor& editor_;
    std::function<void()> loadPreferences_;
    QWidget* parent_;
    ProgramPrinter programPrinter_;
    QPointer<PrintSetupForm> setupForm_;
    QPointer<PreviewForm> previewForm_;
    QPointer<PrintOptions> printOptions_;
};
