// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// The screen's mouse pointer, by the numbers the program uses:
// 0 default, 1 arrow, 11 hourglass.
namespace MousePointer {

enum Shape { Default = 0, Arrow = 1, Hourglass = 11 };

void set(int shape);
int current();

// A long operation that lets window events run (an import, an export, the
// clipboard copy, a print layout): the hourglass for its length, busy() true
// meanwhile, whatever way it ends, and no user input for the program's
// windows: no menu, button, shortcut or key starts another command, and no
// dialog is closed or started again under the operation. Painting, timers
// and the progress text go on, and a window opened while it runs (a
// question the operation asks) takes input as usual.
class BusyScope {
public:
    BusyScope();
    // The same with one way out: a click on stopButton, Escape in its window
    // or the window's close box calls stop, after which the operation ends
    // at its next step. Only the button takes the click.
    BusyScope(QWidget* stopButton, std::function<void()> stop);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int previous_;
    bool stoppable_ = false;
};

bool busy();

} // namespace MousePointer
