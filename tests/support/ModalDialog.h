// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ModalDialog {

// Runs what on the modal dialog of class Dialog that trigger brings up, from
// inside the dialog's own event loop; false when no such dialog came up.
template <class Dialog>
bool run(const std::function<void()>& trigger, const std::function<void(Dialog&)>& what)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            what(*dialog);
            ran = true;
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return ran;
}

} // namespace ModalDialog
