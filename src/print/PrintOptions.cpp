// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintOptions.h"

#include "frame/DesignedControls.h"
#include "frame/Guard.h"
#include "frame/Twips.h"
#include "print/PageRange.h"
#include "print/engine/PrintEngine.h"
#include "store/AppContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using DesignedControls::place;

// Asks for a page range and a number of copies and prints them through the engine. Each showing
// resets the range to the whole document, and OK corrects the entries, writes them back to the
// boxes, prints and closes. The engine pointer is not set here and must be valid before the dialog
// is shown, since both steps ask it for the page count.
PrintOptions::PrintOptions(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(tr("Print Options"));
    setModal(true);
    setFixedSize(Twips::toPixels(5160), Twips::toPixels(2040));

    AllOption = place<QRadioButton>(this, QStringLiteral("AllOption"), tr("Print all pages"),
                                    {240, 240, 2400, 300});
    AllOption->setChecked(true);
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    SomeOption = place<QRadioButton>(this, QStringLiteral("SomeOption"), tr("Print pages"),
                                     {240, 660, 1320, 300});
    FirstPage = place<QLineEdit>(this, QStringLiteral("FirstPage"), {1620, 630, 720, 315});
    place<QLabel>(this, QStringLiteral("ToLabel"), tr("to"), {2460, 660, 300, 285});
    LastPage = place<QLineEdit>(this, QStringLiteral("LastPage"), {2820, 630, 720, 315});
    auto* copiesLabel = place<QLabel>(this, QStringLiteral("CopiesLabel"), tr("Number of copies:"),
                                      {240, 1260, 1800, 285});
    NumCopies = place<QLineEdit>(this, QStringLiteral("NumCopies"), {2100, 1230, 720, 315});
    DesignedControls::nameAfter(copiesLabel, NumCopies);
    FirstPage->setAccessibleName(tr("First page"));
    LastPage->setAccessibleName(tr("Last page"));
    NumCopies->setText(QStringLiteral("1"));
    OKCommand =
        place<QPushButton>(this, QStringLiteral("OKCommand"), tr("OK"), {3780, 240, 1215, 375});
    OKCommand->setDefault(true);
    CancelCommand = place<QPushButton>(this, QStringLiteral("CancelCommand"), tr("Cancel"),
                                       {3780, 720, 1215, 375});

    // The signal comes for text set by code as well as for typing, so code that fills these boxes
    // must set the option again afterwards.
    for (QLineEdit* page : {FirstPage, LastPage})
        connect(page, &QLineEdit::textChanged, this, [this] { SomeOption->setChecked(true); });
    connect(OKCommand, &QPushButton::clicked, this, &PrintOptions::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &PrintOptions::CancelCommand_Click);
    DesignedControls::giveMnemonics(this);
}

void PrintOptions::showEvent(QShowEvent* event)
{
    // The number of copies is not reset with the range, so it keeps its last value while the
    // dialog exists.
    QDialog::showEvent(event);
    Form_Activate();
}

void PrintOptions::Form_Activate()
{
    Guard guard(context_.errorReport, QStringLiteral("PrintOptions.Form_Activate"),
                Guard::ReportAndContinue);
    guard.run([&] { FirstPage->setText(QStringLiteral("1")); });
    guard.run([&] { LastPage->setText(QString::number(engine_->DocumentPageCount())); });
    // Last: filling the page boxes selects "Print pages".
    guard.run([&] { AllOption->setChecked(true); });
}

void PrintOptions::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PrintOptions.OKCommand_Click"),
                Guard::ReportAndContinue);
    PageRange range;
    range.allPages = AllOption->isChecked();
    range.firstPage = FirstPage->text();
    range.lastPage = LastPage->text();
    range.copies = NumCopies->text();
    // Stays false if the correction fails; then nothing is printed, but the dialog still closes.
    bool corrected = false;
    guard.run([&] {
        range.correct(engine_->DocumentPageCount());
        corrected = true;
    });
    // The corrections show in the boxes, without a message.
    const bool wasAll = AllOption->isChecked();
    FirstPage->setText(range.firstPage);
    LastPage->setText(range.lastPage);
    NumCopies->setText(range.copies);
    // Writing a changed page number above selects "Print pages"; this puts back "Print all pages"
    // if that was the choice.
    AllOption->setChecked(wasAll);
    if (corrected) {
        guard.run([&] {
            // The whole range goes to the engine once per copy: 3 copies of pages 2 to 4 make
            // three calls with 2 and 4, giving complete sets. The loop is one guarded step, so an
            // error in one copy also ends those after it.
            for (int copy = 0; copy < range.copyCount(); ++copy)
                engine_->PrintPageRange(range.first(), range.last());
        });
    }
    // Comes last, so the dialog is not closed until the print calls have returned.
    guard.run([&] { accept(); });
}

void PrintOptions::CancelCommand_Click()
{
    // Prints nothing and only hides the dialog; a changed range is replaced at the next showing.
    reject();
}
