// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BatchArguments.h"
#include <QCoreApplication>

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class AppContext;
class BatchPrompts;

// quelbo-batch: the program's procedures without windows. Each command is
// one entry of the table in BatchTool.cpp: its name, arguments, options and
// help, and the function that runs it. A new option is one entry in its
// command's list, its place in the usage line and a value read in the function.
class BatchTool {
    Q_DECLARE_TR_FUNCTIONS(BatchTool)

public:
    enum Exit { Success = 0, Failed = 1, WrongUsage = 2 };

    struct Command {
        QString name;
        // The positional arguments in order ("BOOK", "SOURCE").
        QStringList arguments;
        // The usage line after the arguments: the options and how they go together.
        QString synopsis;
        // One line for the tool's help, and the command's own help.
        QString summary;
        QString help;
        QList<BatchOption> options;
        // Runs with the parsed command line; returns the exit code.
        std::function<int(AppContext&, BatchPrompts&, const BatchArguments&)> run;
    };

    BatchTool();
    int run(const QStringList& arguments);

    QString helpText() const;
    QString helpText(const Command& command) const;

    static QString versionText();

private:
    const Command* command(const QString& name) const;

    std::vector<Command> commands_;
};
