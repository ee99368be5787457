// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchCommands.h"

#include "browser/CookbookWindow.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "search/SelectRecipeForm.h"
#include "store/AppContext.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

SearchCommands::SearchCommands(CookbookWindow& window)
    : window_(window), context_(window.context()), state_(window.state)
{
    QObject::connect(window_.SearchMenuESC, &QAction::triggered, &window_,
                     [this] { SearchMenuESC_Click(); });
    QObject::connect(window_.SearchMenuVSR, &QAction::triggered, &window_,
                     [this] { SearchMenuVSR_Click(); });
    QObject::connect(window_.ViewCommand, &QPushButton::clicked, &window_,
                     [this] { ViewCommand_Click(); });
}

SearchCommands::~SearchCommands() = default;

SelectRecipeForm& SearchCommands::selectRecipeForm()
{
    if (!form_)
        form_ = new SelectRecipeForm(window_);
    return *form_;
}

void SearchCommands::enableSearchResultsItems(CookbookWindow& window, Guard& guard)
{
    for (QAction* item : {window.SearchMenuVSR, window.FileMenuCCSR, window.FileMenuExportSR,
                          window.FileMenuPrintSR})
        guard.run([&] { item->setEnabled(true); });
}

void SearchCommands::showSearchResultsView(CookbookWindow& window, Guard& guard)
{
    guard.run([&] {
        window.ChapterLabel->setText(QStringLiteral("Viewing search results"));
        window.ChapterLabel->adjustSize();
    });
    guard.run([&] { window.ChapterCombo->hide(); });
    guard.run([&] { window.ViewCommand->show(); });
}

bool SearchCommands::saveIfChanged(Guard& guard)
{
    bool saved = true;
    guard.run([&] { saved = window_.editor().saveIfChanged(false); });
    return saved;
}

void SearchCommands::showRecipesAnew(Guard& guard)
{
    guard.run([&] {
        context_.CurrentRecipeID = -1;
        state_.FillMode = QStringLiteral("Edit");
    });
    guard.run([&] { window_.lists().FillRecipeList(); });
    guard.run([&] { window_.editor().FillRecipeFields(); });
}

void SearchCommands::SearchMenuESC_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.SearchMenuESC_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    guard.run([&] {
        const bool loaded = form_ != nullptr;
        SelectRecipeForm& form = selectRecipeForm();
        if (loaded)
            form.RefreshChapterList();
        if (form.exec() == QDialog::Rejected) {
            // Cancel unloads the dialog: the next showing starts afresh.
            delete form_;
            form_ = nullptr;
        }
    });
    if (!window_.ViewCommand->isHidden())
        showRecipesAnew(guard);
}

void SearchCommands::SearchMenuVSR_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.SearchMenuVSR_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    showSearchResultsView(window_, guard);
    showRecipesAnew(guard);
}

void SearchCommands::ViewCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ViewCommand_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    guard.run([&] {
        window_.ChapterLabel->setText(QStringLiteral("Chapter"));
        window_.ChapterLabel->adjustSize();
    });
    guard.run([&] { window_.ChapterCombo->show(); });
    guard.run([&] { window_.ViewCommand->hide(); });
    showRecipesAnew(guard);
}
