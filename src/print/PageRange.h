// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The print options' page range and copies as typed, and the corrections
// made to them before printing.
struct PageRange {
    bool allPages = true;
    QString firstPage = QStringLiteral("1");
    QString lastPage;
    QString copies = QStringLiteral("1");

    // Puts a range that does not read right within the document, silently:
    // all pages; a first page that is no number or below 1 becomes 1; a last
    // page that is no number or beyond the document becomes the last page; a
    // first page after the last one becomes the last; copies that are no
    // number or below 1 become 1. Copies beyond 32767 throw overflow (6).
    void correct(qint64 pageCount);

    // The corrected texts as numbers, rounded half to even.
    qint64 first() const;
    qint64 last() const;
    int copyCount() const;
};
