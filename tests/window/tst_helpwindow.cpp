// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "frame/ErrorNumbers.h"
#include "frame/HelpTopics.h"
#include "frame/ProgramFolder.h"
#include "frame/ProgramVersion.h"
#include "frame/QuelboError.h"
#include "frame/Twips.h"
#include "window/AboutForm.h"
#include "window/HelpCommands.h"
#include "window/HelpWindow.h"
#include "window/ViewCookbook.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// Scripted prompts whose help requests go to a real help viewer, as the
// program's prompts do, while every message box stays scripted.
class ViewerPrompts : public ScriptedPrompts {
public:
    // HelpFixture's constructor fills this in. Calling an empty std::function throws
    // std::bad_function_call, so it must be set before the first help request.
    std::function<void(int, int)> viewer;
    void showHelp(int command, int context) override
    {
        // The base class goes first so that the request is already with the scripted prompts if
        // the viewer throws. The index test reads it back with shown().back().
        ScriptedPrompts::showHelp(command, context);
        viewer(command, context);
    }
};

// The main window on prompts that show help in the help window of folder.
struct HelpFixture {
    explicit HelpFixture(const QString& helpFolder)
    {
        // The body runs after every member has been built, so the main window already exists here.
        // Code added to the window's construction must not ask for help, because the viewer would
        // still be empty.
        prompts.viewer = HelpWindow::viewer(helpFolder);
    }
    // The order of these members matters. The context is built from the settings of env and from
    // prompts, and the window from the context, so none of them may move above what it uses. They
    // are destroyed in reverse, the window first.
    TestEnvironment env;
    ViewerPrompts prompts;
    AppContext context{*env.settings, prompts, ProgramFolder(env.folder())};
    ViewCookbook window{context};

    // Finds the help window among the application's top-level widgets, as the fixture holds no
    // pointer to it. Only a visible one counts, so a closed window gives null just as one never
    // opened does. The caller doesn't own the result.
    static HelpWindow* helpWindow()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(top); help && help->isVisible())
                return help;
        return nullptr;
    }
};

// The help of the program being tested, found as the program finds it.
QString programHelp()
{
    // Starts from the folder of the test's executable, not from the current folder, so the result
    // stays the same inside an ElsewhereFolder.
    return ProgramFolder::helpFolder(QCoreApplication::applicationDirPath());
}

// Runs the current folder elsewhere for the length of a test.
struct ElsewhereFolder {
    // The members are initialised before this body runs, so previous already holds the old folder
    // and dir exists when the current folder changes.
    ElsewhereFolder() { QDir::setCurrent(dir.path()); }
    // Goes back before dir is destroyed, since members are destroyed after this body. The
    // temporary folder is then no longer the current one when it is removed.
    ~ElsewhereFolder() { QDir::setCurrent(previous); }
    QString previous = QDir::currentPath();
    QTemporaryDir dir;
};
} // namespace

