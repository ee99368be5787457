// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <functional>

// The program's command line, read before the application object is made:
// --help, --version and wrong usage are answered in a terminal without a
// display, and only the window needs one.
class StartArguments {
    Q_DECLARE_TR_FUNCTIONS(StartArguments)

public:
    StartArguments();

    // Reads argv. Returns an exit status when the program is done (help or
    // version printed, wrong usage reported), or -1 when the window is to start.
    int read(int argc, char** argv);

    // The file named on the command line, for the window to open; empty when none.
    const QString& file() const { return file_; }

    static QString productVersion();

private:
    // Tells a wrong command line on stderr; returns the exit status.
    static int refuse(int argc, char** argv, const std::function<QString()>& message);

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QString file_;
};
