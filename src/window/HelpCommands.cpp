// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HelpCommands.h"

#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "window/AboutForm.h"

// Turns the Help menu's choices into requests to the prompts object, all through the guarded
// showHelp, and runs the About box itself.
HelpCommands::HelpCommands(AppContext& context, QWidget* dialogParent)
    : context_(context), dialogParent_(dialogParent)
{
}

void HelpCommands::showHelp(const char* location, int command, int context)
{
    // A help viewer that cannot show the pages says so; the program goes on.
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    // A cancelled help request is no failure, so it is passed over without a report.
    guard.quietly(ErrorNumbers::DialogCancelled);
    guard.run([&] { context_.prompts.showHelp(command, context); });
}

void HelpCommands::HelpMenuGS_Click()
{
    showHelp("ViewCookbook.HelpMenuGS_Click", Prompts::ShowTopic, GettingStarted);
}

void HelpCommands::HelpMenuID_Click()
{
    // The keyword index has no topic number; 0 only fills the argument.
    showHelp("ViewCookbook.HelpMenuID_Click", Prompts::PartialKey, 0);
}

void HelpCommands::HelpMenuTS_Click()
{
    showHelp("ViewCookbook.HelpMenuTS_Click", Prompts::ShowTopic, TechnicalSupport);
}

void HelpCommands::HelpMenuAB_Click()
{
    aboutForm().exec();
}

AboutForm& HelpCommands::aboutForm()
{
    if (!aboutForm_)
        aboutForm_ = new AboutForm(dialogParent_);
    return *aboutForm_;
}
