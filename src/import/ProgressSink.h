// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Where a reader reports its progress: the Import dialog's percentage label,
// or nothing in the batch tool.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // The source passed its format check: the progress label is shown.
    virtual void started() {}
    // Before each recipe is read: percent of the source read so far (0-100);
    // 100 once the whole source is read, before the import says it is done.
    virtual void progress(double percent) = 0;
    // The reader has ended, on every path: the progress label is hidden.
    virtual void finished() {}

    // The label text, "Importing file. 25.00% complete.", in the locale's digits.
    static QString text(double percent, const QLocale& locale = QLocale());
};
