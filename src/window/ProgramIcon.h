// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon in every size rendered from its SVG (desktop/icons), so
// that the windows and the About box are sharp on a screen of two or more
// device pixels per pixel, not a 48-pixel picture scaled up.
namespace ProgramIcon {
QIcon icon();
}
