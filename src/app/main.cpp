// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartArguments.h"
#include "frame/ActiveForm.h"
#include "frame/ProgramFolder.h"
#include "frame/QtPrompts.h"
#include "frame/Settings.h"
#include "frame/StandardOutput.h"
#include "frame/Translations.h"
#include "store/AppContext.h"
#include "store/foreign/JetCopy.h"
#include "window/CBTitlePage.h"
#include "window/HelpWindow.h"
#include "window/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    StandardOutput::start();
    StartArguments arguments;
    if (const int done = arguments.read(argc, argv); done >= 0)
        return StandardOutput::finish("quelbo", done);

    QApplication app(argc, argv);
    Translations::install();
    CBTitlePage::nameProgram();
    QApplication::setDesktopFileName(QStringLiteral("org.quelbo.RecipeFile"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    // Copies of Jet files left by a run that was killed go now.
    JetCopy::removeStaleFolders();

    Settings settings;
    QtPrompts prompts;
    prompts.setHelpViewer(
        HelpWindow::viewer(ProgramFolder::helpFolder(QApplication::applicationDirPath())));
    AppContext context(settings, prompts, ProgramFolder::userData());
    context.errorReport.setActiveFormSource(&ActiveForm::name);

    CBTitlePage titlePage(context);
    // The file named on the command line (a cookbook, or a file of another
    // program for the import) goes to the window here.
    if (!arguments.file().isEmpty())
        titlePage.openAtStart(arguments.file(),
                              [&prompts](const QString& path) { prompts.answerNextOpen(path); });
    titlePage.start();
    return QApplication::exec();
}
