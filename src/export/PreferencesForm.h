// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportPreferences.h"

#include <QDialog>

class AppContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Copying and Exporting Preferences". The dialog holds the current
// preferences for the whole run: made on first use with the first-use
// defaults, filled again from the store each time it is shown (with the
// dialog's own defaults); OK stores the values, Cancel only hides, so that
// unsaved changes stay in effect until the dialog is shown again.
class PreferencesForm : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesForm(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void OKCommand_Click();
    void CancelCommand_Click();

    // The current preferences: what the controls hold.
    ExportPreferences preferences() const;

    QLabel* Label1 = nullptr;
    QLineEdit* AppendText = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SeparateText = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* TitleCheck = nullptr;
    QCheckBox* RecipeCheck = nullptr;
    QCheckBox* SourceCheck = nullptr;
    QCheckBox* ServingsCheck = nullptr;
    QCheckBox* NotesCheck = nullptr;
    QCheckBox* DateCheck = nullptr;
    QCheckBox* ChapterCheck = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill(ExportPreferences::Defaults defaults, const QString& location);
    void setControls(const ExportPreferences& preferences);

    AppContext& context_;
};
