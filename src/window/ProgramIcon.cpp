// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ProgramIcon.h"

// Builds one icon from many sizes; both %1 take it, as in :/icons/16x16/quelbo.png.
QIcon ProgramIcon::icon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/quelbo.png").arg(size), QSize(size, size));
    return icon;
}
