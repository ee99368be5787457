// SPDX-License-Identifier: GPL-3.0-or-later
// The print command of quelbo-batch: the print helper, quelbo-batch-print, takes
// the process over with the same command line. Printing lays out text with the
// fonts of the window system, whose libraries cost the other commands more to
// load than their whole work on a small cookbook.
#include "app/BatchCommands.h"
#include "app/BatchTool.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/ProgramFolder.h"
#include "store/AppContext.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace BatchCommands {

int printScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    Q_UNUSED(prompts);
    Q_UNUSED(args);
    const QString helper = ProgramFolder::helper(QCoreApplication::applicationDirPath(),
                                                 QStringLiteral("quelbo-batch-print"));
    // The arguments were checked to be UTF-8: they go on byte for byte.
    QList<QByteArray> arguments{QFile::encodeName(helper)};
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.append(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(argv.front(), argv.data());
    // Only a helper that cannot be started comes back here.
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Print"), Guard::ReportAndContinue);
    guard.run([&] {
        throw QuelboError(ErrorNumbers::FileNotFound,
                          QCoreApplication::translate("BatchPrintLauncher",
                                                      "The print helper %1 cannot be started: %2")
                              .arg(helper, why));
    });
    return BatchTool::Failed;
}

} // namespace BatchCommands
