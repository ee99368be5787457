// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportPreferences.h"

#include <QString>
#include <functional>

class AppContext;
class ExportForm;
class Guard;
class PreferencesForm;
class CookbookWindow;

// File > Preferences, the four File > Copy to Clipboard items and the four
// File > Export items of the main window. Each copy or export opens the main
// recordset on its selection, after storing a changed recipe.
class ExportCommands {
public:
    explicit ExportCommands(CookbookWindow& window);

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

    CookbookWindow& window_;
    AppContext& context_;
    PreferencesForm* preferencesForm_ = nullptr;
    ExportForm* exportForm_ = nullptr;
};
