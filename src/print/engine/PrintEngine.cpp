// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/engine/PrintEngine.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "print/engine/PrintTarget.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// Wrapped lines kept for reuse; a recipe's lines are wrapped once to be
// measured and once to be printed.
constexpr qsizetype WrapCacheSize = 512;
// A column is never narrower than this, whatever the margins.
constexpr double NarrowestColumn = 144.0;

// Builds the text that stands for a font in fonts_ and in the wrap contexts. Two fonts with the
// same name, size and flags share one entry: a bold "Arial" of size 10 gives "Arial/10/100". An
// attribute added to PrintFont that changes its metrics must be added here too, or the wrong
// measurements are reused.
QString fontKey(const PrintFont& font)
{
    return font.name + u'/' + QString::number(font.size) + u'/' + QChar(u'0' + font.bold) +
           QChar(u'0' + font.italic) + QChar(u'0' + font.underline);
}

// The paper upright, converted from millimetres at 25.4 to the inch and 1440 twips to the inch.
// Letter, 215.9 by 279.4 mm, gives 12240 by 15840.
QSizeF paperTwips(QPageSize::PageSizeId id)
{
    const QSizeF millimetres = QPageSize(id).size(QPageSize::Millimeter);
    return millimetres / 25.4 * 1440.0;
}

// Tabs become spaces to the next multiple of eight characters: pages keep
// one run per line, and a run is drawn exactly as it was measured.
QString expandTabs(QStringView line)
{
    QString expanded;
    for (QChar c : line) {
        if (c == u'\t') {
            // The loop adds a space before it tests, so a tab that already stands at a multiple of
            // eight still moves on: after "ab" it adds six spaces, after eight characters it adds
            // eight.
            do
                expanded += u' ';
            while (expanded.size() % 8 != 0);
        } else {
            expanded += c;
        }
    }
    return expanded;
}

} // namespace

PrintEngine::PrintEngine() : paperCode_(defaultPaper())
{
    const QSizeF paper = paperTwips(defaultPaper());
    paperWidth_ = paper.width();
    paperHeight_ = paper.height();
    headerFont_.bold = true;
}

QPageSize::PageSizeId PrintEngine::defaultPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

// Reads text as a number in the C locale first, then in the default locale, so "2.5" reads the
// same everywhere and "2,5" is taken where the comma is the decimal sign. It throws before the
// caller assigns anything, which is how the old value stays. The caller marks what for
// translation; it is translated here.
double PrintEngine::settingNumber(const QString& text, const char* what, double low, double high)
{
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        throw QuelboError(
            ErrorNumbers::InvalidPropertyValue,
            QCoreApplication::translate("PrintEngine",
                                        "Invalid property value: the %1 \"%2\" is not a number "
                                        "from %3 to %4.")
                .arg(QCoreApplication::translate("PrintEngine", what), text)
                .arg(low)
                .arg(high));
    return value;
}

// The font is only looked up when currentFont() next needs it. The wrap context is left alone
// here, since currentFont() compares keys and keeps it when the same font is set again.
void PrintEngine::setTextFont(const PrintFont& font)
{
    textFont_ = font;
    currentKnown_ = false;
}

void PrintEngine::setTextFont(const QString& name, const QString& size, const QString& bold,
                              const QString& italic, const QString& underline)
{
    setTextFont(PrintFont::fromTexts(name, size, bold, italic, underline));
}

void PrintEngine::setHeaderFont(const QString& name, const QString& size, const QString& bold,
                                const QString& italic, const QString& underline)
{
    headerFont_ = PrintFont::fromTexts(name, size, bold, italic, underline);
}

void PrintEngine::setLineSpacingPercent(const QString& text)
{
    lineSpacing_ = settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "line spacing"), 1, 1000);
}

void PrintEngine::setColumnCount(const QString& text)
{
    // A fraction is rounded to the nearest whole column, halves upwards: "2.5" gives 3.
    columns_ = int(std::lround(
        settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "number of columns"), 1, 20)));
    wrappedFor_.clear(); // the column width may change
}

