// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportPreferences.h"

#include <QDialog>
#include <QString>
#include <functional>

class AppContext;
class OptionsForm;
class QLabel;
class QPushButton;
class QRadioButton;

// "Export": chooses the kind of target (another cookbook, a text file or a
// Meal-Master file) and the file, and exports the main recordset there. Made
// once and only hidden, so the kind and the file name chosen last are
// offered again. preferences gives the current copying and exporting
// preferences for a text file, options the program options for a cookbook
// (delete after transfer), each asked when an export needs it.
class ExportForm : public QDialog {
    Q_OBJECT

public:
    ExportForm(AppContext& context, std::function<ExportPreferences()> preferences,
               std::function<const OptionsForm&()> options, QWidget* parent = nullptr);

    void OKCommand_Click();
    void CancelCommand_Click();
    // Write the main recordset to TargetPath.
    void CreateTextFile();
    void CreateQCBFile();
    void CreateMMFFile();

    static QString filter(bool textFile);
    static QString mealMasterFilter();

    // Full path of the chosen target file.
    QString TargetPath;

    QRadioButton* QCBOption = nullptr;
    QRadioButton* TextFileOption = nullptr;
    QRadioButton* MealMasterOption = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
    QLabel* ProcessingLabel = nullptr;

private:
    // The target chosen last of each kind, offered again for that kind only.
    QString lastCookbookTarget_;
    QString lastTextTarget_;
    QString lastMealMasterTarget_;

    AppContext& context_;
    std::function<ExportPreferences()> preferences_;
    std::function<const OptionsForm&()> options_;
};
