// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ProgramPrinter.h"

#include "frame/ErrorNumbers.h"
#include "frame/OverwriteQuestion.h"
#include "frame/Prompts.h"
#include "frame/QtPrompts.h"
#include "frame/QuelboError.h"
#include "print/PrintSettings.h"
#include "print/PrinterTarget.h"
#include "print/engine/PdfTarget.h"
#include "store/AppContext.h"
#include "store/CookbookOverwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

ProgramPrinter::ProgramPrinter(AppContext& context) : context_(context) {}

ProgramPrinter::~ProgramPrinter() = default;

QPrinter& ProgramPrinter::printer()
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

std::unique_ptr<PrintTarget> ProgramPrinter::openPrintTarget()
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
    return openPdfTarget(QCoreApplication::translate(
        "ProgramPrinter", "No printer is installed: save the pages as a PDF file"));
}

void ProgramPrinter::tellWherePagesWent(const PrintTarget& target)
{
    // The printer set-up named the file long before: the user is told.
    const QString file = target.completedFile();
    if (!file.isEmpty() && file == printer().outputFileName())
        context_.prompts.messageBox(
            QCoreApplication::translate("ProgramPrinter",
                                        "The pages were saved in the PDF file %1.")
                .arg(QDir::toNativeSeparators(file)),
            Prompts::OkOnly, Prompts::applicationTitle());
}

std::unique_ptr<PrintTarget> ProgramPrinter::openPdfTarget(const QString& title)
{
    // No to replacing a file brings the file dialog back, on the file declined.
    QString start = QStringLiteral("Recipes.pdf");
    for (;;) {
        int filterIndex = 1;
        QString name = context_.prompts.saveFile(
            QCoreApplication::translate("ProgramPrinter", "PDF Files (*.pdf)|*.pdf"), filterIndex,
            start, title);
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name += QStringLiteral(".pdf");
        if (mayWritePdf(name))
            return std::make_unique<PdfTarget>(name);
        start = name;
    }
}

bool ProgramPrinter::mayWritePdf(const QString& name)
{
    // The Save dialog asks nothing; a file already there is replaced only on
    // Yes, a cookbook only on Yes to the question about the cookbook.
    if (CookbookOverwrite::refusePdfTarget(name, context_.CookbookPath, context_.prompts))
        return false;
    return !QFileInfo::exists(name) || CookbookOverwrite::isCookbook(name) ||
           OverwriteQuestion::ask(context_.prompts, name) == Prompts::Yes;
}

std::unique_ptr<PrintTarget> ProgramPrinter::pdfTarget(const QString& name)
{
    if (!mayWritePdf(name))
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return std::make_unique<PdfTarget>(name);
}