void PrintEngine::setLeftMargin(const QString& text)
{
    left_ = settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "left margin"), 0, 31680);
    wrappedFor_.clear(); // the column width may change
}

void PrintEngine::setRightMargin(const QString& text)
{
    right_ = settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "right margin"), 0, 31680);
    wrappedFor_.clear(); // the column width may change
}

void PrintEngine::setTopMargin(const QString& text)
{
    top_ = settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "top margin"), 0, 31680);
}

void PrintEngine::setBottomMargin(const QString& text)
{
    bottom_ = settingNumber(text, QT_TRANSLATE_NOOP("PrintEngine", "bottom margin"), 0, 31680);
}

double PrintEngine::PageWidthTwips() const
{
    return orientation_ == Landscape ? paperHeight_ : paperWidth_;
}

double PrintEngine::PageHeightTwips() const
{
    return orientation_ == Landscape ? paperWidth_ : paperHeight_;
}

void PrintEngine::setShownPage(qint64 page)
{
    // The upper bound is at least 1, so the shown page stays 1 while the document has no pages.
    shownPage_ = qBound<qint64>(1, page, qMax<qint64>(1, DocumentPageCount()));
}

void PrintEngine::setPageOrientation(int orientation)
{
    if (orientation != Portrait && orientation != Landscape)
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    // The paper stays stored upright; PageWidthTwips() and PageHeightTwips() swap the two sides
    // when they are asked.
    orientation_ = orientation;
    wrappedFor_.clear(); // the column width may change
}

void PrintEngine::setPaperSizeCode(int code)
{
    if (code < 0 || code >= QPageSize::LastPageSize)
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    paperCode_ = code;
    wrappedFor_.clear(); // the column width may change
    // Custom names no measurements of its own, so the width and height in effect are kept.
    if (code == QPageSize::Custom)
        return;
    const QSizeF paper = paperTwips(QPageSize::PageSizeId(code));
    paperWidth_ = paper.width();
    paperHeight_ = paper.height();
}

void PrintEngine::setPaperWidthTwips(double twips)
{
    // Written as a negated range so that NaN is refused too. The limits, 720 and 63360 twips, are
    // half an inch and 44 inches.
    if (!(twips >= 720 && twips <= 31680 * 2))
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    paperWidth_ = twips;
    wrappedFor_.clear(); // the column width may change
    paperCode_ = QPageSize::Custom;
}

void PrintEngine::setPaperHeightTwips(double twips)
{
    if (!(twips >= 720 && twips <= 31680 * 2))
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    paperHeight_ = twips;
    wrappedFor_.clear(); // the column width may change
    paperCode_ = QPageSize::Custom;
}

// Measures a font once and gives it a number in the document's font list. toQFont() sets the pixel
// size in twips, so ascent and line height come out in twips as well. StartDocument does not empty
// fonts_, so the numbers kept here must remain valid when PrintDocument::clear runs.
PrintEngine::FontInDocument PrintEngine::fontEntry(const PrintFont& font)
{
    const QString key = fontKey(font);
    auto found = fonts_.constFind(key);
    if (found == fonts_.constEnd()) {
        const QFont qfont = font.toQFont();
        const QFontMetricsF metrics(qfont);
        FontInDocument entry;
        entry.number = document_.fontNumber(qfont);
        entry.ascent = metrics.ascent();
        entry.lineHeight = metrics.lineSpacing();
        found = fonts_.insert(key, entry);
    }
    return *found;
}

// Resolves the text font on first use after a change. When its key differs from the last one,
// wrappedFor_ is emptied, which makes wrap() pick the cache for the new font. Callers that build
// on currentFontKey_ must call this first, as wrap() does.
const PrintEngine::FontInDocument& PrintEngine::currentFont()
{
    if (currentKnown_)
        return current_;
    current_ = fontEntry(textFont_);
    currentKnown_ = true;
    const QString key = fontKey(textFont_);
    if (currentFontKey_ != key) {
        currentFontKey_ = key;
        wrappedFor_.clear();
    }
    return current_;
}

