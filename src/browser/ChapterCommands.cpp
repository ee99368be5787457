// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ChapterCommands.h"

#include "browser/BrowserState.h"
#include "browser/ChapterListForm.h"
#include "browser/FieldLimit.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translation files; the lookup happens when
// ChaptersMenuNew_Click and ChaptersMenuEdit_Click pass it to tr().
const char* const ChapterPrompt =
    QT_TRANSLATE_NOOP("ChapterCommands", "Enter a name for the chapter.");

// The ID goes in as plain digits, so nothing needs quoting: chapter 7 gives "ChapterID = 7".
QString chapterCriteria(qint32 chapterId)
{
    return QStringLiteral("ChapterID = ") + QString::number(chapterId);
}

// ChapterRecordset is null when no chapters are loaded. Throwing NoCurrentRecord turns that into
// an ordinary error for the caller's guard; the delete and edit commands pass this same number to
// logOnly.
Recordset& chaptersOf(BrowserState& state)
{
    if (!state.ChapterRecordset)
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    return *state.ChapterRecordset;
}

// Moves the chapters' cursor to the chapter; false when there is none of that ID.
bool findChapter(BrowserState& state, qint32 chapterId)
{
    Recordset& chapters = chaptersOf(state);
    chapters.findFirst(chapterCriteria(chapterId));
    return !chapters.noMatch();
}

// Ends an addNew or edit that the caller has begun and filled. The error is thrown on after the
// cancel, so the caller's remaining steps, which read the stored row's ID, do not run on a row
// that was refused.
void storeRow(Recordset& row)
{
    try {
        row.update();
    } catch (...) {
        // The refused chapter keeps its old state.
        row.cancelUpdate();
        throw;
    }
}
} // namespace

ChapterCommands::ChapterCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                                 RecipeEditor& editor, QWidget* dialogParent)
    : context_(context), state_(state), lists_(lists), editor_(editor), dialogParent_(dialogParent)
{
}

ChapterCommands::~ChapterCommands() = default;

// The dialog is made at the first call and used again by later ones.
ChapterListForm& ChapterCommands::chapterListForm()
{
    if (!chapterListForm_)
        chapterListForm_ = new ChapterListForm(context_, dialogParent_);
    return *chapterListForm_;
}

// Saves the open recipe, asks for a name, adds the row, then rebuilds the combo and list around
// the new chapter. Each step has its own guard.run, and the results pass between them in locals
// and in context_.
void ChapterCommands::ChaptersMenuNew_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ChaptersMenuNew_Click"),
                Guard::ReportAndContinue);
    bool saved = true;
    // A false result ends the command before the user is asked for anything.
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    QString name;
    guard.run([&] {
        name = FieldLimit::askWithin(context_.prompts, tr(ChapterPrompt), tr("New Chapter"),
                                     tr("New Chapter"), FieldLimit::chapterField(),
                                     FieldLimit::Chapter);
    });
    if (name.isEmpty())
        return;
    guard.run([&] {
        Recordset& chapters = chaptersOf(state_);
        chapters.addNew();
        chapters.setField(QStringLiteral("Chapter"), name);
        storeRow(chapters);
        // The cursor has to stand on the row just stored, or the ChapterID read next would be
        // another chapter's.
        chapters.moveToBookmark(chapters.lastModified());
        context_.CurrentChapterID = chapters.field(QStringLiteral("ChapterID")).toInt();
    });
    // The recipe shown so far is not in the new chapter, so its ID is dropped before the lists are
    // filled.
    context_.CurrentRecipeID = -1;
    guard.run([&] { lists_.FillChapterCombo(); });
    guard.run([&] { lists_.PositionChapterCombo(context_.CurrentChapterID); });
    guard.run([&] { lists_.FillRecipeList(); });
}

// None, one and several recipes have separate texts. In the last, translate() puts the count in
// for %Ln and picks the plural form, and arg() then adds the name: 'Soups' with 12 recipes gives
// "Delete the chapter 'Soups' and its 12 recipes? They go to the trash."
QString ChapterCommands::deleteQuestion(const QString& chapter, qint64 recipes)
{
    if (recipes == 0)
        return QCoreApplication::translate("ChapterCommands",
                                           "Delete the chapter '%1'? It holds no recipes.")
            .arg(chapter);
    if (recipes == 1)
        return QCoreApplication::translate(
                   "ChapterCommands",
                   "Delete the chapter '%1' and its one recipe? It goes to the trash.")
            .arg(chapter);
    return QCoreApplication::translate(
               "ChapterCommands",
               "Delete the chapter '%1' and its %Ln recipes? They go to the trash.", nullptr,
               int(recipes))
        .arg(chapter);
}

