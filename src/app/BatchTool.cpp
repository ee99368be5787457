// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's table of commands, its help and version texts, and the run
// of one command line: parse it against the command's options, open the
// program's settings and error report as the window does, and hand the
// parsed line to the command's function in BatchCommands.
#include "app/BatchTool.h"

#include "app/BatchCommands.h"
#include "app/BatchName.h"
#include "app/BatchPrompts.h"
#include "app/BatchSteps.h"
#include "frame/ErrorReport.h"
#include "frame/ProgramFolder.h"
#include "frame/ProgramVersion.h"
#include "frame/Settings.h"
#include "frame/StandardOutput.h"
#include "import/ImportReaders.h"
#include "store/AppContext.h"

#include <cstdio>

namespace {

// Counted in characters without the line break; each wrapped help text keeps to it, apart from
// single units that are longer.
constexpr qsizetype LineWidth = 79;
// Where the help of an option starts, which leaves 79 - 24 = 55 characters for its text.
constexpr qsizetype OptionColumn = 24;

// text's words in lines of at most width characters (a longer word has a line
// of its own). With keepValues, a line breaks only before an option, a
// bracket or a bar, so that an option and its value stay together.
QStringList wrapped(const QString& text, qsizetype width, bool keepValues = false)
{
    // Two passes: words are first joined into units that must not be parted, then the units fill
    // the lines. Without keepValues each word is a unit of its own.
    QStringList units;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // Skipping empty parts ensures that word.front() exists. "--scope SCOPE (--text OUT.txt |
        // --clipboard-text OUT.txt" becomes the units "--scope SCOPE", "(--text OUT.txt", "|" and
        // "--clipboard-text OUT.txt". The first word always starts a unit, as there is none before
        // it to join.
        if (keepValues && !units.isEmpty() && !QStringLiteral("-[(|").contains(word.front()))
            units.last() += u' ' + word;
        else
            units.append(word);
    }
    QStringList lines;
    for (const QString& unit : units) {
        // The 1 is the space between two units: 39 + 1 + 39 = 79 still fits a line of 79, one
        // character more starts a new one. The test for an empty list comes first because last()
        // needs an element.
        if (lines.isEmpty() || lines.last().size() + 1 + unit.size() > width)
            lines.append(unit);
        else
            lines.last() += u' ' + unit;
    }
    return lines;
}

// text wrapped after first, the further lines indented to first's length.
QString hanging(const QString& first, const QString& text, bool keepValues = false)
{
    // The indent has the length of first, so first must be a single line; its trailing spaces
    // count and set the gap before the text.
    const QString indent(first.size(), u' ');
    // The width is what first leaves of the line: 55 characters after a first of 24. If first
    // takes up the whole line or more, each unit gets a line of its own. Empty text still gives
    // first and a line break.
    return first + wrapped(text, LineWidth - first.size(), keepValues).join(u'\n' + indent) + u'\n';
}

// text wrapped, its paragraphs (parted by empty lines) kept apart.
QString paragraph(const QString& text)
{
    // Each paragraph ends with its own line break and the join adds another, which makes exactly
    // one empty line between two paragraphs and none after the last. Runs of spaces shrink to one,
    // so text aligned by spaces must not pass through here.
    QStringList paragraphs;
    for (const QString& each : text.split(QStringLiteral("\n\n")))
        paragraphs.append(wrapped(each, LineWidth).join(u'\n') + u'\n');
    return paragraphs.join(u'\n');
}

// Adds no line break, so the texts given to it end with their own.
void write(const QString& text)
{
    StandardOutput::write(text.toUtf8());
}

// The command's usage after its name, wrapped after first.
QString usage(const QString& first, const BatchTool::Command& command)
{
    // A command without a synopsis leaves a space at the end here, which wrapped drops. The true
    // keeps each option beside its value when the line breaks.
    return hanging(first, command.arguments.join(u' ') + u' ' + command.synopsis, true);
}

