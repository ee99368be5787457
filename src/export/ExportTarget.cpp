// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportTarget.h"

#include "frame/FileNames.h"
#include "frame/OverwriteQuestion.h"
#include "frame/Prompts.h"
#include "store/CookbookOverwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ExportTarget {

// Decides whether an export may have its target before anything is written. Both wider checks
// refuse the open cookbook first, since no answer from the user can permit it. An ordinary
// existing file is asked about in replacing(), while another cookbook passes through there and is
// asked about in refuseTextTarget(), so one file does not bring two questions.
bool refuseOpenCookbook(const QString& target, const QString& cookbookPath, Prompts& prompts)
{
    if (!FileNames::isSameFile(target, cookbookPath))
        return false;
    prompts.messageBox(QCoreApplication::translate("ExportTarget",
                                                   "%1 is the open cookbook. Recipes cannot be "
                                                   "exported into the file they come from; "
                                                   "choose another file.")
                           .arg(QDir::toNativeSeparators(target)),
                       Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
    return true;
}

bool refuseTextTarget(const QString& target, const QString& cookbookPath, Prompts& prompts)
{
    // The order matters: once the open cookbook has been refused with its message, the question
    // about replacing a cookbook is not asked.
    return refuseOpenCookbook(target, cookbookPath, prompts) ||
           !CookbookOverwrite::mayReplace(target, CookbookOverwrite::Output::Text, prompts);
}

Replacing replacing(const QString& target, const QString& cookbookPath, Prompts& prompts)
{
    if (refuseOpenCookbook(target, cookbookPath, prompts))
        return Refused;
    // Only a file is asked about: a folder or a pipe is refused by the export.
    if (!QFileInfo(target).isFile() || CookbookOverwrite::isCookbook(target))
        return Replace;
    // Any answer other than Yes counts as ChooseAgain.
    return OverwriteQuestion::ask(prompts, target) == Prompts::Yes ? Replace : ChooseAgain;
}

} // namespace ExportTarget
