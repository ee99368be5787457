// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class AppContext;
class QLabel;
class QTimer;
class ViewCookbook;

// The title page shown while the program starts. When it becomes active it
// removes the last run's error log, reads the logging setting and, about four
// seconds later (at once on a click or a key), hides itself and shows the
// main window. A start with a cookbook to open shows no title page.
class CBTitlePage : public QWidget {
    Q_OBJECT

public:
    enum Stage { Waiting, Yielding, Showing };

    explicit CBTitlePage(AppContext& context, QWidget* parent = nullptr);
    ~CBTitlePage() override;

    // The application's name and version, set once before any window is
    // made. No display name: Qt would append it to every window's caption.
    static void nameProgram();

    // Shows the title page, or, with a file to open (named on the command
    // line, else the cookbook open when the program last ended, when it still
    // opens), the main window at once.
    void start();

    void Form_Load();
    void Form_Activate();
    // One step of the start-up stages; Timer1 calls it every 1000 ms.
    void Timer1_Timer();

    Stage stage() const { return stage_; }
    QTimer* Timer1 = nullptr;
    QLabel* Label1 = nullptr;
    // Opens the cookbook path (named on the command line) once the main window
    // is shown, as File > Open opens a chosen file: answerOpen answers the Open
    // dialog with the file's absolute path before File > Open runs.
    void openAtStart(const QString& path, std::function<void(const QString&)> answerOpen);
    // The main window, once the title page has loaded it.
    ViewCookbook* mainWindow() const { return main_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The last cookbook, when it still opens, becomes the start's file.
    void reopenLastCookbook();
    // The start-up stages end now: the main window comes up.
    void showMainWindowNow();

    AppContext& context_;
    Stage stage_ = Waiting;
    int ticks_ = 0;
    bool activated_ = false;
    std::unique_ptr<ViewCookbook> main_;
    std::function<void(ViewCookbook&)> startAction_;
};
