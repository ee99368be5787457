#pragma once

#include <QString>

class AppContext;
class ViewCookbook;

// File > New and File > Open: which cookbook file is the open one, the backup
// copy taken before a file is opened, and bringing the window to the chapter
// view of the cookbook just opened.
class CookbookCommands {
public:
    explicit CookbookCommands(ViewCookbook& window);

    void FileMenuNew_Click();
    void FileMenuOpen_Click();
    // Asks for a file name and creates the file; true when a file was created.
    bool CreateCB();
    void OpenCB();
    // Opens ChapterRecordset and fills the window from the open cookbook.
    void OpenCookbook();

    static QString fileFilter();

private:
    // OpenDB on CookbookPath; a file that does not open empties CookbookPath.
    void openDatabase();
    // CookbookPath is an Access/Jet file: asks whether to convert it into a
    // new cookbook beside it and, on Yes, converts it and makes the new file
    // the open cookbook (CookbookPath). The chosen file is never written.
    void offerConversion();

    ViewCookbook& window_;
    AppContext& context_;
};
