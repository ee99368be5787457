// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSetupForm.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "print/PrintSettings.h"
#include "store/AppContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using DesignedControls::place;

namespace {

// The sample's font on screen: the printed font at its point size.
QFont screenFont(const PrintFont& font)
{
    // Setting the size here overrides whatever toQFont gave. Qt ignores a point size of zero or
    // less, with a warning.
    QFont shown = font.toQFont();
    shown.setPointSizeF(font.size);
    return shown;
}

} // namespace

// Builds the controls first, since the loading steps write into them. GetFonts has to run before
// CenterLabels, which centres the labels by the size their fonts gave them.
PrintSetupForm::PrintSetupForm(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Dialog), context_(context)
{
    setObjectName(QStringLiteral("PrintSetupForm"));
    setWindowTitle(tr("Print "));
    // Closing by the window frame destroys the dialog; Close only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The width stays, but the height is replaced once the controls exist. The bottom() of a QRect
    // is its last row of pixels, one less than top plus height, hence the + 1 below.
    setFixedSize(Twips::toPixels(9240), Twips::toPixels(5880));
    createControls();
    // As high as its frames, with the margin they keep at the top: no empty band below.
    setFixedHeight(childrenRect().bottom() + 1 + Twips::toPixels(120));

    // Form_Load
    GetFonts();
    // GetOptions and GetFields each change their own part of the controls and keep the rest, so
    // neither undoes the other.
    GetOptions();
    GetFields();
    CenterLabels();
    DesignedControls::giveMnemonics(this);
}