// The distance from one line's top to the next: a line height of 230 at 150 percent spacing gives
// 345.
double PrintEngine::lineAdvance()
{
    return currentFont().lineHeight * lineSpacing_ / 100.0;
}

// Shares out what margins and gaps leave. Letter with margins of 1440 and two columns gives (12240
// - 2880 - 360) / 2 = 4500. Wide margins can make the share tiny or negative; the lower limit then
// keeps a positive width to wrap at, even if the column runs over the margin.
double PrintEngine::columnWidth() const
{
    const double printable = PageWidthTwips() - left_ - right_ - (columns_ - 1) * ColumnGap;
    return qMax(NarrowestColumn, printable / columns_);
}

double PrintEngine::columnLeft(int column) const
{
    // Columns count from 0: with margins of 1440 and columns 4500 wide, column 1 starts at 1440 +
    // 4500 + 360 = 6300.
    return left_ + column * (columnWidth() + ColumnGap);
}

double PrintEngine::bodyBottom() const
{
    return PageHeightTwips() - bottom_;
}

template <class Each> void PrintEngine::forEachLine(const QString& text, Each&& each)
{
    // A CR LF ends a line; so does a lone CR or LF of a text from elsewhere.
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        each(all.mid(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as a second, empty line.
        if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The rest after the last line end is passed on even when it is empty, so an empty text is one
    // line and "a" followed by a line end is two.
    each(all.mid(start));
}

// Splits one line into pieces that fit the column, or returns them from the cache. Printing and
// measuring both come through here, so they agree on the number of lines. The result refers into
// the cache and holds only until the cache is changed, so use it before wrapping another line.
const std::vector<PrintEngine::Wrapped>& PrintEngine::wrap(QStringView line)
{
    const FontInDocument& font = currentFont();
    const double width = columnWidth();
    // An empty wrappedFor_ is the signal that font or width may have changed. Every setter that
    // affects columnWidth() must clear it, or lines wrapped at the old width are reused. The
    // pointer is fetched again whenever a context is added, so a rehash of wrappedByContext_ does
    // not leave it dangling.
    if (!wrapped_ || wrappedFor_.isEmpty()) {
        wrappedFor_ = currentFontKey_ + u'@' + QString::number(width);
        wrapped_ = &wrappedByContext_[wrappedFor_];
    }
    // The cache is emptied as a whole once it has grown past the limit; this must come before the
    // lookup below, whose result is returned by reference.
    if (wrapped_->size() > WrapCacheSize)
        wrapped_->clear();
    const QString text = line.toString();
    if (const auto known = wrapped_->constFind(text); known != wrapped_->constEnd())
        return *known;

    std::vector<Wrapped> pieces;
    if (!text.isEmpty()) {
        QTextLayout layout(text, document_.font(font.number));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        for (QTextLine wrapped = layout.createLine(); wrapped.isValid();
             wrapped = layout.createLine()) {
            // The width must be set before start and length are read, because setting it decides
            // where the line breaks. No position is set, so each line's glyphs are relative to its
            // own top left and placeLine() can put them anywhere.
            wrapped.setLineWidth(width);
            pieces.push_back({qint32(wrapped.textStart()), qint32(wrapped.textLength()),
                              printing_ ? wrapped.glyphRuns() : QList<QGlyphRun>()});
        }
        layout.endLayout();
    }
    // An empty line still gets one piece of length 0, so it takes up a line's height when measured
    // and printed.
    if (pieces.empty())
        pieces.push_back({0, 0, {}});
    return *wrapped_->insert(text, std::move(pieces));
}

void PrintEngine::requireDocument()
{
    if (!open_)
        throw QuelboError(ErrorNumbers::InvalidOperation,
                          QCoreApplication::translate(
                              "PrintEngine", "Invalid operation: no document has been started."));
}

void PrintEngine::StartDocument()
{
    // A document left open while printing has its job ended first. Its unfinished page is not
    // sent, since finishPage() is not called for it.
    if (open_ && printing_)
        printer_->endJob();
    document_.clear(QSizeF(PageWidthTwips(), PageHeightTwips()));
    open_ = true;
    // Decided once per document: changing PreviewMode or the printer later does not turn on direct
    // printing for a document already begun.
    printing_ = !PreviewMode && printer_;
    printerFailed_ = false;
    // Wrapped lines keep their glyphs only for pages sent straight to a printer.
    wrappedByContext_.clear();
    // The pointer led into the table just cleared, so it must be reset before wrap() runs again.
    wrapped_ = nullptr;
    wrappedFor_.clear();
    headerKnown_ = false;
    newPage();
    shownPage_ = 1;
    // Raised last, when the first page is open and the handler can already print.
    if (OrientationRefreshEvent)
        OrientationRefreshEvent();
}

void PrintEngine::EndDocument()
{
    if (!open_)
        return;
    // Must run while printing_ is still set, since this is what sends the last page. If sending
    // fails, finishPage() clears printing_ before it throws, so calling EndDocument again closes
    // the document without ending the job.
    finishPage();
    open_ = false;
    if (printing_) {
        // Cleared before the call, so the engine is no longer in the printing state if endJob
        // throws.
        printing_ = false;
        printer_->endJob();
    }
}

void PrintEngine::newPage()
{
    document_.addPage();
    pageOpen_ = true;
    column_ = 0;
    y_ = top_;
}

// Completes the last page: header, footer, then, when printing directly, painting and release. The
// header and footer come after the body, so the handlers can still change their texts for this
// page. Clearing pageOpen_ first makes a repeated call do nothing.
void PrintEngine::finishPage()
{
    if (!pageOpen_)
        return;
    pageOpen_ = false;
    const qint64 index = document_.pageCount() - 1;
    const QString number = QString::number(index + 1);
    if (BeforeHeaderEvent)
        BeforeHeaderEvent();
    // The number is put into a copy, so "%d" is still in PageHeaderText for the next page.
    drawMarginText(QString(PageHeaderText).replace(QLatin1String("%d"), number), 0, top_);
    if (BeforeFooterEvent)
        BeforeFooterEvent();
    drawMarginText(QString(PageFooterText).replace(QLatin1String("%d"), number),
                   PageHeightTwips() - bottom_, bottom_);
    if (printing_) {
        try {
            QPainter& painter = printer_->beginPage(document_.pageSize());
            document_.paintPage(index, painter);
        } catch (...) {
            // The job cannot go on (a full disk): no more pages are sent.
            printing_ = false;
            printerFailed_ = true;
            throw;
        }
        document_.release(index);
    }
}

// Returns a piece that fits unchanged, as one line. A wider piece is wrapped and each line
// trimmed, because a space left at a break would shift the line off centre.
QStringList PrintEngine::centredLines(const QString& piece, const QFont& font) const
{
    const double width = qMax(NarrowestColumn, PageWidthTwips() - left_ - right_);
    if (QFontMetricsF(font).horizontalAdvance(piece) <= width)
        return {piece};
    QStringList lines;
    QTextLayout layout(piece, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << piece.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Centres one line in the margin: a line of 240 in a margin of 1440 starts 600 below its top. A
// line taller than the margin starts at the top.
double PrintEngine::marginTextTop(double top, double height, double lineHeight)
{
    // Lines that do not fit the margin begin where one line would.
    return top + qMax(0.0, (height - lineHeight) / 2);
}

// The result is kept until the header text changes or a document starts, as placeLine() asks for
// every piece. Only the centred part counts, since left and right parts take one line.
double PrintEngine::bodyTop()
{
    if (headerKnown_ && PageHeaderText == headerFor_)
        return headerBodyTop_;
    headerKnown_ = true;
    headerFor_ = PageHeaderText;
    headerBodyTop_ = top_;
    const QString centre = PageHeaderText.section(u'|', 1, 1);
    if (centre.isEmpty())
        return headerBodyTop_;
    const FontInDocument font = fontEntry(PageHeaderFont ? *PageHeaderFont : headerFont_);
    const qsizetype lines = centredLines(centre, document_.font(font.number)).size();
    const double blockHeight = double(lines) * font.lineHeight;
    if (blockHeight > top_) {
        // Below a header of several lines, the space one line leaves below it.
        const double first = marginTextTop(0, top_, font.lineHeight);
        // With a top margin of 1440 and four lines of 400, the block is 1600 high. One line would
        // start at 520 and leave 520 below it, so the body begins at 520 + 1600 + 520 = 2640.
        headerBodyTop_ = first + blockHeight + qMax(0.0, top_ - first - font.lineHeight);
    }
    return headerBodyTop_;
}

// Draws a header or footer into the margin band that starts at top and is height tall. Left and
// right parts share the baseline of the first centred line. It works on the last page, so it must
// run before newPage() adds another.
void PrintEngine::drawMarginText(const QString& text, double top, double height)
{
    if (text.isEmpty())
        return;
    const FontInDocument font = fontEntry(headerFont_);
    // A reference into the document's font list, which may move when a font is added; no other
    // font may be looked up while it is in use.
    const QFont& qfont = document_.font(font.number);
    const QFontMetricsF metrics(qfont);
    const double printableLeft = left_;
    const double printableRight = PageWidthTwips() - right_;
    const double printableWidth = printableRight - printableLeft;
    const QStringList parts = text.split(u'|');
    const QString& left = parts.at(0);
    // value() gives an empty text for a missing part, so "Title" alone is a left part and "|Title"
    // a centred one.
    const QString centre = parts.value(1);
    const QString right = parts.value(2);
    // The centred part: on as many centred lines as it needs, never cut.
    const QStringList centreLines = centre.isEmpty() ? QStringList() : centredLines(centre, qfont);
    // Counts at least one line, so left and right parts keep their usual height when there is no
    // centred part.
    const double blockHeight = double(qMax<qsizetype>(1, centreLines.size())) * font.lineHeight;
    const double firstBaseline =
        (blockHeight <= height ? top + (height - blockHeight) / 2
                               : marginTextTop(top, height, font.lineHeight)) +
        font.ascent;
    QList<double> centreLefts;
    for (const QString& line : centreLines)
        centreLefts << printableLeft + (printableWidth - metrics.horizontalAdvance(line)) / 2;
    const double rightLeft = printableRight - metrics.horizontalAdvance(right);

    PrintDocument::Page& page = document_.page(document_.pageCount() - 1);
    if (!left.isEmpty()) {
        // The left part (a chapter name) ends before the centre or right part
        // begins: a long one is cut short with an ellipsis.
        double end = right.isEmpty() ? printableRight : rightLeft;
        // The widest centred line reaches furthest left, so the smallest left edge is the limit.
        if (!centreLefts.isEmpty())
            end = qMin(end, *std::min_element(centreLefts.cbegin(), centreLefts.cend()));
        // Two spaces are kept free only when another part bounds the left one; otherwise it may
        // run to the right margin.
        const double gap =
            end < printableRight ? metrics.horizontalAdvance(QStringLiteral("  ")) : 0.0;
        const double room = qMax(0.0, end - gap - printableLeft);
        const QString shown = metrics.horizontalAdvance(left) <= room
                                  ? left
                                  : metrics.elidedText(left, Qt::ElideRight, room);
        if (!shown.isEmpty())
            document_.addRun(page, float(printableLeft), float(firstBaseline), shown, font.number);
    }
    double baseline = firstBaseline;
    for (qsizetype line = 0; line < centreLines.size(); ++line, baseline += font.lineHeight)
        if (!centreLines.at(line).isEmpty())
            document_.addRun(page, float(centreLefts.at(line)), float(baseline),
                             centreLines.at(line), font.number);
    if (!right.isEmpty())
        document_.addRun(page, float(rightLeft), float(firstBaseline), right, font.number);
}

void PrintEngine::placeLine(QStringView line, const std::vector<Wrapped>& pieces)
{
    // Copied, because BreakColumn() below can run handlers that change the text font, and current_
    // would then be overwritten in the middle of the paragraph.
    const FontInDocument font = currentFont();
    const double advance = lineAdvance();
    for (const Wrapped& piece : pieces) {
        // A line that would cross the bottom margin goes on in the next
        // column; an empty column takes it anyway, so every line finds a place.
        y_ = qMax(y_, bodyTop());
        // On Letter with margins of 1440 the body ends at 14400: a line of 240 at 14200 would
        // reach 14440 and moves on. The half twip absorbs rounding when testing whether the column
        // is still empty; without that test a line taller than the body would break pages forever.
        if (y_ + advance > bodyBottom() && y_ > bodyTop() + 0.5) {
            BreakColumn();
            // The next column or side begins below a header of several lines too.
            y_ = qMax(y_, bodyTop());
        }
        // Fetched anew for each piece, since a break may have added a page and moved the others in
        // memory.
        PrintDocument::Page& page = document_.page(document_.pageCount() - 1);
        if (printing_ && !piece.glyphs.isEmpty()) {
            // Shaped glyphs are placed by the line's top left, while the runs below are placed by
            // their baseline, hence the added ascent there.
            for (const QGlyphRun& glyphs : piece.glyphs)
                page.shaped.push_back({QPointF(columnLeft(column_), y_), glyphs});
        } else {
            QStringView shown = line.mid(piece.start, piece.length);
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            if (!shown.isEmpty())
                document_.addRun(page, float(columnLeft(column_)), float(y_ + font.ascent), shown,
                                 font.number);
        }
        y_ += advance;
    }
}

void PrintEngine::BreakPage()
{
    requireDocument();
    finishPage();
    newPage();
}

// Moves to the top of the next column, or to a new page after the last one. With two columns,
// column 0 goes to 1 and column 1 to column 0 of the next page.
void PrintEngine::BreakColumn()
{
    requireDocument();
    if (column_ + 1 < columns_) {
        ++column_;
        y_ = top_;
    } else {
        BreakPage();
    }
}

void PrintEngine::PrintParagraph(const QString& text)
{
    requireDocument();
    forEachLine(text, [&](QStringView line) {
        if (line.contains(u'\t')) {
            // Kept in a variable because placeLine() takes a view of it, and the offsets from
            // wrap() count in the expanded text, not in the original line.
            const QString expanded = expandTabs(line);
            placeLine(expanded, wrap(expanded));
        } else {
            placeLine(line, wrap(line));
        }
    });
}

void PrintEngine::MeasureParagraph(const QString& text)
{
    requireDocument();
    qint64 lines = 0;
    forEachLine(text, [&](QStringView line) {
        if (line.contains(u'\t')) {
            const QString expanded = expandTabs(line);
            lines += qint64(wrap(expanded).size());
        } else {
            lines += qint64(wrap(line).size());
        }
    });
    // Where the paragraph would end if the column had no bottom. Nothing is placed and y_ does not
    // move, so a result beyond the body's bottom tells the caller that the text does not fit here.
    measuredBottom_ = qMax(y_, bodyTop()) + double(lines) * lineAdvance();
}

// Counts line ends only and does not wrap, so a line wider than the column still counts as one. It
// needs no open document.
double PrintEngine::MeasureTextHeight(const QString& text)
{
    qint64 lines = 0;
    forEachLine(text, [&](QStringView) { ++lines; });
    return double(lines) * lineAdvance();
}

void PrintEngine::PrintPageRange(qint64 from, qint64 to)
{
    if (!printer_)
        throw QuelboError(
            ErrorNumbers::InvalidOperation,
            QCoreApplication::translate("PrintEngine",
                                        "Invalid operation: there is no printer to print to."));
    // The range is cut to the pages there are: of three pages, 0 to 9 prints 1 to 3, and 5 to 9
    // prints nothing.
    from = qMax<qint64>(1, from);
    to = qMin(to, DocumentPageCount());
    if (from > to)
        return;
    for (qint64 page = from; page <= to; ++page) {
        QPainter& painter = printer_->beginPage(document_.pageSize());
        // Pages count from 1 for the caller and from 0 in the document.
        document_.paintPage(page - 1, painter);
    }
    printer_->endRange();
}
