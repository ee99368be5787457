// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportCommands.h"

#include "browser/BrowserState.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "import/ImportForm.h"
#include "store/AppContext.h"
#include "store/Database.h"

// Runs the import dialog, from the menu or with a file already chosen. The recipe being edited is
// saved first, then the dialog is shown, then the chapter recordset and lists are reloaded. Each
// stage has its own guard.run(), so a failure in one is reported without skipping the reload.
ImportCommands::ImportCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                               RecipeEditor& editor, std::function<bool()> removeCheck,
                               QWidget* dialogParent)
    : context_(context), state_(state), lists_(lists), editor_(editor),
      removeCheck_(std::move(removeCheck)), dialogParent_(dialogParent)
{
}

ImportForm& ImportCommands::importForm()
{
    if (!importForm_)
        importForm_ = new ImportForm(context_, removeCheck_, dialogParent_);
    return *importForm_;
}

void ImportCommands::ImportMenuClick()
{
    // The empty path skips chooseSource(), so the -1 is not used.
    runImportForm(QString(), -1);
}

void ImportCommands::importFile(const QString& sourcePath, int type)
{
    runImportForm(sourcePath, type);
}

void ImportCommands::runImportForm(const QString& sourcePath, int type)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ImportMenuClick"),
                Guard::ReportAndContinue);
    // Starts as true so that only a false answer from saveIfChanged() cancels the import; a save
    // that throws is reported and the dialog still opens.
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] {
        if (!sourcePath.isEmpty())
            importForm().chooseSource(sourcePath, type);
        importForm().showModally();
    });
    // Whatever happened in the dialog, the chapters and recipes it added are shown.
    guard.run([&] {
        // Released before the new one is opened, so a failed opening leaves no recordset rather
        // than an outdated one.
        state_.ChapterRecordset.reset();
        state_.ChapterRecordset = context_.cookbook().openRecordset(
            QStringLiteral("Chapters"), Recordset::Dynaset, {}, Recordset::ListedWhenFirstUsed);
    });
    guard.run([&] { lists_.FillChapterComboListAndFields(); });
}
