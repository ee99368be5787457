// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AppContext;
class Guard;
class ImportAddressForm;
class ImportForm;
class QWidget;
class RecipeEditor;
class RecipeLists;
struct BrowserState;
namespace ImportReaders {
enum class Type;
}

// File > Import: the import dialog, made once and kept for the run, and the
// refresh of the main window after the dialog closes, whatever happened in it.
class ImportCommands {
    Q_DECLARE_TR_FUNCTIONS(ImportCommands)

public:
    // removeCheck answers whether "Remove extra spaces from recipes when
    // saving" is checked, at each import; the dialog is made a child of
    // dialogParent.
    ImportCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                   RecipeEditor& editor, std::function<bool()> removeCheck, QWidget* dialogParent);

    void ImportMenuClick();
    // File > Import from Web Address: asks for the address (address filled
    // in), fetches the page with a progress dialog that can cancel, and
    // imports its recipes.
    void ImportAddressClick();
    void importAddress(const QString& address);
    // Web pages, Meal-Master or MasterCook files (dropped on the window):
    // the Import dialog with the files and their type chosen.
    void importFiles(const QStringList& sourcePaths, ImportReaders::Type type);
    // File > Import with sourcePath already chosen as type (a recipe text
    // given to File > Open or on the command line).
    void importFile(const QString& sourcePath, ImportReaders::Type type);
    ImportForm& importForm();

private:
    void runImportForm(const QStringList& sourcePaths, std::optional<ImportReaders::Type> type);
    void fetchAndImport(const QString& address);
    void refresh(Guard& guard);

    AppContext& context_;
    BrowserState& state_;
    RecipeLists& lists_;
    RecipeEditor& editor_;
    std::function<bool()> removeCheck_;
    QWidget* dialogParent_;
    ImportForm* importForm_ = nullptr;
    ImportAddressForm* addressForm_ = nullptr;
};
