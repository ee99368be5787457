// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AppContext;
class QLabel;
class QLineEdit;
class QPushButton;

// The page format: margins in twips, columns per page and line spacing,
// stored exactly as typed; the next layout applies them.
class FormatForm : public QDialog {
    Q_OBJECT

public:
    // Made by the preview window, loaded and hidden.
    FormatForm(AppContext& context, QWidget* parent);

    void GetFormat();
    void GetMargins();
    void Form_Load();
    void Form_Activate();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    QLineEdit* LeftText = nullptr;
    QLineEdit* RightText = nullptr;
    QLineEdit* TopText = nullptr;
    QLineEdit* BottomText = nullptr;
    QLineEdit* ColumnsText = nullptr;
    QLineEdit* LineSpacingText = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* MarginsNote = nullptr;

    // Margins are kept in twips and shown in centimetres where the locale
    // measures in metric units, else in inches; a text that is no number
    // stays as typed either way.
    static bool metric();
    static QString shownMargin(const QString& stored);
    static QString storedMargin(const QString& typed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
};
