#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ViewCookbook;

// "Replace": search and replace over the recipe body and the notes of the
// main window. Modeless; closing only hides it, so its texts stay for the
// next use. The special characters of List1 go into the box last clicked.
class ReplaceForm : public QDialog {
    Q_OBJECT

public:
    explicit ReplaceForm(ViewCookbook& window);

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
    ViewCookbook& window_;
};