// Help > Getting Started, Index, Technical Support and the preview's Help
// button reach their topics in the help window; the pages and the index file
// agree; the About box.
class TestHelpWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The presence of index.txt decides which folder is chosen. The same bin folder is asked about
    // before and after that file appears in share/quelbo/help beside it, and the answer must
    // change.
    void helpIsFoundInTheInstalledLayoutElseInTheSourceTree()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString installed = prefix.filePath(QStringLiteral("share/quelbo/help"));
        // Without pages in the installed place, the source tree's help is used.
        QVERIFY(ProgramFolder::helpFolder(bin) != installed);
        QVERIFY(QFile::exists(ProgramFolder::helpFolder(bin) + QStringLiteral("/index.txt")));

        QVERIFY(QDir().mkpath(installed));
        QFile index(installed + QStringLiteral("/index.txt"));
        // Opening for writing creates the file. It stays empty, which is enough here because the
        // folder is only chosen, not loaded.
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.close();
        QCOMPARE(ProgramFolder::helpFolder(bin), installed);
        // A slash at the end of the program's folder must not change the folder found.
        QCOMPARE(ProgramFolder::helpFolder(bin + QStringLiteral("/")), installed);
    }

    // A row with an item triggers that menu action and leaves context unused. A row with an empty
    // item sends the context number straight to the prompts.
    void everyHelpRequestShowsItsTopicFromAnotherCurrentFolder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Help > Getting Started") << "HelpMenuGS" << 0 << "getting-started.html"
                                                << "Getting started";
        QTest::newRow("Help > Technical Support") << "HelpMenuTS" << 0 << "support.html"
                                                  << "Technical support";
        QTest::newRow("the print preview's Help button")
            << QString() << 7 << "printing.html#preview"
            << "The print preview";
    }

    void everyHelpRequestShowsItsTopicFromAnotherCurrentFolder()
    {
        QFETCH(QString, item);
        QFETCH(int, context);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        // Declared before the fixture, so the window is built and the help looked up with the
        // current folder already elsewhere. A path relative to the current folder would fail here.
        ElsewhereFolder elsewhere;
        HelpFixture f(programHelp());
        if (item.isEmpty())
            f.prompts.showHelp(Prompts::ShowTopic, context);
        else
            f.window.findChild<QAction*>(item)->trigger();

        HelpWindow* help = HelpFixture::helpWindow();
        QVERIFY(help);
        QCOMPARE(help->currentPage(), page);
        // currentPage gives only the page's name, so the heading is looked for in the rendered
        // text to show that the page really loaded. On failure the first 300 characters are
        // printed.
        QVERIFY2(help->HelpBrowser->toPlainText().contains(heading),
                 qPrintable(help->HelpBrowser->toPlainText().left(300)));
        QCOMPARE(help->HelpTabs->tabText(help->HelpTabs->currentIndex()),
                 QStringLiteral("Contents"));
        // A failed help request ends in a message box, as
        // missingHelpPagesAreReportedAndTheProgramGoesOn shows, so an empty list means that none
        // was reported.
        QVERIFY(f.prompts.messages().isEmpty());
    }

    void helpIndexOpensTheKeywordIndexWithNoKeyGiven()
    {
        ElsewhereFolder elsewhere;
        HelpFixture f(programHelp());
        // Opens the window on a topic first, so that there is a filter text for the index request
        // to clear.
        f.window.menus.technicalSupport->trigger();
        HelpWindow* help = HelpFixture::helpWindow();
        QVERIFY(help);
        help->IndexFilter->setText(QStringLiteral("left over"));

        f.window.menus.helpIndex->trigger();
        QCOMPARE(f.prompts.shown().back().style, int(Prompts::PartialKey));
        QCOMPARE(help->HelpTabs->tabText(help->HelpTabs->currentIndex()), QStringLiteral("Index"));
        QCOMPARE(help->IndexFilter->text(), QString());
        // A lower bound and not the exact count, so keywords can be added to the index file
        // without changing this test.
        QVERIFY(help->IndexList->count() >= 60);
        for (int row = 0; row < help->IndexList->count(); ++row)
            QVERIFY(!help->IndexList->item(row)->isHidden());
        // With no key given, no keyword may be preselected, unlike after typing in the filter.
        QVERIFY(!help->IndexList->currentItem());
        QVERIFY(f.prompts.messages().isEmpty());
    }

    void theFilterNarrowsTheIndexAndEnterOpensTheBestKeyword()
    {
        HelpFixture f(programHelp());
        f.window.menus.helpIndex->trigger();
        HelpWindow* help = HelpFixture::helpWindow();
        QVERIFY(help);
        QTest::keyClicks(help->IndexFilter, QStringLiteral("backup"));
        // Counts the rows left visible, because the loop alone would also pass if the filter hid
        // all of them.
        int shown = 0;
        for (int row = 0; row < help->IndexList->count(); ++row) {
            const QListWidgetItem* entry = help->IndexList->item(row);
            if (!entry->isHidden()) {
                ++shown;
                QVERIFY(entry->text().contains(QStringLiteral("backup"), Qt::CaseInsensitive));
            }
        }
        QVERIFY(shown >= 1);
        // The rows shown may hold the word anywhere in their text, but the one made current must
        // begin with it. That is the keyword Return opens.
        QVERIFY(help->IndexList->currentItem()->text().startsWith(QStringLiteral("backup"),
                                                                  Qt::CaseInsensitive));
        QTest::keyClick(help->IndexFilter, Qt::Key_Return);
        QCOMPARE(help->currentPage(), QStringLiteral("files.html#backup"));

        // Down and Up in the filter box walk the keywords left shown.
        help->IndexFilter->setText(QStringLiteral("menu"));
        // Kept as text to compare with after Down and Up. The keys go to the filter box, yet it is
        // the list's current row that must move, and it must land on a row that isn't hidden.
        const QString first = help->IndexList->currentItem()->text();
        QTest::keyClick(help->IndexFilter, Qt::Key_Down);
        const QListWidgetItem* next = help->IndexList->currentItem();
        QVERIFY(next->text() != first);
        QVERIFY(!next->isHidden());
        QVERIFY(next->text().contains(QStringLiteral("menu"), Qt::CaseInsensitive));
        QTest::keyClick(help->IndexFilter, Qt::Key_Up);
        QCOMPARE(help->IndexList->currentItem()->text(), first);
        QTest::keyClick(help->IndexFilter, Qt::Key_Return);
        // Section 0 is the part before the #, so any anchor is dropped and only the page is
        // compared. A name without a # comes back whole.
        QCOMPARE(help->currentPage().section(QLatin1Char('#'), 0, 0), QStringLiteral("menus.html"));

        // A word the index does not have leaves the page shown.
        const QString shownPage = help->currentPage();
        help->IndexFilter->setText(QStringLiteral("no such word at all"));
        for (int row = 0; row < help->IndexList->count(); ++row)
            QVERIFY(help->IndexList->item(row)->isHidden());
        QTest::keyClick(help->IndexFilter, Qt::Key_Return);
        QCOMPARE(help->currentPage(), shownPage);
    }

    void escapeAndControlWCloseTheHelpWindow_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void escapeAndControlWCloseTheHelpWindow()
    {
        QFETCH(QKeySequence, keys);
        HelpFixture f(programHelp());
        f.window.menus.gettingStarted->trigger();
        HelpWindow* help = HelpFixture::helpWindow();
        QVERIFY(help);
        help->activateWindow();
        // Qt delivers window shortcuts only to the active window, and activation is asynchronous
        // on many platforms, so the keys have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help, keys);
        QVERIFY(!help->isVisible());
        // Asked again, it comes back.
        f.window.menus.gettingStarted->trigger();
        // The same pointer is expected, so closing may only hide the window. The next request must
        // reuse it and not build a second one.
        QCOMPARE(HelpFixture::helpWindow(), help);
    }

    void backAndForwardWalkThePagesShownAndTheContentsFollow()
    {
        HelpFixture f(programHelp());
        f.window.menus.gettingStarted->trigger();
        HelpWindow* help = HelpFixture::helpWindow();
        QVERIFY(help);
        // One page shown leaves nothing to go back to. The second request below gives Back its
        // first step.
        QVERIFY(!help->BackCommand->isEnabled());
        f.window.menus.technicalSupport->trigger();
        QVERIFY(help->BackCommand->isEnabled());
        // Each entry of the contents keeps its page's file name under Qt::UserRole, so the
        // selected entry can be checked without relying on its title.
        QCOMPARE(help->ContentsList->currentItem()->data(Qt::UserRole).toString(),
                 QStringLiteral("support.html"));

        help->BackCommand->click();
        QCOMPARE(help->currentPage(), QStringLiteral("getting-started.html"));
        QCOMPARE(help->ContentsList->currentItem()->data(Qt::UserRole).toString(),
                 QStringLiteral("getting-started.html"));
        QVERIFY(help->ForwardCommand->isEnabled());
        help->ForwardCommand->click();
        QCOMPARE(help->currentPage(), QStringLiteral("support.html"));

        help->ContentsCommand->click();
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
    }

    void missingHelpPagesAreReportedAndTheProgramGoesOn()
    {
        QTemporaryDir empty;
        HelpFixture f(empty.path());
        // The answer must be queued before the action is triggered, because the message box is
        // answered from the script while trigger() is still running.
        f.prompts.answerMessage(Prompts::Yes);
        f.window.menus.gettingStarted->trigger();
        QCOMPARE(f.prompts.messages().size(), 1);
        const QString report = f.prompts.messages().front();
        QVERIFY(report.contains(QStringLiteral("Module: ViewCookbook.HelpMenuGS_Click")));
        QVERIFY(report.contains(QStringLiteral("Error Number: 53")));
        // The report has to name the folder searched, here the empty temporary one, so that the
        // user can see where the pages were expected.
        QVERIFY(report.contains(empty.path()));
        QVERIFY(!HelpFixture::helpWindow());
    }

    void aTopicNumberWithoutAPageIsReported()
    {
        // Uses the window directly, without prompts or a menu between, so the QuelboError reaches
        // this test instead of becoming a message box.
        HelpWindow help(programHelp());
        try {
            help.showRequest(Prompts::ShowTopic, 9999);
            QFAIL("no failure");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), int(ErrorNumbers::Unexpected));
            QVERIFY(e.description().contains(QStringLiteral("9999")));
        }
        // The failed request must not leave an empty window open.
        QVERIFY(!help.isVisible());
    }

    // Every page, anchor and picture the index file and the pages name exists,
    // and every page is in the contents.
    void thePagesAndTheIndexFileAgree()
    {
        const HelpTopics topics = HelpTopics::load(programHelp());
        QStringList listed;
        for (const HelpTopics::Entry& page : topics.contents())
            listed << page.page;
        QCOMPARE(listed.front(), QStringLiteral("index.html"));
        // Without a subdirectory flag the iterator lists only the help folder itself. Together
        // with the link check below, this compares both ways: files missing from the contents, and
        // entries without a file.
        QDirIterator pages(topics.folder(), {QStringLiteral("*.html")});
        while (pages.hasNext()) {
            const QString name = QFileInfo(pages.next()).fileName();
            QVERIFY2(listed.contains(name), qPrintable(name + " is not in the contents"));
        }
        // Gathers everything that must lead somewhere into one list: contents, keywords, numbered
        // topics and the links in the pages. The last loop then checks them all alike.
        std::vector<HelpTopics::Entry> links = topics.contents();
        links.insert(links.end(), topics.keywords().begin(), topics.keywords().end());
        // The number serves as the title, so a topic without a page is named by its number when
        // the empty page is caught below.
        for (int context : {2, 7, 49})
            links.push_back({QString::number(context), topics.pageOf(context)});
        // The colon is excluded from the captured text, so a target with a scheme, such as
        // mailto:, is not matched. Targets within the help are, for example files.html#backup or
        // the picture of a src attribute.
        const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\":]+)\""));
        for (const HelpTopics::Entry& page : topics.contents()) {
            QFile file(topics.pathOf(page.page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            // The help browser loads a style sheet only when its type is named.
            QVERIFY2(html.contains(QStringLiteral(
                         "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">")),
                     qPrintable(page.page));
            for (auto match = href.globalMatch(html); match.hasNext();) {
                QString target = match.next().captured(1);
                // A link within a page has only its anchor, so the page is put in front: #preview
                // in printing.html becomes printing.html#preview.
                if (target.startsWith(QLatin1Char('#')))
                    target.prepend(page.page);
                // The title is the page the link stands in, so a failure tells which page to mend.
                links.push_back({page.page, target});
            }
        }
        for (const HelpTopics::Entry& link : links) {
            QVERIFY2(!link.page.isEmpty(), qPrintable(link.title));
            QFile file(topics.pathOf(link.page));
            QVERIFY2(file.open(QIODevice::ReadOnly),
                     qPrintable(link.title + QStringLiteral(": ") + link.page));
            // Takes what follows the first #, and is empty when there is none. For
            // printing.html#preview it is preview, and the page must then contain id="preview".
            const QString anchor = link.page.section(QLatin1Char('#'), 1);
            if (!anchor.isEmpty())
                QVERIFY2(QString::fromUtf8(file.readAll())
                             .contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                         qPrintable(link.title + QStringLiteral(": ") + link.page));
        }
    }

    void anUnreadableIndexLineIsNamed()
    {
        QTemporaryDir folder;
        QFile index(folder.filePath(QStringLiteral("index.txt")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("# comment\n\npage\tindex.html\tContents\ntopic\tseven\tx.html\n");
        // Closing flushes the buffered text to disk, where load() then reads it through a file of
        // its own.
        index.close();
        try {
            HelpTopics::load(folder.path());
            QFAIL("no failure");
        } catch (const QuelboError& e) {
            QVERIFY(e.description().contains(QStringLiteral("line 4")));
        }
    }

    void aboutShowsTheIconTheNameTheBuildsVersionAndANotice()
    {
        HelpFixture f(programHelp());
        AboutForm* shown = nullptr;
        // The About box is modal, so trigger() below doesn't return until it closes. The timer is
        // set beforehand and fires inside the dialog's own event loop, where it notes the form and
        // clicks OK. Without an AboutForm on top, shown stays null and the check after trigger()
        // fails.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<AboutForm*>(QApplication::activeModalWidget());
            if (shown)
                shown->OKCommand->click();
        });
        f.window.menus.about->trigger();
        QVERIFY(shown);
        QVERIFY(!shown->isVisible());
        // The size is given in twips, 1440 to the inch, so 5400 by 4860 is 3.75 by 3.375 inches
        // before the conversion to pixels.
        QCOMPARE(shown->size(), QSize(Twips::toPixels(5400), Twips::toPixels(4860)));
        // Equal minimum and maximum sizes mean the user can't resize the box, so its texts must
        // fit as it stands.
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        QVERIFY(!shown->Image1->pixmap().isNull());
        QCOMPARE(shown->ProductName->text(), QStringLiteral("Quelbo Recipe File"));
        QVERIFY(shown->ProductName->font().bold());
        // Masked because alignment() also carries the vertical flags, which would make a plain
        // comparison fail.
        QCOMPARE(shown->ProductName->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QString version = QStringLiteral("Version ") + ProgramVersion::text();
#if defined(Q_OS_LINUX) && QT_POINTER_SIZE == 8
        // The full text is known only for this platform. Elsewhere just the part up to the
        // platform's name is checked, by the line after the #endif.
        QCOMPARE(shown->VersionLabel->text(), version + QStringLiteral(" for Linux 64-bit"));
#endif
        QVERIFY(shown->VersionLabel->text().startsWith(version + QStringLiteral(" for ")));
        QVERIFY(shown->CopyrightLabel->text().contains(QStringLiteral("Copyright")));
        QVERIFY(shown->CopyrightLabel->text().contains(
            QStringLiteral("GNU General Public License, version 3 or later")));
        // The licence's notices: no warranty, and where the licence is.
        QVERIFY(shown->CopyrightLabel->text().contains(QStringLiteral("ABSOLUTELY NO WARRANTY")));
        QVERIFY(shown->CopyrightLabel->text().contains(
            QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")));
        // The height the wrapped text needs at the label's width may not exceed the label's
        // height, or the last lines of the notice would be cut off.
        QVERIFY(shown->CopyrightLabel->heightForWidth(shown->CopyrightLabel->width()) <=
                shown->CopyrightLabel->height());
        // Where to report problems: the contact address and home page of the build's settings.
        QVERIFY(shown->ReportLabel->text().contains(
            QStringLiteral("mailto:" QUELBO_TEST_CONTACT "\">" QUELBO_TEST_CONTACT "</a>")));
        QVERIFY(shown->ReportLabel->text().contains(QStringLiteral(QUELBO_TEST_HOMEPAGE)));
        // With this set the label opens a clicked link itself. Otherwise QLabel only emits
        // linkActivated.
        QVERIFY(shown->ReportLabel->openExternalLinks());
        QVERIFY(shown->ReportLabel->heightForWidth(shown->ReportLabel->width()) <=
                shown->ReportLabel->height());
        // The About box is kept for the run.
        QCOMPARE(&f.window.helpCommands().aboutForm(), shown);
    }
};

// Creates the application object and runs each private slot as a test, once per row where a
// matching _data slot exists. The .moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
