// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintChoices.h"

#include <QWidget>

class AppContext;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The print settings dialog, shown without being modal by the four
// File > Print commands: what to print and how, the two fonts, printer
// set-up, and the start of a preview or a Quick Print, which it asks of the
// commands that opened it. The layout reads its controls as they stand.
// Close only hides it; closing it by its window frame destroys it, and the
// next use loads it again from the store.
class PrintSetupForm : public QWidget {
    Q_OBJECT

public:
    PrintSetupForm(AppContext& context, QWidget* parent);

    void GetFonts();
    void GetOptions();
    void GetFields();
    void CenterLabels();
    void SaveOptions();
    void SaveFields();

    void PreviewCommand_Click();
    void PrintCommand_Click();
    void PrintSetupCommand_Click();
    void TitleFontCommand_Click();
    void RecipeFontCommand_Click();
    void CancelCommand_Click();

    // The four card controls alike, as the File > Print command decides.
    void setCardControlsEnabled(bool enabled);
    // The controls' current state.
    PrintChoices choices() const;

    QCheckBox* KeepTogetherCheck = nullptr;
    QCheckBox* PageNumCheck = nullptr;
    QCheckBox* ChapterCheck = nullptr;
    QCheckBox* IndexCheck = nullptr;
    QRadioButton* SmallIndexOption = nullptr;
    QRadioButton* LargeIndexOption = nullptr;
    QRadioButton* BigIndexOption = nullptr;
    QLabel* FieldsLabel = nullptr;
    QCheckBox* TitleCheck = nullptr;
    QCheckBox* RecipeCheck = nullptr;
    QCheckBox* SourceCheck = nullptr;
    QCheckBox* ServingsCheck = nullptr;
    QCheckBox* NotesCheck = nullptr;
    QCheckBox* DateCheck = nullptr;
    QFrame* TitleFontPicture = nullptr;
    QLabel* TitleFontLabel = nullptr;
    QFrame* RecipeFontPicture = nullptr;
    QLabel* RecipeFontLabel = nullptr;
    QPushButton* TitleFontCommand = nullptr;
    QPushButton* RecipeFontCommand = nullptr;
    QPushButton* PreviewCommand = nullptr;
    QPushButton* PrintCommand = nullptr;
    QPushButton* PrintSetupCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

Q_SIGNALS:
    // Print Preview, once the choices are stored.
    void previewRequested();
    // Quick Print of these choices.
    void quickPrintRequested(const PrintChoices& choices);
    // Printer Setup.
    void printerSetupRequested();

private:
    void createControls();
    void fontCommand(const char* location, const QString& section);
    void applyChoices(const PrintChoices& choices);

    AppContext& context_;
};
