// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintCommands.h"

#include "browser/RecipeEditor.h"
#include "export/Selections.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/QtPrompts.h"
#include "frame/QuelboError.h"
#include "print/PreviewForm.h"
#include "print/PrintOptions.h"
#include "print/PrintSettings.h"
#include "print/PrintSetupForm.h"
#include "print/PrinterTarget.h"
#include "print/engine/PdfTarget.h"
#include "store/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

PrintCommands::PrintCommands(AppContext& context, RecipeEditor& editor,
                             std::function<void()> loadPreferences, QWidget* parent)
    : context_(context), editor_(editor), loadPreferences_(std::move(loadPreferences)),
      parent_(parent)
{
}

PrintCommands::~PrintCommands()
{
    // The windows go before the printer they use.
    delete printOptions_.data();
    delete previewForm_.data();
    delete setupForm_.data();
}

PrintSetupForm& PrintCommands::printSetupForm()
{
    if (!setupForm_)
        setupForm_ = new PrintSetupForm(context_, *this, parent_);
    return *setupForm_;
}

PreviewForm& PrintCommands::previewForm()
{
    if (!previewForm_)
        previewForm_ = new PreviewForm(context_, *this, parent_);
    return *previewForm_;
}

PrintOptions& PrintCommands::printOptions()
{
    if (!printOptions_)
        printOptions_ = new PrintOptions(context_, parent_);
    return *printOptions_;
}

QPrinter& PrintCommands::printer()
{
    QPrinter* chosen = nullptr;
    if (auto* program = dynamic_cast<QtPrompts*>(&context_.prompts)) {
        chosen = &program->printer();
    } else {
        if (!ownPrinter_)
            ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        chosen = ownPrinter_.get();
    }
    if (!paperTaken_) {
        // The paper of the last printer set-up, else the locale's, as the
        // batch tool has it.
        paperTaken_ = true;
        const PrintSettings::Paper paper = PrintSettings::paper(context_.settings);
        chosen->setPageSize(paper.size);
        chosen->setPageOrientation(paper.landscape ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    }
    return *chosen;
}

void PrintCommands::loadPreferencesForm()
{
    loadPreferences_();
}

void PrintCommands::printerSetup(const char* location)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    if (!guard.run([&] {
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
    QCoreApplication::processEvents();
}

std::unique_ptr<PrintTarget> PrintCommands::openPrintTarget()
{
    QPrinter& chosen = printer();
    const bool printerThere = chosen.outputFormat() == QPrinter::NativeFormat &&
                              !QPrinterInfo::availablePrinterNames().isEmpty();
    if (printerThere)
        return std::make_unique<PrinterTarget>(chosen);
    // Printing to a file, as the printer set-up may say: one print is one
    // PDF with all its pages and card sides, written beside the file.
    if (chosen.outputFormat() == QPrinter::PdfFormat && !chosen.outputFileName().isEmpty())
        return pdfTarget(chosen.outputFileName());
    // Without a printer the platform would print to nothing.
    return openPdfTarget(QStringLiteral("No printer is installed: save the pages as a PDF file"));
}

void PrintCommands::tellWherePagesWent(const PrintTarget& target)
{
    // The printer set-up named the file long before: the user is told.
    const QString file = target.completedFile();
    if (!file.isEmpty() && file == printer().outputFileName())
        context_.prompts.messageBox(QStringLiteral("The pages were saved in the PDF file ") +
                                        QDir::toNativeSeparators(file) + u'.',
                                    Prompts::OkOnly, Prompts::applicationTitle());
}

std::unique_ptr<PrintTarget> PrintCommands::openPdfTarget(const QString& title)
{
    int filterIndex = 1;
    QString name = context_.prompts.saveFile(QStringLiteral("PDF Files (*.pdf)|*.pdf"), filterIndex,
                                             QStringLiteral("Recipes.pdf"), title);
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return pdfTarget(name);
}

std::unique_ptr<PrintTarget> PrintCommands::pdfTarget(const QString& name)
{
    // The Save dialog asks nothing; a file already there is replaced only on Yes.
    if (QFileInfo::exists(name) &&
        context_.prompts.messageBox(name + QStringLiteral(" already exists. Do you want to "
                                                          "overwrite it?"),
                                    Prompts::YesNo + Prompts::Exclamation,
                                    Prompts::applicationTitle()) != Prompts::Yes)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return std::make_unique<PdfTarget>(name);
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
    guard.run([&] { editor_.saveIfChanged(true); });
    guard.run([&] { printSetupForm().setCardControlsEnabled(cards); });
    // An empty selection is reported here and once more by the layout.
    guard.run([&] { Selections::openMainRecordset(context_, query()); });
    guard.run([&] {
        PrintSetupForm& form = printSetupForm();
        form.show();
        form.raise();
        form.activateWindow();
    });
}
