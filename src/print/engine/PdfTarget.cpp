// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/engine/PdfTarget.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QFileInfo>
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

PdfTarget::PdfTarget(QString fileName) : fileName_(std::move(fileName)) {}

PdfTarget::~PdfTarget()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter& PdfTarget::beginPage(const QSizeF& pageTwips)
{
    if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(fileName_);
        writer_->setResolution(Resolution);
        writer_->setCreator(QStringLiteral("Quelbo Recipe File"));
        writer_->setPageLayout(
            QPageLayout(pageSizeOf(pageTwips), QPageLayout::Portrait, QMarginsF()));
        if (!painter_.begin(writer_.get()))
            throw QuelboError(ErrorNumbers::PathFileAccess,
                              QStringLiteral("Path/File access error: the PDF file \"%1\" "
                                             "cannot be written.")
                                  .arg(fileName_));
    } else {
        writer_->setPageSize(pageSizeOf(pageTwips));
        if (!writer_->newPage())
            throw QuelboError(
                ErrorNumbers::DeviceIo,
                QStringLiteral("Device I/O error: no new page in \"%1\".").arg(fileName_));
    }
    ++pages_;
    painter_.resetTransform();
    painter_.scale(Resolution / 1440.0, Resolution / 1440.0);
    return painter_;
}

void PdfTarget::endJob()
{
    if (!painter_.isActive())
        return;
    painter_.end();
    writer_.reset();
    if (QFileInfo(fileName_).size() <= 0)
        throw QuelboError(ErrorNumbers::DeviceIo,
                          QStringLiteral("Device I/O error: the PDF file \"%1\" was not written.")
                              .arg(fileName_));
}
