// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ErrorReport;

// "Replace": what to replace and with what, for the recipe body and the
// notes of the main window; OK hands the two texts to replaceRequested, and
// the command that opened the dialog replaces. Modeless; closing only hides
// it, so its texts stay for the next use. The special characters of List1 replace the selection of
// the box last clicked, which keeps its selection while the list is clicked.
//
// A tab or a line break in either box is shown as a mark (the boxes show a
// single line, where those characters would be invisible): the boxes hold
// the marks, and the replace reads them back as the characters they stand
// for. A mark typed into a box therefore stands for its character too.
class ReplaceForm : public QDialog {
    Q_OBJECT

public:
    ReplaceForm(ErrorReport& errors, QWidget* parent);

    // The marks for TAB, CR and LF, one character each, none of them a
    // character of the DOS code page that imported recipes may hold.
    static constexpr QChar TabMark{0x21E5};            // ⇥
    static constexpr QChar CarriageReturnMark{0x21B5}; // ↵
    static constexpr QChar LineFeedMark{0x21B4};       // ↴
    // Text with its tabs and line breaks as marks, and back.
    static QString withMarks(const QString& characters);
    static QString withoutMarks(const QString& shown);

    void List1_Click(QListWidgetItem* item);
    void OKCommand_Click();
    void CancelCommand_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* SearchText = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* ReplaceText = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // Which box receives a special character: set for SearchText, cleared
    // for ReplaceText. Only a mouse click into a box changes it.
    bool InsertIntoSearch = true;

Q_SIGNALS:
    // OK: replace every find by replacement (the marks read back as their characters).
    void replaceRequested(const QString& find, const QString& replacement);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A box's selection as it was when the box lost the focus.
    struct KeptSelection {
        int start = 0;
        int length = 0;
    };
    ErrorReport& errors_;
    KeptSelection searchSelection_, replaceSelection_;
};
