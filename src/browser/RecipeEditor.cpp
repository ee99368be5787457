// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RecipeEditor.h"

#include "browser/BoxText.h"
#include "browser/BrowserState.h"
#include "browser/FieldLimit.h"
#include "browser/RecipeControls.h"
#include "browser/RecipeLists.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/TextCleanup.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <limits>

namespace {
// The recipe's five boxes as one record, in the order they are stored.
struct BoxTexts {
    // The record is filled by position and the fields share one type, so a changed order here
    // would compile and silently store texts in the wrong columns. Change it together with the
    // initializer in SaveRecipe.
    QString name, recipe, source, servings, notes;
};

// A cursor is null when its last open failed. Throwing NoCurrentRecord sends that case through the
// guard's error handling instead of dereferencing null.
void requireRecordset(const std::unique_ptr<Recordset>& recordset)
{
    if (!recordset)
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
}
} // namespace

RecipeEditor::RecipeEditor(AppContext& context, BrowserState& state, const RecipeControls& controls,
                           QAction* undoItem, RecipeLists& lists,
                           std::function<bool()> removeSpaces)
    : context_(context), state_(state), controls_(controls), undoItem_(undoItem), lists_(lists),
      removeSpaces_(std::move(removeSpaces))
{
    for (QLineEdit* box : {controls_.nameBox, controls_.sourceBox, controls_.servingsBox}) {
        // A text longer than its field stays whole in the box (a line edit
        // cuts at 32767 characters by itself): the save is refused with the
        // field's size named, and the text stays to be put right.
        box->setMaxLength(std::numeric_limits<int>::max());
        QObject::connect(box, &QLineEdit::textChanged, box, [this] { boxChanged(); });
    }
    // The names of the fields are those of their labels.
    limits_ = {new FieldLimit(controls_.nameBox,
                              QCoreApplication::translate("RecipeEditor", "The recipe name"),
                              FieldLimit::RecipeName),
               new FieldLimit(controls_.sourceBox,
                              QCoreApplication::translate("RecipeEditor", "Source"),
                              FieldLimit::Source),
               new FieldLimit(controls_.servingsBox,
                              QCoreApplication::translate("RecipeEditor", "Servings"),
                              FieldLimit::Servings)};
    for (QPlainTextEdit* box : {controls_.notesBox, controls_.recipeBox})
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [this] { boxChanged(); });
}

bool RecipeEditor::RecipeChanged() const
{
    return undoItem_->isEnabled();
}

void RecipeEditor::setRecipeChanged(bool changed)
{
    undoItem_->setEnabled(changed);
    controls_.undoButton->setEnabled(changed);
}

// FillRecipeFields raises FillingFields while it loads the boxes. A write made while the flag is
// down, such as SaveRecipe putting the prompted name into the name box, counts as an edit.
void RecipeEditor::boxChanged()
{
    if (!state_.FillingFields)
        setRecipeChanged(true);
}

// Does not raise FillingFields itself. Both calls come from FillRecipeFields while the flag is up,
// so blanking is not taken for an edit.
void RecipeEditor::clearBoxes()
{
    BoxText::show(controls_.recipeBox, QString());
    BoxText::show(controls_.nameBox, QString());
    BoxText::show(controls_.sourceBox, QString());
    BoxText::show(controls_.servingsBox, QString());
    BoxText::show(controls_.notesBox, QString());
}

void RecipeEditor::FillRecipeFields()
{
    // Edits that are not stored (a save the cookbook refused) are never
    // written over by a refill: they stay to be put right. Undo drops them
    // on purpose and clears the mark first.
    if (RecipeChanged()) {
        state_.FillMode = BrowserState::RecipeFill::None;
        lists_.markShownRecipe();
        return;
    }
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FillRecipeFields"),
                Guard::ReportAndContinue);
    fillFields(guard);
    guard.run([&] { lists_.markShownRecipe(); });
}

