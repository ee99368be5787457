// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/LayoutProgress.h"
#include "print/engine/PrintDocument.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrintTarget.h"

#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <optional>
#include <vector>

// Helpers of the print tests: what a laid-out page holds, a printer that
// records what it is sent, and PDFs read back with poppler.
namespace PrintFixture {

// One positioned text of a page, as laid out.
struct Placed {
    QString text;
    double x;
    double baseline;
};

inline std::vector<Placed> placed(const PrintEngine& engine, qint64 page)
{
    std::vector<Placed> all;
    const PrintDocument::Page& laid = engine.document().page(page);
    for (const PrintDocument::Run& run : laid.runs)
        all.push_back({laid.text.mid(run.start, run.length), run.x, run.y});
    return all;
}

// The texts of a page in the order they were laid out.
inline QStringList texts(const PrintEngine& engine, qint64 page)
{
    QStringList all;
    for (const Placed& p : placed(engine, page))
        all << p.text;
    return all;
}

inline std::optional<Placed> find(const std::vector<Placed>& all, const QString& text)
{
    for (const Placed& p : all)
        if (p.text == text)
            return p;
    return std::nullopt;
}

// A monospaced 12-point font: 144 twips a character, so wrapping is exact.
inline PrintFont mono()
{
    PrintFont font;
    font.name = QStringLiteral("Courier New");
    font.size = 12;
    return font;
}

// Letter paper, portrait, with margins and columns given as the settings are.
inline void letter(PrintEngine& engine, int columns, int left = 1440, int right = 1440,
                   int top = 1440, int bottom = 1440)
{
    engine.setPaperSizeCode(QPageSize::Letter);
    engine.setPageOrientation(PrintEngine::Portrait);
    engine.setColumnCount(QString::number(columns));
    engine.setLeftMargin(QString::number(left));
    engine.setRightMargin(QString::number(right));
    engine.setTopMargin(QString::number(top));
    engine.setBottomMargin(QString::number(bottom));
}

struct NoProgress : LayoutProgress {
    void recipe(qint64, qint64) override {}
};

// A printer that records the pages it is sent, by the first text on each.
struct RecordingPrinter : PrintTarget {
    QStringList pages;
    int ranges = 0;
    int jobs = 0;
    QPicture picture;
    QPainter painter;
    const PrintEngine* engine = nullptr;
    qint64 sent = 0;

    QPainter& beginPage(const QSizeF&) override
    {
        if (painter.isActive())
            painter.end();
        painter.begin(&picture);
        ++sent;
        pages << QString();
        return painter;
    }
    void endRange() override { ++ranges; }
    void endJob() override
    {
        if (painter.isActive())
            painter.end();
        ++jobs;
    }
    void abandonJob() override
    {
        if (painter.isActive())
            painter.end();
        ++abandoned;
    }
    int abandoned = 0;
};

// pdftotext of a file, pages apart by form feeds; empty when poppler is missing.
inline QString pdfText(const QString& pdf, int first = 0, int last = 0)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    arguments << pdf << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A field of pdfinfo ("Pages", "Page size"); empty when poppler is missing.
inline QString pdfInfo(const QString& pdf, const QString& field)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {pdf});
    process.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return QString();
}

// A word of a PDF page as poppler places it, in points from the top left.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of one page (from 1) and the page's size in points.
inline std::vector<PdfWord> pdfWords(const QString& pdf, int page, QSizeF* pageSize = nullptr)
{
    std::vector<PdfWord> words;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return words;
    QProcess process;
    process.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                         QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression size(QStringLiteral(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    if (const QRegularExpressionMatch found = size.match(html); found.hasMatch() && pageSize)
        *pageSize = QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    const QRegularExpression word(QStringLiteral(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

} // namespace PrintFixture
