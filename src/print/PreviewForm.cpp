// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewForm.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/EventPacer.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "print/FormatForm.h"
#include "print/IndexCards.h"
#include "print/LayoutProgress.h"
#include "print/PreviewArea.h"
#include "print/PrintOptions.h"
#include "print/PrintSettings.h"
#include "print/ProgramPrinter.h"
#include "print/TwoSidedCards.h"
#include "print/engine/PdfTarget.h"
#include "print/engine/PrintTarget.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/SqliteConnection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

using DesignedControls::place;

namespace {

// Shows the laid-out recipe pages with buttons for zoom, paging, format, printing and PDF, and
// also runs Quick Print. Activation leads through Form_Activate to RefreshCB, which prepares the
// paper, builds a key from the choices, settings, paper and data, and calls layOut only if the key
// has changed. One engine_ serves both preview and printing, with a print target attached just for
// the length of a job. busy_ and stopRequested_ connect a running layout with Close, Escape and
// the Stop button. Index-card paper is set on printer and engine alike and has to be undone by
// restoreCardSetup.
constexpr int AreaLeft = 1515;
constexpr int AreaTop = 75;

// The window that had the focus before the preview: a return from the main
// window or the print settings dialog lays the pages out anew, a return
// from a message box does not (it would report a refused margin forever).
QPointer<QWindow>& windowBefore()
{
    static QPointer<QWindow> before;
    return before;
}

// The window is matched to its top-level widget to read the object name. The format dialog is not
// in the list because Command1_Click refreshes the pages itself.
bool cameFromOwnWindow()
{
    const QWindow* before = windowBefore();
    // Null if no other window has had the focus yet, or if that window has been destroyed, since a
    // QPointer clears itself. Both count as a reason to look at the pages again.
    if (!before)
        return true;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == before)
            return top->objectName() == QLatin1String("ViewCookbook") ||
                   top->objectName() == QLatin1String("PrintSetupForm");
    return false;
}

} // namespace

// The layout's progress in the window's caption; window events run at most
// every 50 ms. The layout holds the busy scope, so the user's input meanwhile
// is dropped and no command starts.
class PreviewForm::CaptionProgress : public LayoutProgress {
public:
    // Keeps a reference to the form's stop flag, not a copy, so a stop requested during the layout
    // is seen at the next call of stopped().
    CaptionProgress(QWidget& window, const bool& stop) : window_(window), stop_(stop) {}

    void recipe(qint64 number, qint64 count) override
    {
        if (!pacer_.due())
            return;
        if (dialog_) {
            // QProgressDialog counts in int, so the 64-bit numbers are capped for the bar while
            // the label shows them in full.
            dialog_->setMaximum(int(qMin<qint64>(count, INT_MAX)));
            dialog_->setValue(int(qMin<qint64>(number, INT_MAX)));
            dialog_->setLabelText(
                QCoreApplication::translate("PreviewForm", "Printing recipe %1 of %2")
                    .arg(number)
                    .arg(count));
        } else {
            window_.setWindowTitle(
                QCoreApplication::translate("PreviewForm", "Processing recipe %1 of %2")
                    .arg(number)
                    .arg(count));
        }
        // Running the pending events is what lets a press of Stop or Close arrive in the middle of
        // a layout and set the flag.
        EventPacer::runEvents();
    }
    bool stopped() const override { return stop_; }
    void restart() { pacer_ = EventPacer(); }
    // A Quick Print, whose window is not shown, shows its progress here.
    void showIn(QProgressDialog* dialog) { dialog_ = dialog; }

private:
    QWidget& window_;
    const bool& stop_;
    EventPacer pacer_;
    QProgressDialog* dialog_ = nullptr;
};

// The printer of a Quick Print: a print the user stopped is dropped, not
// finished half-way.
class StoppablePrintTarget : public PrintTarget {
public:
    StoppablePrintTarget(PrintTarget& target, const bool& stop) : target_(target), stop_(stop) {}
    QPainter& beginPage(const QSizeF& pageTwips) override { return target_.beginPage(pageTwips); }
    void endRange() override { target_.endRange(); }
    void endJob() override
    {
        // The flag is read when the job ends, so a stop at any moment of the layout turns the
        // ending into a dropped job. layOut clears the flag only after RefreshCB has returned.
        if (stop_)
            abandonJob();
        else
            target_.endJob();
    }
    void abandonJob() override
    {
        abandoned_ = true;
        target_.abandonJob();
    }
    QString completedFile() const override
    {
        // A dropped job names no file, so that no half-written one is taken for the result.
        return abandoned_ ? QString() : target_.completedFile();
    }

private:
    PrintTarget& target_;
    const bool& stop_;
    bool abandoned_ = false;
};

