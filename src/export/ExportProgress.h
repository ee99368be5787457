// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Where copy and export report their progress: the Export dialog's
// ProcessingLabel (which also lets pending window events run), or nothing.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;

    virtual void started() {}
    // Before recipe number (counted from 1) of count is written.
    virtual void recipe(qint64 number, qint64 count)
    {
        Q_UNUSED(number);
        Q_UNUSED(count);
    }
    // The walk has ended, on every path.
    virtual void finished() {}

    // "Processing recipe 3 of 12"
    static QString text(qint64 number, qint64 count)
    {
        return QStringLiteral("Processing recipe %1 of %2").arg(number).arg(count);
    }
};
