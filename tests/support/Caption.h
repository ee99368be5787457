// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A caption as a person reads it: without the "&" that marks its mnemonic
// (Alt+letter); "&&" shows as one "&".
inline QString shownCaption(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}
