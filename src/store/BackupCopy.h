// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The backup copy taken before a cookbook is opened: a plain copy of the file
// that replaces the earlier copy in one step, so that a failed copy leaves the
// earlier one whole.
namespace BackupCopy {

// Throws 53 when source does not exist, 75 or 57 when the copy fails, 3035
// (naming the copy) when its disk is full.
void take(const QString& source, const QString& backup);

} // namespace BackupCopy
