// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportForm.h"

#include "browser/OptionsForm.h"
#include "export/CookbookExporter.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/MealMasterExporter.h"
#include "export/TextFileExporter.h"
#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/EventPacer.h"
#include "frame/FileNames.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
using DesignedControls::place;

// The progress of an export in ProcessingLabel, repainted every EventPacer
// interval; the last recipe's text stays.
class LabelProgress : public ExportProgress {
public:
    explicit LabelProgress(QLabel* label) : label_(label) {}
    void started() override { label_->show(); }
    void recipe(qint64 number, qint64 count) override
    {
        // With the pacer not due, recipe 5 of 12 is skipped but 12 of 12 is still shown, so the
        // label does not end on an earlier number.
        if (!pacer_.due() && number != count)
            return;
        label_->setText(text(number, count));
        // The export keeps the thread busy, so the new text is painted only when events are run
        // here.
        EventPacer::runEvents();
    }
    void finished() override
    {
        label_->hide();
        // The caller's BusyScope is still alive at this point; the pointer is set back now so that
        // a closing message shown after finished() does not appear under a busy pointer.
        MousePointer::set(MousePointer::Default);
    }

private:
    QLabel* label_;
    EventPacer pacer_;
};

} // namespace

ExportForm::ExportForm(AppContext& context, std::function<ExportPreferences()> preferences,
                       std::function<const OptionsForm&()> options, QWidget* parent)
    : QDialog(parent), context_(context), preferences_(std::move(preferences)),
      options_(std::move(options))
{
    setObjectName(QStringLiteral("ExportForm"));
    setWindowTitle(tr("Export"));
    setModal(true);
    // Sizes are in twips, 1440 to the inch: 5400 by 2320 is 3.75 by about 1.6 inches.
    resize(Twips::toPixels(5400), Twips::toPixels(2320));
    setFixedSize(size());
    QCBOption = place<QRadioButton>(this, "QCBOption", tr("Export to Quelbo Recipe File"),
                                    {240, 240, 3400, 315});
    TextFileOption = place<QRadioButton>(this, "TextFileOption", tr("Export to text file"),
                                         {240, 660, 3400, 315});
    MealMasterOption = place<QRadioButton>(
        this, "MealMasterOption", tr("Export to Meal-Master file"), {240, 1080, 3400, 315});
    QCBOption->setChecked(true);
    OKCommand = place<QPushButton>(this, "OKCommand", tr("OK"), {3960, 240, 1215, 375});
    OKCommand->setDefault(true);
    CancelCommand = place<QPushButton>(this, "CancelCommand", tr("Cancel"), {3960, 720, 1215, 375});
    ProcessingLabel =
        place<QLabel>(this, "ProcessingLabel", QStringLiteral("Label1"), {240, 1680, 4935, 315});
    ProcessingLabel->hide();
    connect(OKCommand, &QPushButton::clicked, this, &ExportForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ExportForm::CancelCommand_Click);
    // Both calls work on the form as a whole, so they come after the last control is placed.
    DesignedControls::makeRoomForCaptions(this);
    DesignedControls::giveMnemonics(this);
}

QString ExportForm::filter(bool textFile)
{
    // Descriptions and patterns alternate between the bars; the pattern of the kind itself comes
    // first, all files second.
    return textFile ? tr("Text File (*.txt)|*.txt|All Files (*.*)|*.*")
                    : tr("Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*");
}

QString ExportForm::mealMasterFilter()
{
    return tr("Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*");
}

// Settles the kind, asks for a file until the target is accepted or given up, then writes.
// Cancelling the file dialog raises DialogCancelled, which the guard leaves without a report;
// mayWrite is then still false and nothing is exported.
void ExportForm::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    const bool textFile = TextFileOption->isChecked();
    const bool mealMaster = MealMasterOption->isChecked();
    // A reference, so that chooseTarget stores the new choice in the member belonging to the kind
    // selected now.
    QString& lastTarget = mealMaster ? lastMealMasterTarget_
                          : textFile ? lastTextTarget_
                                     : lastCookbookTarget_;
    // A text or Meal-Master export replaces the file; a cookbook export adds
    // to it. No to replacing a file brings the file dialog back.
    bool mayWrite = false;
    const auto chooseTarget = [&] {
        int filterIndex = 1;
        // The last target of the kind is offered again; the first starts in
        // the cookbook's folder.
        const QString start = lastTarget.isEmpty() ? context_.dialogFolder() : lastTarget;
        const QString name = context_.prompts.saveFile(
            mealMaster ? mealMasterFilter() : filter(textFile), filterIndex, start);
        TargetPath = mealMaster ? FileNames::withExtension(name, QStringLiteral("mmf"))
                     : textFile ? FileNames::withExtension(name, QStringLiteral("txt"))
                                : CookbookFiles::withCookbookExtension(name);
        // Remembered before the question about replacing, so after a No the file dialog opens
        // again on the name just chosen.
        lastTarget = TargetPath;
    };
    while (guard.run(chooseTarget) && !TargetPath.isEmpty()) {
        if (!(textFile || mealMaster)) {
            mayWrite = true;
            break;
        }
        // Starts as Refused so that an error inside replacing() ends the loop with mayWrite false.
        // Only ChooseAgain goes round once more; Replace and Refused both leave the loop.
        auto answer = ExportTarget::Refused;
        if (!guard.run([&] {
                answer =
                    ExportTarget::replacing(TargetPath, context_.CookbookPath, context_.prompts);
            }) ||
            answer != ExportTarget::ChooseAgain) {
            mayWrite = answer == ExportTarget::Replace;
            break;
        }
    }
    if (mayWrite)
        guard.run([&] {
            if (mealMaster)
                CreateMMFFile();
            else if (textFile)
                CreateTextFile();
            else
                CreateQCBFile();
        });
    // Reached on every path, also after a cancelled file dialog or a reported error. Hiding ends
    // the exec() loop, which lets ExportCommands go on to refill the recipe list.
    hide();
}

void ExportForm::CancelCommand_Click()
{
    hide();
}

void ExportForm::CreateTextFile()
{
    LabelProgress progress(ProcessingLabel);
    // Asked for at each export and before the target is touched, so an error in loading the
    // preferences leaves an existing file as it was.
    const ExportPreferences preferences = preferences_();
    const MousePointer::BusyScope busy;
    TextFileExporter(context_, preferences, progress)
        .CreateTextFile(TargetPath, *context_.mainRecordset);
}

void ExportForm::CreateQCBFile()
{
    LabelProgress progress(ProcessingLabel);
    const OptionsForm& options = options_();
    const MousePointer::BusyScope busy;
    // The braces fill DeleteAfter by position: DeleteCheck becomes deleteRecipes, ConfirmCheck
    // becomes confirm. Both are bool, so swapping them would still compile and would delete on the
    // wrong check.
    CookbookExporter(context_, progress)
        .CreateQCBFile(TargetPath, *context_.mainRecordset,
                       {options.DeleteCheck->isChecked(), options.ConfirmCheck->isChecked()});
}

// Takes no preferences, unlike CreateTextFile: the layout of a Meal-Master recipe does not depend
// on them.
void ExportForm::CreateMMFFile()
{
    LabelProgress progress(ProcessingLabel);
    const MousePointer::BusyScope busy;
    MealMasterExporter(context_, progress).CreateMMFFile(TargetPath, *context_.mainRecordset);
}
