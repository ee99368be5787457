// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AppContext;
class QLabel;
class EntryList;
class QPushButton;

// "Select a chapter": picks the chapter that the current recipe moves to.
// Hidden, not destroyed, when closed; filled each time it is shown.
class ChapterListForm : public QDialog {
    Q_OBJECT

public:
    explicit ChapterListForm(AppContext& context, QWidget* parent = nullptr);

    void Form_Activate();
    void FillChapterList();
    void PositionChapterList(qint32 chapterId);
    void OKCommand_Click();

    QLabel* Label1 = nullptr;
    EntryList* ChapterList = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // Shows the dialog modally, as Recipes > Change Chapter does.
    int exec() override;

private:
    AppContext& context_;
    bool closeAtOnce_ = false;
};
