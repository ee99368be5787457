#include "frame/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace MousePointer {

namespace {
int shown = Default;
int longOperations = 0;
} // namespace

void set(int shape)
{
    // At most one override cursor of ours is ever on the stack.
    if (shown != Default)
        QApplication::restoreOverrideCursor();
    shown = Default;
    if (shape == Hourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        shown = Hourglass;
    } else if (shape == Arrow) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        shown = Arrow;
    }
}

int current()
{
    return shown;
}

BusyScope::BusyScope() : previous_(shown)
{
    ++longOperations;
    set(Hourglass);
}

BusyScope::~BusyScope()
{
    --longOperations;
    set(previous_ == Hourglass ? Hourglass : Default);
}

bool busy()
{
    return longOperations > 0;
}

} // namespace MousePointer
