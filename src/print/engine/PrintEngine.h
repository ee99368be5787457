// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/engine/PrintDocument.h"
#include "print/engine/PrintFont.h"

#include <QGlyphRun>
#include <QHash>
#include <QPageSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

class PrintTarget;

// The program's print engine: it lays text out in twips (1440 per inch) into
// pages of columns, keeps the finished document for the preview and for
// PrintPageRange, or sends each finished page to the printer when
// PreviewMode is off. Layout never depends on the device pages are painted on.
//
// Settings given as texts (margins, columns, line spacing) that are no
// number are refused with QuelboError 380 and the old value stays.
class PrintEngine {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };
    // Space between two columns.
    static constexpr double ColumnGap = 360.0;

    PrintEngine();

    // The paper of the platform's locale: Letter where inches are used, else A4.
    static QPageSize::PageSizeId defaultPaper();

    bool PreviewMode = true;
    // Drawn on every page: "|" splits left, centre and right; "%d" is the page number.
    QString PageHeaderText;
    QString PageFooterText;
    // 16-bit attributes the layout sets with every font; they change nothing here.
    qint16 AuxAttributeA = 0;
    qint16 AuxAttributeB = 0;

    const PrintFont& TextFont() const { return textFont_; }
    void setTextFont(const PrintFont& font);
    void setTextFont(const QString& name, const QString& size, const QString& bold,
                     const QString& italic, const QString& underline);
    // The font page headers are drawn in, when the layout knows it: a header
    // too wide for one line is measured in it, so the body begins below it.
    // Without it the header font in effect is used.
    std::optional<PrintFont> PageHeaderFont;
    const PrintFont& HeaderFont() const { return headerFont_; }
    void setHeaderFont(const PrintFont& font) { headerFont_ = font; }
    void setHeaderFont(const QString& name, const QString& size, const QString& bold,
                       const QString& italic, const QString& underline);

    double LineSpacingPercent() const { return lineSpacing_; }
    void setLineSpacingPercent(const QString& text);
    int ColumnCount() const { return columns_; }
    void setColumnCount(const QString& text);
    double LeftMargin() const { return left_; }
    void setLeftMargin(const QString& text);
    double RightMargin() const { return right_; }
    void setRightMargin(const QString& text);
    double TopMargin() const { return top_; }
    void setTopMargin(const QString& text);
    double BottomMargin() const { return bottom_; }
    void setBottomMargin(const QString& text);

    // The page as laid out, in the current orientation.
    double PageWidthTwips() const;
    double PageHeightTwips() const;
    int CurrentColumn() const { return column_; }
    qint64 DocumentPageCount() const { return document_.pageCount(); }

    // The page shown in the preview, from 1, and its magnification.
    qint64 ShownPage() const { return shownPage_; }
    void setShownPage(qint64 page);
    int ZoomPercent = 100;

    int PageOrientation() const { return orientation_; }
    void setPageOrientation(int orientation);
    // A QPageSize::PageSizeId; Custom once a width or height is set.
    int PaperSizeCode() const { return paperCode_; }
    void setPaperSizeCode(int code);
    // The paper upright, narrow side first as a paper is named.
    double PaperWidthTwips() const { return paperWidth_; }
    void setPaperWidthTwips(double twips);
    double PaperHeightTwips() const { return paperHeight_; }
    void setPaperHeightTwips(double twips);

    double MeasuredBottom() const { return measuredBottom_; }

    void StartDocument();
    void EndDocument();
    void BreakPage();
    void BreakColumn();
    void PrintParagraph(const QString& text);
    void MeasureParagraph(const QString& text);
    double MeasureTextHeight(const QString& text);
    // Sends pages from..to (from 1) of the finished document to the printer;
    // a range naming no page prints nothing. The caller ends the job.
    void PrintPageRange(qint64 from, qint64 to);

    // Notifications, raised before a page's header and footer are drawn (as
    // each page is finished) and when a document starts.
    std::function<void()> BeforeHeaderEvent;
    std::function<void()> BeforeFooterEvent;
    std::function<void()> OrientationRefreshEvent;

    // Where pages go when printed; not owned.
    void setPrinter(PrintTarget* target) { printer_ = target; }
    PrintTarget* printer() const { return printer_; }
    // The printer refused a page of this document: the rest cannot follow.
    bool printerFailed() const { return printerFailed_; }

    const PrintDocument& document() const { return document_; }

private:
    struct FontInDocument {
        quint16 number = 0;
        double ascent = 0;
        double lineHeight = 0; // one line, before line spacing
    };
    // Where a line of a paragraph ends, within the paragraph's line.
    struct Wrapped {
        qint32 start;
        qint32 length;
        // The shaped glyphs, relative to the line's top left; only kept while
        // pages go straight to a printer.
        QList<QGlyphRun> glyphs;
    };

    FontInDocument fontEntry(const PrintFont& font);
    const FontInDocument& currentFont();
    double lineAdvance();
    double columnWidth() const;
    double columnLeft(int column) const;
    double bodyBottom() const;
    const std::vector<Wrapped>& wrap(QStringView line);
    // Calls each(line text) for every line of a paragraph, split at line ends.
    template <class Each> static void forEachLine(const QString& text, Each&& each);
    void placeLine(QStringView line, const std::vector<Wrapped>& pieces);
    void requireDocument();
    void newPage();
    void finishPage();
    void drawMarginText(const QString& text, double top, double height);
    // A header's or footer's centred part, wrapped at the printable width.
    QStringList centredLines(const QString& piece, const QFont& font) const;
    static double marginTextTop(double top, double height, double lineHeight);
    // Where the body begins: at the top margin, or below a header of more
    // lines than the margin holds.
    double bodyTop();
    static double settingNumber(const QString& text, const char* what, double low, double high);

    PrintDocument document_;
    PrintFont textFont_;
    PrintFont headerFont_;
    QHash<QString, FontInDocument> fonts_;
    QString currentFontKey_;
    FontInDocument current_;
    bool currentKnown_ = false;
    // The wrapped lines of recent paragraph lines at the current font and width:
    // the keep-together measurement and the printing of a recipe wrap the same lines.
    // One cache per font and width: a recipe's title and body alternate fonts.
    QHash<QString, QHash<QString, std::vector<Wrapped>>> wrappedByContext_;
    QHash<QString, std::vector<Wrapped>>* wrapped_ = nullptr;
    QString wrappedFor_;

    double lineSpacing_ = 100;
    int columns_ = 1;
    double left_ = 1440, right_ = 1440, top_ = 1440, bottom_ = 1440;
    int orientation_ = Portrait;
    int paperCode_;
    double paperWidth_ = 0;
    double paperHeight_ = 0;

    bool open_ = false;
    bool pageOpen_ = false;
    int column_ = 0;
    double y_ = 0;
    double measuredBottom_ = 0;
    qint64 shownPage_ = 1;
    PrintTarget* printer_ = nullptr;
    bool printing_ = false;
    bool printerFailed_ = false;
    bool headerKnown_ = false;
    QString headerFor_;
    double headerBodyTop_ = 0;
};
