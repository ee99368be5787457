// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
// A dialog window of any kind: ours carry their names, Qt's (message boxes,
// file and font dialogs) are centred on their parent by Qt itself.
QWidget* dialogWindow(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return nullptr;
    return qobject_cast<QDialog*>(widget) || widget->windowType() == Qt::Dialog ? widget : nullptr;
}

QWidget* namedDialog(QObject* watched)
{
    QWidget* dialog = dialogWindow(watched);
    return dialog && !dialog->objectName().isEmpty() ? dialog : nullptr;
}
} // namespace

DialogPlacement::DialogPlacement(QObject* parent) : QObject(parent) {}

void DialogPlacement::install()
{
    if (!qApp || qApp->findChild<DialogPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DialogPlacement(qApp));
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        QWidget* named = namedDialog(watched);
        if (named)
            place(named);
        if (QWidget* dialog = dialogWindow(watched)) {
            // Above its window and with the focus, once it is on screen. A
            // dialog that sized itself to what it shows on showing is centred
            // on its final size.
            const bool first = named && !places_.contains(named->objectName());
            QTimer::singleShot(0, dialog, [this, first, shown = QPointer<QWidget>(dialog)] {
                if (!shown || !shown->isVisible())
                    return;
                if (first)
                    place(shown);
                shown->raise();
                shown->activateWindow();
            });
        }
    } else if (event->type() == QEvent::Hide) {
        if (QWidget* dialog = namedDialog(watched); dialog && !dialog->isMinimized())
            places_.insert(dialog->objectName(), dialog->pos());
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacement::place(QWidget* dialog)
{
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        owner = QApplication::activeWindow() != dialog ? QApplication::activeWindow() : nullptr;
    const QSize size = dialog->frameGeometry().size();
    QPoint at;
    if (const auto last = places_.constFind(dialog->objectName()); last != places_.constEnd())
        at = *last;
    else if (owner)
        at = owner->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    else
        return;
    // Never off the screen the dialog comes up on.
    const QScreen* screen = QGuiApplication::screenAt(at + QPoint(size.width() / 2, 0));
    if (!screen)
        screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - size.width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - size.height())));
    }
    dialog->move(at);
}
