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
    for (QAction* item : {window.menus.viewResults, window.menus.copyResults,
                          window.menus.exportResults, window.menus.printResults})
        guard.run([&] { item->setEnabled(true); });
}

void SearchCommands::showSearchResultsView(CookbookWindow& window, Guard& guard)
{
    guard.run([&] {
        window.controls.chapterLabel->setText(QStringLiteral("Viewing search results"));
        window.controls.chapterLabel->adjustSize();
    });
    guard.run([&] { window.controls.chapterCombo->hide(); });
    guard.run([&] { window.controls.cookbookViewButton->show(); });
    window.state.InSearchResultsView = true;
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
        state_.FillMode = BrowserState::RecipeFill::Edit;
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
    if (state_.InSearchResultsView)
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
        window_.controls.chapterLabel->setText(QStringLiteral("Chapter"));
        window_.controls.chapterLabel->adjustSize();
    });
    guard.run([&] { window_.controls.chapterCombo->show(); });
    guard.run([&] { window_.controls.cookbookViewButton->hide(); });
    state_.InSearchResultsView = false;
    showRecipesAnew(guard);
}
