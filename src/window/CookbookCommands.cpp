#include "window/CookbookCommands.h"

#include "browser/OptionsForm.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "store/BackupCopy.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"
#include "window/ViewCookbook.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

CookbookCommands::CookbookCommands(ViewCookbook& window)
    : window_(window), context_(window.context())
{
    QObject::connect(window_.FileMenuNew, &QAction::triggered, &window_,
                     [this] { FileMenuNew_Click(); });
    QObject::connect(window_.FileMenuOpen, &QAction::triggered, &window_,
                     [this] { FileMenuOpen_Click(); });
}

QString CookbookCommands::fileFilter()
{
    return QStringLiteral("Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*");
}

void CookbookCommands::FileMenuNew_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuNew_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { window_.editor().saveIfChanged(false); });
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    bool created = false;
    guard.run([&] { created = CreateCB(); });
    if (!context_.CookbookPath.isEmpty()) {
        guard.run([&] {
            if (!created)
                return;
            window_.closeCookbook();
            openDatabase();
        });
        if (!context_.CookbookPath.isEmpty()) {
            guard.run([&] { OpenCookbook(); });
            guard.run([&] { window_.ShowFields(); });
        }
    }
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

bool CookbookCommands::CreateCB()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.CreateCB"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    guard.quietly(ErrorNumbers::FileNotFound);
    QString chosen;
    if (!guard.run([&] {
            int filterIndex = 1;
            chosen = context_.prompts.openFile(fileFilter(), filterIndex, QString());
        }))
        return false;
    context_.CookbookPath = chosen;
    if (context_.CookbookPath.isEmpty())
        return false;
    guard.run([&] { CookbookFiles(context_).CreateDB(context_.CookbookPath); });
    return !context_.CookbookPath.isEmpty() && !guard.failed();
}

void CookbookCommands::openDatabase()
{
    CookbookFiles(context_).OpenDB();
    // A file that did not open leaves no cookbook open: nothing more to show.
    if (!context_.database)
        context_.CookbookPath.clear();
}

void CookbookCommands::FileMenuOpen_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuOpen_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { window_.editor().saveIfChanged(false); });
    guard.run([&] { OpenCB(); });
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    guard.run([&] {
        if (!context_.CookbookPath.isEmpty())
            window_.ShowFields();
    });
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

void CookbookCommands::OpenCB()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.OpenCB"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::DialogCancelled, [] {
        MousePointer::set(MousePointer::Arrow);
        return Guard::Leave;
    });
    guard.quietly(ErrorNumbers::FileNotFound, [this] {
        context_.prompts.messageBox(QStringLiteral("Couldn't find ") + context_.CookbookPath,
                                    Prompts::OkOnly, Prompts::applicationTitle());
        context_.CookbookPath.clear();
        MousePointer::set(MousePointer::Arrow);
        return Guard::Leave;
    });
    guard.run([&] {
        if (!context_.CookbookPath.isEmpty())
            window_.closeCookbook();
    });
    context_.CookbookPath.clear();
    if (!guard.run([&] {
            int filterIndex = 1;
            context_.CookbookPath = context_.prompts.openFile(fileFilter(), filterIndex, QString());
        }))
        return;
    if (context_.CookbookPath.isEmpty())
        return;
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    if (!guard.run([&] {
            if (window_.optionsForm().BackupCheck->isChecked())
                BackupCopy::take(context_.CookbookPath, context_.programFolder.backupFile());
        }))
        return;
    guard.run([&] { openDatabase(); });
    guard.run([&] {
        if (!context_.CookbookPath.isEmpty())
            OpenCookbook();
    });
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

void CookbookCommands::OpenCookbook()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.OpenCookbook"),
                Guard::ReportAndContinue);
    BrowserState& state = window_.state;
    RecipeLists& lists = window_.lists();
    guard.run([&] {
        state.ChapterRecordset.reset();
        state.ChapterRecordset = context_.cookbook().openRecordset(
            QStringLiteral("Chapters"), Recordset::Dynaset, RecipeLists::ChapterComboFields);
    });
    context_.CurrentChapterID = -1;
    context_.CurrentRecipeID = -1;
    state.FillMode = QStringLiteral("Edit");
    guard.run([&] {
        window_.ChapterLabel->setText(QStringLiteral("Chapter"));
        window_.ChapterLabel->adjustSize();
    });
    guard.run([&] { window_.ViewCommand->hide(); });
    guard.run([&] { lists.FillChapterComboListAndFields(); });
    guard.run([&] { window_.ChapterCombo->show(); });
}
