// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>

// The best of several runs, in milliseconds: the run least disturbed by the
// rest of the machine. cpuMs, when given, gets the processor time of this
// process during that run (the disk's waits are not in it).
template <class Run> double bestOf(int times, Run&& run, double* cpuMs = nullptr)
{
    double best = 1e99;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        const std::clock_t cpu = std::clock();
        timer.start();
        run();
        const double wall = double(timer.nsecsElapsed()) / 1e6;
        if (wall < best) {
            best = wall;
            if (cpuMs)
                *cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
        }
    }
    return best;
}
