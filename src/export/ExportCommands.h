// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportPreferences.h"

#include <QString>
#include <functional>

class AppContext;
class ExportForm;
class Guard;
class OptionsForm;
class PreferencesForm;
class QWidget;
class RecipeEditor;
class RecipeLists;
struct BrowserState;

// File > Preferences, the four File > Copy to Clipboard items and the four
// File > Export items of the main window. Each copy or export opens the main
// recordset on its selection, after storing a changed recipe.
class ExportCommands {
public:
    // options gives the program options (loaded on first use) for a
    // cookbook export's delete after transfer; the dialogs are made children
    // of dialogParent.
    ExportCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                   RecipeEditor& editor, std::function<const OptionsForm&()> options,
                   QWidget* dialogParent);

    void FileMenuPref_Click();
    void FileMenuCCRF_Click();
    void FileMenuCCCh_Click();
    void FileMenuCCRec_Click();
    void FileMenuCCSR_Click();
    void FileMenuExportRF_Click();
    void FileMenuExportCh_Click();
    void FileMenuExportRec_Click();
    void FileMenuExportSR_Click();

    // Puts the main recordset on the clipboard as text.
    void CopyToClipboard();

    // The dialogs, made on first use and kept for the run.
    PreferencesForm& preferencesForm();
    ExportForm& exportForm();
    // The current preferences (loading the Preferences dialog when needed).
    ExportPreferences preferences();

private:
    // Saves a changed recipe and opens the main recordset on the query; false
    // when the recipe could not be stored or the selection is empty or could
    // not be opened.
    bool openSelection(Guard& guard, const std::function<QString()>& query);
    void copy(const char* location, const std::function<QString()>& query);
    void exportSelection(const char* location, const std::function<QString()>& query);

    AppContext& context_;
    BrowserState& state_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    std::function<const OptionsForm&()> options_;
    QWidget* dialogParent_;
    PreferencesForm* preferencesForm_ = nullptr;
    ExportForm* exportForm_ = nullptr;
};
