// SPDX-License-Identifier: GPL-3.0-or-later
// quelbo-jetcopy SOURCE OUT.sqlite: copies an Access/Jet file into a new
// SQLite file (see store/foreign/JetCopier.h). The program runs it as a
// child process, so that whatever libmdb does with a damaged file stays in
// here. Exit 0 when copied; 1 with one line on stderr when the file cannot
// be read (also when the reader crashes); 2 for wrong usage.
#include "store/foreign/JetCopier.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int reportTo = 2;                 // our own stderr, kept while libmdb's is silenced
const char* outputPath = nullptr; // removed when the reader crashes
char crashLine[512];

void writeLine(const char* text)
{
    for (size_t done = 0, size = std::strlen(text); done < size;) {
        const ssize_t n = ::write(reportTo, text + done, size - done);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

extern "C" void onCrash(int)
{
    if (outputPath)
        ::unlink(outputPath);
    writeLine(crashLine);
    ::_exit(1);
}

void catchCrashes()
{
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(signal, &action, nullptr);
}

// libmdb prints warnings and garbage of damaged files on stdout and stderr;
// only our one line goes to the caller.
void silenceLibraryOutput()
{
    reportTo = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    if (reportTo < 0 || null < 0) {
        reportTo = 2;
        return;
    }
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::close(null);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// libmdb keeps some allocations until the process ends.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
#endif

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: quelbo-jetcopy SOURCE OUT.sqlite\n", stderr);
        return 2;
    }
    std::snprintf(crashLine, sizeof crashLine,
                  "quelbo-jetcopy: %s: the reader failed on damaged data\n", argv[1]);
    outputPath = argv[2];
    catchCrashes();
#if !defined(__SANITIZE_ADDRESS__)
    // A damaged length must not make the reader take the machine's memory.
    const rlimit memory{rlim_t(4) << 30, rlim_t(4) << 30};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    // Texts come out in UTF-8 whatever the environment says.
    ::setenv("MDB_ICONV", "UTF-8", 1);
    silenceLibraryOutput();

    const std::string failure = JetCopier::copy(argv[1], argv[2]);
    if (failure.empty())
        return 0;
    const std::string line = "quelbo-jetcopy: " + std::string(argv[1]) + ": " + failure + "\n";
    writeLine(line.c_str());
    return 1;
}