// layout_ receives a reference to *progress_ and to engine_. Members are initialised in the order
// of their declaration, so both must stay declared before layout_ in the class.
PreviewForm::PreviewForm(AppContext& context, ProgramPrinter& printer, PrintOptions& printOptions,
                         std::function<PrintChoices()> choices, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), printer_(printer),
      printOptions_(printOptions), choices_(std::move(choices)),
      progress_(std::make_unique<CaptionProgress>(*this, stopRequested_)),
      layout_(std::make_unique<PageLayout>(context, engine_, *progress_))
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Print Preview"));
    createControls();
    // The signal carries null when the focus leaves the application. Skipping null and this window
    // itself keeps windowBefore() at the last other window of the program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window && window != windowHandle())
            windowBefore() = window;
    });
    Form_Load();
    DesignedControls::giveMnemonics(this);
}

// Defined here, where CaptionProgress is a complete type, because the unique_ptr to it needs that
// to delete it.
PreviewForm::~PreviewForm() = default;

void PreviewForm::createControls()
{
    // The captions arrive marked by QT_TR_NOOP, which only registers them for translation;
    // tr(caption) looks up the translated text when the button is made.
    const auto button = [&](const char* name, const char* caption, int top, int width) {
        auto* made =
            place<QPushButton>(this, QLatin1String(name), tr(caption), {120, top, width, 375});
        made->setAutoDefault(false);
        return made;
    };
    ZoomInCommand = button("ZoomInCommand", QT_TR_NOOP("Zoom In"), 60, 1200);
    ZoomOutCommand = button("ZoomOutCommand", QT_TR_NOOP("Zoom Out"), 540, 1200);
    PreviousPageCommand = button("PreviousPageCommand", QT_TR_NOOP("Previous Page"), 1200, 1200);
    NextPageCommand = button("NextPageCommand", QT_TR_NOOP("Next Page"), 1680, 1200);
    Command1 = button("Command1", QT_TR_NOOP("Format"), 2880, 1215);
    PrintCommand = button("PrintCommand", QT_TR_NOOP("Print"), 3480, 1200);
    HelpCommand = button("HelpCommand", QT_TR_NOOP("Help"), 4140, 1215);
    Command2 = button("Command2", QT_TR_NOOP("Close"), 4800, 1215);
    SavePdfCommand = button("SavePdfCommand", QT_TR_NOOP("Save as PDF"), 5460, 1215);
    // A caption wider than its designed button on this screen's font widens
    // the column of buttons, and the preview area moves right by as much.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    int widest = 0;
    for (const QPushButton* each : buttons)
        widest = std::max(widest, each->sizeHint().width());
    // The widening is taken from the designed widths, so it must be read before each button is
    // resized. If the widest caption needs 95 pixels and the buttons are 80 and 81 wide, the
    // overflow is 15 and both become 95.
    int overflow = 0;
    for (QPushButton* each : buttons) {
        overflow = std::max(overflow, widest - each->width());
        each->resize(std::max(widest, each->width()), each->height());
    }
    vsPrinter = new PreviewArea(engine_, this);
    vsPrinter->move(Twips::toPixels(AreaLeft) + overflow, Twips::toPixels(AreaTop));

    connect(ZoomInCommand, &QPushButton::clicked, this, &PreviewForm::ZoomInCommand_Click);
    connect(ZoomOutCommand, &QPushButton::clicked, this, &PreviewForm::ZoomOutCommand_Click);
    connect(PreviousPageCommand, &QPushButton::clicked, this,
            &PreviewForm::PreviousPageCommand_Click);
    connect(NextPageCommand, &QPushButton::clicked, this, &PreviewForm::NextPageCommand_Click);
    connect(Command1, &QPushButton::clicked, this, &PreviewForm::Command1_Click);
    connect(PrintCommand, &QPushButton::clicked, this, &PreviewForm::PrintCommand_Click);
    connect(HelpCommand, &QPushButton::clicked, this, &PreviewForm::HelpCommand_Click);
    connect(Command2, &QPushButton::clicked, this, &PreviewForm::Command2_Click);
    connect(SavePdfCommand, &QPushButton::clicked, this, &PreviewForm::SavePdfCommand_Click);
}