void RecipeEditor::fillFields(Guard& guard)
{
    const QScopedValueRollback filling(state_.FillingFields, true);
    guard.quietly(ErrorNumbers::NoCurrentRecord, [this] {
        clearBoxes();
        state_.FillMode = BrowserState::RecipeFill::None;
        context_.CurrentRecipeID = -1;
        state_.IsNewRecipe = true;
        return Guard::Leave;
    });
    if (state_.FillMode == BrowserState::RecipeFill::AddNew) {
        state_.IsNewRecipe = true;
        guard.run([&] {
            state_.EditRecordset.reset();
            state_.EditRecordset =
                context_.cookbook().openRecordset(QStringLiteral("Recipes"), Recordset::Dynaset);
        });
        // Blank even when the cursor did not open: never the text of the recipe before.
        guard.run([&] { clearBoxes(); });
        state_.FillMode = BrowserState::RecipeFill::None;
    }
    // Tested after the request above, so that AddNew never also loads.
    if (state_.FillMode == BrowserState::RecipeFill::Edit) {
        state_.IsNewRecipe = false;
        if (guard.run([&] {
                state_.EditRecordset.reset();
                state_.EditRecordset =
                    context_.cookbook().openRecordset(QStringLiteral("Recipes"), Recordset::Table);
                state_.EditRecordset->setIndex(QStringLiteral("RecipeID"));
                state_.EditRecordset->seek(QStringLiteral("="), context_.CurrentRecipeID);
                if (state_.EditRecordset->noMatch())
                    throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
            })) {
            bool shown = false;
            guard.run([&] {
                requireRecordset(state_.EditRecordset);
                const Recordset& row = *state_.EditRecordset;
                const auto text = [&](const char* field) {
                    return row.field(QLatin1String(field)).toString();
                };
                BoxText::show(controls_.recipeBox, text("Recipe"));
                BoxText::show(controls_.nameBox, text("RecipeName"));
                BoxText::show(controls_.sourceBox, text("Source"));
                BoxText::show(controls_.servingsBox, text("Servings"));
                BoxText::show(controls_.notesBox, text("Notes"));
                shown = true;
            });
            // A recipe that could not be read (one too large, a locked file)
            // never shows the text of the recipe before: a save would store
            // that text in its row. The boxes are a blank new recipe.
            if (!shown) {
                clearBoxes();
                state_.IsNewRecipe = true;
                context_.CurrentRecipeID = -1;
            }
            state_.FillMode = BrowserState::RecipeFill::None;
        }
    }
}

