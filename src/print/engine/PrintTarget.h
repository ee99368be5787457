// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

// Where the print engine sends finished pages: a printer or a PDF file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Opens the next page of the job (the first call starts it), sized in
    // twips as laid out, and returns a painter whose unit is one twip.
    // Throws QuelboError when the device cannot be written.
    virtual QPainter& beginPage(const QSizeF& pageTwips) = 0;
    // The end of one PrintPageRange. A printer prints what it was given now
    // (a card side must come out before the next card is fed); a file goes on.
    virtual void endRange() {}
    // Ends the job; throws QuelboError when it could not be finished.
    virtual void endJob() = 0;
    // Drops the job instead (a print the user stopped): a file keeps what it
    // held before, a printer is told to cancel what it was sent.
    virtual void abandonJob() = 0;
    // The file the pages went into, once the job has ended complete; empty
    // for a printer.
    virtual QString completedFile() const { return {}; }
};
