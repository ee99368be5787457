// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// A long operation (import, export, copy) lets pending window events run so
// that its progress repaints, but not for every recipe: each run of the
// event loop costs more than storing a recipe. Events run at the first step
// and then at most every IntervalMs.
//
//   EventPacer pacer;
//   for (...) { if (pacer.due()) { label.setText(...); pacer.runEvents(); } ... }
class EventPacer {
public:
    static constexpr qint64 IntervalMs = 50;

    // Whether events are due now; the interval starts again when they are.
    bool due()
    {
        if (timer_.isValid() && timer_.elapsed() < IntervalMs)
            return false;
        timer_.start();
        return true;
    }

    static void runEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
    {
        QCoreApplication::processEvents(flags);
    }

private:
    QElapsedTimer timer_;
};
