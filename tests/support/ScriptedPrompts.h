// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Prompts.h"

#include <QString>
#include <QStringList>
#include <deque>

// Prompts that answer from a script queued by the test, record every text
// shown, and fail the test on a question nobody scripted.
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString kind; // "message", "input", "open", "save", "font", "printer", "help"
        QString text;
        int style = 0;
        QString title;
        QString defaultText; // of an input box
    };

    // Queue answers in the order the questions will come.
    void answerMessage(int answer);
    void answerInput(const QString& text);
    void answerOpen(const QString& fileName);           // a chosen file name
    void answerOpenFiles(const QStringList& fileNames); // several, for openFiles
    void cancelOpen();                                  // Cancel in the file dialog
    void answerSave(const QString& fileName);           // the same for a Save dialog
    void cancelSave();
    void answerFont(const FontChoice& font);
    void cancelFont();
    void answerPrinterSetup(bool ok);

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFile(const QString& filter, int& filterIndex, const QString& lastName) override;
    QStringList openFiles(const QString& filter, int& filterIndex,
                          const QString& lastName) override;
    // Recorded as "save" with text = the filter and title = the dialog's title.
    QString saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                     const QString& title) override;
    FontChoice chooseFont(const FontChoice& initial) override;
    void printerSetup() override;
    // Recorded as "help" with style = command and text = the context number.
    void showHelp(int command, int context) override;
    // Whether a question waits for a person (the batch tool's do not).
    bool waitsForAnswers() const override { return waits; }
    bool waits = true;

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList messages() const; // texts of every message box, in order
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    void clear();

    // The filter and the start (file or folder) of the last Open or Save dialog.
    QString lastOpenFilter;
    QString lastStartName;

private:
    // One scripted answer; which fields count depends on the kind.
    struct Queued {
        QString kind;
        int number = 0;
        QString text;
        FontChoice font;
        bool cancel = false;
        bool unscripted = false;
    };
    Queued take(const QString& kind, const QString& text);
    QString chooseFile(const QString& kind, const QString& filter, int& filterIndex,
                       const QString& lastName, const QString& title = QString());
    void queue(const QString& kind, int number, const QString& text = QString(),
               bool cancel = false, const FontChoice& font = FontChoice());

    std::deque<Queued> answers_;
    std::vector<Shown> shown_;
};
