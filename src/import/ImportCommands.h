#pragma once

class AppContext;
class ImportForm;
class ViewCookbook;

// File > Import: the import dialog, made once and kept for the run, and the
// refresh of the main window after the dialog closes, whatever happened in it.
class ImportCommands {
public:
    explicit ImportCommands(ViewCookbook& window);

    void ImportMenuClick();
    ImportForm& importForm();

private:
    ViewCookbook& window_;
    AppContext& context_;
    ImportForm* importForm_ = nullptr;
};
