// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompts;

// The one question asked before a file of the user's is replaced. It names
// the file and how much of it goes, and No is the button Enter presses.
namespace OverwriteQuestion {

QString text(const QString& path);
// Asks about path; returns the answer number (Prompts::Yes replaces it).
int ask(Prompts& prompts, const QString& path);

} // namespace OverwriteQuestion
