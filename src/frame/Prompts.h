// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A font as the font dialog returns it; sizes are in points.
struct FontChoice {
    QString name;
    double size = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// Every question or message the program puts to the user goes through this
// interface. The program installs the Qt implementation; tests install a
// scripted one; the batch tool answers from its flags.
class Prompts {
public:
    // Message box styles and answers, as numbers the program passes and tests.
    // DefaultButton2 makes the second button (No, Cancel) the one Enter presses.
    // WithoutCopy marks the question whose Yes deletes recipes of which no copy
    // is kept: a tool that answers by rule answers it only when told to.
    enum Style {
        OkOnly = 0,
        OkCancel = 1,
        YesNoCancel = 3,
        YesNo = 4,
        Exclamation = 48,
        DefaultButton2 = 256,
        WithoutCopy = 512
    };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~Prompts() = default;

    // Shows text with the buttons of style; returns the answer number.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;

    // The error report's question (Yes: go on): report is its whole text, number and
    // description the failure it tells. A window shows the report; a tool without
    // one may say the failure alone.
    virtual int errorBox(const QString& report, int number, const QString& description)
    {
        Q_UNUSED(number);
        Q_UNUSED(description);
        return messageBox(report, YesNo + Exclamation, applicationTitle());
    }

    // Asks for a line of text; returns the typed text, empty on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;

    // An Open dialog on a filter of "Description|pattern|Description|pattern";
    // a name that does not exist yet may be typed. filterIndex (1-based) is
    // read and updated. lastName is a file to preselect or a folder to start
    // in. Throws QuelboError 32755 on Cancel.
    virtual QString openFile(const QString& filter, int& filterIndex, const QString& lastName) = 0;
    // The same dialog taking one or more existing files (in the order chosen).
    virtual QStringList openFiles(const QString& filter, int& filterIndex, const QString& lastName)
    {
        return {openFile(filter, filterIndex, lastName)};
    }

    // A Save dialog, for a file to be made or written: the same filters and
    // start as openFile, under title when one is given. An existing name is
    // returned without a question; the program asks its own. Throws QuelboError
    // 32755 on Cancel.
    virtual QString saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                             const QString& title = QString()) = 0;

    // The font dialog; throws QuelboError 32755 on Cancel.
    virtual FontChoice chooseFont(const FontChoice& initial) = 0;

    // The printer set-up dialog for the program's printer; throws 32755 on Cancel.
    virtual void printerSetup() = 0;

    // Help requests, as the help system takes them: ShowTopic with a topic's context
    // number, or PartialKey (no context) for the keyword index with no key given.
    enum HelpCommand { ShowTopic = 1, PartialKey = 261 };
    virtual void showHelp(int command, int context) = 0;

    // Whether a question waits for a person. Long appends commit what they
    // hold before a question that may stay open (each commit waits for the
    // disk); a question answered at once by rule (the batch tool's flags)
    // needs no commit of its own.
    virtual bool waitsForAnswers() const { return true; }

    // The standard title of the program's boxes.
    static QString applicationTitle()
    {
        return QCoreApplication::translate("Prompts", "Quelbo Recipe File");
    }
};
