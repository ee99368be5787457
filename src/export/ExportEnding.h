// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The one message every export ends with when it is complete: that it is,
// how many recipes went and where.
namespace ExportEnding {

QString text(qint64 recipes, const QString& target);

} // namespace ExportEnding