bool RecipeEditor::SaveRecipe()
{
    // A save asked for while one runs (a refill or a click handled while it
    // lets events run) stores nothing: its caller must not leave the recipe.
    if (state_.SavingRecipe)
        return false;
    const QScopedValueRollback saving(state_.SavingRecipe, true);
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.SaveRecipe"),
                Guard::ReportAndContinue);
    Prompts& prompts = context_.prompts;
    bool chapterCreated = false;

    guard.run([&] {
        while (TextCleanup::TrimSpaces(controls_.nameBox->text()).isEmpty())
            controls_.nameBox->setText(prompts.inputBox(
                tr("Enter a name for the recipe just entered"), tr("Save Recipe"), tr("Recipe")));
    });
    guard.run([&] {
        if (TextCleanup::TrimSpaces(BoxText::read(controls_.recipeBox)).isEmpty())
            BoxText::write(controls_.recipeBox, QStringLiteral("*none*"));
    });
    // Every save cleans the long texts, edited or not. A box whose text the
    // clean-up leaves as it is keeps the stored characters exactly.
    auto cleaned = [&](QPlainTextEdit* box) {
        const QString stored = BoxText::read(box);
        QString text = TextCleanup::CleanUpString(stored);
        if (removeSpaces_())
            text = TextCleanup::RemoveSpaces(text);
        if (text != stored)
            BoxText::show(box, text);
    };
    guard.run([&] { cleaned(controls_.recipeBox); });
    guard.run([&] { cleaned(controls_.notesBox); });
    // A text longer than its field is refused before anything is stored, in
    // words that name the field; the typed text stays to be shortened.
    bool fits = true;
    guard.run([&] { fits = fieldsFit(); });
    if (!fits)
        return false;
    guard.run([&] {
        if (context_.CurrentChapterID >= 0)
            return;
        QString name;
        while (name.isEmpty())
            name = FieldLimit::askWithin(prompts, tr("Enter a name for the chapter."),
                                         tr("Chapter"), tr("Chapter"), FieldLimit::chapterField(),
                                         FieldLimit::Chapter);
        requireRecordset(state_.ChapterRecordset);
        Recordset& chapters = *state_.ChapterRecordset;
        chapters.addNew();
        chapters.setField(QStringLiteral("Chapter"), name);
        try {
            chapters.update();
        } catch (...) {
            chapters.cancelUpdate();
            throw;
        }
        chapters.moveToBookmark(chapters.lastModified());
        context_.CurrentChapterID = chapters.field(QStringLiteral("ChapterID")).toInt();
        chapterCreated = true;
    });

    const auto stripped = [](const auto* box) {
        return TextCleanup::TrimSpaces(BoxText::read(box));
    };
    const BoxTexts texts{stripped(controls_.nameBox), stripped(controls_.recipeBox),
                         stripped(controls_.sourceBox), stripped(controls_.servingsBox),
                         stripped(controls_.notesBox)};
    auto setTexts = [&](Recordset& row) {
        row.setField(QStringLiteral("RecipeName"), texts.name);
        row.setField(QStringLiteral("Recipe"), texts.recipe);
        row.setField(QStringLiteral("Source"), texts.source);
        row.setField(QStringLiteral("Servings"), texts.servings);
        row.setField(QStringLiteral("Notes"), texts.notes);
    };
    auto store = [](Recordset& row) {
        try {
            row.update();
        } catch (...) {
            // A refused row leaves the cursor as it was; the boxes keep the text.
            row.cancelUpdate();
            throw;
        }
    };
    bool stored = false;
    const auto addRow = [&] {
        requireRecordset(state_.EditRecordset);
        Recordset& row = *state_.EditRecordset;
        row.addNew();
        setTexts(row);
        row.setField(QStringLiteral("ChapterID"), context_.CurrentChapterID);
        row.setField(QStringLiteral("DateModified"), QDate::currentDate());
        store(row);
        stored = true;
        row.moveToBookmark(row.lastModified());
        context_.CurrentRecipeID = row.field(QStringLiteral("RecipeID")).toInt();
        state_.IsNewRecipe = false;
    };
    if (state_.IsNewRecipe) {
        guard.run(addRow);
    } else {
        bool gone = false; // another program deleted or moved the row meanwhile
        guard.run([&] {
            requireRecordset(state_.EditRecordset);
            Recordset& row = *state_.EditRecordset;
            row.edit();
            setTexts(row);
            // In the search results the recipe keeps its chapter.
            if (!state_.InSearchResultsView)
                row.setField(QStringLiteral("ChapterID"), context_.CurrentChapterID);
            row.setField(QStringLiteral("DateModified"), QDate::currentDate());
            try {
                store(row);
            } catch (const QuelboError& failure) {
                if (failure.number() != ErrorNumbers::RecordDeleted)
                    throw;
                gone = true;
                return;
            }
            stored = true;
        });
        if (gone)
            guard.run([&] {
                if (!keepAsNewRecipe(texts.name))
                    return;
                state_.EditRecordset.reset();
                state_.EditRecordset = context_.cookbook().openRecordset(QStringLiteral("Recipes"),
                                                                         Recordset::Dynaset);
                addRow();
            });
    }
    // The recipe stays changed until it is stored: a refused row keeps the
    // typed text for the next save, and no command leaves it meanwhile.
    if (stored)
        guard.run([&] { setRecipeChanged(false); });
    guard.run([&] { QCoreApplication::processEvents(); });
    if (chapterCreated) {
        guard.run([&] { lists_.FillChapterCombo(); });
        guard.run([&] { lists_.PositionChapterCombo(context_.CurrentChapterID); });
        guard.run([&] { lists_.PositionRecipeList(context_.CurrentRecipeID); });
        guard.run([&] { FillRecipeFields(); });
    }
    return stored;
}

