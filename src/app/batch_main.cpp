#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("usage: quelbo-batch COMMAND ...\n", stderr);
    return 2;
}
