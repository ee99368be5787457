// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/engine/PdfTarget.h"

#include "frame/ErrorNumbers.h"
#include "frame/OutputFile.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

constexpr int Resolution = 1200;

QPageSize pageSizeOf(const QSizeF& twips)
{
    return QPageSize(QSizeF(twips.width() / 1440.0, twips.height() / 1440.0), QPageSize::Inch,
                     QString(), QPageSize::ExactMatch);
}

} // namespace

PdfTarget::PdfTarget(QString fileName)
    : fileName_(std::move(fileName)), file_(std::make_unique<OutputFile>(fileName_))
{
}

PdfTarget::~PdfTarget()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter& PdfTarget::beginPage(const QSizeF& pageTwips)
{
    // A second job on the same target writes the file anew.
    if (!file_) {
        file_ = std::make_unique<OutputFile>(fileName_);
        completed_ = false;
    }
    if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(&file_->device());
        writer_->setResolution(Resolution);
        writer_->setCreator(QStringLiteral("Quelbo Recipe File"));
        writer_->setPageLayout(
            QPageLayout(pageSizeOf(pageTwips), QPageLayout::Portrait, QMarginsF()));
        if (!painter_.begin(writer_.get()))
            throw QuelboError(ErrorNumbers::PathFileAccess,
                              QCoreApplication::translate(
                                  "PdfTarget", "Path/File access error: the PDF file \"%1\" "
                                               "cannot be written.")
                                  .arg(fileName_));
    } else {
        writer_->setPageSize(pageSizeOf(pageTwips));
        if (!writer_->newPage())
            throw file_->failure();
    }
    // A write that failed (a full disk) ends the job now, not at its end.
    if (file_->failed())
        throw file_->failure();
    painter_.resetTransform();
    painter_.scale(Resolution / 1440.0, Resolution / 1440.0);
    return painter_;
}

void PdfTarget::abandonJob()
{
    if (painter_.isActive())
        painter_.end();
    writer_.reset();
    file_.reset(); // unwritten: the old file stays
}

void PdfTarget::endJob()
{
    if (!painter_.isActive())
        return;
    painter_.end();
    writer_.reset();
    // The file is complete: it takes the target's place, or the old one stays.
    const std::unique_ptr<OutputFile> done = std::move(file_);
    done->commit();
    completed_ = true;
}
