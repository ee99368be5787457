// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CookbookCommands.h"

#include "browser/BrowserState.h"
#include "browser/RecipeControls.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "import/CookbookConversion.h"
#include "import/ImportCommands.h"
#include "import/ImportReaders.h"
#include "store/AppContext.h"
#include "store/BackupCopy.h"
#include "store/CookbookFiles.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/foreign/JetCopy.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

// Carries out File > New and File > Open and keeps the shared context on one open cookbook. A
// command first saves a changed recipe, then gets a path from a dialog or its caller, and
// openDatabase swaps the database, main recordset and CookbookPath together or puts the earlier
// ones back. OpenCookbook then resets the browsing state and refills the chapter list, and
// showFields_ refreshes the fields. Files of recipe text and Access files branch off in OpenCB
// before anything is swapped. The objects passed in are kept by reference and have to outlive this
// one.
CookbookCommands::CookbookCommands(AppContext& context, BrowserState& state,
                                   const RecipeControls& controls, RecipeLists& lists,
                                   RecipeEditor& editor, ImportCommands& imports,
                                   std::function<void()> showFields,
                                   std::function<bool()> backupBeforeOpen)
    : context_(context), state_(state), controls_(controls), lists_(lists), editor_(editor),
      imports_(imports), showFields_(std::move(showFields)),
      backupBeforeOpen_(std::move(backupBeforeOpen))
{
}

QString CookbookCommands::fileFilter()
{
    return tr("Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*");
}

void CookbookCommands::FileMenuNew_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuNew_Click"),
                Guard::ReportAndContinue);
    bool saved = true;
    // The list shows the saved recipe's name also when the window stays.
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    NewFile created;
    guard.run([&] { created = CreateCB(); });
    // path is also empty after a Cancel, so only a file that was really made is opened. If opening
    // it fails, openDatabase has put the earlier cookbook back, and that one is refilled below.
    if (!created.path.isEmpty())
        guard.run([&] { openDatabase(created.path); });
    // The new cookbook, or the one still open when none was made (a Cancel
    // refills it); after a declined overwrite the window is left as it was.
    if (!created.untouched && !context_.CookbookPath.isEmpty()) {
        guard.run([&] { OpenCookbook(); });
        guard.run([&] { showFields_(); });
    }
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

CookbookCommands::NewFile CookbookCommands::CreateCB()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.CreateCB"),
                Guard::ReportAndContinue);
    // A Cancel in the file dialog arrives as an error, but it is an ordinary way out: no message,
    // and the caller gets the empty result with untouched still false.
    guard.quietly(ErrorNumbers::DialogCancelled, Guard::Leave);
    guard.quietly(ErrorNumbers::FileNotFound);
    NewFile result;
    QString chosen;
    if (!guard.run([&] {
            int filterIndex = 1;
            chosen = CookbookFiles::withCookbookExtension(
                context_.prompts.saveFile(fileFilter(), filterIndex, newCookbookSuggestion()));
        }))
        return result;
    if (chosen.isEmpty())
        return result;
    if (FileNames::isSameFile(chosen, context_.CookbookPath)) {
        guard.run([&] {
            context_.prompts.messageBox(
                tr("%1 is the cookbook that is open. A new cookbook cannot take "
                   "its place; choose another file.")
                    .arg(QDir::toNativeSeparators(chosen)),
                Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
        });
        result.untouched = true;
        return result;
    }
    guard.run([&] { CookbookFiles(context_).CreateDB(chosen); });
    // CreateDB empties the name when the overwrite was declined, and reports
    // its own failures; a file that was made is there.
    if (chosen.isEmpty()) {
        result.untouched = true;
        return result;
    }
    // Both tests are needed. A failure that CreateDB reported itself does not reach this guard,
    // but leaves no file; after one that did reach it, a file at the path proves nothing.
    if (!guard.failed() && QFileInfo::exists(chosen))
        result.path = chosen;
    return result;
}

QString CookbookCommands::firstCookbookName()
{
    return QStringLiteral("Recipes.qcb");
}

// With Recipes.qcb already in the folder only the folder is offered, so the dialog does not
// propose overwriting an existing cookbook.
QString CookbookCommands::newCookbookSuggestion() const
{
    const QString folder = context_.dialogFolder();
    const QString suggested = QDir(folder).filePath(firstCookbookName());
    return QFileInfo::exists(suggested) ? folder : suggested;
}

