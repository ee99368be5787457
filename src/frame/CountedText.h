// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// A count in a message, "1 recipe" or "3 recipes". English has its two forms
// as two source texts (marked with QT_TRANSLATE_N_NOOP), so it reads right
// without a translation; each is a %n text, and a translation gives the
// plural forms of its own language for both.
inline QString countedText(const char* context, const char* one, const char* many, qint64 count)
{
    return QCoreApplication::translate(context, count == 1 ? one : many, nullptr, int(count));
}
