#include "app/BatchTool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    return BatchTool().run(QCoreApplication::arguments().mid(1));
}
