// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompts;

// Checks on the file an export writes to.
namespace ExportTarget {

// Whether two paths name one file: the same device and inode, whatever the
// spelling or links of the paths. False when either does not exist.
bool isSameFile(const QString& first, const QString& second);

// An export into the open cookbook's own file would overwrite or change the
// recipes it is reading: such a target is refused with a message. True when
// target was refused.
bool refuseOpenCookbook(const QString& target, const QString& cookbookPath, Prompts& prompts);

} // namespace ExportTarget
