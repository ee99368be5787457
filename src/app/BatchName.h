// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The batch tool's name, as its messages and usage lines begin. It stands
// apart from BatchTool so that the files BatchTool uses need not call it back.
inline QString batchToolName()
{
    return QStringLiteral("quelbo-batch");
}
