// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportEnding.h"

#include <QCoreApplication>
#include <QDir>

namespace ExportEnding {

// Joins a fixed success sentence to one giving the recipe count and the target path in native
// separators; exactly 1 has its own singular wording, while 0 or 12 takes the %Ln form.
QString text(qint64 recipes, const QString& target)
{
    const QString done =
        QCoreApplication::translate("ExportEnding", "Export completed successfully.");
    const QString file = QDir::toNativeSeparators(target);
    if (recipes == 1)
        return done + u' ' +
               QCoreApplication::translate("ExportEnding", "One recipe was written to %1.")
                   .arg(file);
    return done + u' ' +
           QCoreApplication::translate("ExportEnding", "%Ln recipes were written to %1.", nullptr,
                                       int(recipes))
               .arg(file);
}

} // namespace ExportEnding
