#include "app/BatchTool.h"
#include "frame/FileNames.h"

#include <cstdio>

#include <QCoreApplication>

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
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    return BatchTool().run(QCoreApplication::arguments().mid(1));
}
