// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/OptionsForm.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "frame/Twips.h"
#include "store/AppContext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {
// loadCheck and the saves read and write under this one section, so a change here must hold for
// both or the stored choices are no longer found.
const QString Section = QStringLiteral("Options");

// The parent owns the box and deletes it, so the caller keeps only a plain pointer. Measures are
// in twips: the box starts at 120 and is 5000 wide, so it ends at 5120, short of the buttons at
// 5280.
QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(Twips::toPixels(120), Twips::toPixels(top), Twips::toPixels(5000),
                     Twips::toPixels(315));
    return box;
}

// A stored value is a whole number, 0 or 1; anything else leaves the box clear.
void loadCheck(QCheckBox* box, const QString& stored)
{
    // Spaces around the number are ignored, so " 1 " ticks the box. An empty text or "yes" fails
    // the conversion and raises TypeMismatch, while "2" converts and is refused below as
    // InvalidPropertyValue.
    bool isNumber = false;
    const int value = stored.trimmed().toInt(&isNumber);
    if (!isNumber)
        throw QuelboError(
            ErrorNumbers::TypeMismatch,
            QCoreApplication::translate("OptionsForm",
                                        "Type mismatch: the stored option \"%1\" is not a number.")
                .arg(stored));
    if (value != 0 && value != 1)
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    // Reached only with 0 or 1. Both refusals throw before this line, so the box keeps the state
    // it had, which for a newly made box is clear.
    box->setChecked(value == 1);
}
} // namespace

// Builds the controls first and loads the stored values last, because Form_Load uses the four
// check box pointers. Loading happens here and not at each showing, so a dialog that is hidden and
// shown again still has the boxes as the user left them.
OptionsForm::OptionsForm(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setModal(true);
    setGeometry(Twips::toPixels(1140), Twips::toPixels(1515), Twips::toPixels(6690),
                Twips::toPixels(1800));
    setFixedSize(size());

    // The rows are 330 twips apart and each box is 315 high, which leaves 15 between them. A fifth
    // row at 1440 would end at 1755, just inside the dialog's height of 1800.
    RemoveCheck =
        makeCheck(this, "RemoveCheck", tr("Remove extra spaces from recipes when saving"), 120);
    DeleteCheck = makeCheck(this, "DeleteCheck",
                            tr("Delete recipes after transfer to another Quelbo Recipe File"), 450);
    ConfirmCheck = makeCheck(this, "ConfirmCheck", tr("Confirm deletes after transfer"), 780);
    BackupCheck = makeCheck(this, "BackupCheck", tr("Create backup files"), 1110);

    OKCommand = new QPushButton(tr("OK"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setGeometry(Twips::toPixels(5280), Twips::toPixels(120), Twips::toPixels(1215),
                           Twips::toPixels(375));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    CancelCommand->setGeometry(Twips::toPixels(5280), Twips::toPixels(600), Twips::toPixels(1215),
                               Twips::toPixels(375));
    // A caption wider than its designed place on this screen's font moves the
    // buttons right instead of being cut.
    DesignedControls::makeRoomForCaptions(this);
    connect(OKCommand, &QPushButton::clicked, this, &OptionsForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &OptionsForm::CancelCommand_Click);
    // Closing the dialog by its close box or Escape is Cancel: it only hides.
    connect(this, &QDialog::rejected, this, [this] { hide(); });

    Form_Load();
    DesignedControls::giveMnemonics(this);
}

// Each option is loaded in its own guarded step, so one unreadable value is reported and the other
// boxes are still loaded.
void OptionsForm::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("OptionsForm.Form_Load"),
                Guard::ReportAndContinue);
    Settings& settings = context_.settings;
    guard.run([&] {
        loadCheck(ConfirmCheck,
                  settings.get(Section, QStringLiteral("Confirm"), QStringLiteral("1")));
    });
    guard.run([&] {
        loadCheck(DeleteCheck,
                  settings.get(Section, QStringLiteral("Delete"), QStringLiteral("0")));
    });
    guard.run([&] {
        loadCheck(RemoveCheck,
                  settings.get(Section, QStringLiteral("Remove"), QStringLiteral("0")));
    });
    guard.run([&] {
        loadCheck(BackupCheck,
                  settings.get(Section, QStringLiteral("Backup"), QStringLiteral("0")));
    });
}

void OptionsForm::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("OptionsForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    Settings& settings = context_.settings;
    // Writes exactly the two texts that loadCheck accepts; any other form would be refused at the
    // next load.
    auto text = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    guard.run([&] { settings.save(Section, QStringLiteral("Confirm"), text(ConfirmCheck)); });
    guard.run([&] { settings.save(Section, QStringLiteral("Delete"), text(DeleteCheck)); });
    guard.run([&] { settings.save(Section, QStringLiteral("Remove"), text(RemoveCheck)); });
    guard.run([&] { settings.save(Section, QStringLiteral("Backup"), text(BackupCheck)); });
    // Runs as its own step after the saves, so the dialog closes even when one of them failed and
    // was reported.
    guard.run([&] { accept(); });
}

void OptionsForm::CancelCommand_Click()
{
    // Stores nothing and does not put the boxes back: they keep what the user ticked, and only the
    // stored values stay as they were.
    reject();
}
