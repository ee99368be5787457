#include "frame/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace MousePointer {

namespace {
int shown = Default;
}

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

} // namespace MousePointer
