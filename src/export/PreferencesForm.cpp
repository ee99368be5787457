// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PreferencesForm.h"

#include "frame/DesignedControls.h"
#include "frame/Guard.h"
#include "frame/Twips.h"
#include "store/AppContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DesignedControls::place;

PreferencesForm::PreferencesForm(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(tr("Copying and Exporting Preferences"));
    setModal(true);
    resize(Twips::toPixels(6600), Twips::toPixels(3900));
    setFixedSize(size());

    Label1 = place<QLabel>(this, "Label1",
                           tr("If \"Source\" field is empty, use this name as the source:"),
                           {120, 120, 6300, 255});
    AppendText = place<QLineEdit>(this, "AppendText", QString(), {120, 420, 4800, 315});
    Label2 = place<QLabel>(this, "Label2", tr("Separate recipes with this text:"),
                           {120, 840, 6300, 255});
    SeparateText = place<QLineEdit>(this, "SeparateText", QString(), {120, 1140, 4800, 315});
    DesignedControls::nameAfter(Label1, AppendText);
    DesignedControls::nameAfter(Label2, SeparateText);
    Label3 =
        place<QLabel>(this, "Label3", tr("Include the following fields:"), {120, 1560, 6300, 255});
    TitleCheck = place<QCheckBox>(this, "TitleCheck", tr("Recipe Name"), {240, 1860, 2400, 285});
    RecipeCheck = place<QCheckBox>(this, "RecipeCheck", tr("Recipe "), {240, 2160, 2400, 285});
    SourceCheck = place<QCheckBox>(this, "SourceCheck", tr("Source"), {240, 2460, 2400, 285});
    ServingsCheck =
        place<QCheckBox>(this, "ServingsCheck", tr("Servings"), {2760, 1860, 2400, 285});
    NotesCheck = place<QCheckBox>(this, "NotesCheck", tr("Notes"), {2760, 2160, 2400, 285});
    DateCheck =
        place<QCheckBox>(this, "DateCheck", tr("Last Modified Date"), {2760, 2460, 2400, 285});
    ChapterCheck = place<QCheckBox>(this, "ChapterCheck", tr("Include chapter names "),
                                    {120, 2940, 4800, 285});
    OKCommand = place<QPushButton>(this, "OKCommand", tr("OK"), {5160, 420, 1215, 375});
    OKCommand->setDefault(true);
    CancelCommand = place<QPushButton>(this, "CancelCommand", tr("Cancel"), {5160, 900, 1215, 375});
    connect(OKCommand, &QPushButton::clicked, this, &PreferencesForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &PreferencesForm::CancelCommand_Click);
    DesignedControls::makeRoomForCaptions(this);

    // The check boxes' design values are the defaults.
    setControls(ExportPreferences());
    Form_Load();
    DesignedControls::giveMnemonics(this);
}

// Loads on top of the values the controls hold now, so a member that load() leaves alone keeps
// what the dialog shows. location names the calling step in error reports, and defaults tells
// load() which of the two occasions this is.
void PreferencesForm::fill(ExportPreferences::Defaults defaults, const QString& location)
{
    Guard guard(context_.errorReport, location, Guard::ReportAndContinue);
    ExportPreferences loaded = preferences();
    loaded.load(context_.settings, defaults, guard);
    setControls(loaded);
}

void PreferencesForm::Form_Load()
{
    fill(ExportPreferences::FirstUse, QStringLiteral("PreferencesForm.Form_Load"));
}

void PreferencesForm::Form_Activate()
{
    fill(ExportPreferences::DialogShown, QStringLiteral("PreferencesForm.Form_Activate"));
}

void PreferencesForm::showEvent(QShowEvent* event)
{
    // Refills before the base class handles the event, so the controls already hold the loaded
    // values when the show event is processed. Edits left over from a cancelled dialog are
    // replaced here.
    Form_Activate();
    QDialog::showEvent(event);
}

void PreferencesForm::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PreferencesForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    // Saves the controls' values before the dialog closes; accept() is a guarded step of its own,
    // so an error in closing is reported under this location too.
    preferences().save(context_.settings, guard);
    guard.run([&] { accept(); });
}

void PreferencesForm::CancelCommand_Click()
{
    reject();
}

ExportPreferences PreferencesForm::preferences() const
{
    // Starts from the struct's defaults: a new preference needs a line both here and in
    // setControls(), or callers would get its default whatever the control shows.
    ExportPreferences p;
    p.AppendText = AppendText->text();
    p.SepText = SeparateText->text();
    p.TitleCheck = TitleCheck->isChecked();
    p.RecipeCheck = RecipeCheck->isChecked();
    p.SourceCheck = SourceCheck->isChecked();
    p.ServingsCheck = ServingsCheck->isChecked();
    p.NotesCheck = NotesCheck->isChecked();
    p.DateCheck = DateCheck->isChecked();
    p.ChapterCheck = ChapterCheck->isChecked();
    return p;
}

void PreferencesForm::setControls(const ExportPreferences& p)
{
    // Changes the controls without storing anything, since the form connects no change signals,
    // just the two buttons' clicks.
    AppendText->setText(p.AppendText);
    SeparateText->setText(p.SepText);
    TitleCheck->setChecked(p.TitleCheck);
    RecipeCheck->setChecked(p.RecipeCheck);
    SourceCheck->setChecked(p.SourceCheck);
    ServingsCheck->setChecked(p.ServingsCheck);
    NotesCheck->setChecked(p.NotesCheck);
    DateCheck->setChecked(p.DateCheck);
    ChapterCheck->setChecked(p.ChapterCheck);
}
