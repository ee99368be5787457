// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class AppContext;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Deleted Recipes": the trash of the open cookbook, newest first. Restore
// puts the selected recipes back into the cookbook; Empty Trash removes
// them all, after a question. Hidden, not destroyed, when closed; filled
// each time it is shown.
class DeletedRecipesForm : public QDialog {
    Q_OBJECT

public:
    // restored runs after recipes came back, so the main window shows them.
    DeletedRecipesForm(AppContext& context, std::function<void()> restored,
                       QWidget* parent = nullptr);

    // done, when given, says first what the last command did.
    void FillTrashList(const QString& done = QString());
    void RestoreCommand_Click();
    void EmptyCommand_Click();

    QLabel* TrashLabel = nullptr;
    QTreeWidget* TrashList = nullptr;
    QPushButton* RestoreCommand = nullptr;
    QPushButton* EmptyCommand = nullptr;
    QPushButton* CloseCommand = nullptr;

    int exec() override;

    static QString emptyQuestion(qsizetype count);
    // What Restore says: how many recipes went back and into which chapters.
    static QString restoredText(qint64 restored, QStringList chapters);

private:
    void enableCommands();

    AppContext& context_;
    std::function<void()> restored_;
};
