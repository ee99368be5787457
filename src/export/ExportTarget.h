// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompts;

// Checks on the file an export writes to.
namespace ExportTarget {

// An export into the open cookbook's own file would overwrite or change the
// recipes it is reading: such a target is refused with a message. True when
// target was refused.
bool refuseOpenCookbook(const QString& target, const QString& cookbookPath, Prompts& prompts);

// Whether an export that replaces the whole file (a text file) may write
// target: never the open cookbook (refused with a message), and a file that
// exists only when the user says Yes to overwriting it.
bool mayReplace(const QString& target, const QString& cookbookPath, Prompts& prompts);

} // namespace ExportTarget
