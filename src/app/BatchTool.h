// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class AppContext;
class BatchPrompts;

// quelbo-batch: the program's procedures without windows. Each command is
// one entry of the table in BatchTool.cpp: its name, its usage line, its
// help text and the function that runs it.
class BatchTool {
public:
    enum Exit { Success = 0, Failed = 1, WrongUsage = 2 };

    struct Command {
        QString name;
        QString usage;
        QString help;
        // Runs with the arguments after the command name; returns the exit code.
        std::function<int(AppContext&, BatchPrompts&, const QStringList&)> run;
    };

    BatchTool();
    int run(const QStringList& arguments);
    QString helpText() const;

private:
    std::vector<Command> commands_;
};