// Deletes the current chapter with its recipes after a question. The locals found and deleted
// carry the outcome from one guarded step to the next.
void ChapterCommands::ChaptersMenuDel_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ChaptersMenuDel_Click"),
                Guard::ReportAndContinue);
    guard.logOnly(ErrorNumbers::NoCurrentRecord);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(false); });
    if (!saved)
        return;
    bool found = false;
    guard.run([&] { found = findChapter(state_, context_.CurrentChapterID); });
    bool deleted = false;
    guard.run([&] {
        if (!found)
            return;
        Recordset& chapters = chaptersOf(state_);
        const qint64 chapter = chapters.field(QStringLiteral("ChapterID")).toLongLong();
        // Collected while the chapter still exists: the question needs the count and keepOrAsk
        // needs the IDs.
        const QList<qint64> recipes = RecipeTrash::recipesOfChapter(context_.cookbook(), chapter);
        // The second button, No, is the default, and any answer but Yes leaves the chapter alone.
        if (context_.prompts.messageBox(
                deleteQuestion(chapters.field(QStringLiteral("Chapter")).toString(),
                               recipes.size()),
                Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                Prompts::applicationTitle()) != Prompts::Yes)
            return;
        // Must come before deleteRow, which takes the recipes along; a false result keeps the
        // chapter.
        if (!RecipeTrash::keepOrAsk(context_, recipes))
            return;
        chapters.deleteRow(); // its recipes go with it
        // Set last, so a deleteRow that throws leaves the current IDs as they were.
        deleted = true;
    });
    if (deleted) {
        context_.CurrentRecipeID = -1;
        context_.CurrentChapterID = -1;
        guard.run([&] { lists_.FillChapterCombo(); });
        guard.run([&] { lists_.PositionChapterCombo(-1); });
    }
    // Reached also when the user declined or the chapter was not found, so the list and boxes are
    // refreshed either way.
    guard.run([&] { lists_.FillRecipeList(); });
    guard.run([&] { editor_.FillRecipeFields(); });
}

// Renames the current chapter. An empty name means there is nothing to store, but the combo and
// list are still filled again.
void ChapterCommands::ChaptersMenuEdit_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ChaptersMenuEdit_Click"),
                Guard::ReportAndContinue);
    guard.logOnly(ErrorNumbers::NoCurrentRecord);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    bool found = false;
    guard.run([&] { found = findChapter(state_, context_.CurrentChapterID); });
    QString name;
    guard.run([&] {
        // With no chapter found, name stays empty and the storing step below returns at once.
        if (found)
            name = FieldLimit::askWithin(
                context_.prompts, tr(ChapterPrompt), tr("Edit Chapter"),
                chaptersOf(state_).field(QStringLiteral("Chapter")).toString(),
                FieldLimit::chapterField(), FieldLimit::Chapter);
    });
    guard.run([&] {
        if (name.isEmpty())
            return;
        Recordset& chapters = chaptersOf(state_);
        // Edits the row findChapter moved to, so nothing in between may move the chapters' cursor.
        chapters.edit();
        chapters.setField(QStringLiteral("Chapter"), name);
        storeRow(chapters);
        chapters.moveToBookmark(chapters.lastModified());
        context_.CurrentChapterID = chapters.field(QStringLiteral("ChapterID")).toInt();
    });
    guard.run([&] { lists_.FillChapterCombo(); });
    guard.run([&] { lists_.PositionChapterCombo(context_.CurrentChapterID); });
    guard.run([&] { lists_.FillRecipeList(); });
}

void ChapterCommands::RecipesMenuCC_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.RecipesMenuCC_Click"),
                Guard::ReportAndContinue);
    // Stays true through the dialog and both refills, and goes back to its earlier value on every
    // way out, exceptions included.
    const QScopedValueRollback changing(state_.ChangingChapter, true);
    // exec() returns when the dialog is closed, so the combo is filled with the chapters as they
    // are afterwards.
    guard.run([&] { chapterListForm().exec(); });
    guard.run([&] { lists_.FillChapterCombo(); });
    guard.run([&] { lists_.PositionRecipeList(context_.CurrentRecipeID); });
}
