// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/MousePointer.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace MousePointer {

namespace {
int shown = Default;
int longOperations = 0;

// Holds back the user's input to every window that was there when the
// outermost long operation began.
class InputHold : public QObject {
public:
    InputHold()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            held_.emplace_back(window);
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

    void setStop(QWidget* button, std::function<void()> stop)
    {
        stopButton_ = button;
        stop_ = std::move(stop);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isUserInput(event->type()))
            return false;
        if (asksToStop(receiver, event)) {
            if (stop_)
                stop_();
            event->ignore();
            return true;
        }
        // The way out is clicked as usual.
        if (stopButton_ && receiver == stopButton_ && isMouseButton(event->type()))
            return false;
        if (!isHeld(receiver))
            return false;
        // A close box or Escape must not close the window: a close event
        // that is not ignored counts as accepted.
        event->ignore();
        return true;
    }

private:
    bool asksToStop(QObject* receiver, QEvent* event) const
    {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (!stopButton_ || !widget || widget->window() != stopButton_->window())
            return false;
        if (event->type() == QEvent::Close)
            return true;
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
    static bool isMouseButton(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }

    static bool isUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
        case QEvent::Close: return true;
        default: return false;
        }
    }

    bool isHeld(QObject* receiver) const
    {
        if (const auto* widget = qobject_cast<QWidget*>(receiver))
            return isHeldWindow(widget->window());
        // A shortcut goes to its action: held when the action sits in a held
        // window (its menu, its window), or when it came from one.
        if (const auto* action = qobject_cast<QAction*>(receiver)) {
            for (const QObject* object : action->associatedObjects())
                if (const auto* widget = qobject_cast<const QWidget*>(object))
                    if (isHeldWindow(widget->window()))
                        return true;
            return isHeldWindow(QApplication::activeWindow());
        }
        // A shortcut object goes by the widget it belongs to.
        if (const auto* owner = receiver ? qobject_cast<QWidget*>(receiver->parent()) : nullptr)
            return isHeldWindow(owner->window());
        return false;
    }

    bool isHeldWindow(const QWidget* window) const
    {
        if (!window)
            return false;
        for (const QPointer<QWidget>& held : held_)
            if (held == window)
                return true;
        return false;
    }

    std::vector<QPointer<QWidget>> held_;
    QPointer<QWidget> stopButton_;
    std::function<void()> stop_;
};

std::unique_ptr<InputHold> inputHold;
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
    if (longOperations++ == 0 && qApp)
        inputHold = std::make_unique<InputHold>();
    set(Hourglass);
}

BusyScope::BusyScope(QWidget* stopButton, std::function<void()> stop) : BusyScope()
{
    if (inputHold) {
        inputHold->setStop(stopButton, std::move(stop));
        stoppable_ = true;
    }
}

BusyScope::~BusyScope()
{
    if (stoppable_ && inputHold)
        inputHold->setStop(nullptr, {});
    if (--longOperations == 0)
        inputHold.reset();
    set(previous_ == Hourglass ? Hourglass : Default);
}

bool busy()
{
    return longOperations > 0;
}

} // namespace MousePointer
