// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompts;

// A file the program writes for the user (a PDF, a text file) replaces what
// was there. When that is a cookbook, the user is asked about the cookbook
// itself, with No as the default: an "overwrite?" said Yes to out of habit
// would lose every recipe in it.
namespace CookbookOverwrite {

enum class Output { Pdf, Text, NewCookbook };

// Whether path is an SQLite file holding the tables of a cookbook. Opened
// read-only; an SQLite file whose tables cannot be read (locked, damaged)
// counts as one, since it may be.
bool isCookbook(const QString& path);

// True when target is no cookbook, or the user said Yes to replacing the
// cookbook with the output.
bool mayReplace(const QString& target, Output output, Prompts& prompts);
// The question about the cookbook at target, asked whether or not it is one;
// the answer number (Prompts::Yes replaces it).
int ask(const QString& target, Output output, Prompts& prompts);

// The pages of a print go into a PDF file at target: the open cookbook
// (cookbookPath, also through a link) is refused with a message, another
// cookbook asked about as mayReplace does. True when target was refused.
bool refusePdfTarget(const QString& target, const QString& cookbookPath, Prompts& prompts);

} // namespace CookbookOverwrite
