// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ProgressSink.h"

// Only the number follows the locale, the words stay English: 12.5 reads "12,50%" in German.
QString ProgressSink::text(double percent, const QLocale& locale)
{
    return QStringLiteral("Importing file. ") + locale.toString(percent, 'f', 2) +
           QStringLiteral("% complete.");
}
