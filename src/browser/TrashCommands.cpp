// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/TrashCommands.h"

#include "browser/BrowserState.h"
#include "browser/DeletedRecipesForm.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "store/AppContext.h"
#include "store/Database.h"

// Opens the trash dialog from the menu and refreshes the main window's lists once the dialog calls
// back after a restore. The dialog is built on first use and kept for later calls.
TrashCommands::TrashCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                             RecipeEditor& editor, QWidget* dialogParent)
    : context_(context), state_(state), lists_(lists), editor_(editor), dialogParent_(dialogParent)
{
}

DeletedRecipesForm& TrashCommands::deletedRecipesForm()
{
    // The QPointer turns null when the dialog's parent destroys it, so a later call builds a new
    // one.
    if (!form_)
        form_ = new DeletedRecipesForm(
            context_, [this] { showRestored(); }, dialogParent_);
    return *form_;
}

void TrashCommands::FileMenuDeleted_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuDeleted_Click"),
                Guard::ReportAndContinue);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    // Reached only when saveIfChanged did not return false; a refused save leaves the trash
    // closed.
    guard.run([&] { deletedRecipesForm().exec(); });
}

void TrashCommands::showRestored()
{
    Guard guard(context_.errorReport, QStringLiteral("DeletedRecipesForm.ShowRestored"),
                Guard::ReportAndContinue);
    // A restore may have added chapters.
    guard.run([&] { lists_.reopenChapters(); });
    // A step of its own, so that a failure above does not skip it.
    guard.run([&] { lists_.FillChapterComboListAndFields(); });
}
