// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AppContext;
class QCheckBox;
class QPushButton;

// The four program options. Other procedures read the check boxes' current
// state, which holds the user's last choice for the rest of the run, saved or
// not; the stored values are loaded once, when the dialog is first made.
class OptionsForm : public QDialog {
    Q_OBJECT

public:
    explicit OptionsForm(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void OKCommand_Click();
    void CancelCommand_Click();

    QCheckBox* RemoveCheck = nullptr;
    QCheckBox* DeleteCheck = nullptr;
    QCheckBox* ConfirmCheck = nullptr;
    QCheckBox* BackupCheck = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    AppContext& context_;
};
