// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/TrashCommands.h"

#include "browser/CookbookWindow.h"
#include "browser/DeletedRecipesForm.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QAction>

TrashCommands::TrashCommands(CookbookWindow& window) : window_(window), context_(window.context())
{
}

DeletedRecipesForm& TrashCommands::deletedRecipesForm()
{
    if (!form_)
        form_ = new DeletedRecipesForm(
            context_, [this] { showRestored(); }, &window_);
    return *form_;
}

void TrashCommands::FileMenuDeleted_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuDeleted_Click"),
                Guard::ReportAndContinue);
    bool saved = true;
    guard.run([&] { saved = window_.editor().saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] { deletedRecipesForm().exec(); });
}

void TrashCommands::showRestored()
{
    Guard guard(context_.errorReport, QStringLiteral("DeletedRecipesForm.ShowRestored"),
                Guard::ReportAndContinue);
    BrowserState& state = window_.state;
    // A restore may have added chapters.
    guard.run([&] {
        state.ChapterRecordset.reset();
        state.ChapterRecordset = context_.cookbook().openRecordset(
            QStringLiteral("Chapters"), Recordset::Dynaset, {}, Recordset::ListedWhenFirstUsed);
    });
    guard.run([&] { window_.lists().FillChapterComboListAndFields(); });
}
