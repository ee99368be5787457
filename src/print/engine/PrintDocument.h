// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <vector>

class QPainter;

// A laid-out document: pages of positioned runs of text, in twips, with the
// fonts they use. It paints any page onto any painter whose coordinates are
// twips, so the preview, a printer and a PDF show the same pages.
class PrintDocument {
public:
    // One run: a piece of the page's text drawn with its baseline at (x, y).
    struct Run {
        float x = 0;
        float y = 0;
        qint32 start = 0;
        qint32 length = 0;
        quint16 font = 0;
    };
    // Lines already shaped, drawn with their baseline origin at the point:
    // a page sent straight to a printer is not shaped a second time.
    struct Shaped {
        QPointF origin;
        QGlyphRun glyphs;
    };
    struct Page {
        QString text; // the runs' texts, one after another
        std::vector<Run> runs;
        std::vector<Shaped> shaped;
    };

    void clear(const QSizeF& pageSize);
    QSizeF pageSize() const { return pageSize_; }

    qint64 pageCount() const { return qint64(pages_.size()); }
    Page& addPage();
    Page& page(qint64 index) { return pages_[size_t(index)]; }
    const Page& page(qint64 index) const { return pages_[size_t(index)]; }
    // Drops a page's runs once it has been printed (pages sent straight to a
    // printer are not kept).
    void release(qint64 index);

    // The number of a font in the document's font list, added when new.
    quint16 fontNumber(const QFont& font);
    const QFont& font(quint16 number) const { return fonts_[number]; }

    void addRun(Page& page, float x, float y, QStringView text, quint16 font);

    // Paints page index (from 0) onto painter, whose unit is one twip.
    void paintPage(qint64 index, QPainter& painter) const;

private:
    QSizeF pageSize_;
    std::vector<Page> pages_;
    std::vector<QFont> fonts_;
};