void PreviewForm::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.Form_Load"),
                Guard::ReportAndContinue);
    guard.run([&] { applyCardSetup(choices_()); });
    guard.run([&] {
        // Half of the intended zoom, because the first showEvent doubles it to 100.
        PreviewZoom = 50;
        engine_.ZoomPercent = PreviewZoom;
    });
    guard.run([&] { formatForm(); });
}

// Creates the dialog on first use and returns the same one afterwards. This window is its parent
// and deletes it.
FormatForm& PreviewForm::formatForm()
{
    if (!formatForm_)
        formatForm_ = new FormatForm(context_, this);
    return *formatForm_;
}

void PreviewForm::showPreview()
{
    showMaximized();
    raise();
    activateWindow();
}

bool PreviewForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A layout runs window events, so an activation can arrive while one is under way. The busy_
    // test keeps it from starting a second layout inside the first.
    if (event->type() == QEvent::WindowActivate && !busy_ && cameFromOwnWindow())
        Form_Activate();
    return handled;
}

void PreviewForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The preview area fills what is left to the right of and below its corner. Each direction is
    // applied on its own, so a window too small in one still resizes the area in the other.
    const int height = this->height() - vsPrinter->y();
    const int width = this->width() - vsPrinter->x();
    if (height > 0)
        vsPrinter->resize(vsPrinter->width(), height);
    if (width > 0)
        vsPrinter->resize(width, vsPrinter->height());
}

void PreviewForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing zooms in one step, to 100 percent, once: a window
    // manager that sends several resizes on showing does not zoom further.
    if (!zoomSet_) {
        zoomSet_ = true;
        ZoomInCommand_Click();
    }
}

void PreviewForm::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window, as it closes a dialog (during a layout the
    // busy scope takes it as the way out).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewForm::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        // The layout stops at its next recipe and the window closes then.
        stopRequested_ = true;
        event->ignore();
        return;
    }
    // The window frame's close does what Close does.
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.Command2_Click"), Guard::LogOnly);
    guard.run([&] { restoreCardSetup(); });
    event->accept();
    // The deletion waits for the event loop, because this object is still inside its own event
    // handler.
    deleteLater();
}

void PreviewForm::takePrinterPaper()
{
    // The engine takes up the printer's page at every layout.
    const QPageLayout page = printer_.printer().pageLayout();
    const QPageSize paper = page.pageSize();
    // A custom size has no standard code to pass on, so its width and height go over in twips: 3
    // by 5 inches become 4320 by 7200.
    if (paper.id() != QPageSize::Custom) {
        engine_.setPaperSizeCode(paper.id());
    } else {
        const QSizeF inches = paper.size(QPageSize::Inch);
        engine_.setPaperWidthTwips(inches.width() * 1440);
        engine_.setPaperHeightTwips(inches.height() * 1440);
    }
    engine_.setPageOrientation(page.orientation() == QPageLayout::Landscape
                                   ? PrintEngine::Landscape
                                   : PrintEngine::Portrait);
}

// The card setup comes first because it can change the printer's page, and takePrinterPaper then
// copies that page to the engine.
void PreviewForm::preparePaper(const PrintChoices& choices)
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.RefreshCB"),
                Guard::ReportAndContinue);
    guard.run([&] { applyCardSetup(choices); });
    guard.run([&] { takePrinterPaper(); });
}

// The paging buttons are switched off here but not on again, since their state depends on the page
// shown; updatePageButtons decides that. The Close button is never touched, as it is the way to
// stop a layout.
void PreviewForm::setCommandsEnabled(bool enabled)
{
    for (QPushButton* button :
         {ZoomInCommand, ZoomOutCommand, Command1, PrintCommand, HelpCommand, SavePdfCommand})
        button->setEnabled(enabled);
    if (!enabled) {
        NextPageCommand->setEnabled(false);
        PreviousPageCommand->setEnabled(false);
    }
}

// Runs one layout from start to finish and returns true if the user stopped it. Both the preview
// and Quick Print come through here, the latter with its own Stop button in place of Close.
bool PreviewForm::layOut(const PrintChoices& choices, QWidget* stopButton)
{
    busy_ = true;
    stopRequested_ = false;
    // Forgets the old pages before the new ones begin, so an unfinished layout cannot pass for the
    // current one in RefreshCB.
    shownKey_.clear();
    setCommandsEnabled(false);
    {
        // The inner block ends the busy scope before the commands are enabled again and the
        // preview is redrawn.
        const MousePointer::BusyScope busy(stopButton ? stopButton : Command2,
                                           [this] { stopRequested_ = true; });
        progress_->restart();
        preparePaper(choices);
        layout_->RefreshCB(choices);
    }
    busy_ = false;
    setCommandsEnabled(true);
    vsPrinter->refresh();
    // Returns the flag and clears it in one step, so a stop counts for this layout and not for the
    // next.
    return std::exchange(stopRequested_, false);
}