// Made with the table, after the translations are loaded.
BatchOption scopeOption()
{
    // Shared by export and print, so that both describe --scope alike. Unlike --type it lists no
    // fixed values, since IDs and query texts are open; BatchSteps::scopeQuery reads and judges
    // the value.
    return {{QStringLiteral("scope")},
            QStringLiteral("SCOPE"),
            QCoreApplication::translate(
                "BatchTool", "What is taken: file (the whole cookbook), chapter:ID, recipe:ID or "
                             "query:\"QUERY TEXT\" (see quelbo-batch query --help).")};
}

} // namespace

// The table drives everything else in this class: command() searches it, both help texts are built
// from it, and run() parses with its options and calls its function. A new command needs just one
// entry here, as long as its function has the signature of the others. The texts are translated
// once, when the object is made.
BatchTool::BatchTool()
{
    // One list feeds the synopsis (joined by bars), the help of --type (joined by commas) and its
    // allowed values, so the three cannot drift apart when a reader is added.
    const QStringList importTypes = ImportReaders::batchNames();
    // Each entry holds name, arguments, synopsis, summary, help, options and function, in this
    // order. The argument name BOOK is more than a label: run() compares it to refuse "-" in that
    // place, so a cookbook argument under another name would escape the check. Synopsis and
    // options are separate texts: an option added to one has to be added to the other. An empty
    // value name marks an option that takes no value.
    commands_ = {
        {QStringLiteral("new"),
         {QStringLiteral("BOOK")},
         QStringLiteral("[--overwrite]"),
         tr("Creates an empty cookbook."),
         tr("Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) "
            "unless --overwrite is given."),
         {{{QStringLiteral("overwrite")},
           QString(),
           tr("Replaces an existing BOOK by an empty cookbook.")}},
         BatchCommands::newCookbook},
        {QStringLiteral("dump"),
         {QStringLiteral("BOOK")},
         QString(),
         tr("Prints a cookbook's chapters and recipes as JSON."),
         tr("Prints the chapters and recipes of BOOK as one JSON object "
            "{\"chapters\":[...],\"recipes\":[...]}, rows in key order, fields in "
            "table order, Null as null, texts exactly as stored."),
         {},
         BatchCommands::dump},
        {QStringLiteral("import"),
         {QStringLiteral("BOOK"), QStringLiteral("SOURCE...")},
         QStringLiteral("[--type %1] [--encoding auto|utf-8|windows-1252|ibm437] "
                        "[--remove-spaces] [--on-error continue|stop]")
             .arg(importTypes.join(u'|')),
         tr("Imports the recipes of a file into a cookbook."),
         tr("Imports the recipes of SOURCE into the cookbook BOOK, as File > Import "
            "does, and prints the number of recipes and chapters added. The "
            "database types (qcb, otm) read SQLite and Access/Jet files alike, the "
            "latter through the quelbo-jetcopy helper. SOURCE - reads a text type "
            "(--type mxp, mmf or html) from stdin. Web pages (html) take several "
            "SOURCEs, each a saved page or an http:// or https:// address, which "
            "is fetched (at most 20 MB within 30 s); a page without schema.org "
            "Recipe data ends with exit status 1."),
         {{{QStringLiteral("type")},
           QStringLiteral("TYPE"),
           tr("One of %1; without it, the ending of SOURCE (.htm and .html, or a web "
              "address, for html).")
               .arg(importTypes.join(QStringLiteral(", "))),
           importTypes},
          {{QStringLiteral("encoding")},
           QStringLiteral("ENCODING"),
           tr("The character set of a text file: auto (found in the file, the "
              "default), utf-8, windows-1252 or ibm437.")},
          {{QStringLiteral("remove-spaces")},
           QString(),
           tr("Reduces runs of spaces, as the import's option does.")},
          {{QStringLiteral("on-error")},
           QStringLiteral("POLICY"),
           tr("After a failure the import goes on (continue, the default) or ends "
              "(stop)."),
           {QStringLiteral("continue"), QStringLiteral("stop")}}},
         BatchCommands::importFile},
        {QStringLiteral("query"),
         {QStringLiteral("BOOK"), QStringLiteral("QUERY")},
         QString(),
         tr("Prints the rows of a query text as JSON lines."),
         tr("Runs the query text QUERY on BOOK and prints each row as a JSON object, one per "
            "line, in the query's order.\n\n"
            "QUERY is the program's query dialect, the one its search writes, not SQL at "
            "large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field "
            "[ASC]]]. A condition compares fields and values with =, <>, <, >, <= and >=, LIKE "
            "'pattern' and BETWEEN low AND high (both bounds included, in either order), joined "
            "by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, "
            "LIKE and ORDER BY ignore case and accents.\n\n"
            "LIKE takes the wildcards of Access: * for any run of characters and ? for any one "
            "character. # is not the any-digit wildcard here, and every other character stands "
            "for itself: % and _ are no wildcards, so LIKE '%dip%' looks for names with percent "
            "signs in them and, finding none, prints nothing with exit status 0. Write LIKE "
            "'*dip*'.\n\n"
            "A date goes between # signs. #2026-12-31# reads the same in every locale; "
            "#12/31/2026# and the other short forms are read in the order of the locale's short "
            "date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month "
            "first.\n\n"
            "Everything else (other statements, a list of fields, functions, joins, DESC, more "
            "than two ORDER BY fields) is refused with 3075, a field the table lacks with "
            "3061, a table the cookbook lacks with 3078; a text of more than 10,000 "
            "comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a "
            "text of more than a million characters is refused at once. For general SQL, open "
            "the cookbook "
            "with sqlite3: sqlite3 BOOK.qcb."),
         {},
         BatchCommands::query},
        {QStringLiteral("export"),
         {QStringLiteral("BOOK")},
         QStringLiteral(
             "--scope SCOPE (--text OUT.txt | --clipboard-text OUT.txt | "
             "--cookbook OUT.qcb [--delete-after] [--confirm yes|no] [--without-trash] | "
             "--mealmaster OUT.mmf [--encoding windows-1252|ibm437|utf-8])"),
         tr("Exports recipes as text, into another cookbook or to a Meal-Master file."),
         tr("Exports a selection of BOOK: the whole cookbook, one chapter, one "
            "recipe or the rows of a query text. The text follows the copying and "
            "exporting preferences of the settings store. An empty selection writes "
            "nothing and ends with exit status 1 (\"the selection holds no "
            "recipes\"), so that an older file is not taken for new output."),
         {scopeOption(),
          {{QStringLiteral("text")},
           QStringLiteral("OUT.txt"),
           tr("Writes the text file of File > Export; - writes it to stdout.")},
          {{QStringLiteral("clipboard-text")},
           QStringLiteral("OUT.txt"),
           tr("Writes the text a clipboard copy would hold, all parts joined; - "
              "writes it to stdout.")},
          {{QStringLiteral("cookbook")},
           QStringLiteral("OUT.qcb"),
           tr("Appends the recipes to another cookbook, created when missing (a "
              "file, not -).")},
          {{QStringLiteral("mealmaster")},
           QStringLiteral("OUT.mmf"),
           tr("Writes a Meal-Master file that other recipe programs import, and "
              "prints the number of recipes written and of characters written as "
              "\"?\"; - writes the file to stdout and the numbers to stderr.")},
          {{QStringLiteral("encoding")},
           QStringLiteral("ENCODING"),
           tr("The character set of --mealmaster: windows-1252 (the default), "
              "ibm437 or utf-8; a character it cannot hold is written as \"?\".")},
          {{QStringLiteral("delete-after")},
           QString(),
           tr("Then deletes the exported recipes from BOOK, if --confirm yes "
              "answers the question.")},
          {{QStringLiteral("confirm")},
           QStringLiteral("ANSWER"),
           tr("yes or no (the default): the answer to the question of "
              "--delete-after."),
           {QStringLiteral("yes"), QStringLiteral("no")}},
          {{QStringLiteral("without-trash")},
           QString(),
           tr("Deleted recipes are kept in BOOK's trash first; when the trash "
              "cannot be written, nothing is deleted unless this option says to "
              "delete without a copy.")}},
         BatchCommands::exportScope},
        {QStringLiteral("print"),
         {QStringLiteral("BOOK")},
         QStringLiteral("--scope SCOPE --pdf OUT.pdf [--cards 3x5|4x6|5x8] [--paper PAPER]"),
         tr("Prints recipes into a PDF file."),
         tr("Lays a selection of BOOK out as Quick Print does, with the print "
            "settings of the settings store (check boxes, fonts, format and "
            "margins), writes the pages to OUT.pdf and prints the number of pages."),
         {scopeOption(),
          {{QStringLiteral("pdf")},
           QStringLiteral("OUT.pdf"),
           tr("The PDF file to write; - writes it to stdout and the number of "
              "pages to stderr.")},
          {{QStringLiteral("cards")},
           QStringLiteral("CARD"),
           tr("Prints index cards of that size (3x5, 4x6 or 5x8), both faces one "
              "page after the other; with --scope recipe:ID only."),
           {QStringLiteral("3x5"), QStringLiteral("4x6"), QStringLiteral("5x8")}},
          {{QStringLiteral("paper")},
           QStringLiteral("PAPER"),
           tr("The paper by its name (A4, Letter, Legal, ...); without it, the "
              "platform's default paper (Letter where the locale measures in "
              "inches, else A4).")}},
         BatchCommands::printScope},
        {QStringLiteral("trash"),
         {QStringLiteral("BOOK")},
         QString(),
         tr("Prints the recipes kept in a cookbook's trash as JSON lines."),
         tr("Prints the recipes kept in the trash of BOOK (deleted in the last 90 "
            "days), newest first, one JSON object per line: "
            "{\"id\":...,\"name\":...,\"chapter\":...,\"deletedOn\":...}, the "
            "time in UTC."),
         {},
         BatchCommands::trash},
        {QStringLiteral("restore"),
         {QStringLiteral("BOOK"), QStringLiteral("ID...")},
         QString(),
         tr("Puts recipes of a cookbook's trash back."),
         tr("Puts the recipes of BOOK's trash with these IDs (see trash) back into "
            "BOOK, each under the chapter of its chapter's name (added when "
            "missing), and takes them out of the trash. Prints the number restored; "
            "an ID not in the trash makes the exit code 1."),
         {},
         BatchCommands::restore},
    };
}

