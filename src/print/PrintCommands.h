// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class AppContext;
class PreviewForm;
class PrintOptions;
class PrintSetupForm;
class PrintTarget;
class QPrinter;
class QWidget;
class RecipeEditor;

// File > Printer Setup and the four File > Print items of the main window,
// and the print dialogs they lead to: the print settings dialog and the
// preview window, each made on first use.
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
    PreviewForm& previewForm();
    PrintOptions& printOptions();

    // The program's printer, as the printer set-up leaves it.
    QPrinter& printer();
    // The printer set-up dialog; Cancel ends it quietly.
    void printerSetup(const char* location);
    // Where printed pages go: the printer, or on a machine without one a PDF
    // file the user names. Throws 32755 when the user cancels.
    std::unique_ptr<PrintTarget> openPrintTarget();
    std::unique_ptr<PrintTarget> openPdfTarget(const QString& title);
    // After a print into the file the printer set-up named: where the pages are.
    void tellWherePagesWent(const PrintTarget& target);
    // The export preferences dialog, loaded (not shown) with the preview.
    void loadPreferencesForm();

private:
    void print(const char* location, bool cards, const std::function<QString()>& query);
    // A PDF file of that name, replaced only when the user says so.
    std::unique_ptr<PrintTarget> pdfTarget(const QString& name);

    AppContext& context_;
    RecipeEditor& editor_;
    std::function<void()> loadPreferences_;
    QWidget* parent_;
    QPointer<PrintSetupForm> setupForm_;
    QPointer<PreviewForm> previewForm_;
    QPointer<PrintOptions> printOptions_;
    // A printer of our own when the prompts are not the program's (tests).
    std::unique_ptr<QPrinter> ownPrinter_;
    bool paperTaken_ = false;
};
