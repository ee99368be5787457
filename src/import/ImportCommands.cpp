// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportCommands.h"

#include "browser/CookbookWindow.h"
#include "browser/OptionsForm.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "import/ImportForm.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QAction>
#include <QCheckBox>

ImportCommands::ImportCommands(CookbookWindow& window) : window_(window), context_(window.context())
{
}

ImportForm& ImportCommands::importForm()
{
    if (!importForm_)
        importForm_ = new ImportForm(
            context_, [this] { return window_.optionsForm().RemoveCheck->isChecked(); }, &window_);
    return *importForm_;
}

void ImportCommands::ImportMenuClick()
{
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
    BrowserState& state = window_.state;
    RecipeLists& lists = window_.lists();
    bool saved = true;
    guard.run([&] { saved = window_.editor().saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] {
        if (!sourcePath.isEmpty())
            importForm().chooseSource(sourcePath, type);
        importForm().showModally();
    });
    // Whatever happened in the dialog, the chapters and recipes it added are shown.
    guard.run([&] {
        state.ChapterRecordset.reset();
        state.ChapterRecordset = context_.cookbook().openRecordset(
            QStringLiteral("Chapters"), Recordset::Dynaset, {}, Recordset::ListedWhenFirstUsed);
    });
    guard.run([&] { lists.FillChapterComboListAndFields(); });
}
