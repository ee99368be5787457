// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppContext;
class ImportForm;
class CookbookWindow;

// File > Import: the import dialog, made once and kept for the run, and the
// refresh of the main window after the dialog closes, whatever happened in it.
class ImportCommands {
public:
    explicit ImportCommands(CookbookWindow& window);

    void ImportMenuClick();
    ImportForm& importForm();

private:
    CookbookWindow& window_;
    AppContext& context_;
    ImportForm* importForm_ = nullptr;
};
