// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "browser/EntryList.h"
#include "frame/QtPrompts.h"
#include "store/Database.h"
#include "window/CBTitlePage.h"
#include "window/ViewCookbook.h"

#include "browser/EntryList.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// A cookbook named on the command line (quelbo BOOK.qcb, as the desktop's
// file manager starts it) opens after the title page as File > Open opens it.
class TestStartCookbook : public QObject {
    Q_OBJECT

private:
    // The title page through its four ticks, with path to open at start; the
    // boxes that follow the Open dialog are answered Yes.
    static ViewCookbook* startWith(TestEnvironment& env, CBTitlePage& page, const QString& path,
                                   int yesAnswers = 0)
    {
        page.openAtStart(path, [&env, yesAnswers](const QString& chosen) {
            env.prompts.answerOpen(chosen);
            for (int answer = 0; answer < yesAnswers; ++answer)
                env.prompts.answerMessage(Prompts::Yes);
        });
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        return page.mainWindow();
    }

    static void verifyStartState(ViewCookbook& window)
    {
        QVERIFY(window.isVisible());
        QVERIFY(!window.controls.nameBox->isVisible());
        QVERIFY(!window.controls.chapterCombo->isVisible());
        QVERIFY(!window.menus.editMenu->menuAction()->isEnabled());
        QVERIFY(!window.menus.recipesMenu->menuAction()->isEnabled());
        QVERIFY(window.menus.fileOpen->isEnabled());
    }

private Q_SLOTS:
    void aCookbookNamedAtStartOpensAfterTheTitlePage()
    {
        TestEnvironment env;
        {
            auto book = StoreFixture::newCookbook(env, QStringLiteral("Family.qcb"));
            QVERIFY(book);
            const qint32 soups = StoreFixture::addChapter(*book, QStringLiteral("Soups"));
            StoreFixture::addRecipe(*book, soups, QStringLiteral("Grandma's Barley Soup"),
                                    QStringLiteral("1 cup barley"));
            book->close();
        }
        // A name relative to the current folder, as a shell passes it.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(env.folder());
        CBTitlePage page(*env.context);
        ViewCookbook* window = startWith(env, page, QStringLiteral("Family.qcb"));
        QDir::setCurrent(previous);

        QVERIFY(window && window->isVisible());
        QCOMPARE(QFileInfo(env.context->CookbookPath).absoluteFilePath(),
                 QFileInfo(env.path(QStringLiteral("Family.qcb"))).absoluteFilePath());
        QVERIFY(QFileInfo(env.context->CookbookPath).isAbsolute());
        QVERIFY(window->controls.chapterCombo->isVisible());
        QCOMPARE(window->controls.chapterCombo->currentText(), QStringLiteral("Soups"));
        QCOMPARE(window->controls.recipeList->count(), 1);
        QCOMPARE(window->controls.nameBox->text(), QStringLiteral("Grandma's Barley Soup"));
        QVERIFY(window->menus.editMenu->menuAction()->isEnabled());
        QVERIFY(env.prompts.messages().isEmpty());
        QCOMPARE(env.prompts.pendingAnswers(), 0);
    }

    void aFileThatCannotBeOpenedAtStartIsReportedAndLeavesTheStartState_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a cookbook") << QByteArray("Shopping list: eggs, milk\r\n");
    }

    // `quelbo soups.mmf`, as a newcomer types it: one message that says how
    // its recipes come in, and the start state, the file as it was.
    void aRecipeTextNamedAtStartSaysHowToImportIt()
    {
        TestEnvironment env;
        const QString source = env.path(QStringLiteral("soups.mmf"));
        QVERIFY(QFile::copy(TestEnvironment::realCopy(QStringLiteral("Dips.mmf")), source));
        const QByteArray before = StoreFixture::fileBytes(source);
        CBTitlePage page(*env.context);
        page.openAtStart(source, [&env](const QString& chosen) {
            env.prompts.answerOpen(chosen);
            env.prompts.answerMessage(Prompts::Ok);
        });
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        ViewCookbook* window = page.mainWindow();
        QVERIFY(window);
        const QStringList shown = env.prompts.messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QLatin1String("is a Meal-Master file of recipes")) &&
                     shown.first().contains(QLatin1String("File > Import")),
                 qPrintable(shown.first()));
        QCOMPARE(env.prompts.shown().front().style, int(Prompts::OkOnly));
        QVERIFY(env.context->CookbookPath.isEmpty());
        verifyStartState(*window);
        QCOMPARE(StoreFixture::fileBytes(source), before);
    }

    void aFileThatCannotBeOpenedAtStartIsReportedAndLeavesTheStartState()
    {
        QFETCH(QByteArray, content);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("Strange.qcb"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        CBTitlePage page(*env.context);
        ViewCookbook* window = startWith(env, page, path, 4);
        QVERIFY(window);
        QVERIFY(!env.prompts.messages().isEmpty());
        QVERIFY2(env.prompts.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Strange")),
                 qPrintable(env.prompts.messages().join(QLatin1Char('\n'))));
        QVERIFY(env.context->CookbookPath.isEmpty());
        verifyStartState(*window);
        if (content.isEmpty())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(StoreFixture::fileBytes(path), content);
    }

    void noCookbookNamedStartsWithNoneOpen()
    {
        TestEnvironment env;
        CBTitlePage page(*env.context);
        page.Form_Activate();
        for (int tick = 0; tick < 4; ++tick)
            page.Timer1_Timer();
        QVERIFY(page.mainWindow());
        verifyStartState(*page.mainWindow());
        QVERIFY(env.prompts.shown().empty());
    }

    // Qt gives the window the application name as its class (WM_CLASS on
    // X11); the launcher names that class, so the desktop ties the two.
    void theLauncherNamesTheWindowsClass()
    {
        QFile launcher(
            QStringLiteral(QUELBO_OWN_TESTDATA "/../../desktop/org.quelbo.RecipeFile.desktop"));
        QVERIFY(launcher.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList classes;
        for (const QString& line : QString::fromUtf8(launcher.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("StartupWMClass=")))
                classes.append(line.section(u'=', 1));
        const QString before = QCoreApplication::applicationName();
        CBTitlePage::nameProgram();
        const QString named = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(before);
        QCOMPARE(classes, QStringList{named});
    }

    void theProgramsPromptsAnswerTheNextOpenDialogOnceWithTheNamedFile()
    {
        QtPrompts prompts;
        prompts.answerNextOpen(QStringLiteral("/home/cook/Family.qcb"));
        int filterIndex = 1;
        QCOMPARE(prompts.openFile(QStringLiteral("Quelbo Recipe Files (*.qcb)|*.qcb"), filterIndex,
                                  QString()),
                 QStringLiteral("/home/cook/Family.qcb"));
        QCOMPARE(filterIndex, 1);
    }
};

QTEST_MAIN(TestStartCookbook)
#include "tst_startcookbook.moc"
