#pragma once

#include <QElapsedTimer>
#include <algorithm>

// The best of several runs, in milliseconds: the run least disturbed by the
// rest of the machine.
template <class Run> double bestOf(int times, Run&& run)
{
    double best = 1e99;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
