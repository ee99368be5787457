#include "frame/ActiveForm.h"
#include "frame/AppContext.h"
#include "frame/ProgramFolder.h"
#include "frame/QtPrompts.h"
#include "frame/Settings.h"
#include "window/CBTitlePage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBTitlePage::nameProgram();

    Settings settings;
    QtPrompts prompts;
    AppContext context(settings, prompts,
                       ProgramFolder::locate(QApplication::applicationDirPath()));
    context.errorReport.setActiveFormSource(&ActiveForm::name);

    CBTitlePage titlePage(context);
    titlePage.show();
    return QApplication::exec();
}
