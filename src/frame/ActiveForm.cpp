// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ActiveForm.h"

#include <QApplication>
#include <QWidget>

namespace ActiveForm {

// The modal and active windows are answered for even when their objectName is empty; only the
// search through the remaining windows skips unnamed ones. The result is empty when nothing fits.
QString name()
{
    if (const QWidget* modal = QApplication::activeModalWidget())
        return modal->objectName();
    if (const QWidget* active = QApplication::activeWindow())
        return active->objectName();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->objectName().isEmpty())
            return (*it)->objectName();
    return QString();
}

} // namespace ActiveForm