QString BatchTool::versionText()
{
    return QStringLiteral("%1 (Quelbo Recipe File) %2\n")
        .arg(batchToolName(), ProgramVersion::text());
}

// Goes through the commands in table order, which is therefore the order the user reads them in.
QString BatchTool::helpText() const
{
    // These lines are laid out by hand and skip paragraph(), which would reduce the aligning
    // spaces to one. A single arg() fills all three places of %1.
    QString text = tr("usage: %1 COMMAND ARGUMENT... [OPTION...]\n"
                      "       %1 COMMAND --help\n"
                      "       %1 --help | --version\n\n")
                       .arg(batchToolName());
    text += paragraph(
        tr("Runs the procedures of Quelbo Recipe File without windows. Questions get the safe "
           "answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure "
           "is one line, \"quelbo-batch: DESCRIPTION (NUMBER)\", and the error log, when logging "
           "is on, keeps the full report. An option's value follows it as \"--option VALUE\" or "
           "\"--option=VALUE\"."));
    text += u'\n' + tr("Commands:") + u'\n';
    for (const Command& command : commands_) {
        // The name is part of the hanging start, so further usage lines align behind it: "  dump "
        // indents by 7, "  import " by 9. The summary below has a fixed indent of 6.
        text += usage(QStringLiteral("  ") + command.name + u' ', command);
        text += hanging(QStringLiteral("      "), command.summary);
    }
    text += u'\n' + paragraph(tr("Exit status: 0 success, 1 a failure was reported, "
                                 "2 wrong usage. Run '%1 COMMAND --help' for a "
                                 "command's options.")
                                  .arg(batchToolName()));
    return text;
}

