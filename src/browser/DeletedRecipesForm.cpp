// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DeletedRecipesForm.h"

#include "frame/CountedText.h"
#include "frame/DesignedControls.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "store/AppContext.h"
#include "store/DateInput.h"
#include "store/RecipeTrash.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Column 0 keeps the ID of the trash entry under this role. FillTrashList writes it and
// RestoreCommand_Click reads it back, so a restore depends on neither the row's position nor its
// texts.
constexpr int IdRole = Qt::UserRole;
}

// Builds the dialog with an empty list; exec fills it. The context is held by reference and must
// outlive the dialog, while restored is kept as a copy and may be empty.
DeletedRecipesForm::DeletedRecipesForm(AppContext& context, std::function<void()> restored,
                                       QWidget* parent)
    : QDialog(parent), context_(context), restored_(std::move(restored))
{
    setObjectName(QStringLiteral("DeletedRecipesForm"));
    setWindowTitle(tr("Deleted Recipes"));
    setModal(true);
    resize(Twips::toPixels(8400), Twips::toPixels(5400));

    TrashLabel = new QLabel(this);
    TrashLabel->setObjectName(QStringLiteral("TrashLabel"));
    TrashLabel->setWordWrap(true);
    TrashList = new QTreeWidget(this);
    TrashList->setAccessibleName(tr("Deleted Recipes"));
    TrashList->setObjectName(QStringLiteral("TrashList"));
    TrashList->setHeaderLabels({tr("Name"), tr("Chapter"), tr("Deleted on")});
    TrashList->setRootIsDecorated(false);
    TrashList->setUniformRowHeights(true);
    TrashList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TrashList->header()->setStretchLastSection(false);
    // The name column takes the width that the other two leave. Stretching of the last section is
    // off, so that the date column keeps the width FillTrashList gives it.
    TrashList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TrashList->header()->resizeSection(1, Twips::toPixels(2000));
    TrashList->header()->resizeSection(2, Twips::toPixels(2000));

    RestoreCommand = new QPushButton(tr("&Restore"), this);
    RestoreCommand->setObjectName(QStringLiteral("RestoreCommand"));
    EmptyCommand = new QPushButton(tr("&Empty Trash"), this);
    EmptyCommand->setObjectName(QStringLiteral("EmptyCommand"));
    CloseCommand = new QPushButton(tr("Close"), this);
    CloseCommand->setObjectName(QStringLiteral("CloseCommand"));
    // Enter pressed in the list chooses Close, not one of the two commands that change the trash.
    CloseCommand->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RestoreCommand);
    buttons->addWidget(EmptyCommand);
    buttons->addStretch();
    buttons->addWidget(CloseCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TrashLabel);
    layout->addWidget(TrashList);
    layout->addLayout(buttons);

    connect(TrashList, &QTreeWidget::itemSelectionChanged, this,
            &DeletedRecipesForm::enableCommands);
    connect(RestoreCommand, &QPushButton::clicked, this, &DeletedRecipesForm::RestoreCommand_Click);
    connect(EmptyCommand, &QPushButton::clicked, this, &DeletedRecipesForm::EmptyCommand_Click);
    connect(CloseCommand, &QPushButton::clicked, this, &QDialog::reject);
    DesignedControls::giveMnemonics(this);
}

// Reading the trash again at each showing picks up recipes deleted since the last one. With no
// argument, the label carries no report of an earlier command.
int DeletedRecipesForm::exec()
{
    FillTrashList();
    return QDialog::exec();
}

// QT_TRANSLATE_N_NOOP only marks the two sentences for translation; countedText receives them with
// their context name and the count.
QString DeletedRecipesForm::emptyQuestion(qsizetype count)
{
    return countedText(
        "DeletedRecipesForm",
        QT_TRANSLATE_N_NOOP("DeletedRecipesForm", "Empty the trash? The %n deleted recipe of this "
                                                  "cookbook will be gone for good."),
        QT_TRANSLATE_N_NOOP("DeletedRecipesForm", "Empty the trash? The %n deleted recipes of this "
                                                  "cookbook will be gone for good."),
        count);
}

// The chapters come one per selected row, so duplicates go before the names are quoted and joined.
// Three recipes from Soups, Cakes and Soups leave two names, and the text says "chapters"; three
// from Soups alone leave one, and it says "chapter". The list is taken by value, so the caller's
// copy keeps its duplicates.
QString DeletedRecipesForm::restoredText(qint64 restored, QStringList chapters)
{
    chapters.removeDuplicates();
    for (QString& chapter : chapters)
        chapter = u'\'' + chapter + u'\'';
    const QString into = QLocale().createSeparatedList(chapters);
    if (restored == 1)
        return tr("One recipe went back into the cookbook, into the chapter %1.").arg(into);
    return (chapters.size() == 1
                ? tr("%Ln recipes went back into the cookbook, into the chapter %1.", nullptr,
                     int(restored))
                : tr("%Ln recipes went back into the cookbook, into the chapters %1.", nullptr,
                     int(restored)))
        .arg(into);
}

