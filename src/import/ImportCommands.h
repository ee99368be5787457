// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppContext;
class ImportForm;
class CookbookWindow;

// File > Import: the import dialog, made once and kept for the run, and the
// refresh of the main window after the dialog closes, whatever happened in it.
class ImportCommands {
public:
    explicit ImportCommands(CookbookWindow& window);

    void ImportMenuClick();
    // File > Import with sourcePath already chosen as type (a recipe text
    // given to File > Open or on the command line).
    void importFile(const QString& sourcePath, int type);
    ImportForm& importForm();

private:
    void runImportForm(const QString& sourcePath, int type);

    CookbookWindow& window_;
    AppContext& context_;
    ImportForm* importForm_ = nullptr;
};