// The long help of one command: usage, its paragraphs, then one entry for each option in two
// columns.
QString BatchTool::helpText(const Command& command) const
{
    // The space at the end of the translated text parts the command name from its arguments, and a
    // translation has to keep it.
    QString text = usage(tr("usage: %1 %2 ").arg(batchToolName(), command.name), command);
    text += u'\n' + paragraph(command.help) + u'\n' + tr("Options:") + u'\n';
    // A copy, because the help option is added to it and the table must stay as it is. With that
    // entry last, a command without options of its own, such as dump, still has something under
    // "Options:".
    QList<BatchOption> options = command.options;
    options.append(BatchArguments::helpOption());
    for (const BatchOption& option : options) {
        QStringList names;
        // A name of one letter gets one dash, a longer one two; the table stores them without
        // dashes.
        for (const QString& name : option.names)
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString first = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName.isEmpty())
            first += u' ' + option.valueName;
        // "  --cookbook OUT.qcb" has 20 characters and is padded to 24, while "  --clipboard-text
        // OUT.txt" has 26 and takes a line of its own. Exactly 24 counts as too long as well,
        // since no space would be left before the help.
        if (first.size() >= OptionColumn) { // a long option's help starts below it
            text += first + u'\n';
            first.clear();
        }
        // After a long option first is empty and becomes 24 spaces, so its help starts in the same
        // column as the others.
        first = first.leftJustified(OptionColumn);
        text += hanging(first, option.help);
    }
    return text;
}