// Creates the controls, sets their starting state and connects them. Controls inside a frame are
// its children, so their positions count from the frame's corner and not the window's. The
// connections exist before the stored values are loaded, so loading must not set off a handler:
// the buttons are connected to clicked, which setChecked does not emit.
void PrintSetupForm::createControls()
{
    auto* options = place<QGroupBox>(this, QStringLiteral("OptionsFrame"), tr("Options"),
                                     {120, 120, 4200, 2160});
    KeepTogetherCheck =
        place<QCheckBox>(options, QStringLiteral("KeepTogetherCheck"),
                         tr("Keep recipes together on page"), {120, 300, 3960, 300});
    PageNumCheck = place<QCheckBox>(options, QStringLiteral("PageNumCheck"),
                                    tr("Print page numbers "), {120, 660, 3960, 300});
    ChapterCheck = place<QCheckBox>(options, QStringLiteral("ChapterCheck"),
                                    tr("Print chapter name on each page"), {120, 1020, 3960, 300});
    IndexCheck = place<QCheckBox>(options, QStringLiteral("IndexCheck"), tr("Print to index card"),
                                  {120, 1380, 3960, 300});
    SmallIndexOption = place<QRadioButton>(options, QStringLiteral("SmallIndexOption"), tr("3 x 5"),
                                           {360, 1740, 1100, 300});
    LargeIndexOption = place<QRadioButton>(options, QStringLiteral("LargeIndexOption"), tr("4 x 6"),
                                           {1560, 1740, 1100, 300});
    BigIndexOption = place<QRadioButton>(options, QStringLiteral("BigIndexOption"), tr("5 x 8"),
                                         {2760, 1740, 1100, 300});
    // A button group is exclusive by default, so checking one card size clears the one checked
    // before.
    auto* cards = new QButtonGroup(this);
    for (QRadioButton* option : {SmallIndexOption, LargeIndexOption, BigIndexOption}) {
        cards->addButton(option);
        // Only the user's choice ticks the card box; loading the stored option does not.
        connect(option, &QRadioButton::clicked, this, [this] { IndexCheck->setChecked(true); });
    }
    // The same size that choices() falls back on. As setChecked emits no clicked, IndexCheck stays
    // clear here.
    LargeIndexOption->setChecked(true);
    for (QWidget* card :
         {static_cast<QWidget*>(IndexCheck), static_cast<QWidget*>(SmallIndexOption),
          static_cast<QWidget*>(LargeIndexOption)})
        card->setEnabled(false);

    auto* fields = place<QGroupBox>(this, QStringLiteral("FieldsFrame"), tr("Fields"),
                                    {120, 2400, 4200, 1800});
    FieldsLabel = place<QLabel>(fields, QStringLiteral("FieldsLabel"),
                                tr("Select fields for printing:"), {120, 300, 3960, 300});
    TitleCheck = place<QCheckBox>(fields, QStringLiteral("TitleCheck"), tr("Recipe Name"),
                                  {120, 660, 1900, 300});
    RecipeCheck = place<QCheckBox>(fields, QStringLiteral("RecipeCheck"), tr("Recipe "),
                                   {120, 1020, 1900, 300});
    SourceCheck = place<QCheckBox>(fields, QStringLiteral("SourceCheck"), tr("Source"),
                                   {120, 1380, 1900, 300});
    ServingsCheck = place<QCheckBox>(fields, QStringLiteral("ServingsCheck"), tr("Servings"),
                                     {2100, 660, 2000, 300});
    NotesCheck = place<QCheckBox>(fields, QStringLiteral("NotesCheck"), tr("Notes"),
                                  {2100, 1020, 2000, 300});
    DateCheck = place<QCheckBox>(fields, QStringLiteral("DateCheck"), tr("Last Modified Date"),
                                 {2100, 1380, 2000, 300});
    // DateCheck is left out and so starts clear. These ticks are what GetFields hands to
    // loadFields as its starting values.
    for (QCheckBox* box : {TitleCheck, RecipeCheck, SourceCheck, ServingsCheck, NotesCheck})
        box->setChecked(true);

    auto* fonts =
        place<QGroupBox>(this, QStringLiteral("FontsFrame"), tr("Fonts"), {4440, 120, 3000, 4080});
    // Makes the frame behind a font sample; the two frames differ in name and top only. Without
    // autoFillBackground the Base colour would not be painted, and the group box would show
    // through.
    const auto picture = [&](const char* name, int top) {
        auto* box = place<QFrame>(fonts, QLatin1String(name), {120, top, 2760, 1200});
        box->setFrameShape(QFrame::Box);
        // A sample on the background of a text box, in its ink: white and
        // black on a light desktop, readable on a dark one too.
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Base);
        box->setForegroundRole(QPalette::Text);
        return box;
    };
    TitleFontPicture = picture("TitleFontPicture", 300);
    // The empty rectangle is provisional: GetFonts sizes the label to its text and CenterLabels
    // moves it to the middle of the frame.
    TitleFontLabel = place<QLabel>(TitleFontPicture, QStringLiteral("TitleFontLabel"),
                                   tr("Title Font"), {0, 0, 0, 0});
    TitleFontCommand = place<QPushButton>(fonts, QStringLiteral("TitleFontCommand"),
                                          tr("Change Font"), {720, 1560, 1560, 375});
    RecipeFontPicture = picture("RecipeFontPicture", 2100);
    RecipeFontLabel = place<QLabel>(RecipeFontPicture, QStringLiteral("RecipeFontLabel"),
                                    tr("Recipe Font"), {0, 0, 0, 0});
    RecipeFontCommand = place<QPushButton>(fonts, QStringLiteral("RecipeFontCommand"),
                                           tr("Change Font"), {720, 3360, 1560, 375});
    for (QLabel* sample : {TitleFontLabel, RecipeFontLabel})
        sample->setForegroundRole(QPalette::Text);

    PreviewCommand = place<QPushButton>(this, QStringLiteral("PreviewCommand"), tr("Print Preview"),
                                        {7620, 240, 1500, 375});
    PrintCommand = place<QPushButton>(this, QStringLiteral("PrintCommand"), tr("Quick Print"),
                                      {7620, 720, 1500, 375});
    PrintSetupCommand = place<QPushButton>(this, QStringLiteral("PrintSetupCommand"),
                                           tr("Printer Setup"), {7620, 1200, 1500, 375});
    CancelCommand = place<QPushButton>(this, QStringLiteral("CancelCommand"), tr("Close"),
                                       {7620, 1680, 1500, 375});

    connect(PreviewCommand, &QPushButton::clicked, this, &PrintSetupForm::PreviewCommand_Click);
    connect(PrintCommand, &QPushButton::clicked, this, &PrintSetupForm::PrintCommand_Click);
    connect(PrintSetupCommand, &QPushButton::clicked, this,
            &PrintSetupForm::PrintSetupCommand_Click);
    connect(TitleFontCommand, &QPushButton::clicked, this, &PrintSetupForm::TitleFontCommand_Click);
    connect(RecipeFontCommand, &QPushButton::clicked, this,
            &PrintSetupForm::RecipeFontCommand_Click);
    // A plain QWidget does not handle Escape, even with the Qt::Dialog flag, so the shortcut below
    // leads to the same handler as this button.
    connect(CancelCommand, &QPushButton::clicked, this, &PrintSetupForm::CancelCommand_Click);
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &PrintSetupForm::CancelCommand_Click);
}

