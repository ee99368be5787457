// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// The programs' standard output as scripts need it: nothing is lost silently.
// A write that fails is remembered and what follows is dropped; finish() then
// says so in one line on stderr and makes the exit status 1. A reader that has
// gone (a pipe that head closed) ends the program quietly by SIGPIPE, as it
// ends other tools, but only once the command has cleaned up after itself.
namespace StandardOutput {

// At start: a closed pipe then fails a write instead of killing the program
// in the middle of its work.
void start();

// Writes bytes to stdout; false when they, or output before them, could not
// be written.
bool write(QByteArrayView bytes);
bool failed();

// At the end: flushes and closes stdout. After a failed write it says
// "program: cannot write standard output: REASON" on stderr and returns 1;
// after a closed pipe it ends by SIGPIPE; else it returns exitCode.
int finish(const char* program, int exitCode);

} // namespace StandardOutput
