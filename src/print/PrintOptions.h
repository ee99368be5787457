// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AppContext;
class PrintEngine;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The page range and the number of copies to print from the preview; OK
// corrects the entries silently and prints the range, copies collated.
class PrintOptions : public QDialog {
    Q_OBJECT

public:
    // Made once for the run, so the number of copies keeps its last value.
    PrintOptions(AppContext& context, QWidget* parent);

    // The engine of the preview that prints.
    void setEngine(PrintEngine& engine) { engine_ = &engine; }

    void Form_Activate();
    void OKCommand_Click();
    void CancelCommand_Click();

    QRadioButton* AllOption = nullptr;
    QRadioButton* SomeOption = nullptr;
    QLineEdit* FirstPage = nullptr;
    QLineEdit* LastPage = nullptr;
    QLineEdit* NumCopies = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
    PrintEngine* engine_ = nullptr;
};