// Shows the two fonts as the store has them, not as a dialog returned them. The labels change size
// but keep their top left corner, so a call to CenterLabels has to follow.
void PrintSetupForm::GetFonts()
{
    const auto sample = [&](QLabel* label, const QString& section) {
        // The font goes first, because adjustSize measures the text in the font the label has at
        // that moment.
        label->setFont(screenFont(PrintSettings::font(context_.settings, section)));
        label->adjustSize();
    };
    sample(RecipeFontLabel, PrintSettings::NormalFontSection);
    sample(TitleFontLabel, PrintSettings::TitleFontSection);
}

// Writes a whole set of choices into the controls, so the caller must fill in the members it does
// not mean to change. IndexEnabled is not applied; setCardControlsEnabled does the enabling.
void PrintSetupForm::applyChoices(const PrintChoices& choices)
{
    KeepTogetherCheck->setChecked(choices.KeepTogetherCheck);
    PageNumCheck->setChecked(choices.PageNumCheck);
    ChapterCheck->setChecked(choices.ChapterCheck);
    IndexCheck->setChecked(choices.IndexCheck);
    // The group refuses to uncheck its checked button, so the call with true makes the change.
    // With Large checked and BigCard wanted, the first two calls change nothing and the third
    // checks Big, which clears Large.
    SmallIndexOption->setChecked(choices.card == PrintChoices::SmallCard);
    LargeIndexOption->setChecked(choices.card == PrintChoices::LargeCard);
    BigIndexOption->setChecked(choices.card == PrintChoices::BigCard);
    RecipeCheck->setChecked(choices.RecipeCheck);
    TitleCheck->setChecked(choices.TitleCheck);
    SourceCheck->setChecked(choices.SourceCheck);
    DateCheck->setChecked(choices.DateCheck);
    NotesCheck->setChecked(choices.NotesCheck);
    ServingsCheck->setChecked(choices.ServingsCheck);
}

// Starts from the controls' present state because applyChoices writes the field boxes too: a fresh
// PrintChoices would reset them to its own defaults.
void PrintSetupForm::GetOptions()
{
    PrintChoices stored = choices();
    PrintSettings::loadOptions(context_.settings, stored);
    applyChoices(stored);
}

// The counterpart of GetOptions for the field boxes: the options pass through unchanged, even when
// the user has altered them without saving.
void PrintSetupForm::GetFields()
{
    PrintChoices stored = choices();
    PrintSettings::loadFields(context_.settings, stored);
    applyChoices(stored);
}

// Relies on the label sizes GetFonts has set. In a frame 184 pixels wide a label of 100 goes to x
// = 42. One of 200 goes to -8, and the frame cuts it off on both sides.
void PrintSetupForm::CenterLabels()
{
    const auto centre = [](QLabel* label, QFrame* box) {
        label->move((box->width() - label->width()) / 2, (box->height() - label->height()) / 2);
    };
    centre(RecipeFontLabel, RecipeFontPicture);
    centre(TitleFontLabel, TitleFontPicture);
}

