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

// Checks a target that a text output replaces: the open cookbook is refused
// with a message, another cookbook is written over only when the user says
// Yes to the question about that cookbook. True when target was refused.
bool refuseTextTarget(const QString& target, const QString& cookbookPath, Prompts& prompts);

// Whether an export that replaces the whole file (a text file) may write
// target: never the open cookbook (refused with a message), and a file that
// exists only when the user says Yes to overwriting it; No is to choose again.
// A cookbook is left to the question of refuseTextTarget, which the export asks.
enum Replacing { Replace, ChooseAgain, Refused };
Replacing replacing(const QString& target, const QString& cookbookPath, Prompts& prompts);

} // namespace ExportTarget