bool RecipeEditor::fieldsFit()
{
    QStringList tooLong;
    QLineEdit* first = nullptr;
    for (const FieldLimit* limit : limits_) {
        QLineEdit* box = limit->box();
        const qsizetype characters =
            FieldLimit::characters(TextCleanup::TrimSpaces(BoxText::read(box)));
        if (characters <= limit->limit())
            continue;
        tooLong.append(FieldLimit::tooLongText(limit->field(), limit->limit(), characters));
        if (!first)
            first = box;
    }
    if (tooLong.isEmpty())
        return true;
    context_.prompts.messageBox(
        tooLong.join(u' ') + u' ' +
            (tooLong.size() == 1
                 ? QCoreApplication::translate("RecipeEditor", "Shorten it to store the recipe.")
                 : QCoreApplication::translate("RecipeEditor",
                                               "Shorten them to store the recipe.")),
        Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
    first->setFocus();
    return false;
}

bool RecipeEditor::keepAsNewRecipe(const QString& name)
{
    // Said No to, nothing is stored and the text stays in the boxes.
    return context_.prompts.messageBox(
               QCoreApplication::translate("RecipeEditor",
                                           "The recipe \"%1\" is no longer in the cookbook: "
                                           "another program deleted or moved it after it was "
                                           "shown, so your changes could not be stored in it. "
                                           "Do you want to store it as a new recipe?")
                   .arg(name),
               Prompts::YesNo + Prompts::Exclamation, Prompts::applicationTitle()) == Prompts::Yes;
}

bool RecipeEditor::saveIfChanged(bool refillList)
{
    if (!RecipeChanged())
        return true;
    if (!SaveRecipe())
        return false;
    // Reached only after a real store. With nothing changed the list is still right and is not
    // read again.
    if (refillList)
        lists_.FillRecipeList();
    return true;
}

void RecipeEditor::RecipesMenuNew_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.RecipesMenuNew_Click"),
                Guard::ReportAndContinue);
    // Starts as true, so a failure outside the save itself, such as in refilling the list, is
    // reported without stopping the command. Only a refused recipe does that.
    bool saved = true;
    guard.run([&] { saved = saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] {
        // Set after the save step, because refilling the list can itself set or use up FillMode.
        state_.FillMode = BrowserState::RecipeFill::AddNew;
        FillRecipeFields();
    });
}

void RecipeEditor::RecipesMenuSave_Click()
{
    // Its steps report their own failures; the guard only keeps any other
    // failure inside the command.
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.RecipesMenuSave_Click"),
                Guard::ReportAndContinue);
    // A recipe the cookbook refused stays in the boxes, so that it can be
    // put right and saved again.
    bool saved = true;
    guard.run([&] { saved = saveIfChanged(false); });
    if (!saved)
        return;
    // The save above was told not to refill, so the list is read once here, whether or not there
    // was anything to store.
    guard.run([&] { lists_.FillRecipeList(); });
    guard.run([&] {
        // Loads the row back so that the boxes show what was stored, without the outer spaces. For
        // an untouched new recipe this returns to the recipe CurrentRecipeID still names.
        state_.FillMode = BrowserState::RecipeFill::Edit;
        FillRecipeFields();
    });
}

void RecipeEditor::EditMenuUndo_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuUndo_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { setRecipeChanged(false); });
    guard.run([&] {
        state_.FillMode = BrowserState::RecipeFill::Edit;
        FillRecipeFields();
    });
}

void RecipeEditor::RecipesMenuDel_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.RecipesMenuDel_Click"),
                Guard::ReportAndContinue);
    guard.logOnly(ErrorNumbers::NoCurrentRecord);
    bool saved = true;
    guard.run([&] { saved = saveIfChanged(false); });
    if (!saved)
        return;
    std::unique_ptr<Recordset> recipes;
    guard.run([&] {
        recipes = context_.cookbook().openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        recipes->setIndex(QStringLiteral("RecipeID"));
        recipes->seek(QStringLiteral("="), context_.CurrentRecipeID);
    });
    guard.run([&] {
        if (!recipes || recipes->noMatch())
            return;
        const QString question =
            QCoreApplication::translate("RecipeEditor",
                                        "Delete the recipe '%1'? It goes to the trash.")
                .arg(recipes->field(QStringLiteral("RecipeName")).toString());
        if (context_.prompts.messageBox(
                question, Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                Prompts::applicationTitle()) == Prompts::Yes &&
            RecipeTrash::keepOrAsk(context_, {context_.CurrentRecipeID})) {
            recipes->deleteRow();
            context_.CurrentRecipeID = -1;
        }
    });
    guard.run([&] {
        state_.FillMode = BrowserState::RecipeFill::Edit;
        lists_.FillRecipeList();
    });
    guard.run([&] { FillRecipeFields(); });
}
