// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchTool.h"

#include "app/BatchCommands.h"
#include "app/BatchPrompts.h"
#include "frame/AppContext.h"
#include "frame/ProgramFolder.h"
#include "frame/Settings.h"

#include <QCoreApplication>
#include <cstdio>

BatchTool::BatchTool()
{
    commands_ = {
        {QStringLiteral("new"), QStringLiteral("new BOOK [--overwrite]"),
         QStringLiteral("Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) "
                        "unless --overwrite answers Yes to the overwrite question."),
         BatchCommands::newCookbook},
        {QStringLiteral("dump"), QStringLiteral("dump BOOK"),
         QStringLiteral("Prints the chapters and recipes of BOOK as one JSON object "
                        "{\"chapters\":[...],\"recipes\":[...]}, rows in key order, fields in "
                        "table order, Null as null, texts exactly as stored."),
         BatchCommands::dump},
        {QStringLiteral("import"),
         QStringLiteral("import BOOK SOURCE [--type qcb|mxp|mmf|otm] [--encoding "
                        "auto|utf-8|windows-1252|ibm437] [--remove-spaces] [--on-error "
                        "continue|stop]"),
         QStringLiteral("Imports the recipes of SOURCE into the cookbook BOOK, as File > Import "
                        "does. The type comes from the last three letters of SOURCE unless "
                        "--type names it; --encoding overrides the character set found in a "
                        "text file; --remove-spaces reduces runs of spaces as the option does. "
                        "The database types (qcb, otm) read SQLite and Access/Jet files alike, "
                        "the latter through the quelbo-jetcopy helper. "
                        "A failure is reported and the import goes on (--on-error continue, the "
                        "default) or ends (stop). Prints the number of recipes and chapters "
                        "added."),
         BatchCommands::importFile},
        {QStringLiteral("query"), QStringLiteral("query BOOK \"QUERY TEXT\""),
         QStringLiteral("Runs a query text (SELECT * FROM table [WHERE ...] [ORDER BY ...]) on "
                        "BOOK and prints each row as a JSON object, one per line, in the "
                        "query's order."),
         BatchCommands::query},
        {QStringLiteral("export"),
         QStringLiteral("export BOOK --scope file|chapter:ID|recipe:ID|query:\"QUERY TEXT\" "
                        "(--text OUT.txt | --clipboard-text OUT.txt | --cookbook OUT.qcb "
                        "[--delete-after] [--confirm yes|no] [--without-trash])"),
         QStringLiteral(
             "Exports a selection of BOOK: the whole cookbook, one chapter, one "
             "recipe or the rows of a query text. --text writes the text file of "
             "File > Export; --clipboard-text writes the text a clipboard copy would "
             "hold, all parts joined; --cookbook appends the recipes to another "
             "cookbook, created when missing. --delete-after then deletes the "
             "exported recipes from BOOK, but only when --confirm yes answers the "
             "question; they are kept in BOOK's trash first, and when the trash "
             "cannot be written nothing is deleted unless --without-trash says to "
             "delete without a copy. The text follows the copying and exporting preferences of "
             "the settings store. An empty selection writes nothing."),
         BatchCommands::exportScope},
        {QStringLiteral("print"),
         QStringLiteral("print BOOK --scope file|chapter:ID|recipe:ID|query:\"QUERY TEXT\" --pdf "
                        "OUT.pdf [--cards 3x5|4x6|5x8] [--paper A4|Letter|Legal|...]"),
         QStringLiteral(
             "Lays a selection of BOOK out as Quick Print does, with the print "
             "settings of the settings store (check boxes, fonts, format and "
             "margins), and writes the pages to OUT.pdf. --cards prints index cards "
             "of that size, both faces one page after the other; it is allowed with "
             "recipe:ID only. --paper names the paper (QPageSize names); without it, "
             "the platform's default paper (Letter where the locale measures in inches, else "
             "A4). Prints the number of pages."),
         BatchCommands::printScope},
        {QStringLiteral("trash"), QStringLiteral("trash BOOK"),
         QStringLiteral("Prints the recipes kept in the trash of BOOK (deleted in the last 90 "
                        "days), newest first, one JSON object per line: "
                        "{\"id\":...,\"name\":...,\"chapter\":...,\"deletedOn\":...}, the "
                        "time in UTC."),
         BatchCommands::trash},
        {QStringLiteral("restore"), QStringLiteral("restore BOOK ID..."),
         QStringLiteral("Puts the recipes of BOOK's trash with these IDs (see trash) back into "
                        "BOOK, each under the chapter of its chapter's name (added when "
                        "missing), and takes them out of the trash. Prints the number restored; "
                        "an ID not in the trash makes the exit code 1."),
         BatchCommands::restore},
    };
}

QString BatchTool::helpText() const
{
    QString text = QStringLiteral(
        "usage: quelbo-batch COMMAND ARGUMENTS...\n"
        "       quelbo-batch --help\n\n"
        "Runs the procedures of Quelbo Recipe File without windows. Questions get the\n"
        "safe answer (No, Cancel) unless a flag says otherwise; every message and\n"
        "failure report goes to stderr.\n\nCommands:\n");
    for (const Command& command : commands_)
        text += QStringLiteral("  ") + command.usage + QStringLiteral("\n      ") + command.help +
                u'\n';
    text += QStringLiteral("\nExit codes: 0 success, 1 a failure was reported, 2 wrong usage.\n");
    return text;
}

int BatchTool::run(const QStringList& arguments)
{
    if (arguments.isEmpty()) {
        std::fputs(helpText().toUtf8().constData(), stderr);
        return WrongUsage;
    }
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        std::fputs(helpText().toUtf8().constData(), stdout);
        return Success;
    }
    for (const Command& command : commands_) {
        if (command.name != arguments.first())
            continue;
        const QStringList rest = arguments.mid(1);
        if (rest.contains(QStringLiteral("--help"))) {
            std::fputs(helpText().toUtf8().constData(), stdout);
            return Success;
        }
        Settings settings;
        BatchPrompts prompts;
        AppContext context(settings, prompts,
                           ProgramFolder::locate(QCoreApplication::applicationDirPath()));
        return command.run(context, prompts, rest);
    }
    std::fputs(
        ("quelbo-batch: unknown command '" + arguments.first() + "'\n\n").toUtf8().constData(),
        stderr);
    std::fputs(helpText().toUtf8().constData(), stderr);
    return WrongUsage;
}
