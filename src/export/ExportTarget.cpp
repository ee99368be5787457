// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportTarget.h"

#include "frame/Prompts.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace ExportTarget {

bool isSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool refuseOpenCookbook(const QString& target, const QString& cookbookPath, Prompts& prompts)
{
    if (!isSameFile(target, cookbookPath))
        return false;
    prompts.messageBox(QDir::toNativeSeparators(target) +
                           QStringLiteral(" is the open cookbook. Recipes cannot be exported "
                                          "into the file they come from; choose another file."),
                       Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
    return true;
}

} // namespace ExportTarget