void CookbookCommands::importIntoNewCookbook()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ImportRecipesCommand_Click"),
                Guard::ReportAndContinue);
    const QString path = QDir(AppContext::documentsFolder()).filePath(firstCookbookName());
    const bool there = QFileInfo::exists(path);
    const QString question =
        there ? QCoreApplication::translate(
                    "CookbookCommands",
                    "Recipes are kept in a cookbook file. %1 is there already: open it and "
                    "import recipes into it?")
              : QCoreApplication::translate(
                    "CookbookCommands",
                    "Recipes are kept in a cookbook file. Make the new cookbook %1 and import "
                    "recipes into it?");
    // Starts as No, so if the question cannot be shown, nothing is created or opened.
    int answer = Prompts::No;
    guard.run([&] {
        answer = context_.prompts.messageBox(question.arg(QDir::toNativeSeparators(path)),
                                             Prompts::YesNo, Prompts::applicationTitle());
    });
    if (answer != Prompts::Yes)
        return;
    if (!there) {
        // CreateDB may empty the name it is given, so it gets a copy; path is still needed for
        // opening the file.
        QString created = path;
        if (!guard.run([&] { CookbookFiles(context_).CreateDB(created); }) || created.isEmpty())
            return;
    }
    openNamed(path);
    // openNamed returns nothing and handles its own errors, so the open path is compared to learn
    // whether it worked. Without this test, recipes could be imported into a cookbook that was
    // open before.
    if (FileNames::isSameFile(context_.CookbookPath, path))
        guard.run([&] { imports_.ImportMenuClick(); });
}

// Swaps the open cookbook for the one at path. The earlier database and selection are only moved
// aside, not closed, so a failure can put the very same objects back and the recordsets in state_
// stay usable.
bool CookbookCommands::openDatabase(const QString& path)
{
    // The open cookbook stays open, and usable, until the new one has opened.
    const QString previousPath = context_.CookbookPath;
    std::unique_ptr<Database> previous = std::move(context_.database);
    std::unique_ptr<Recordset> previousSelection = std::move(context_.mainRecordset);
    // Undoes the swap. Whatever a half-finished OpenDB left is released first, the recordset
    // before the database it reads from, and then the earlier objects and path return.
    const auto keepPrevious = [&] {
        context_.mainRecordset.reset();
        context_.database.reset();
        context_.CookbookPath = previousPath;
        context_.database = std::move(previous);
        context_.mainRecordset = std::move(previousSelection);
    };
    try {
        // OpenDB takes no path, so CookbookPath has to name the new file before the call.
        context_.CookbookPath = path;
        CookbookFiles(context_).OpenDB();
    } catch (...) {
        keepPrevious();
        throw;
    }
    // OpenDB can also come back without an error and without a database; that counts as not
    // opened.
    if (!context_.database) {
        keepPrevious();
        return false;
    }
    // From here the new cookbook is open. The recordsets on the old database are released before
    // it is closed, so that none is left pointing into a closed database.
    state_.EditRecordset.reset();
    state_.ChapterRecordset.reset();
    previousSelection.reset();
    // Null when no cookbook was open before.
    if (previous)
        previous->close();
    return true;
}

void CookbookCommands::FileMenuOpen_Click()
{
    openFile(QString());
}

void CookbookCommands::openNamed(const QString& path)
{
    openFile(path);
}

// Shared by the menu command and openNamed; an empty path means that OpenCB asks for one. When
// saveIfChanged answers false, nothing is opened and the window stays as it is.
void CookbookCommands::openFile(const QString& given)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuOpen_Click"),
                Guard::ReportAndContinue);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(false); });
    if (!saved)
        return;
    guard.run([&] { OpenCB(given); });
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    // After a Cancel or a failed open, CookbookPath still names the earlier cookbook, so its
    // fields are shown again. With no cookbook open there is nothing to show.
    guard.run([&] {
        if (!context_.CookbookPath.isEmpty())
            showFields_();
    });
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

// Works in a fixed order: choose the file, divert recipe text to the importer, take the backup,
// offer to convert an Access file, and only then swap databases.
void CookbookCommands::OpenCB(const QString& given)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.OpenCB"),
                Guard::ReportAndContinue);
    // Until the chosen file has opened, the open cookbook stays open: a
    // Cancel, a missing file or a file that is not a cookbook leaves it shown
    // and usable.
    QString chosen;
    guard.quietly(ErrorNumbers::DialogCancelled, [] {
        MousePointer::set(MousePointer::Arrow);
        return Guard::Leave;
    });
    // The handler is set up before a file is chosen, but holds chosen by reference, so the message
    // names the file picked later.
    guard.quietly(ErrorNumbers::FileNotFound, [&] {
        context_.prompts.messageBox(tr("Couldn't find %1").arg(chosen), Prompts::OkOnly,
                                    Prompts::applicationTitle());
        MousePointer::set(MousePointer::Arrow);
        return Guard::Leave;
    });
    if (!guard.run([&] {
            int filterIndex = 1;
            chosen = !given.isEmpty() ? given
                                      : context_.prompts.openFile(fileFilter(), filterIndex,
                                                                  context_.dialogFolder());
        }))
        return;
    if (chosen.isEmpty())
        return;
    std::optional<ImportReaders::Type> recipeText;
    // Tested before the backup and the database steps, because a text file of recipes is imported
    // and not opened as a cookbook.
    guard.run([&] { recipeText = ImportReaders::recipeTextType(chosen); });
    if (recipeText) {
        guard.run([&] { openRecipeText(chosen, *recipeText); });
        return;
    }
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    // When a backup is wanted and cannot be made, the file is not opened. For an Access file the
    // copy is taken of the chosen file, before any conversion.
    if (!guard.run([&] {
            if (backupBeforeOpen_()) {
                context_.programFolder.make();
                BackupCopy::take(chosen, context_.programFolder.backupFile());
            }
        }))
        return;
    QString toOpen = chosen;
    // toOpen is the chosen file itself, the converted file beside it, or empty when the conversion
    // was declined or did not succeed.
    guard.run([&] {
        if (JetCopy::isJetFile(chosen))
            toOpen = offerConversion(chosen);
    });
    // Stays false when openDatabase throws, so the chapter view is not rebuilt for a file that did
    // not open.
    bool opened = false;
    guard.run([&] { opened = !toOpen.isEmpty() && openDatabase(toOpen); });
    guard.run([&] {
        if (opened)
            OpenCookbook();
    });
    guard.run([&] { MousePointer::set(MousePointer::Default); });
}

