// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

// Builds everything inside the temporary folder, in order of need: the program folder, the
// settings, then the context that takes settings and prompts, with its trash folder placed there
// too.
TestEnvironment::TestEnvironment()
{
    QDir(dir_.path()).mkpath(QStringLiteral("program"));
    settings =
        std::make_unique<Settings>(dir_.filePath(QStringLiteral("settings/QuelboRcpFl.ini")));
    context = std::make_unique<AppContext>(*settings, prompts,
                                           ProgramFolder(dir_.filePath(QStringLiteral("program"))));
    context->trashFolder = dir_.filePath(QStringLiteral("trash"));
}
