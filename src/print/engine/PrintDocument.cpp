// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/engine/PrintDocument.h"

#include <QPainter>

void PrintDocument::clear(const QSizeF& pageSize)
{
    // The font list stays, so numbers already given out by fontNumber() hold for the next document
    // too.
    pageSize_ = pageSize;
    pages_.clear();
    pages_.shrink_to_fit();
}

// The reference holds until the next addPage(), which may move the pages.
PrintDocument::Page& PrintDocument::addPage()
{
    return pages_.emplace_back();
}

void PrintDocument::release(qint64 index)
{
    // The emptied page keeps its place, so pageCount() and the indexes of later pages do not
    // shift.
    Page& released = page(index);
    released.text = QString();
    released.runs = {};
    released.shaped = {};
}

quint16 PrintDocument::fontNumber(const QFont& font)
{
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font)
            return quint16(i);
    fonts_.push_back(font);
    return quint16(fonts_.size() - 1);
}

void PrintDocument::addRun(Page& page, float x, float y, QStringView text, quint16 font)
{
    // Recorded before the append, while the text's length is still the run's start: after "abc",
    // "de" gets start 3, length 2.
    page.runs.push_back({x, y, qint32(page.text.size()), qint32(text.size()), font});
    page.text.append(text);
}

void PrintDocument::paintPage(qint64 index, QPainter& painter) const
{
    if (index < 0 || index >= pageCount())
        return;
    const Page& shown = page(index);
    // Black on any device, whatever pen a widget's palette would give.
    painter.setPen(Qt::black);
    // No font number is -1, so the first run sets its font.
    int current = -1;
    for (const Run& run : shown.runs) {
        if (run.font != current) {
            painter.setFont(fonts_[run.font]);
            current = run.font;
        }
        painter.drawText(QPointF(run.x, run.y),
                         QString::fromRawData(shown.text.constData() + run.start, run.length));
    }
    for (const Shaped& line : shown.shaped)
        painter.drawGlyphRun(line.origin, line.glyphs);
}