// Reloads the list from the trash, then sets the label and the buttons to match. Old rows go
// before the read, so a failed read leaves an empty list and no stale rows.
void DeletedRecipesForm::FillTrashList(const QString& done)
{
    Guard guard(context_.errorReport, QStringLiteral("DeletedRecipesForm.FillTrashList"),
                Guard::ReportAndContinue);
    TrashList->clear();
    QList<RecipeTrash::Entry> entries;
    guard.run([&] { entries = RecipeTrash(context_.cookbook(), context_.trashFolder).entries(); });
    const QLocale locale;
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (const RecipeTrash::Entry& entry : entries) {
        // Converted before the date and time are split, since the day itself can change: 23:30 UTC
        // is already the next day one hour further east.
        const QDateTime local = entry.deletedOn.toLocalTime();
        auto* item = new QTreeWidgetItem({entry.name, entry.chapter,
                                          DateInput::shortText(local.date(), locale) + u' ' +
                                              locale.toString(local.time(), QLocale::ShortFormat)});
        item->setData(0, IdRole, entry.id);
        items.append(item);
    }
    // Added in one call, not row by row. The date column's width below only grows: it is the
    // larger of its present width and the first date's text plus three average characters.
    TrashList->addTopLevelItems(items);
    // Every date has the same form: the first one tells the column's width
    // without measuring every row.
    if (!items.isEmpty())
        TrashList->header()->resizeSection(
            2, std::max(TrashList->header()->sectionSize(2),
                        TrashList->fontMetrics().horizontalAdvance(items.first()->text(2)) +
                            TrashList->fontMetrics().averageCharWidth() * 3));
    // An empty trash gets the "No recipes" text only when there is no report; after a command that
    // emptied the list, the report stands alone.
    const QString kept =
        entries.isEmpty()
            ? (done.isEmpty()
                   ? tr("No recipes were deleted from this cookbook in the last %1 days.")
                         .arg(RecipeTrash::KeptDays)
                   : QString())
            : tr("Recipes deleted from this cookbook in the last %1 days, newest "
                 "first. Select one or more and choose Restore to put them back.")
                  .arg(RecipeTrash::KeptDays);
    // After restoring two of five recipes the label shows the report, a blank line and the
    // instructions for the three that remain.
    TrashLabel->setText(done.isEmpty()   ? kept
                        : kept.isEmpty() ? done
                                         : done + QStringLiteral("\n\n") + kept);
    // Called directly because the signal tied to enableCommands covers the selection only, while
    // Empty Trash depends on the number of rows.
    enableCommands();
}

void DeletedRecipesForm::enableCommands()
{
    RestoreCommand->setEnabled(!TrashList->selectedItems().isEmpty());
    EmptyCommand->setEnabled(TrashList->topLevelItemCount() > 0);
}

void DeletedRecipesForm::RestoreCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("DeletedRecipesForm.RestoreCommand_Click"),
                Guard::ReportAndContinue);
    QList<qint64> ids;
    for (const QTreeWidgetItem* item : TrashList->selectedItems())
        ids.append(item->data(0, IdRole).toLongLong());
    if (ids.isEmpty())
        return;
    // Collected before the restore, because FillTrashList deletes the items that hold these names.
    QStringList chapters;
    for (const QTreeWidgetItem* item : TrashList->selectedItems())
        chapters.append(item->text(1));
    // Stays 0 if the restore throws, which skips both the callback and the report. The inner block
    // ends the busy state before the callback runs and the list is refilled.
    qint64 restored = 0;
    {
        const MousePointer::BusyScope busy;
        guard.run([&] {
            restored = RecipeTrash(context_.cookbook(), context_.trashFolder).restore(ids);
        });
    }
    // Calling an empty std::function would throw, so the callback is tested first.
    if (restored > 0 && restored_)
        guard.run([&] { restored_(); });
    FillTrashList(restored > 0 ? restoredText(restored, chapters) : QString());
}

void DeletedRecipesForm::EmptyCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("DeletedRecipesForm.EmptyCommand_Click"),
                Guard::ReportAndContinue);
    // The second button, No, is the default, so a stray Enter keeps the trash.
    const int answer =
        context_.prompts.messageBox(emptyQuestion(TrashList->topLevelItemCount()),
                                    Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                                    Prompts::applicationTitle());
    if (answer != Prompts::Yes)
        return;
    // The busy state begins only after the question has been answered.
    guard.run([&] {
        const MousePointer::BusyScope busy;
        RecipeTrash(context_.cookbook(), context_.trashFolder).empty();
    });
    // The report appears only if emptying went through; after a failure the list is simply read
    // again.
    FillTrashList(guard.failed() ? QString() : tr("The trash is empty."));
}
