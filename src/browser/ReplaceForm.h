// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class CookbookWindow;

// "Replace": search and replace over the recipe body and the notes of the
// main window. Modeless; closing only hides it, so its texts stay for the
// next use. The special characters of List1 replace the selection of the box
// last clicked, which keeps its selection while the list is clicked.
//
// A tab or a line break in either box is shown as a mark (the boxes show a
// single line, where those characters would be invisible): the boxes hold
// the marks, and the replace reads them back as the characters they stand
// for. A mark typed into a box therefore stands for its character too.
class ReplaceForm : public QDialog {
    Q_OBJECT

public:
    explicit ReplaceForm(CookbookWindow& window);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A box's selection as it was when the box lost the focus.
    struct KeptSelection {
        int start = 0;
        int length = 0;
    };
    CookbookWindow& window_;
    KeptSelection searchSelection_, replaceSelection_;
};