// Writes the values the pages depend on into one text, so that RefreshCB can tell with a single
// comparison whether a new layout is needed. A new option or setting that affects the pages must
// be added here, or changing it would leave the old pages on show.
QString PreviewForm::layoutKey(const PrintChoices& c) const
{
    QString key;
    for (const bool on :
         {c.KeepTogetherCheck, c.PageNumCheck, c.ChapterCheck, c.IndexCheck, c.IndexEnabled,
          c.RecipeCheck, c.TitleCheck, c.SourceCheck, c.DateCheck, c.NotesCheck, c.ServingsCheck})
        key += on ? u'1' : u'0';
    key += QString::number(int(c.card));
    for (const QString& section :
         {PrintSettings::TitleFontSection, PrintSettings::NormalFontSection}) {
        const PrintFont font = PrintSettings::font(context_.settings, section);
        key += u'|' + font.name + u'/' + QString::number(font.size) + u'/' +
               QString::number(font.bold) + QString::number(font.italic) +
               QString::number(font.underline);
    }
    for (const char* format : {"LineSpacing", "Columns"})
        key += u'|' + PrintSettings::format(context_.settings, PrintSettings::FormatSection,
                                            QLatin1String(format));
    for (const char* margin : {"Left", "Right", "Top", "Bottom"})
        key += u'|' + PrintSettings::format(context_.settings, PrintSettings::MarginsSection,
                                            QLatin1String(margin));
    // The paper is read from the engine, so preparePaper has to run before the key is built.
    key += QStringLiteral("|%1x%2/%3")
               .arg(engine_.PaperWidthTwips())
               .arg(engine_.PaperHeightTwips())
               .arg(engine_.PageOrientation());
    key += u'|' + context_.CookbookPath + u'|' + QString::number(context_.mainRecordsetOpened);
    if (context_.database && context_.database->isOpen()) {
        // In SQLite the change total counts the writes of this connection, while the data version
        // moves when another connection commits. Together they notice edits from either side.
        const SqliteConnection& connection = context_.database->connection();
        key +=
            QStringLiteral("|%1/%2").arg(connection.totalChanges()).arg(connection.dataVersion());
    }
    return key;
}

void PreviewForm::RefreshCB()
{
    current_ = choices_();
    preparePaper(current_);
    // Laid out again only when something the pages depend on has changed:
    // a long selection takes a while, and the same pages would come out.
    QString key;
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.RefreshCB"),
                Guard::ReportAndContinue);
    guard.run([&] { key = layoutKey(current_); });
    // A key that was built is never empty, as it starts with the option digits. An empty one means
    // that building it failed, and then the pages are laid out regardless.
    if (!key.isEmpty() && key == shownKey_)
        return;
    // Stopped by Close, Escape or the close box: the window closes.
    if (layOut(current_)) {
        Command2_Click();
        return;
    }
    // A layout that was stopped is not the whole selection.
    if (!guard.failed() && isVisible())
        shownKey_ = key;
}

// Prints while laying out: the job is attached to the engine before layOut, and no page range is
// printed afterwards. There is no Guard here, so an error from openPrintTarget, a cancelled dialog
// included, goes to the caller before the engine has been changed.
void PreviewForm::QuickPrint(const PrintChoices& choices)
{
    std::unique_ptr<PrintTarget> target = printer_.openPrintTarget();
    StoppablePrintTarget job(*target, stopRequested_);
    // This window is not shown: the progress and its Stop button come up
    // over the window Quick Print was chosen in.
    QProgressDialog progress(QApplication::activeWindow());
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(tr("Quick Print"));
    progress.setLabelText(tr("Printing\u2026"));
    auto* stop = new QPushButton(tr("Stop"));
    stop->setObjectName(QStringLiteral("StopCommand"));
    progress.setCancelButton(stop);
    // Without these two settings the dialog would reset and hide itself as soon as its value
    // reached the maximum, before the job was finished.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    // A range of 0 to 0 shows a busy bar without a percentage until the first progress report sets
    // a real maximum.
    progress.setRange(0, 0);
    connect(&progress, &QProgressDialog::canceled, this, [this] { stopRequested_ = true; });
    progress.show();
    progress_->showIn(&progress);
    engine_.PreviewMode = false;
    engine_.setPrinter(&job);
    const bool stopped = layOut(choices, stop);
    // The job, its target and the progress dialog are locals of this method, so the engine and
    // progress_ must let go of them before it returns.
    engine_.setPrinter(nullptr);
    engine_.PreviewMode = true;
    progress_->showIn(nullptr);
    progress.hide();
    if (!stopped)
        printer_.tellWherePagesWent(job);
    // The printed pages are not kept: a preview that shows lays out again.
    if (isVisible())
        Form_Activate();
}

