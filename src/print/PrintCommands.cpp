// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintCommands.h"

#include "browser/RecipeEditor.h"
#include "export/Selections.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "print/PreviewForm.h"
#include "print/PrintOptions.h"
#include "print/PrintSettings.h"
#include "print/PrintSetupForm.h"
#include "store/AppContext.h"

#include <QCoreApplication>
#include <QPrinter>

// Leads from a print menu command to paper or preview. A menu command stores the edited recipe,
// opens the selection as the main recordset and shows the settings dialog; nothing is printed yet.
// That dialog's signals later start the preview, Quick Print or the printer set-up. The windows
// are made on first use and share one program printer, and the preview asks the settings dialog
// for its choices through a callback. Work runs in guarded steps, so that an error is reported
// under the name of the command it came from.
PrintCommands::PrintCommands(AppContext& context, RecipeEditor& editor,
                             std::function<void()> loadPreferences, QWidget* parent)
    : context_(context), editor_(editor), loadPreferences_(std::move(loadPreferences)),
      parent_(parent), programPrinter_(context)
{
}

PrintCommands::~PrintCommands()
{
    // The windows go before the printer they use.
    delete previewForm_.data();
    // The preview holds a reference to this dialog and a callback into the settings dialog, so
    // both must outlive it. A window already destroyed by its parent has left a null pointer here,
    // and deleting null does nothing.
    delete printOptions_.data();
    delete setupForm_.data();
}

PrintSetupForm& PrintCommands::printSetupForm()
{
    // The pointer turns null when the window is destroyed, so the next call makes a new one and
    // connects it again. The connections end with the form, which the destructor deletes before
    // this object goes.
    if (!setupForm_) {
        setupForm_ = new PrintSetupForm(context_, parent_);
        QObject::connect(setupForm_, &PrintSetupForm::previewRequested, setupForm_,
                         [this] { showPreview(); });
        QObject::connect(setupForm_, &PrintSetupForm::quickPrintRequested, setupForm_,
                         [this](const PrintChoices& choices) { quickPrint(choices); });
        QObject::connect(setupForm_, &PrintSetupForm::printerSetupRequested, setupForm_,
                         [this] { printerSetup("PrintSetupForm.PrintSetupCommand"); });
    }
    return *setupForm_;
}

PreviewForm& PrintCommands::previewForm()
{
    if (!previewForm_) {
        // The callback looks the settings dialog up at each call instead of keeping a reference,
        // so it still works if that dialog has been made anew.
        previewForm_ = new PreviewForm(
            context_, programPrinter_, printOptions(),
            [this] { return printSetupForm().choices(); }, parent_);
        // The export preferences come up with the preview, as its last step of loading.
        Guard guard(context_.errorReport, QStringLiteral("PreviewForm.Form_Load"),
                    Guard::ReportAndContinue);
        // Runs once for each preview window made, after the pointer is set, so an error here still
        // leaves a usable preview.
        guard.run(loadPreferences_);
    }
    return *previewForm_;
}

PrintOptions& PrintCommands::printOptions()
{
    if (!printOptions_)
        printOptions_ = new PrintOptions(context_, parent_);
    return *printOptions_;
}

void PrintCommands::printerSetup(const char* location)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    if (!guard.run([&] {
            // Fetched inside the guarded step, so an error in getting the printer also ends the
            // command before any paper is saved.
            printer();
            context_.prompts.printerSetup();
        }))
        return;
    // The paper chosen is kept for the next run; a card's page, which the
    // preview puts on the printer for a while, is not the user's paper.
    guard.run([&] {
        if (previewForm_ && previewForm_->cardSetupApplied())
            return;
        const QPageLayout page = printer().pageLayout();
        PrintSettings::savePaper(context_.settings,
                                 {page.pageSize(), page.orientation() == QPageLayout::Landscape});
    });
    // Reached also when a card's page kept the paper from being saved, since that return leaves
    // only the lambda; a cancelled dialog has returned earlier.
    QCoreApplication::processEvents();
}

void PrintCommands::showPreview()
{
    Guard guard(context_.errorReport, QStringLiteral("PrintSetupForm.PreviewCommand_Click"),
                Guard::ReportAndContinue);
    // Set before the window is shown, because showing it activates it and lays the pages out.
    guard.run([&] { previewForm().engine().PreviewMode = true; });
    guard.run([&] { previewForm().showPreview(); });
}

void PrintCommands::quickPrint(const PrintChoices& choices)
{
    Guard guard(context_.errorReport, QStringLiteral("PrintSetupForm.PrintCommand_Click"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled);
    guard.run([&] { previewForm().QuickPrint(choices); });
}

void PrintCommands::FileMenuPrintSet_Click()
{
    printerSetup("ViewCookbook.FileMenuPrintSet");
}

void PrintCommands::FileMenuPrintRF_Click()
{
    print("ViewCookbook.FileMenuPrintRF_Click", false, [] { return Selections::recipeFile(); });
}

void PrintCommands::FileMenuPrintCh_Click()
{
    // The chapter is read when the query is built, after the save, not when the menu item is
    // chosen.
    print("ViewCookbook.FileMenuPrintCh_Click", false,
          [this] { return Selections::chapter(context_.CurrentChapterID); });
}

void PrintCommands::FileMenuPrintRecipe_Click()
{
    print("ViewCookbook.FileMenuPrintRecipe_Click", true,
          [this] { return Selections::recipe(context_.CurrentRecipeID); });
}

void PrintCommands::FileMenuPrintSR_Click()
{
    print("ViewCookbook.FileMenuPrintSR_Click", false, [this] { return context_.SearchSQL; });
}

void PrintCommands::print(const char* location, bool cards, const std::function<QString()>& query)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    // A refused save does not stop the print: the refusal was reported, the
    // typed text stays in the boxes, and the pages show the stored recipe.
    guard.run([&] { static_cast<void>(editor_.saveIfChanged(true)); });
    // Set for each command because the dialog is kept between them; otherwise a recipe print would
    // leave the card controls enabled for a chapter.
    guard.run([&] { printSetupForm().setCardControlsEnabled(cards); });
    // An empty selection is reported here and once more by the layout.
    guard.run([&] { Selections::openMainRecordset(context_, query()); });
    guard.run([&] {
        // Showing does not wait for an answer. A dialog already open behind other windows is
        // brought to the front.
        PrintSetupForm& form = printSetupForm();
        form.show();
        form.raise();
        form.activateWindow();
    });
}
