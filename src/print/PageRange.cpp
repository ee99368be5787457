// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PageRange.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>

namespace {

// Turns the typed page range and copy count into usable numbers. correct() has to run first, as it
// replaces unusable texts in place; first(), last() and copyCount() then parse and round them, so
// 2.5 gives 2 and 3.5 gives 4.
std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

qint64 rounded(const QString& text)
{
    return qint64(std::nearbyint(number(text).value_or(0)));
}

} // namespace

void PageRange::correct(qint64 pageCount)
{
    const QString count = QString::number(pageCount);
    if (allPages) {
        firstPage = QStringLiteral("1");
        lastPage = count;
    }
    if (const auto first = number(firstPage); !first || *first < 1)
        firstPage = QStringLiteral("1");
    if (const auto last = number(lastPage); !last || *last > double(pageCount))
        lastPage = count;
    // Both texts are numbers by now, so the dereferences hold. In a document of 5 pages, 9 to 3
    // becomes 3 to 3.
    if (*number(firstPage) > *number(lastPage))
        firstPage = lastPage;
    if (const auto wanted = number(copies); !wanted || *wanted < 1)
        copies = QStringLiteral("1");
    if (*number(copies) > 32767)
        throw QuelboError(ErrorNumbers::Overflow,
                          QCoreApplication::translate(
                              "PageRange", "Overflow: %1 copies are more than can be printed.")
                              .arg(copies));
}

qint64 PageRange::first() const
{
    return rounded(firstPage);
}

qint64 PageRange::last() const
{
    return rounded(lastPage);
}

int PageRange::copyCount() const
{
    return int(rounded(copies));
}
