// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/StandardOutput.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace StandardOutput {

namespace {

// The errno of the first write that failed, 0 while none has.
int failure = 0;

void fail(int error)
{
    if (failure == 0)
        failure = error == 0 ? EIO : error;
}

} // namespace

void start()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool write(QByteArrayView bytes)
{
    if (failure != 0)
        return false;
    if (bytes.isEmpty()) // an empty array may have no data at all, which fwrite must not get
        return true;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        fail(errno);
    return failure == 0;
}

bool failed()
{
    return failure != 0;
}

int finish(const char* program, int exitCode)
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail(errno);
    errno = 0;
    if (std::fclose(stdout) != 0 && failure == 0)
        fail(errno);
    if (failure == EPIPE) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        std::_Exit(1); // SIGPIPE blocked: end quietly all the same
    }
    if (failure == 0)
        return exitCode;
    const QString line =
        QCoreApplication::translate("StandardOutput", "%1: cannot write standard output: %2")
            .arg(QString::fromLocal8Bit(program), QString::fromLocal8Bit(std::strerror(failure)));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
}

} // namespace StandardOutput
