// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ChapterListForm.h"

#include "browser/EntryList.h"
#include "browser/SortedEntries.h"
#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Twips.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

// Lets the user pick a chapter and moves the current recipe into it. exec fills the list through
// Form_Activate before the modal loop starts, and FillChapterList sets closeAtOnce_ when the read
// of the chapters fails, which makes exec return Rejected without showing anything. OK stores the
// picked ID in context_.CurrentChapterID and then writes it to the row of Recipes that has
// context_.CurrentRecipeID, so both IDs must be current when the dialog opens.
ChapterListForm::ChapterListForm(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("ChapterListForm"));
    setWindowTitle(tr("Select a chapter"));
    setModal(true);
    // Sizes and places are in twips, 1440 to the inch. The list runs from 420 to 420 + 2460 =
    // 2880, above the buttons at 3000, which end at 3375 of the form's 3600; a change to one
    // height has to keep that order.
    resize(Twips::toPixels(3900), Twips::toPixels(3600));
    Label1 = new QLabel(tr("Select a chapter"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::toPixels(120), Twips::toPixels(120), Twips::toPixels(3600),
                        Twips::toPixels(255));
    ChapterList = new EntryList(this);
    DesignedControls::nameAfter(Label1, ChapterList);
    ChapterList->setObjectName(QStringLiteral("ChapterList"));
    ChapterList->setGeometry(Twips::toPixels(120), Twips::toPixels(420), Twips::toPixels(3600),
                             Twips::toPixels(2460));
    OKCommand = new QPushButton(tr("OK"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setGeometry(Twips::toPixels(600), Twips::toPixels(3000), Twips::toPixels(1215),
                           Twips::toPixels(375));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    CancelCommand->setGeometry(Twips::toPixels(2040), Twips::toPixels(3000), Twips::toPixels(1215),
                               Twips::toPixels(375));
    connect(OKCommand, &QPushButton::clicked, this, &ChapterListForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
    connect(ChapterList, &QAbstractItemView::doubleClicked, this,
            &ChapterListForm::OKCommand_Click);
    DesignedControls::makeRoomForCaptions(this);
    DesignedControls::giveMnemonics(this);
}

int ChapterListForm::exec()
{
    // The list is filled as the dialog becomes active; an empty cookbook
    // closes it at once.
    closeAtOnce_ = false;
    // This has to come before QDialog::exec, which shows the dialog whatever hide() did earlier;
    // the flag is what keeps an unfilled dialog off the screen.
    Form_Activate();
    if (closeAtOnce_)
        return QDialog::Rejected;
    return QDialog::exec();
}

void ChapterListForm::Form_Activate()
{
    Guard guard(context_.errorReport, QStringLiteral("ChapterListForm.Form_Activate"),
                Guard::ReportAndContinue);
    guard.run([&] { FillChapterList(); });
}

void ChapterListForm::FillChapterList()
{
    Guard guard(context_.errorReport, QStringLiteral("ChapterListForm.FillChapterList"),
                Guard::ReportAndContinue);
    guard.logOnly(ErrorNumbers::NoCurrentRecord, Guard::Leave);
    SortedEntries entries;
    const bool read = guard.run([&] {
        entries.read(context_.cookbook(), QStringLiteral("Chapters"), QStringLiteral("Chapter"),
                     QStringLiteral("ChapterID"));
    });
    if (!read) {
        // No chapters: the dialog closes at once.
        ChapterList->clear();
        closeAtOnce_ = true;
        hide();
        return;
    }
    // The rows must be in place before positioning, which looks up IDs and rows in the filled
    // list.
    guard.run([&] { entries.fill(ChapterList); });
    guard.run([&] { PositionChapterList(context_.CurrentChapterID); });
}

// An ID of -1 means that no chapter is current: the first row is picked and its ID becomes the
// current one, even if the user then cancels. Another ID is looked up; if it is not in the list,
// rowOfId gives -1, no row is highlighted, and OK then moves nothing.
void ChapterListForm::PositionChapterList(qint32 chapterId)
{
    Guard guard(context_.errorReport, QStringLiteral("ChapterListForm.PositionChapterList"),
                Guard::ReportAndContinue);
    guard.run([&] {
        if (chapterId == -1) {
            // On an empty list id(0) would throw std::out_of_range from the model; this check
            // raises a numbered error instead.
            if (ChapterList->count() == 0)
                throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
            ChapterList->setCurrentRow(0);
            context_.CurrentChapterID = ChapterList->id(0);
            return;
        }
        ChapterList->setCurrentRow(ChapterList->rowOfId(chapterId));
    });
}

// A double click on a row comes here too, so it acts as OK.
void ChapterListForm::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ChapterListForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    // OK with no chapter selected moves nothing.
    const int chosen = ChapterList->currentRow();
    if (chosen < 0) {
        accept();
        return;
    }
    // Declared outside the guarded steps because the last one uses it again. It stays null if the
    // recordset could not be opened, and noMatch tells that no recipe has the current ID; in both
    // cases only the current chapter changes.
    std::unique_ptr<Recordset> recipes;
    guard.run([&] {
        recipes = context_.cookbook().openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        recipes->setIndex(QStringLiteral("RecipeID"));
        recipes->seek(QStringLiteral("="), context_.CurrentRecipeID);
    });
    // The current chapter is set before the recipe is edited, since the ChapterID written below is
    // read back from the context.
    guard.run([&] { context_.CurrentChapterID = ChapterList->id(chosen); });
    guard.run([&] {
        if (!recipes || recipes->noMatch())
            return;
        recipes->edit();
        recipes->setField(QStringLiteral("ChapterID"), context_.CurrentChapterID);
        recipes->setField(QStringLiteral("DateModified"), QDate::currentDate());
        // A failed update would leave the edit pending, so it is cancelled first; the rethrow then
        // hands the error to the guard.
        try {
            recipes->update();
        } catch (...) {
            recipes->cancelUpdate();
            throw;
        }
    });
    accept();
}
