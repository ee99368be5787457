// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchTool.h"
#include "frame/FileNames.h"
#include "frame/StandardOutput.h"
#include "frame/Translations.h"
#include "store/foreign/JetCopy.h"

#include <cstdio>

#ifdef QUELBO_BATCH_PRINTS
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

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
    StandardOutput::start();
    // An argument that is not valid UTF-8 would reach the program with its
    // bad bytes replaced: another file name, or none. It is refused instead,
    // once the application object can say so in the user's language.
    int notUtf8 = 0;
    for (int i = 1; i < argc && notUtf8 == 0; ++i)
        if (!FileNames::isValidUtf8(QByteArray(argv[i])))
            notUtf8 = i;
    qInstallMessageHandler(dropQtMessages);
#ifdef QUELBO_BATCH_PRINTS
    // Printing measures and draws text, which needs the fonts of a GUI
    // application; the tool shows no window, so it needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    Translations::install();
    if (notUtf8 > 0) {
        std::fprintf(stderr, "quelbo-batch: %s\n",
                     QCoreApplication::translate("BatchTool",
                                                 "argument %1 is not valid UTF-8; file names "
                                                 "must be valid UTF-8 (rename the file)")
                         .arg(notUtf8)
                         .toUtf8()
                         .constData());
        return BatchTool::WrongUsage;
    }
    // Copies of Jet files left by a run that was killed go now.
    JetCopy::removeStaleFolders();
    return StandardOutput::finish("quelbo-batch",
                                  BatchTool().run(QCoreApplication::arguments().mid(1)));
}
