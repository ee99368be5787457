// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/engine/PrintTarget.h"

#include <QPainter>
#include <QString>
#include <memory>

class OutputFile;
class QPdfWriter;

// Pages written into a PDF file, each page as large as it was laid out. The
// file is written beside the target and takes its place only when the job
// ends complete; a file already there stays until then.
class PdfTarget : public PrintTarget {
public:
    // Refuses at once a target that cannot be written: a folder, a named
    // pipe, a device, a folder without room for the file.
    explicit PdfTarget(QString fileName);
    ~PdfTarget() override;

    QPainter& beginPage(const QSizeF& pageTwips) override;
    void endJob() override;
    void abandonJob() override;
    QString completedFile() const override { return completed_ ? fileName_ : QString(); }

private:
    QString fileName_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    bool completed_ = false;
};
