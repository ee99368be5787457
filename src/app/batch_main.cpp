// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchTool.h"
#include "frame/FileNames.h"
#include "store/foreign/JetCopy.h"

#include <cstdio>
#include <memory>

#include <QGuiApplication>

namespace {

// Qt's own warnings (QStandardPaths, QPainter, the qt.* categories) are not
// the tool's messages: stderr carries only what the tool says itself.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quelbo-batch: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // An argument that is not valid UTF-8 would reach the program with its
    // bad bytes replaced: another file name, or none. It is refused instead.
    for (int i = 1; i < argc; ++i)
        if (!FileNames::isValidUtf8(QByteArray(argv[i]))) {
            std::fprintf(stderr,
                         "quelbo-batch: argument %d is not valid UTF-8; file names must be "
                         "valid UTF-8 (rename the file)\n",
                         i);
            return BatchTool::WrongUsage;
        }
    qInstallMessageHandler(dropQtMessages);
    BatchTool tool;
    // Only a command that lays out text needs the fonts of a GUI application
    // (on the offscreen platform: no display). The others start without the
    // window system, which costs more than their whole work on a small cookbook.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && tool.drawsText(QString::fromUtf8(argv[1]))) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    // Copies of Jet files left by a run that was killed go now.
    JetCopy::removeStaleFolders();
    return tool.run(QCoreApplication::arguments().mid(1));
}
