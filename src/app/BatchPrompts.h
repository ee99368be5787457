// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Prompts.h"

#include <QStringList>

// The batch tool's prompts: every text goes to stderr; questions get the
// safe answer (No, Cancel) unless the run said to answer Yes. An error report
// is one line, "quelbo-batch: <description> (<number>)"; the log keeps it whole.
class BatchPrompts : public Prompts {
public:
    bool answerYes = false;
    // Deleting without a copy in the trash is answered Yes: answerYes alone
    // does not answer it.
    bool yesWithoutCopy = false;
    // Error reports are answered Yes (go on) instead of No.
    bool continueAfterFailure = false;

    int messageBox(const QString& text, int style, const QString& title) override;
    int errorBox(const QString& report, int number, const QString& description) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFile(const QString& filter, int& filterIndex, const QString& lastName) override;
    QString saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                     const QString& title) override;
    FontChoice chooseFont(const FontChoice& initial) override;
    void printerSetup() override;
    void showHelp(int command, int context) override;
    bool waitsForAnswers() const override { return false; }

    // Messages name the file at path as shownName (the copy of stdin as "standard input").
    void showFileAs(const QString& path, const QString& shownName);

    // Plain messages (OK only, no icon) said from now on wait, so that output made first
    // and copied out afterwards is said to be complete only when it is:
    // releaseHeld() says them, dropHeld() forgets them.
    void holdMessages();
    void releaseHeld();
    void dropHeld();

    // "quelbo-batch: line" on stderr.
    static void sayError(const QString& line);

    // Whether an error report was shown during the run.
    bool failureReported() const { return failureReported_; }

private:
    QString shown(const QString& text) const;

    bool failureReported_ = false;
    bool holding_ = false;
    QStringList held_;
    QString shownPath_;
    QString shownName_;
};