// Resets the view to the chapters of whichever cookbook is open now. FileMenuNew_Click also calls
// it after a Cancel, to refill the window from the cookbook that stayed open.
void CookbookCommands::OpenCookbook()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.OpenCookbook"),
                Guard::ReportAndContinue);
    // Comes first because openDatabase dropped the chapter recordset, and the filling further down
    // needs one on the new database.
    guard.run([&] { lists_.reopenChapters(); });
    // Ids from the cookbook shown before could match unrelated chapters or recipes in this one, so
    // they are dropped before the lists are filled.
    context_.CurrentChapterID = -1;
    context_.CurrentRecipeID = -1;
    state_.FillMode = BrowserState::RecipeFill::Edit;
    guard.run([&] {
        DesignedControls::setCaption(controls_.chapterLabel, tr("Chapter"));
        controls_.chapterLabel->adjustSize();
    });
    // The button and the InSearchResultsView flag change together: a cookbook just opened shows
    // its chapters, not the results of an earlier search.
    guard.run([&] { controls_.cookbookViewButton->hide(); });
    state_.InSearchResultsView = false;
    guard.run([&] { lists_.FillChapterComboListAndFields(); });
    guard.run([&] { controls_.chapterCombo->show(); });
}

void CookbookCommands::openRecipeText(const QString& chosen, ImportReaders::Type type)
{
    // OpenCB may have been started with another pointer shape; the questions and dialogs that
    // follow wait for the user, so no busy pointer should show.
    MousePointer::set(MousePointer::Default);
    if (!context_.CookbookPath.isEmpty() && context_.database && context_.database->isOpen()) {
        imports_.importFile(chosen, type);
        return;
    }
    // Any type other than MealMasterFile is named MasterCook in the question.
    const QString kind = type == ImportReaders::MealMasterFile ? QStringLiteral("Meal-Master")
                                                               : QStringLiteral("MasterCook");
    // Recipes come into a cookbook: one is opened or made, and then they come in.
    const int answer = context_.prompts.messageBox(
        tr("%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a "
           "cookbook.\n\nChoose Yes to open a cookbook for them, No to create a new cookbook "
           "for them, or Cancel to leave them.")
            .arg(QDir::toNativeSeparators(chosen), kind),
        Prompts::YesNoCancel, Prompts::applicationTitle());
    // The menu commands run in full, with their own saving, dialogs and error reports. Yes leads
    // through OpenCB again, so choosing another recipe text there starts a nested call of this
    // function.
    if (answer == Prompts::Yes)
        FileMenuOpen_Click();
    else if (answer == Prompts::No)
        FileMenuNew_Click();
    else
        return;
    // Neither command returns a result, so the context is tested again: after a Cancel in its
    // dialog there may still be no cookbook, and then nothing is imported.
    if (!context_.CookbookPath.isEmpty() && context_.database && context_.database->isOpen())
        imports_.importFile(chosen, type);
}

// An empty result makes OpenCB skip openDatabase, so the cookbook that was open stays open.
QString CookbookCommands::offerConversion(const QString& chosen)
{
    // An Access file of another program (a sample database, an address
    // book) is no cookbook to convert: one message, and nothing is made.
    const QString missing = CookbookConversion::missingCookbookTable(context_, chosen);
    if (!missing.isEmpty()) {
        context_.prompts.messageBox(CookbookSchema::notACookbookText(chosen, missing),
                                    Prompts::OkOnly + Prompts::Exclamation,
                                    Prompts::applicationTitle());
        return QString();
    }
    QString target = CookbookConversion::targetBeside(chosen);
    const int answer = context_.prompts.messageBox(
        tr("%1 is an Access/Jet database, as cookbooks of the earlier Windows version "
           "of the program are. Do you want to convert it into a new cookbook file, "
           "%2? The file itself stays as it is.")
            .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(target)),
        Prompts::YesNo, Prompts::applicationTitle());
    if (answer != Prompts::Yes)
        return QString();
    // The Jet reader lets window events run while it reads: no command may
    // start under the conversion.
    const MousePointer::BusyScope busy;
    // The target's name is handed back only after a successful conversion. The busy scope lasts
    // until this function returns, and so ends before OpenCB opens the new file.
    if (!CookbookConversion::convert(context_, chosen, target))
        return QString();
    return target;
}
