// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class AppContext;
class ExportCommands;
class QLabel;
class QPushButton;
class QRadioButton;
class CookbookWindow;

// "Export": chooses the kind of target (another cookbook, a text file or a
// Meal-Master file) and the file, and exports the main recordset there. Made
// once and only hidden, so the kind and the file name chosen last are
// offered again.
class ExportForm : public QDialog {
    Q_OBJECT

public:
    ExportForm(CookbookWindow& window, ExportCommands& commands);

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

    CookbookWindow& window_;
    AppContext& context_;
    ExportCommands& commands_;
};
