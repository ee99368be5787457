#pragma once

#include "frame/ErrorReport.h"
#include "frame/ProgramFolder.h"

#include <QString>
#include <QtGlobal>

class Prompts;
class Settings;

// The program's shared state: one object, made in main and passed by
// reference to every window and subsystem class.
class AppContext {
public:
    AppContext(Settings& settings, Prompts& prompts, const ProgramFolder& folder);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Settings& settings;
    Prompts& prompts;
    ProgramFolder programFolder;
    ErrorReport errorReport;

    // Full path of the open cookbook as the file dialog returned it; empty when none.
    QString CookbookPath;
    // Chapter and recipe shown; -1 = none.
    qint32 CurrentChapterID = -1;
    qint32 CurrentRecipeID = -1;
    // Query text of the last search; empty until the first search.
    QString SearchSQL;
};
