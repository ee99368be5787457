// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AppContext.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Holds the state the program's parts share, such as the prompts, the error report and the open
// cookbook. Callers fetch the database through cookbook(), which throws instead of returning
// nothing, and take the starting folder of a dialog from the cookbook's path or, without one, from
// the documents folder.
AppContext::AppContext(Settings& settings_, Prompts& prompts_, const ProgramFolder& folder)
    : settings(settings_), prompts(prompts_), programFolder(folder),
      errorReport(prompts_, settings_, folder)
{
}

AppContext::~AppContext() = default;

Database& AppContext::cookbook()
{
    // A database object that has been closed counts as no cookbook.
    if (!database || !database->isOpen())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    return *database;
}

QString AppContext::dialogFolder() const
{
    if (!CookbookPath.isEmpty())
        return QFileInfo(CookbookPath).absolutePath();
    return documentsFolder();
}

QString AppContext::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported location may be empty or not exist on disk; the home folder stands in then.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