// Takes a snapshot; later clicks do not alter it. Loading, saving and Quick Print start from it,
// so a new control has to be read here and written in applyChoices.
PrintChoices PrintSetupForm::choices() const
{
    PrintChoices now;
    now.KeepTogetherCheck = KeepTogetherCheck->isChecked();
    now.PageNumCheck = PageNumCheck->isChecked();
    now.ChapterCheck = ChapterCheck->isChecked();
    now.IndexCheck = IndexCheck->isChecked();
    // Kept apart from the tick, since a disabled box can still be checked.
    now.IndexEnabled = IndexCheck->isEnabled();
    // LargeCard also stands for the case that no card size is checked.
    now.card = SmallIndexOption->isChecked() ? PrintChoices::SmallCard
               : BigIndexOption->isChecked() ? PrintChoices::BigCard
                                             : PrintChoices::LargeCard;
    now.RecipeCheck = RecipeCheck->isChecked();
    now.TitleCheck = TitleCheck->isChecked();
    now.SourceCheck = SourceCheck->isChecked();
    now.DateCheck = DateCheck->isChecked();
    now.NotesCheck = NotesCheck->isChecked();
    now.ServingsCheck = ServingsCheck->isChecked();
    return now;
}

// Changes no tick or card size. choices() reads the enabled state from IndexCheck alone, so the
// four have to be switched together.
void PrintSetupForm::setCardControlsEnabled(bool enabled)
{
    for (QWidget* card : std::initializer_list<QWidget*>{IndexCheck, LargeIndexOption,
                                                         SmallIndexOption, BigIndexOption})
        card->setEnabled(enabled);
}

void PrintSetupForm::SaveOptions()
{
    // The guard carries the name of the preview command, the handler that calls this function, and
    // saveOptions makes its steps on it.
    Guard guard(context_.errorReport, QStringLiteral("PrintSetupForm.PreviewCommand_Click"),
                Guard::ReportAndContinue);
    PrintSettings::saveOptions(context_.settings, choices(), guard);
}

// Works as SaveOptions does, with a snapshot of its own, and writes the field boxes.
void PrintSetupForm::SaveFields()
{
    Guard guard(context_.errorReport, QStringLiteral("PrintSetupForm.PreviewCommand_Click"),
                Guard::ReportAndContinue);
    PrintSettings::saveFields(context_.settings, choices(), guard);
}

// Stores before it signals, because previewRequested carries no choices. The signal is sent
// outside the guard's steps.
void PrintSetupForm::PreviewCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("PrintSetupForm.PreviewCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { SaveOptions(); });
    guard.run([&] { SaveFields(); });
    Q_EMIT previewRequested();
}

// Stores nothing: the choices travel with the signal, so a Quick Print leaves the saved settings
// as they were.
void PrintSetupForm::PrintCommand_Click()
{
    Q_EMIT quickPrintRequested(choices());
}

void PrintSetupForm::PrintSetupCommand_Click()
{
    Q_EMIT printerSetupRequested();
}

// Offers the stored font of the section for change, stores the answer and redraws the samples. The
// location names the calling command to the guard.
void PrintSetupForm::fontCommand(const char* location, const QString& section)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled);
    guard.run([&] {
        const PrintFont stored = PrintSettings::font(context_.settings, section);
        // The last member, false, has no counterpart among the five copied back below.
        const FontChoice chosen = context_.prompts.chooseFont(
            {stored.name, stored.size, stored.bold, stored.italic, stored.underline, false});
        PrintFont font;
        font.name = chosen.name;
        font.size = chosen.size;
        font.bold = chosen.bold;
        font.italic = chosen.italic;
        font.underline = chosen.underline;
        PrintSettings::saveFont(context_.settings, section, font);
    });
    // A step of its own, apart from the choosing. It reads the store again and then centres, as
    // the new font may have changed a label's size.
    guard.run([&] {
        GetFonts();
        CenterLabels();
    });
}

void PrintSetupForm::TitleFontCommand_Click()
{
    fontCommand("PrintSetupForm.TitleFontCommand_Click", PrintSettings::TitleFontSection);
}

// The recipe font is kept in the section "Normal Font".
void PrintSetupForm::RecipeFontCommand_Click()
{
    fontCommand("PrintSetupForm.RecipeFontCommand_Click", PrintSettings::NormalFontSection);
}

// Hiding is not closing, so WA_DeleteOnClose does not apply: the window stays in memory with its
// ticks, saved or not. close() would destroy it.
void PrintSetupForm::CancelCommand_Click()
{
    hide();
}
