// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PageLayout.h"
#include "print/PrintChoices.h"
#include "print/engine/PrintEngine.h"

#include <QPageSize>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class AppContext;
class FormatForm;
class PreviewArea;
class PrintOptions;
class ProgramPrinter;
class QPushButton;

// The print preview: the laid-out pages at 25, 50, 100 or 200 percent, page
// by page; the format dialog; printing a range in copies or index cards side
// by side; a PDF file of the pages. Every activation lays the selection out
// anew from the current settings. It applies the card size when made in
// index-card mode and restores the printer when closed.
class PreviewForm : public QWidget {
    Q_OBJECT

public:
    // choices tells what the print settings dialog says now; the printer
    // takes the pages and the print options print a range of them.
    PreviewForm(AppContext& context, ProgramPrinter& printer, PrintOptions& printOptions,
                std::function<PrintChoices()> choices, QWidget* parent);
    ~PreviewForm() override;

    PrintEngine& engine() { return engine_; }

    void Form_Load();
    void Form_Activate();
    void ZoomInCommand_Click();
    void ZoomOutCommand_Click();
    void PreviousPageCommand_Click();
    void NextPageCommand_Click();
    void Command1_Click(); // Format
    void PrintCommand_Click();
    void HelpCommand_Click();
    void Command2_Click(); // Close
    void SavePdfCommand_Click();

    // Lays the selection out: the format settings, then ShowRecipes.
    void RefreshCB();
    // Quick Print: the layout straight onto the printer, for the choices given.
    void QuickPrint(const PrintChoices& choices);
    // Shows the window maximised; showing it makes it active, which lays out.
    void showPreview();

    FormatForm& formatForm();
    bool cardSetupApplied() const { return cardSetupApplied_; }

    int PreviewZoom = 50;

    QPushButton* ZoomInCommand = nullptr;
    QPushButton* ZoomOutCommand = nullptr;
    QPushButton* PreviousPageCommand = nullptr;
    QPushButton* NextPageCommand = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* PrintCommand = nullptr;
    QPushButton* HelpCommand = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* SavePdfCommand = nullptr;
    PreviewArea* vsPrinter = nullptr;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class CaptionProgress;
    void createControls();
    void updatePageButtons();
    void takePrinterPaper();
    // Puts the printer and the engine on the card's page in index-card mode,
    // and back on the paper they had otherwise.
    void applyCardSetup(const PrintChoices& choices);
    void restoreCardSetup();
    // The layout for these choices, with the hourglass and the progress
    // caption; Close, Escape or the close box stop it and close the window.
    // Lays the selection out; true when the user stopped it (by stopButton,
    // else Close).
    bool layOut(const PrintChoices& choices, QWidget* stopButton = nullptr);
    // The card set-up and the printer's paper, as the layout needs them.
    void preparePaper(const PrintChoices& choices);
    // What the pages depend on: the choices, the fonts, format and margins,
    // the paper, the selection and the cookbook's contents.
    QString layoutKey(const PrintChoices& choices) const;
    void setCommandsEnabled(bool enabled);

    AppContext& context_;
    ProgramPrinter& printer_;
    PrintOptions& printOptions_;
    const std::function<PrintChoices()> choices_;
    PrintEngine engine_;
    std::unique_ptr<CaptionProgress> progress_;
    std::unique_ptr<PageLayout> layout_;
    QPointer<FormatForm> formatForm_;
    PrintChoices current_;
    bool busy_ = false;
    bool stopRequested_ = false;
    // The zoom is set once, when the window is first shown at its size.
    bool zoomSet_ = false;
    // The key of the pages shown; empty when they must be laid out again.
    QString shownKey_;

    // The printer's and the engine's paper before the card set-up.
    bool cardSetupApplied_ = false;
    PrintChoices::Card appliedCard_ = PrintChoices::LargeCard;
    QPageSize savedPrinterPaper_;
    int savedPrinterOrientation_ = 0;
    int savedEnginePaper_ = 0;
    int savedEngineOrientation_ = 0;
};
