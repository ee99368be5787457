// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/HelpTopics.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QUrl;

// The program's help: the pages of the help folder in a browser, with their
// contents, back and forward, and a keyword index with a filter box. It
// answers the help requests of the prompts seam (a topic by its number, the
// keyword index with no key given).
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QString folder, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows the topic of context (ShowTopic) or the keyword index (PartialKey).
    // The pages are read on the first request: 53 when they are missing, 31000
    // for a topic number without a page, 380 for another kind of request.
    void showRequest(int command, int context);

    // The viewer that QtPrompts::setHelpViewer takes: it makes the help window
    // on the first request and keeps it for the run.
    static std::function<void(int, int)> viewer(const QString& folder);

    // The shown page relative to the help folder, with its #anchor if any.
    QString currentPage() const;

    QPushButton* BackCommand = nullptr;
    QPushButton* ForwardCommand = nullptr;
    QPushButton* ContentsCommand = nullptr;
    QTabWidget* HelpTabs = nullptr;
    QListWidget* ContentsList = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QListWidget* IndexList = nullptr;
    QTextBrowser* HelpBrowser = nullptr;
    QLabel* LanguageNotice = nullptr; // shown when the program speaks another language

protected:
    // Up and Down in the filter box move through the keywords it leaves shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadTopics();
    void showPage(const QString& page);
    void filterIndex(const QString& key);
    void openIndexEntry(const QListWidgetItem* item);
    void markContentsEntry(const QUrl& shown);
    QString pageOf(const QUrl& source) const;

    QString folder_;
    std::optional<HelpTopics> topics_;
};
