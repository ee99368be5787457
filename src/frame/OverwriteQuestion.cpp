// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/OverwriteQuestion.h"

#include "frame/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace OverwriteQuestion {

// The size is read when the question is put, in steps of 1024 and without decimals: 2,048 bytes
// show as 2 kB.
QString text(const QString& path)
{
    const QFileInfo file(path);
    return QCoreApplication::translate("OverwriteQuestion",
                                       "%1 already exists. Do you want to overwrite it? "
                                       "All that it holds now (%2) is replaced.")
        .arg(QDir::toNativeSeparators(path),
             QLocale().formattedDataSize(file.size(), 0, QLocale::DataSizeTraditionalFormat));
}

int ask(Prompts& prompts, const QString& path)
{
    // The styles occupy separate bits, so adding them works like combining flags: 4 + 48 + 256 =
    // 308, from which QtPrompts::messageBox masks out buttons, icon and default button again.
    return prompts.messageBox(text(path),
                              Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                              Prompts::applicationTitle());
}

} // namespace OverwriteQuestion
