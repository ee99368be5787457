// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a program with posix_spawn, waits for it with wait4 and keeps the exit code, elapsed time
// and peak memory in a Measured. The printing functions take those results: one prints a single
// line, the other prints a run beside its floor and reduces both to an exit code. The child gets
// environ, so variables the benchmark sets before a call reach it.
extern char** environ;

// One run of another program, measured from outside: its wall time and its
// peak resident memory (from wait4).
struct Measured {
    // Stays -1 when the program could not be started, and is -1 as well when it ended by a signal.
    int exitCode = -1;
    double seconds = 0;
    long peakKiB = 0;
};

// Runs command (stdin from inputFile, stdout into outputFile; /dev/null when
// not given) and measures it.
inline Measured measure(const QStringList& command, const QString& inputFile = QString(),
                        const QString& outputFile = QString())
{
    // argv only borrows pointers into these arrays, so storage must be complete before the
    // pointers are taken and must outlive the spawn.
    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(QFile::encodeName(part));
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray input = QFile::encodeName(inputFile);
    if (!inputFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 0, input.constData(), O_RDONLY, 0);
    const QByteArray output =
        outputFile.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(outputFile);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    Measured m;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so command needs a usable path as its first part and must
    // not be empty.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return m;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Read after wait4 returns, so the time covers starting the process as well as running it.
    m.seconds = double(timer.nsecsElapsed()) / 1e9;
    m.peakKiB = usage.ru_maxrss;
    m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return m;
}

inline void report(const char* what, const Measured& m)
{
    std::printf("%-28s %8.2f s  %8.1f MiB peak  (exit %d)\n", what, m.seconds,
                double(m.peakKiB) / 1024.0, m.exitCode);
}

// Prints an import and its floor, and their ratios; the benchmark's exit code.
inline int reportAgainstFloor(const char* floorName, const Measured& imported,
                              const Measured& floor)
{
    report("quelbo-batch import", imported);
    report(floorName, floor);
    // A floor that could not be started has 0 seconds; the ratio line is then left out instead of
    // dividing by zero.
    if (floor.seconds > 0)
        std::printf("ratio (import / floor)       %8.2f x time, %.2f x memory\n",
                    imported.seconds / floor.seconds,
                    floor.peakKiB > 0 ? double(imported.peakKiB) / double(floor.peakKiB) : 0.0);
    return imported.exitCode == 0 && floor.exitCode == 0 ? 0 : 1;
}
