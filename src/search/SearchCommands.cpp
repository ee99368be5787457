// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchCommands.h"

#include "browser/BrowserState.h"
#include "browser/RecipeControls.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "search/SelectRecipeForm.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Runs the search commands of the main window and takes a chosen query from the dialog to the main
// recordset and the results view. The dialog's searchChosen signal leads back into
// openSearchResults while the dialog is still executing; the command that showed it refills the
// recipes once exec() returns. Each menu or button command first has a changed recipe stored and
// stops when saveIfChanged answers false. The view flag in state_ decides what follows, so
// showView comes before showRecipesAnew.
SearchCommands::SearchCommands(AppContext& context, BrowserState& state, RecipeControls& controls,
                               ResultsItems resultsItems, RecipeLists& lists, RecipeEditor& editor,
                               QWidget* dialogParent)
    : context_(context), state_(state), controls_(controls), resultsItems_(resultsItems),
      lists_(lists), editor_(editor), dialogParent_(dialogParent)
{
}

// A dialog still loaded is not deleted here: it is a child of dialogParent_, which owns it.
SearchCommands::~SearchCommands() = default;

SelectRecipeForm& SearchCommands::selectRecipeForm()
{
    if (!form_) {
        form_ = new SelectRecipeForm(context_, dialogParent_);
        // The dialog is its own context object for the connection, so deleting it after Cancel
        // drops the connection as well.
        QObject::connect(form_, &SelectRecipeForm::searchChosen, form_,
                         [this](const QString& query) { openSearchResults(query); });
    }
    return *form_;
}

void SearchCommands::openSearchResults(const QString& query)
{
    // Still a step of the dialog's OK, which is shown until this returns: a
    // failure is reported under its name.
    Guard guard(context_.errorReport, QStringLiteral("SelectRecipeForm.OKCommand"),
                Guard::ReportAndContinue);
    // NoCurrentRecord passes without a report, so this error does not keep the results view from
    // being shown.
    guard.quietly(ErrorNumbers::NoCurrentRecord, Guard::GoOn);
    guard.run([&] { context_.SearchSQL = query; });
    guard.run([&] {
        // The old recordset goes first: when opening the new one throws, mainRecordset is empty
        // and does not still hold the results of the previous query.
        context_.mainRecordset.reset();
        context_.mainRecordset =
            context_.cookbook().openRecordset(context_.SearchSQL, Recordset::Dynaset);
        context_.mainRecordset->moveLast();
    });
    enableResultsItems(guard);
    showView(guard, true);
}

void SearchCommands::enableResultsItems(Guard& guard)
{
    // One run per item, so a failure at one does not keep the others disabled.
    for (QAction* item :
         {resultsItems_.view, resultsItems_.copy, resultsItems_.exportTo, resultsItems_.print})
        guard.run([&] { item->setEnabled(true); });
}

// Touches only the query and the items; the view flag and the main recordset stay as they are.
void SearchCommands::endSearch()
{
    context_.SearchSQL.clear();
    for (QAction* item :
         {resultsItems_.view, resultsItems_.copy, resultsItems_.exportTo, resultsItems_.print})
        item->setEnabled(false);
}

// Switches captions, controls and the flag only. The recipes on display stay until showRecipesAnew
// is called.
void SearchCommands::showView(Guard& guard, bool searchResults)
{
    guard.run([&] {
        // The chapter box is hidden under the search results: the label
        // takes the focus there only when it names the box.
        if (searchResults)
            controls_.chapterLabel->setText(tr("Viewing search results"));
        else
            DesignedControls::setCaption(controls_.chapterLabel, tr("Chapter"));
        controls_.chapterLabel->adjustSize();
    });
    guard.run([&] { controls_.chapterCombo->setHidden(searchResults); });
    guard.run([&] { controls_.cookbookViewButton->setVisible(searchResults); });
    state_.InSearchResultsView = searchResults;
}

bool SearchCommands::saveIfChanged(Guard& guard)
{
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(false); });
    return saved;
}

// The recipe ID and the fill mode are reset before either fill, so that neither starts from the
// recipe of the former view.
void SearchCommands::showRecipesAnew(Guard& guard)
{
    guard.run([&] {
        context_.CurrentRecipeID = -1;
        state_.FillMode = BrowserState::RecipeFill::Edit;
    });
    guard.run([&] { lists_.FillRecipeList(); });
    guard.run([&] { editor_.FillRecipeFields(); });
}

void SearchCommands::SearchMenuESC_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.SearchMenuESC_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    guard.run([&] {
        // Asked before selectRecipeForm(), which creates the dialog: a new one has filled its
        // chapter list in its constructor, and only one kept from an earlier showing needs the
        // refresh.
        const bool loaded = form_ != nullptr;
        SelectRecipeForm& form = selectRecipeForm();
        if (loaded)
            form.RefreshChapterList();
        // After OK the results are already open when exec() returns, because searchChosen is
        // emitted before the dialog is accepted.
        if (form.exec() == QDialog::Rejected) {
            // Cancel unloads the dialog: the next showing starts afresh.
            delete form_;
            // Both selectRecipeForm() and loadedSelectRecipeForm() go by this pointer, so it must
            // not outlive the dialog.
            form_ = nullptr;
        }
    });
    // Read after the dialog, since a search sets the flag. Cancel leaves it unchanged: in the
    // chapter view nothing is refilled and the current recipe stays.
    if (state_.InSearchResultsView)
        showRecipesAnew(guard);
}

void SearchCommands::SearchMenuVSR_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.SearchMenuVSR_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    showView(guard, true);
    showRecipesAnew(guard);
}

// SearchSQL and the results items are not reset here, so View Search Results remains available for
// the way back.
void SearchCommands::ViewCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ViewCommand_Click"),
                Guard::ReportAndContinue);
    if (!saveIfChanged(guard))
        return;
    showView(guard, false);
    showRecipesAnew(guard);
}
