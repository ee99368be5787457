// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ShownName.h"

namespace ShownName {

// Trims the spaces at both ends of a name, then copies the rest, putting a spaced dot for each
// inner run of two or more.
QString of(QStringView stored)
{
    qsizetype begin = 0;
    qsizetype end = stored.size();
    while (begin < end && stored[begin] == u' ')
        ++begin;
    while (end > begin && stored[end - 1] == u' ')
        --end;
    const QStringView inner = stored.mid(begin, end - begin);
    // Without a double space there is no run to replace; a name of spaces alone also ends here, as
    // empty text.
    if (!inner.contains(QLatin1String("  ")))
        return inner.toString();
    QString shown;
    shown.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size();) {
        if (inner[i] != u' ') {
            shown += inner[i++];
            continue;
        }
        qsizetype run = i;
        while (run < inner.size() && inner[run] == u' ')
            ++run;
        shown += run - i > 1 ? QStringView(u" \u00B7 ") : QStringView(u" ");
        i = run;
    }
    return shown;
}

} // namespace ShownName
