// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Prompts.h"

// Prompts for benchmarks: every question answered at once with OK, dialogs
// cancelled to nothing; counts what was shown so a run can tell it failed.
class QuietPrompts : public Prompts {
public:
    int messages = 0; // every message box
    int reports = 0;  // error reports among them

    int messageBox(const QString& text, int, const QString&) override
    {
        ++messages;
        if (text.startsWith(QLatin1String("ERROR!")))
            ++reports;
        return Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const QString&, int&, const QString&) override { return {}; }
    QString saveFile(const QString&, int&, const QString&, const QString&) override { return {}; }
    FontChoice chooseFont(const FontChoice& initial) override { return initial; }
    void printerSetup() override {}
    void showHelp(int, int) override {}
};
