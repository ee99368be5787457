// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How an import ended.
struct ImportResult {
    enum Outcome {
        Completed,   // "Import completed successfully." was shown
        WrongFormat, // the source was refused (not of the type, or the open cookbook
                     // itself); nothing was read
        Stopped      // the user answered No to a failure report
    };
    Outcome outcome = Stopped;
    qint64 recipes = 0;  // recipes the sink took
    bool failed = false; // some step failed and was reported
};