void PreviewForm::Form_Activate()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.Form_Activate"),
                Guard::ReportAndContinue);
    guard.run([&] {
        // Both stay off until updatePageButtons knows the new page count. That step has its own
        // guard.run and follows even if RefreshCB fails.
        NextPageCommand->setEnabled(false);
        PreviousPageCommand->setEnabled(false);
    });
    guard.run([&] { RefreshCB(); });
    guard.run([&] { updatePageButtons(); });
}

// Pages count from 1: with page 1 of 3 on show, Next is enabled and Previous is not. This also
// replaces the recipe count that a layout left in the window's caption.
void PreviewForm::updatePageButtons()
{
    const qint64 shown = engine_.ShownPage();
    const qint64 count = engine_.DocumentPageCount();
    NextPageCommand->setEnabled(shown < count);
    PreviousPageCommand->setEnabled(shown >= 2);
    setWindowTitle(tr("Print Preview: Page %1 of %2").arg(shown).arg(count));
    vsPrinter->refresh();
}

void PreviewForm::ZoomInCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.ZoomInCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] {
        // Doubling from 25 runs through 50 and 100 to the cap of 200, where further clicks change
        // nothing.
        PreviewZoom = qMin(PreviewZoom * 2, 200);
        engine_.ZoomPercent = PreviewZoom;
        vsPrinter->refresh();
    });
}

void PreviewForm::ZoomOutCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.ZoomOutCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] {
        // Halving stops at 25: from there 12.5 rounds to 12, and qMax brings it back to 25.
        PreviewZoom = qMax(int(std::nearbyint(PreviewZoom / 2.0)), 25);
        engine_.ZoomPercent = PreviewZoom;
        vsPrinter->refresh();
    });
}

void PreviewForm::PreviousPageCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.PreviousPageCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] {
        if (engine_.ShownPage() >= 2)
            engine_.setShownPage(engine_.ShownPage() - 1);
    });
    guard.run([&] { updatePageButtons(); });
}

void PreviewForm::NextPageCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.NextPageCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] {
        if (engine_.ShownPage() < engine_.DocumentPageCount())
            engine_.setShownPage(engine_.ShownPage() + 1);
    });
    guard.run([&] { updatePageButtons(); });
}

// Refreshes after Cancel as well as after OK. If nothing was changed, the key is the same and
// RefreshCB keeps the pages.
void PreviewForm::Command1_Click()
{
    formatForm().exec();
    // Back from the format dialog: the pages in the new format.
    Form_Activate();
}

void PreviewForm::PrintCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.PrintCommand_Click"),
                Guard::ReportAndContinue);
    // Cancelling the file dialog arrives here as an error; it is the user's choice and is not
    // reported as a failure.
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    std::unique_ptr<PrintTarget> target;
    const bool opened = guard.run([&] { target = printer_.openPrintTarget(); });
    // The file dialog and the overwrite question leave the preview in front.
    raise();
    activateWindow();
    if (!opened || !target)
        return;
    engine_.setPrinter(target.get());
    const PrintChoices choices = choices_();
    if (choices.indexCardMode()) {
        // Marks the window busy while the cards are printed, so that a message box closing over it
        // does not start a new layout of the pages being printed.
        busy_ = true;
        guard.run([&] {
            // Whether the job goes to a file is read from the target's actual type, because
            // openPrintTarget can return a PDF target as well as a printer.
            TwoSidedCards::print(engine_, context_.prompts, IndexCards::of(choices.card).caption,
                                 dynamic_cast<PdfTarget*>(target.get())
                                     ? TwoSidedCards::Target::PdfFile
                                     : TwoSidedCards::Target::Printer);
        });
        busy_ = false;
        // The user is told where the pages went only after the job has ended without an error.
        if (guard.run([&] { target->endJob(); }))
            printer_.tellWherePagesWent(*target);
        engine_.setPrinter(nullptr);
        return;
    }
    guard.run([&] {
        printOptions_.setEngine(engine_);
        printOptions_.exec();
    });
    if (guard.run([&] { target->endJob(); }))
        printer_.tellWherePagesWent(*target);
    // The target is destroyed when this method returns, so the engine must drop its pointer first.
    // Form_Activate may lay out again, which must not reach the finished job.
    engine_.setPrinter(nullptr);
    // Back from the print options: the pages are laid out anew.
    Form_Activate();
}

