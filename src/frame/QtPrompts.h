// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Prompts.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The program's prompts: Qt message boxes, input boxes and common dialogs,
// parented to the active window.
class QtPrompts : public Prompts {
public:
    QtPrompts();
    ~QtPrompts() override;

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFile(const QString& filter, int& filterIndex, const QString& lastName) override;
    QStringList openFiles(const QString& filter, int& filterIndex,
                          const QString& lastName) override;
    QString saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                     const QString& title) override;
    FontChoice chooseFont(const FontChoice& initial) override;
    void printerSetup() override;
    void showHelp(int command, int context) override;

    // The window that shows help requests; installed by the main window's owner.
    void setHelpViewer(std::function<void(int command, int context)> viewer)
    {
        helpViewer_ = std::move(viewer);
    }

    // The next Open dialog is answered with fileName without being shown: a
    // cookbook named on the command line is opened as File > Open opens one.
    void answerNextOpen(const QString& fileName) { nextOpenAnswer_ = fileName; }

    // The printer the set-up dialog configures and printing uses.
    QPrinter& printer();

    // "Text (*.txt)|*.txt|All Files (*.*)|*.*" as Qt name filters.
    // Each pattern is offered in its lower- and upper-case forms too.
    static QStringList nameFilters(const QString& filter);
    static QString anyLetterCase(const QString& patterns);

private:
    static QWidget* parentWindow();
    enum class FileChoice { Open, OpenSeveral, Save };
    static QStringList chooseFiles(FileChoice choice, const QString& filter, int& filterIndex,
                                   const QString& lastName, const QString& title = QString());
    std::unique_ptr<QPrinter> printer_;
    std::function<void(int, int)> helpViewer_;
    QString nextOpenAnswer_;
};
