// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ProgressSink.h"

#include <QCoreApplication>

// Fills %1 in the translated sentence with the number at two decimals; the percent sign after it
// stays.
QString ProgressSink::text(double percent, const QLocale& locale)
{
    return QCoreApplication::translate("ProgressSink", "Importing file. %1% complete.")
        .arg(locale.toString(percent, 'f', 2));
}
