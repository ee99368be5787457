// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/ErrorReport.h"
#include "frame/ProgramFolder.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class Database;
class Prompts;
class Recordset;
class Settings;
class Workspace;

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

    // The Access/Jet reader that imports run as a child process: its
    // program (empty: ProgramFolder::jetHelper's) and how long it may take before it is stopped.
    QString jetReader;
    int jetReaderTimeLimitMs = 30000;

    // Where the cookbooks' deleted recipes are kept (RecipeTrash).
    QString trashFolder = ProgramFolder::trashFolder();

    // The engine's workspace, the open cookbook and the main recordset (the
    // selection that copy, export and print walk). Declared in this order so
    // that the recordset goes before its database.
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<Database> database;
    std::unique_ptr<Recordset> mainRecordset;
    // Counts the selections opened as the main recordset, so that a window
    // can tell a new selection from the one it showed.
    qint64 mainRecordsetOpened = 0;

    // The open cookbook; 3021 when none is open.
    Database& cookbook();

    // Where the file dialogs for cookbooks start: the open cookbook's folder,
    // else the user's documents folder (never the folder of the last import).
    QString dialogFolder() const;
    // The user's documents folder, else the home folder when there is none.
    static QString documentsFolder();
};
