// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class AppContext;
class ClipboardSink;
class ExportProgress;
class Recordset;
struct ExportPreferences;

// Puts a selection of recipes on the clipboard as plain text, in parts of at
// most MaximumPart characters: when the next recipe would pass the limit,
// the part collected so far goes on the clipboard and the user is asked to
// paste it before the copy goes on.
class ClipboardCopy {
    Q_DECLARE_TR_FUNCTIONS(ClipboardCopy)

public:
    static constexpr qsizetype MaximumPart = 65000;
    // Ask: the program's course, with the paste question and the closing
    // message. Silent: every part is put on the sink without a question.
    enum Questions { Ask, Silent };
    enum Outcome { Completed, Cancelled, Stopped };

    ClipboardCopy(AppContext& context, const ExportPreferences& preferences, ClipboardSink& sink,
                  ExportProgress& progress, Questions questions = Ask);

    // Copies every row of selection (the main recordset, moved to its last row).
    Outcome CopyToClipboard(Recordset& selection);

    static QString pasteQuestion();

private:
    AppContext& context_;
    const ExportPreferences& preferences_;
    ClipboardSink& sink_;
    ExportProgress& progress_;
    Questions questions_;
};
