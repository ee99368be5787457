// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchArguments.h"

#include "app/BatchName.h"
#include "app/BatchPrompts.h"
#include "app/BatchTool.h"

// Checks one command's arguments against its options and argument names, and turns what does not
// fit into an error message. The constructor registers the options with the Qt parser. Then
// parse() must run before value() can answer, and its outcome tells the caller whether to go on,
// show help or stop. Errors end in wrongUsage(), which says the message and yields the exit code.
BatchArguments::BatchArguments(const QString& command, const QList<BatchOption>& options,
                               const QStringList& argumentNames)
    : command_(command), options_(options), argumentNames_(argumentNames)
{
    options_.append(helpOption());
    // "-name" is one option, never the letters n, a, m, e: a file name that
    // begins with a dash is then named whole in the message.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const BatchOption& option : options_)
        parser_.addOption(QCommandLineOption(option.names, option.help, option.valueName));
}

BatchOption BatchArguments::helpOption()
{
    return {{QStringLiteral("h"), QStringLiteral("help")}, QString(), tr("Shows this help.")};
}

BatchArguments::Outcome BatchArguments::parse(const QStringList& arguments)
{
    // Kept because the parser reports unknown options without their dashes; spelled() searches
    // this list for the typed form.
    arguments_ = arguments;
    // The parser takes the program's name first.
    const bool parsed = parser_.parse(QStringList{batchToolName()} + arguments);
    // Asked before the parse result is looked at, so --help wins even beside an unknown option or
    // with arguments missing.
    if (parser_.isSet(QStringLiteral("help")))
        return HelpAsked;
    if (!parsed) {
        const QStringList unknownNames = parser_.unknownOptionNames();
        if (!unknownNames.isEmpty())
            wrongUsage(tr("unknown option '%1'").arg(spelled(unknownNames.first())));
        else // "Missing value after '--type'."
            wrongUsage(parser_.errorText().left(1).toLower() +
                       parser_.errorText().mid(1).chopped(parser_.errorText().endsWith(u'.')));
        return Wrong;
    }
    for (const BatchOption& option : options_) {
        // The last name stands for all of an option's spellings, as the parser treats them as
        // aliases.
        const QString name = option.names.last();
        if (!option.choices.isEmpty() && isSet(name) && !option.choices.contains(value(name))) {
            unknown(option.valueName.toLower(), value(name));
            return Wrong;
        }
    }
    const QStringList positional = parser_.positionalArguments();
    if (positional.size() < argumentNames_.size()) {
        wrongUsage(tr("%1 needs %2").arg(command_, argumentNames_.join(" and ")));
        return Wrong;
    }
    // A last name ending in "..." takes any number of further arguments. last() needs at least one
    // argument name.
    const bool repeats = argumentNames_.last().endsWith(QLatin1String("..."));
    // With two names and three arguments, at(2) is the first one too many.
    if (positional.size() > argumentNames_.size() && !repeats) {
        wrongUsage(tr("unexpected argument '%1'").arg(positional.at(argumentNames_.size())));
        return Wrong;
    }
    return Parsed;
}

QString BatchArguments::value(const QString& option, const QString& fallback) const
{
    return parser_.isSet(option) ? parser_.value(option) : fallback;
}

int BatchArguments::wrongUsage(const QString& command, const QString& text)
{
    const QString tool = batchToolName();
    BatchPrompts::sayError(
        tr("%1; try '%2 --help'").arg(text, command.isEmpty() ? tool : tool + u' ' + command));
    return BatchTool::WrongUsage;
}

int BatchArguments::unknown(const QString& what, const QString& value) const
{
    return wrongUsage(tr("unknown %1 '%2'").arg(what, value));
}

// The unknown option as it was typed ("--pretty", "-x"), without a value after '='.
QString BatchArguments::spelled(const QString& optionName) const
{
    for (const QString& argument : arguments_) {
        // After a bare "--" everything is positional, even with a leading dash.
        if (argument == QLatin1String("--"))
            break;
        // "--pretty=3" is cut to "--pretty", then compared as "pretty".
        const QString typed = argument.section(u'=', 0, 0);
        if (typed.startsWith(u'-') &&
            QStringView(typed).mid(typed.startsWith(u"--") ? 2 : 1) == optionName)
            return typed;
    }
    return QStringLiteral("--") + optionName;
}
