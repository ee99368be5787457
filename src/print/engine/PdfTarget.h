// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/engine/PrintTarget.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPdfWriter;

// Pages written into a PDF file, each page as large as it was laid out.
class PdfTarget : public PrintTarget {
public:
    explicit PdfTarget(QString fileName);
    ~PdfTarget() override;

    QPainter& beginPage(const QSizeF& pageTwips) override;
    void endJob() override;

    int pagesWritten() const { return pages_; }

private:
    QString fileName_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};
