// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewArea.h"

#include "print/engine/PrintEngine.h"

#include <QPainter>
#include <QPalette>

// Draws the engine's shown page on a white widget inside a scroll area. The widget keeps no copy
// of page, zoom or document but reads them from the engine when it sizes and paints itself, so
// whoever changes one of them must call refresh afterwards.
class PreviewArea::Paper : public QWidget {
public:
    Paper(PrintEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine)
    {
        setObjectName(QStringLiteral("PreviewPage"));
    }

    // Pixels per twip on this screen at the engine's zoom.
    double scale() const { return logicalDpiX() / 1440.0 * engine_.ZoomPercent / 100.0; }

    void resizeToPage()
    {
        // Sizes are in twips. Without pages the engine's paper settings stand in; at 96 dpi and 50
        // percent, 12240 twips become 408 pixels.
        const QSizeF page = engine_.document().pageCount() > 0
                                ? engine_.document().pageSize()
                                : QSizeF(engine_.PageWidthTwips(), engine_.PageHeightTwips());
        resize(qMax(1, qRound(page.width() * scale())), qMax(1, qRound(page.height() * scale())));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale(), scale());
        // The painter is scaled to twips by now. ShownPage counts from 1, paintPage from 0.
        engine_.document().paintPage(engine_.ShownPage() - 1, painter);
    }

private:
    PrintEngine& engine_;
};

PreviewArea::PreviewArea(PrintEngine& engine, QWidget* parent)
    : QScrollArea(parent), paper_(new Paper(engine, this))
{
    setObjectName(QStringLiteral("vsPrinter"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(paper_);
    paper_->resizeToPage();
}

void PreviewArea::refresh()
{
    paper_->resizeToPage();
}
