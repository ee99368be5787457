// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HelpWindow.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Twips.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {
// Shows the help pages in a text browser beside a contents list and an index that can be filtered.
// Entries in both lists carry their page name under Qt::UserRole, and choosing one leads to
// showPage, which sets the browser's source. The browser's sourceChanged signal then marks the
// matching contents entry, so the mark also follows links, Back and Forward. The topics are loaded
// on the first showRequest, which has to come before any page is shown, since showPage reads
// topics_.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}
} // namespace

HelpWindow::HelpWindow(QString folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quelbo Recipe File Help"));
    resize(Twips::toPixels(11520), Twips::toPixels(8640));

    BackCommand = makeButton(this, "BackCommand", tr("< &Back"));
    ForwardCommand = makeButton(this, "ForwardCommand", tr("&Forward >"));
    ContentsCommand = makeButton(this, "ContentsCommand", tr("&Contents"));
    // Both start disabled because there is no history yet; the browser's backwardAvailable and
    // forwardAvailable signals switch them from then on.
    BackCommand->setEnabled(false);
    ForwardCommand->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsCommand);
    buttons->addWidget(BackCommand);
    buttons->addWidget(ForwardCommand);
    buttons->addStretch();

    HelpTabs = new QTabWidget(this);
    HelpTabs->setObjectName(QStringLiteral("HelpTabs"));
    ContentsList = new QListWidget;
    ContentsList->setObjectName(QStringLiteral("ContentsList"));
    HelpTabs->addTab(ContentsList, tr("Contents"));
    auto* indexPage = new QWidget;
    IndexFilter = new QLineEdit(indexPage);
    IndexFilter->setObjectName(QStringLiteral("IndexFilter"));
    IndexFilter->setPlaceholderText(tr("Type a word to look up"));
    IndexFilter->setClearButtonEnabled(true);
    IndexList = new QListWidget(indexPage);
    IndexList->setObjectName(QStringLiteral("IndexList"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(IndexList);
    HelpTabs->addTab(indexPage, tr("Index"));

    HelpBrowser = new QTextBrowser(this);
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    HelpBrowser->setOpenExternalLinks(true);
    // Named for a screen reader: no label stands beside them.
    HelpTabs->setAccessibleName(tr("Contents and index"));
    ContentsList->setAccessibleName(tr("Contents"));
    IndexFilter->setAccessibleName(tr("Look up"));
    IndexList->setAccessibleName(tr("Index"));
    HelpBrowser->setAccessibleName(tr("Help page"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(HelpTabs);
    splitter->addWidget(HelpBrowser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({Twips::toPixels(3300), Twips::toPixels(8000)});
    // The pages are written in English only: a translated program says so.
    const QString english = QStringLiteral("The help pages are in English.");
    LanguageNotice = new QLabel(tr("The help pages are in English."), this);
    LanguageNotice->setObjectName(QStringLiteral("LanguageNotice"));
    LanguageNotice->setWordWrap(true);
    // tr() returns its source text when there is no translation, so equal texts mean that the
    // program runs in English and the notice is not needed.
    LanguageNotice->setVisible(LanguageNotice->text() != english);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(LanguageNotice);
    layout->addWidget(splitter, 1);
    // Escape closes the window, as it closes a dialog, and Ctrl+W as in
    // other viewers.
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Cancel), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    connect(BackCommand, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(ForwardCommand, &QPushButton::clicked, HelpBrowser, &QTextBrowser::forward);
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, BackCommand, &QWidget::setEnabled);
    connect(HelpBrowser, &QTextBrowser::forwardAvailable, ForwardCommand, &QWidget::setEnabled);
    connect(HelpBrowser, &QTextBrowser::sourceChanged, this, &HelpWindow::markContentsEntry);
    connect(ContentsCommand, &QPushButton::clicked, this, [this] {
        HelpTabs->setCurrentWidget(ContentsList);
        // topics_ is empty until the first request has loaded it; until then the button only
        // changes the tab.
        if (topics_ && !topics_->contents().empty())
            showPage(topics_->contents().front().page);
    });
    connect(ContentsList, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    // itemActivated adds the keyboard's Enter to the mouse click. Where a click activates as well,
    // the same page is merely asked for twice.
    connect(ContentsList, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(IndexFilter, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Lets the arrow keys move through the index list while the keyboard focus stays in the filter
    // box.
    IndexFilter->installEventFilter(this);
    connect(IndexFilter, &QLineEdit::returnPressed, this,
            [this] { openIndexEntry(IndexList->currentItem()); });
    connect(IndexList, &QListWidget::itemClicked, this, &HelpWindow::openIndexEntry);
    connect(IndexList, &QListWidget::itemActivated, this, &HelpWindow::openIndexEntry);
    DesignedControls::giveMnemonics(this);
}

HelpWindow::~HelpWindow() = default;

// Returns a function that makes the window at its first call and reuses it afterwards.
// std::function has to be copyable and unique_ptr is not, so a shared_ptr holds it: copies of the
// function share one window, which goes when the last copy does.
std::function<void(int, int)> HelpWindow::viewer(const QString& folder)
{
    auto window = std::make_shared<std::unique_ptr<HelpWindow>>();
    return [window, folder](int command, int context) {
        if (!*window)
            *window = std::make_unique<HelpWindow>(folder);
        (*window)->showRequest(command, context);
    };
}

void HelpWindow::loadTopics()
{
    if (topics_)
        return;
    // Loaded before any list entry is made, and topics_ is set last. If loading throws, the lists
    // are still empty and the next request tries again.
    HelpTopics topics = HelpTopics::load(folder_);
    for (const HelpTopics::Entry& entry : topics.contents()) {
        auto* item = new QListWidgetItem(entry.title, ContentsList);
        item->setData(Qt::UserRole, entry.page);
    }
    std::vector<HelpTopics::Entry> keywords = topics.keywords();
    // The sort ignores case, and being stable it keeps keywords with equal titles in the order in
    // which HelpTopics gave them.
    std::stable_sort(keywords.begin(), keywords.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
    });
    for (const HelpTopics::Entry& entry : keywords) {
        auto* item = new QListWidgetItem(entry.title, IndexList);
        item->setData(Qt::UserRole, entry.page);
    }
    HelpBrowser->setSearchPaths({folder_});
    topics_ = std::move(topics);
}

// Handles the two commands the help knows, a topic by number and the keyword index. A wrong
// command or an unknown topic throws before show(), so no window comes up for it.
void HelpWindow::showRequest(int command, int context)
{
    loadTopics();
    if (command == Prompts::ShowTopic) {
        const QString page = topics_->pageOf(context);
        if (page.isEmpty())
            throw QuelboError(ErrorNumbers::Unexpected,
                              tr("The help has no topic %1").arg(context));
        HelpTabs->setCurrentWidget(ContentsList);
        showPage(page);
    } else if (command == Prompts::PartialKey) {
        // The index tab's page is the parent of the list, not the list itself, so that is what the
        // tab widget has to be given.
        HelpTabs->setCurrentWidget(IndexList->parentWidget());
        IndexFilter->clear();
        // Called directly because clear() sends no textChanged when the box is already empty; the
        // list would then keep its old current entry.
        filterIndex(QString());
        // A page already being read stays; only an empty browser gets the first contents page.
        if (HelpBrowser->source().isEmpty() && !topics_->contents().empty())
            showPage(topics_->contents().front().page);
    } else {
        throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
    }
    show();
    raise();
    activateWindow();
    if (command == Prompts::PartialKey)
        IndexFilter->setFocus();
}

void HelpWindow::showPage(const QString& page)
{
    QUrl url = QUrl::fromLocalFile(topics_->pathOf(page));
    // Takes the part after the first #. For "units.html#cups" the anchor is "cups"; it has to be
    // set as the URL's fragment, because fromLocalFile would treat a # as part of the file name.
    const QString anchor = page.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    HelpBrowser->setSource(url);
}

QString HelpWindow::currentPage() const
{
    return pageOf(HelpBrowser->source());
}

// Turns a browser URL back into the form the lists store. With the folder /help, the file
// /help/units.html and the fragment "cups" give "units.html#cups". An empty source, as before the
// first page, gives an empty string.
QString HelpWindow::pageOf(const QUrl& source) const
{
    if (source.isEmpty())
        return QString();
    QString page = QDir(folder_).relativeFilePath(source.toLocalFile());
    if (source.hasFragment())
        page += QLatin1Char('#') + source.fragment();
    return page;
}

// Hides the entries that do not contain the typed text and selects the best match. For "egg" and
// the rows "Beaten egg", "Egg white", "Eggs", the first row is taken, then replaced by "Egg
// white", which begins with the text; "Eggs" does not replace that one.
void HelpWindow::filterIndex(const QString& key)
{
    const QString typed = key.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < IndexList->count(); ++row) {
        QListWidgetItem* item = IndexList->item(row);
        const bool matches = item->text().contains(typed, Qt::CaseInsensitive);
        item->setHidden(!matches);
        // A keyword that begins with the typed text comes before one that only contains it.
        if (matches && (!first || (item->text().startsWith(typed, Qt::CaseInsensitive) &&
                                   !first->text().startsWith(typed, Qt::CaseInsensitive))))
            first = item;
    }
    // An empty text matches every entry, so the whole list shows with none selected: Enter then
    // opens nothing, and Down starts at the top.
    IndexList->setCurrentItem(typed.isEmpty() ? nullptr : first);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != IndexFilter || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false passes other keys on to the filter box, so typing works as usual; the arrows
    // are consumed here by the return of true.
    if (key != Qt::Key_Down && key != Qt::Key_Up)
        return false;
    const int step = key == Qt::Key_Down ? 1 : -1;
    // Steps over hidden rows to the next visible one and leaves the selection alone when there is
    // none. With nothing selected currentRow() is -1, so Down begins at row 0, while Up begins at
    // -2 and the loop does not run.
    for (int row = IndexList->currentRow() + step; row >= 0 && row < IndexList->count();
         row += step)
        if (!IndexList->item(row)->isHidden()) {
            IndexList->setCurrentRow(row);
            break;
        }
    return true;
}

// item is null when Enter is pressed in the filter box with nothing typed or nothing matching.
void HelpWindow::openIndexEntry(const QListWidgetItem* item)
{
    if (item && !item->isHidden())
        showPage(item->data(Qt::UserRole).toString());
}

void HelpWindow::markContentsEntry(const QUrl& shown)
{
    // Anchors are left out on both sides, so "units.html#cups" marks the entry for "units.html".
    // Where several entries share a file, the first is marked.
    const QString file = pageOf(shown).section(QLatin1Char('#'), 0, 0);
    // The row is set to follow the browser, not to ask for a page, so the list's own signals are
    // held back meanwhile.
    const QSignalBlocker blocker(ContentsList);
    for (int row = 0; row < ContentsList->count(); ++row)
        if (ContentsList->item(row)
                ->data(Qt::UserRole)
                .toString()
                .section(QLatin1Char('#'), 0, 0) == file) {
            ContentsList->setCurrentRow(row);
            return;
        }
    // A page without a contents entry, reached by a link or the index, leaves no entry marked.
    ContentsList->clearSelection();
}