// The match is exact, upper and lower case included. The pointer leads into commands_, so it holds
// only while this object lives and its table is unchanged. An unknown or empty name gives nullptr,
// which the caller must check.
const BatchTool::Command* BatchTool::command(const QString& name) const
{
    for (const Command& each : commands_)
        if (each.name == name)
            return &each;
    return nullptr;
}

// The arguments come without the program's name: the first one is the command. The result is the
// exit status of the process.
int BatchTool::run(const QStringList& arguments)
{
    // value(0) gives an empty string for an empty list, where at(0) would be out of range; the
    // empty string then ends in "no command given" below.
    const QString first = arguments.value(0);
    // Only --help, -h and --version can stand in place of a command, and whatever follows them is
    // ignored. They are answered before the search, which would otherwise call them unknown
    // options.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        write(helpText());
        return Success;
    }
    if (first == QLatin1String("--version")) {
        write(versionText());
        return Success;
    }
    const Command* found = command(first);
    if (!found) {
        // The empty case is tested first, then the dash. section() cuts off a value, so
        // "--type=mxp" before a command is reported as '--type'.
        const QString fault = first.isEmpty() ? tr("no command given")
                              : first.startsWith(u'-')
                                  ? tr("unknown option '%1'").arg(first.section(u'=', 0, 0))
                                  : tr("unknown command '%1'").arg(first);
        // No command is known yet, so its name is passed empty.
        return BatchArguments::wrongUsage(QString(), fault);
    }
    // Parsed against the options and arguments of this one command, so an option of another
    // command is not accepted just because the tool has it.
    BatchArguments parsed(found->name, found->options, found->arguments);
    // mid(1) leaves out the command's name. Help that was asked for is a success and goes to
    // stdout; a wrong line ends with its own status. Both return before settings, cookbook or
    // error log are touched.
    switch (parsed.parse(arguments.mid(1))) {
    case BatchArguments::HelpAsked: write(helpText(*found)); return Success;
    case BatchArguments::Wrong: return WrongUsage;
    case BatchArguments::Parsed: break;
    }
    // A cookbook is a database file, which no stream can be.
    for (qsizetype i = 0; i < found->arguments.size(); ++i)
        if (found->arguments.at(i) == QLatin1String("BOOK") &&
            BatchSteps::isStandardStream(parsed.at(i)))
            return parsed.wrongUsage(BatchSteps::noStreamForCookbook());
    // Made only now, so that help and usage errors need no settings. The order of the three
    // objects matters: context is built from the other two, and since locals are destroyed in
    // reverse order, both still exist when it goes.
    Settings settings;
    // Starts with its three answer flags false, so questions get No or Cancel until the command
    // sets a flag from its options.
    BatchPrompts prompts;
    AppContext context(settings, prompts, ProgramFolder::userData());
    // The error log as the program keeps it, when logging is on.
    context.errorReport.readLogOn();
    // prompts is passed beside the context because commands need what BatchPrompts adds to
    // Prompts: the answer flags, the held messages and failureReported(). The objects live in this
    // frame, so a command must not keep references to them after it returns. Its result becomes
    // the exit status unchanged.
    return found->run(context, prompts, parsed);
}
