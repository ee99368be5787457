// SPDX-License-Identifier: GPL-3.0-or-later
// quelbo-jetcopy SOURCE OUT.sqlite: copies an Access/Jet file into a new
// SQLite file (see store/foreign/JetCopier.h). The program runs it as a
// child process, so that whatever libmdb does with a damaged file stays in
// here. Exit 0 when copied; 1 with one line on stderr when the file cannot
// be read (also when the reader crashes or runs out of its time); 2 for
// wrong usage.
//
// libmdb loops for ever on some damaged files, taking memory as it goes, so
// the reader bounds itself: it dies with the program that started it, ends
// after QUELBO_JETCOPY_SECONDS seconds (30 when not given) of time or of
// processor time, and takes at most 1 GB of address space.
#include "store/foreign/JetCopier.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int reportTo = 2;                 // our own stderr, kept while libmdb's is silenced
const char* outputPath = nullptr; // removed when the reader crashes
char crashLine[512];
char timeLine[512];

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

extern "C" void onTimeUp(int)
{
    if (outputPath)
        ::unlink(outputPath);
    writeLine(timeLine);
    ::_exit(1);
}

void handle(std::initializer_list<int> signals, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int signal : signals)
        ::sigaction(signal, &action, nullptr);
}

// The program that started the reader: QUELBO_JETCOPY_PARENT names it, else
// the parent the reader had when it began.
bool parentIsGone(pid_t firstParent)
{
    const char* named = std::getenv("QUELBO_JETCOPY_PARENT");
    const pid_t parent = named && *named ? pid_t(std::atol(named)) : firstParent;
    return ::getppid() != parent;
}

unsigned timeLimitSeconds()
{
    const char* given = std::getenv("QUELBO_JETCOPY_SECONDS");
    const long seconds = given ? std::atol(given) : 0;
    return seconds > 0 && seconds < 86400 ? unsigned(seconds) : 30;
}

void limitTime(unsigned seconds)
{
    handle({SIGALRM, SIGXCPU}, onTimeUp);
    ::alarm(seconds);
    const rlimit cpu{rlim_t(seconds), rlim_t(seconds) + 5};
    ::setrlimit(RLIMIT_CPU, &cpu);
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
    // A reader whose program was killed would go on alone; checked after
    // the request, since the program may have gone before it.
    const pid_t firstParent = ::getppid();
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || parentIsGone(firstParent))
        return 1;
    const unsigned seconds = timeLimitSeconds();
    std::snprintf(crashLine, sizeof crashLine,
                  "quelbo-jetcopy: %s: the reader failed on damaged data\n", argv[1]);
    std::snprintf(timeLine, sizeof timeLine,
                  "quelbo-jetcopy: %s: the reader took longer than %u seconds and was stopped\n",
                  argv[1], seconds);
    outputPath = argv[2];
    handle({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}, onCrash);
    limitTime(seconds);
#if !defined(__SANITIZE_ADDRESS__)
    // A damaged length must not make the reader take the machine's memory.
    // (The address sanitizer reserves far more address space than this.)
    const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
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
