// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ProgramVersion.h"

#include "QuelboVersion.h"

namespace ProgramVersion {

QString text()
{
    // QStringLiteral needs a literal, so QUELBO_VERSION_TEXT must expand to a quoted string.
    return QStringLiteral(QUELBO_VERSION_TEXT);
}

} // namespace ProgramVersion
