// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AboutForm;
class AppContext;
class QWidget;

// The Help menu: the getting-started topic, the keyword index, the technical
// support topic and the About box.
class HelpCommands {
public:
    // The topic numbers the Help menu asks for.
    enum Topic { GettingStarted = 2, TechnicalSupport = 49 };

    // The About box is a dialog of dialogParent.
    HelpCommands(AppContext& context, QWidget* dialogParent);

    void HelpMenuGS_Click();
    void HelpMenuID_Click();
    void HelpMenuTS_Click();
    void HelpMenuAB_Click();

    // The About box, made on first use and kept for the run.
    AboutForm& aboutForm();

private:
    void showHelp(const char* location, int command, int context);

    AppContext& context_;
    QWidget* dialogParent_;
    AboutForm* aboutForm_ = nullptr;
};
