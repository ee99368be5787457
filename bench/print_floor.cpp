// SPDX-License-Identifier: GPL-3.0-or-later
// print_floor BOOK OUT.pdf
//
// The floor of the print benchmark: reads each recipe's name and text
// straight from SQLite, wraps them with QTextLayout into two columns of an
// A4 page with the program's margins and fonts, and paints the lines onto a
// QPdfWriter; nothing else (no chapters, footers or keep-together). Prints
// the number of pages.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Lays out recipes as running text in two columns and counts the pages. main steps through one
// query and hands each title and body to a single Pages object, which carries the column, the
// height and the page count from one recipe to the next. Positions and font sizes are in twips,
// 1440 to the inch, and the painter's scale turns them into the writer's dots.
constexpr double Resolution = 1200;
constexpr double PageWidth = 11906, PageHeight = 16838; // A4 in twips
constexpr double Margin = 500, Gap = 360;

// Sizes are given in the painter's units, and a point is 20 twips: 14 points become a pixel size
// of 280.
QFont font(int points, bool bold)
{
    QFont made(QStringLiteral("Liberation Sans"));
    made.setPixelSize(points * 20);
    made.setBold(bold);
    made.setHintingPreference(QFont::PreferNoHinting);
    return made;
}

// Copies the text out at once, because SQLite's pointer holds only until the next step. A NULL
// column gives an empty string.
QString column(sqlite3_stmt* row, int index)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, index)),
                             sqlite3_column_bytes(row, index));
}

struct Pages {
    QPdfWriter& writer;
    QPainter& painter;
    // The width of one column: (11906 - 2 * 500 - 360) / 2 = 5273 twips.
    double width = (PageWidth - 2 * Margin - Gap) / 2;
    int column = 0;
    // Starts at 1 because the writer has its first page without a call to newPage().
    int pages = 1;
    double y = Margin;

    void next()
    {
        // From the left column (0) this goes to the right one (1) on the same page; from the right
        // one it opens a new page and goes back to 0.
        if (++column == 2) {
            writer.newPage();
            ++pages;
            column = 0;
        }
        y = Margin;
    }
    void paragraph(const QString& text, const QFont& font)
    {
        const double height = QFontMetricsF(font).lineSpacing();
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            // An empty line only moves y down. The check for the column's end comes with the next
            // line of text, and as next() sets y anew, blank lines at the foot are not carried
            // over.
            if (line.isEmpty()) {
                y += height;
                continue;
            }
            QTextLayout layout(line, font);
            layout.setCacheEnabled(false);
            layout.beginLayout();
            for (QTextLine wrapped = layout.createLine(); wrapped.isValid();
                 wrapped = layout.createLine()) {
                wrapped.setLineWidth(width);
                // A line must fit whole above the lower margin, which lies at 16838 - 500 = 16338
                // twips.
                if (y + height > PageHeight - Margin)
                    next();
                // The left column starts at 500, the right one at 500 + 5273 + 360 = 6133 twips.
                wrapped.setPosition(QPointF(Margin + column * (width + Gap), y));
                y += height;
            }
            layout.endLayout();
            layout.draw(&painter, QPointF());
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed; the program then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: print_floor BOOK OUT.pdf\n", stderr);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT RecipeName, Source, Recipe, Notes, DateModified FROM Recipes "
                       "ORDER BY ChapterID, RecipeID",
                       -1, &rows, nullptr);

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(int(Resolution));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The page margins are zero because Pages adds Margin itself; margins here would come on top
    // of it.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    // 1200 / 1440 is 5/6 of a dot per twip, so the right column at 6133 twips starts near dot
    // 5111.
    painter.scale(Resolution / 1440, Resolution / 1440);
    const QFont title = font(14, true), body = font(12, false);
    Pages pages{writer, painter};
    while (sqlite3_step(rows) == SQLITE_ROW) {
        pages.paragraph(column(rows, 0), title);
        pages.paragraph(QStringLiteral("Source: ") + column(rows, 1) + QStringLiteral("\r\n\r\n") +
                            column(rows, 2) + QStringLiteral("\r\nNotes: ") + column(rows, 3) +
                            QStringLiteral("\r\nLast Modified: ") + column(rows, 4) +
                            QStringLiteral("\r\n"),
                        body);
    }
    // Finishes the PDF before the page count is printed.
    painter.end();
    sqlite3_finalize(rows);
    sqlite3_close(db);
    std::printf("%d\n", pages.pages);
    return 0;
}
