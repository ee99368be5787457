// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ActiveForm.h"
#include "frame/AppContext.h"
#include "frame/ProgramFolder.h"
#include "frame/QtPrompts.h"
#include "frame/Settings.h"
#include "store/foreign/JetCopy.h"
#include "window/CBTitlePage.h"
#include "window/HelpWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBTitlePage::nameProgram();
    QApplication::setDesktopFileName(QStringLiteral("org.quelbo.RecipeFile"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelbo.png")));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Keeps a home cookbook."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("cookbook"),
                                    QStringLiteral("A cookbook (.qcb) to open at start."),
                                    QStringLiteral("[cookbook]"));
    arguments.process(app);
    // Copies of Jet files left by a run that was killed go now.
    JetCopy::removeStaleFolders();

    Settings settings;
    QtPrompts prompts;
    prompts.setHelpViewer(
        HelpWindow::viewer(ProgramFolder::helpFolder(QApplication::applicationDirPath())));
    AppContext context(settings, prompts,
                       ProgramFolder::locate(QApplication::applicationDirPath()));
    context.errorReport.setActiveFormSource(&ActiveForm::name);

    CBTitlePage titlePage(context);
    if (!arguments.positionalArguments().isEmpty())
        titlePage.openAtStart(arguments.positionalArguments().constFirst(),
                              [&prompts](const QString& path) { prompts.answerNextOpen(path); });
    titlePage.show();
    return QApplication::exec();
}
