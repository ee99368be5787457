// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// One option of a batch command: its names without dashes ("scope"; "h" and
// "help"), the name of its value (empty for a flag), the values it takes
// (empty: any) and its line of help.
struct BatchOption {
    QStringList names;
    QString valueName;
    QString help;
    QStringList choices = {};
};

// The command line of one batch command, read by a parser of its own: the
// command's options, as "--name value" or "--name=value", anywhere among its
// arguments, which are the command's positional names in order ("ID..." last:
// one or more).
class BatchArguments {
    Q_DECLARE_TR_FUNCTIONS(BatchArguments)

public:
    enum Outcome { Parsed, HelpAsked, Wrong };

    BatchArguments(const QString& command, const QList<BatchOption>& options,
                   const QStringList& argumentNames);

    // Reads the arguments after the command's name. Wrong: a one-line usage
    // message naming the fault is on stderr.
    Outcome parse(const QStringList& arguments);

    bool isSet(const QString& option) const { return parser_.isSet(option); }
    // The option's value (its last, when given twice), or fallback when not given.
    QString value(const QString& option, const QString& fallback = QString()) const;
    // The positional argument at index (the command's argumentNames), and all of them
    // (a last name that ends in "..." takes one or more).
    QString at(qsizetype index) const { return parser_.positionalArguments().at(index); }
    QStringList positional() const { return parser_.positionalArguments(); }

    // Says "quelbo-batch: text; try 'quelbo-batch COMMAND --help'" on stderr;
    // returns the exit code of wrong usage.
    int wrongUsage(const QString& text) const { return wrongUsage(command_, text); }
    // The same for a command, or for the tool when command is empty.
    static int wrongUsage(const QString& command, const QString& text);
    // wrongUsage for a value nothing knows: "unknown paper 'Foo'".
    int unknown(const QString& what, const QString& value) const;

    // The "--help" and "-h" option every command has.
    static BatchOption helpOption();

private:
    QString spelled(const QString& optionName) const;

    QString command_;
    QList<BatchOption> options_;
    QStringList argumentNames_;
    QStringList arguments_;
    QCommandLineParser parser_;
};