void PreviewForm::SavePdfCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.SavePdfCommand_Click"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    std::unique_ptr<PrintTarget> target;
    const bool opened = guard.run([&] { target = printer_.openPdfTarget(tr("Save as PDF")); });
    raise();
    activateWindow();
    if (!opened)
        return;
    engine_.setPrinter(target.get());
    // Printing and ending the job share one guarded step, so a failure while printing skips
    // endJob. The pages are those already laid out for the preview, from the first to the last.
    guard.run([&] {
        engine_.PrintPageRange(1, engine_.DocumentPageCount());
        target->endJob();
    });
    engine_.setPrinter(nullptr);
}

void PreviewForm::HelpCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.HelpCommand_Click"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled);
    guard.run([&] { context_.prompts.showHelp(Prompts::ShowTopic, 7); });
}

// Puts printer and engine on the chosen card's page, or back on the earlier paper when cards are
// no longer wanted. A change from one card size to another first restores the paper and then saves
// and applies afresh; the same size again changes nothing.
void PreviewForm::applyCardSetup(const PrintChoices& choices)
{
    // The window lives on, hidden, after a Quick Print: a later layout on
    // paper, or on another card size, must not keep the cards' page.
    if (cardSetupApplied_ && (!choices.indexCardMode() || appliedCard_ != choices.card))
        restoreCardSetup();
    if (!choices.indexCardMode() || cardSetupApplied_)
        return;
    QPrinter& printer = printer_.printer();
    // Saved only while no card setup is in force. Otherwise the card's own page would be stored as
    // the one to go back to.
    savedPrinterPaper_ = printer.pageLayout().pageSize();
    savedPrinterOrientation_ = printer.pageLayout().orientation();
    savedEnginePaper_ = engine_.PaperSizeCode();
    savedEngineOrientation_ = engine_.PageOrientation();
    cardSetupApplied_ = true;
    appliedCard_ = choices.card;

    const IndexCards::Geometry card = IndexCards::of(choices.card);
    printer.setPageOrientation(QPageLayout::Landscape);
    engine_.setPageOrientation(PrintEngine::Landscape);
    // QPageSize is given inches, so the twips are divided by 1440: 4320 becomes 3. ExactMatch
    // keeps Qt from replacing the card with a standard size that is merely close.
    printer.setPageSize(QPageSize(QSizeF(card.paperWidth / 1440, card.paperHeight / 1440),
                                  QPageSize::Inch, card.caption, QPageSize::ExactMatch));
    engine_.setPaperHeightTwips(card.paperHeight);
    engine_.setPaperWidthTwips(card.paperWidth);
}

void PreviewForm::restoreCardSetup()
{
    if (!cardSetupApplied_)
        return;
    // Cleared before the setters run, so a second call, for instance from closeEvent after
    // Command2_Click, does nothing.
    cardSetupApplied_ = false;
    QPrinter& printer = printer_.printer();
    printer.setPageSize(savedPrinterPaper_);
    printer.setPageOrientation(QPageLayout::Orientation(savedPrinterOrientation_));
    engine_.setPaperSizeCode(savedEnginePaper_);
    engine_.setPageOrientation(savedEngineOrientation_);
}

void PreviewForm::Command2_Click()
{
    if (busy_) {
        // Close during a layout: it stops at its next recipe, then closes.
        stopRequested_ = true;
        return;
    }
    Guard guard(context_.errorReport, QStringLiteral("PreviewForm.Command2_Click"), Guard::LogOnly);
    guard.run([&] { hide(); });
    // The printer belongs to the caller and is used beyond this window, so the card page is taken
    // off it before the window goes. As a step of its own, a failure here does not prevent the
    // deletion.
    guard.run([&] { restoreCardSetup(); });
    guard.run([&] { deleteLater(); });
}
