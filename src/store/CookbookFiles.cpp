// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CookbookFiles.h"

#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/Guard.h"
#include "frame/OverwriteQuestion.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/CookbookOverwrite.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QDateTime>

// Makes and opens cookbook files for the rest of the program. Both ways of making one run through
// create(), which settles what happens to an existing file, builds the tables, writes the Version
// row, and then closes the database or hands it back still open. OpenDB instead puts its database
// into the shared context, replacing the one there. These paths run their steps through a Guard on
// the context's error report and use the context's one Workspace, while opensCleanly works apart
// from both.
CookbookFiles::CookbookFiles(AppContext& context) : context_(context) {}

void CookbookFiles::takeWorkspace()
{
    if (!context_.workspace)
        context_.workspace = std::make_unique<Workspace>();
}

void CookbookFiles::CreateDB(QString& name)
{
    // With publish true, create() returns null on success too, so the dropped result says nothing;
    // a declined overwrite shows as an emptied name.
    create(name, true);
}

std::unique_ptr<Database> CookbookFiles::createUnpublished(QString& name)
{
    return create(name, false);
}

std::unique_ptr<Database> CookbookFiles::create(QString& name, bool publish)
{
    ErrorReport& report = context_.errorReport;
    Guard guard(report, QStringLiteral("QuelboCook.CreateDB"), Guard::ReportAndContinue);
    std::unique_ptr<Database> database;
    // Kept as a lambda because it runs twice when the file exists: the first try fails with
    // DatabaseExists, and the handler below tries again once the old file is gone.
    const auto createFile = [&] { database = context_.workspace->createDatabase(name); };

    guard.quietly(ErrorNumbers::DatabaseExists, [&] {
        report.ErrorLocation = QStringLiteral("QuelboCook.CreateDB");
        // A cookbook there is asked about as a cookbook: its recipes would go.
        report.ErrorAnswer =
            CookbookOverwrite::isCookbook(name)
                ? CookbookOverwrite::ask(name, CookbookOverwrite::Output::NewCookbook,
                                         context_.prompts)
                : OverwriteQuestion::ask(context_.prompts, name);
        // Any answer but Yes counts as No. The emptied name is what tells the caller that the user
        // declined.
        if (report.ErrorAnswer != Prompts::Yes) {
            name.clear();
            return Guard::Leave;
        }
        // The old file goes with its journals, which belong to it alone.
        Workspace::removeDatabaseFile(name);
        guard.run(createFile);
        return Guard::GoOn;
    });

    guard.run([&] { takeWorkspace(); });
    if (!guard.run([&] {
            if (context_.workspace)
                createFile();
        }))
        return nullptr;
    // Without a file there is nothing for the later steps to work on.
    if (!database)
        return nullptr;
    // Stays false once a step has failed, and decides below whether the file is kept.
    bool complete = true;
    const auto step = [&](const auto& body) {
        bool done = false;
        // The flag is set as the last act of the body, so a step whose error was reported and
        // passed over still counts as failed.
        guard.run([&] {
            body();
            done = true;
        });
        complete = complete && done;
    };
    // One transaction holds all the schema statements. They go straight through the connection, so
    // the table list is refreshed before the Version table is opened by name.
    step([&] {
        database->beginTrans();
        CookbookSchema::create(database->connection());
        database->commitTrans();
        database->refreshTables();
    });
    // Without its tables (a full disk) the file gets no version row either:
    // that step would only report the missing table.
    if (complete)
        step([&] {
            // The recordset lives only inside this step, so it is gone before the database is
            // closed or abandoned.
            std::unique_ptr<Recordset> version =
                database->openRecordset(QStringLiteral("Version"), Recordset::Table);
            version->addNew();
            version->setField(QStringLiteral("VersionNumber"), CookbookSchema::versionNumber());
            version->setField(QStringLiteral("Current"), true);
            version->setField(QStringLiteral("Name"), name);
            // The ID is the moment of creation in milliseconds since 1970 (UTC).
            version->setField(QStringLiteral("ID"),
                              QString::number(QDateTime::currentMSecsSinceEpoch()));
            version->update();
        });
    guard.run([&] {
        if (!complete)
            database->abandon();
        else if (publish)
            database->close();
    });
    if (!complete || publish)
        return nullptr;
    return database;
}

void CookbookFiles::OpenDB()
{
    Guard guard(context_.errorReport, QStringLiteral("QuelboCook.OpenDB"), Guard::ReportAndAsk);
    if (!guard.run([&] { takeWorkspace(); }))
        return;
    guard.run([&] {
        // The recordset goes before its database, and both go before the new file is opened: after
        // a failed open no cookbook is open.
        context_.mainRecordset.reset(); // it belonged to the cookbook open before
        context_.database.reset();
        std::unique_ptr<Database> database =
            context_.workspace->openDatabase(context_.CookbookPath);
        // Checked while the database is still a local, so a refused file never reaches the
        // context.
        CookbookSchema::requireCookbook(*database);
        context_.database = std::move(database);
    });
}

bool CookbookFiles::opensCleanly(const QString& path)
{
    try {
        // A workspace of its own leaves the context's workspace and open cookbook alone.
        Workspace workspace;
        const std::unique_ptr<Database> database = workspace.openDatabase(path);
        CookbookSchema::requireCookbook(*database);
        database->close();
        return true;
    } catch (const QuelboError&) {
        return false;
    }
}

QString CookbookFiles::withCookbookExtension(const QString& name)
{
    return FileNames::withExtension(name, QStringLiteral("qcb"));
}
