#include "app/BatchTool.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Printing measures and draws text, which needs the fonts of a GUI
    // application; the batch tool shows no window, so it needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    return BatchTool().run(QCoreApplication::arguments().mid(1));
}
