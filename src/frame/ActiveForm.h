// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of the program's window that is active now: a modal dialog, else
// the active window, else the topmost visible window of the program.
namespace ActiveForm {
QString name();
}
