// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrinterTarget.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QPrinter>

PrinterTarget::PrinterTarget(QPrinter& printer) : printer_(printer) {}

// Ends a job still open without checking the result, since a destructor should not throw.
PrinterTarget::~PrinterTarget()
{
    if (painter_.isActive())
        painter_.end();
}

// The first page of a job starts the painter; later ones ask the printer for a new page.
QPainter& PrinterTarget::beginPage(const QSizeF& pageTwips)
{
    Q_UNUSED(pageTwips); // the printer holds the paper the layout was made for
    if (!painter_.isActive()) {
        // Our margins are the layout's: draw from the paper's corner.
        printer_.setFullPage(true);
        if (!painter_.begin(&printer_))
            throw QuelboError(
                ErrorNumbers::DeviceIo,
                QCoreApplication::translate("PrinterTarget",
                                            "Device I/O error: the printer \"%1\" cannot print.")
                    .arg(printer_.printerName()));
    } else if (!printer_.newPage()) {
        throw QuelboError(
            ErrorNumbers::DeviceIo,
            QCoreApplication::translate("PrinterTarget",
                                        "Device I/O error: the printer refused a new page."));
    }
    painter_.resetTransform();
    // A twip is 1/1440 inch: at 600 dots per inch the factor is 600 / 1440, so 1440 twips cover
    // 600 dots. Without the reset above, the scales would multiply from page to page.
    painter_.scale(printer_.resolution() / 1440.0, printer_.resolution() / 1440.0);
    return painter_;
}

void PrinterTarget::endRange()
{
    endJob();
}

void PrinterTarget::abandonJob()
{
    if (!painter_.isActive())
        return;
    // Aborts before ending the painter, as end() would otherwise finish the job normally.
    printer_.abort();
    painter_.end();
}

// Does nothing without an active painter, so a call after endRange is harmless.
void PrinterTarget::endJob()
{
    if (painter_.isActive() && !painter_.end())
        throw QuelboError(
            ErrorNumbers::DeviceIo,
            QCoreApplication::translate("PrinterTarget",
                                        "Device I/O error: the printer did not take the pages."));
}
