// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/engine/PrintTarget.h"

#include <QPainter>

class QPrinter;

// Pages sent to the program's printer, as its set-up dialog left it. Each
// printed range is a job of its own.
class PrinterTarget : public PrintTarget {
public:
    explicit PrinterTarget(QPrinter& printer);
    ~PrinterTarget() override;

    QPainter& beginPage(const QSizeF& pageTwips) override;
    void endRange() override;
    void endJob() override;
    void abandonJob() override;

private:
    QPrinter& printer_;
    QPainter painter_;
};
