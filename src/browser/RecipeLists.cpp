// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RecipeLists.h"

#include "browser/BrowserState.h"
#include "browser/EntryList.h"
#include "browser/SortedEntries.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace {
// Tells of each left mouse press on a control before the control handles it.
class PressWatch : public QObject {
public:
    explicit PressWatch(std::function<void()> pressed) : pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first, because the cast to a mouse event holds only for mouse events.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_();
        // The base class answers false, so the press goes on to the control and is handled as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> pressed_;
};

// The list that drops down below the chapter combo is as wide as its longest
// name (up to the screen's width), not as narrow as the combo.
void fitListToNames(QComboBox* combo)
{
    // Room for the frame, a scroll bar and four average characters is added to the widest name.
    // With a name of 200 pixels, a frame of 1, a scroll bar of 16 and characters of 7 the width is
    // 200 + 2 + 16 + 28 = 246.
    QAbstractItemView* list = combo->view();
    const QFontMetrics metrics(list->font());
    const QAbstractItemModel* model = combo->model();
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(model->index(row, 0).data().toString()));
    int width = widest + 2 * list->frameWidth() +
                list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                4 * metrics.averageCharWidth();
    if (const QScreen* screen = combo->screen())
        width = std::min(width, screen->availableGeometry().width());
    // The combo's own width is applied after the screen's limit and so wins over it: 246 becomes
    // 300 below a combo 300 wide.
    list->setMinimumWidth(std::max(width, combo->width()));
}
} // namespace

// Ties the user's picks in both controls to the click handlers. The handlers capture this object
// while the connections belong to the controls, so it must live as long as the controls can still
// send signals.
RecipeLists::RecipeLists(AppContext& context, BrowserState& state, QComboBox* chapterCombo,
                         EntryList* recipeList, ShownRecipe shownRecipe)
    : context_(context), state_(state), chapterCombo_(chapterCombo), recipeList_(recipeList),
      shownRecipe_(std::move(shownRecipe))
{
    // Every pick of the user, also of the chapter already shown (which saves
    // and refills); the program's own selections call the handling themselves.
    QObject::connect(chapterCombo_, &QComboBox::activated, chapterCombo_,
                     [this] { ChapterComboClick(); });
    QObject::connect(recipeList_, &EntryList::currentRowChanged, recipeList_, [this] {
        ++recipeSelections_;
        RecipeList_Click();
    });
    // A click on the entry that is already selected (after New Recipe the
    // recipe shown before stays highlighted) changes no row, and is a click
    // all the same: it saves and shows that recipe.
    pressWatch_ = std::make_unique<PressWatch>([this] {
        // Notes the count before the list handles the press. If it stands at 7 and the press moves
        // to another row, currentRowChanged makes it 8 and has already handled the click; if it is
        // still 7 when rowPressed arrives, the row was selected before and the click is handled
        // there.
        selectionsAtPress_ = recipeSelections_;
        leftPress_ = true;
    });
    recipeList_->viewport()->installEventFilter(pressWatch_.get());
    QObject::connect(recipeList_, &EntryList::rowPressed, recipeList_, [this] {
        if (leftPress_ && recipeSelections_ == selectionsAtPress_)
            RecipeList_Click();
        // Cleared after each press, so that a later press with another button is not taken for a
        // left click.
        leftPress_ = false;
    });
}

RecipeLists::~RecipeLists() = default;

QString RecipeLists::chapterQuery(qint32 chapterId)
{
    return QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = ") + QString::number(chapterId);
}

bool RecipeLists::inSearchResultsView() const
{
    return state_.InSearchResultsView;
}

// Reads the chapters before it touches the combo, so a failed read that is reported leaves the old
// entries in place. A missing ChapterRecordset counts as no current record instead: the combo is
// emptied and both current ids become -1, without a message.
void RecipeLists::FillChapterCombo()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FillChapterCombo"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::NoCurrentRecord, [this] {
        const QSignalBlocker quiet(chapterCombo_);
        chapterCombo_->clear();
        context_.CurrentChapterID = -1;
        context_.CurrentRecipeID = -1;
        state_.IsNewRecipe = true;
        return Guard::Leave;
    });
    SortedEntries entries;
    if (!guard.run([&] {
            if (!state_.ChapterRecordset)
                throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
            // The chapters as stored, in one statement: the recordset is
            // for the chapters' changes.
            entries.read(context_.cookbook(), QStringLiteral("Chapters"), QStringLiteral("Chapter"),
                         QStringLiteral("ChapterID"));
        }))
        return;
    guard.run([&] {
        const QSignalBlocker quiet(chapterCombo_);
        entries.fill(chapterCombo_);
    });
    guard.run([&] { fitListToNames(chapterCombo_); });
    // Ends in ChapterComboClick when a chapter is selected, which also refills the recipe list and
    // the boxes.
    guard.run([&] { PositionChapterCombo(context_.CurrentChapterID); });
}

// Lists the recipes of the search or of the current chapter and selects the current one. The boxes
// are refilled here only when there is no list to show; otherwise that is left to the caller.
void RecipeLists::FillRecipeList()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FillRecipeList"),
                Guard::ReportAndContinue);
    // No list: an empty one and a blank new recipe, never the rows listed
    // before (they may belong to another chapter).
    const auto showEmpty = [this] {
        const QSignalBlocker quiet(recipeList_);
        recipeList_->clear();
        context_.CurrentRecipeID = -1;
        state_.FillMode = BrowserState::RecipeFill::AddNew;
        state_.IsNewRecipe = true;
        shownRecipe_.fill();
    };
    guard.quietly(ErrorNumbers::NoCurrentRecord, Guard::Leave);
    bool filled = false;
    {
        // While this is set RecipeList_Click returns at once, so the selection made by
        // PositionRecipeList neither leaves the shown recipe nor starts another refill. The block
        // ends before the steps below, which run with the flag restored.
        const QScopedValueRollback filling(state_.FillingRecipeList, true);
        const QString query =
            inSearchResultsView() ? context_.SearchSQL : chapterQuery(context_.CurrentChapterID);
        SortedEntries entries;
        filled = guard.run([&] {
            entries.read(context_.cookbook(), query, QStringLiteral("RecipeName"),
                         QStringLiteral("RecipeID"));
        });
        if (filled) {
            guard.run([&] {
                const QSignalBlocker quiet(recipeList_);
                entries.fill(recipeList_);
            });
            guard.run([&] { PositionRecipeList(context_.CurrentRecipeID); });
        }
    }
    if (!filled) { // not open (3021 quietly) or not read (reported)
        guard.run(showEmpty);
        return;
    }
    // PositionRecipeList may have highlighted a row although the boxes hold a new recipe; this
    // takes the highlight off again in that case.
    guard.run([&] { markShownRecipe(); });
}

// Selects a chapter by its id and handles it as if the user had picked it; -1 asks for the first
// one. An id that is not in the combo selects nothing and raises no error, which
// FillChapterComboListAndFields detects by its count.
void RecipeLists::PositionChapterCombo(qint32 chapterId)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.PositionChapterCombo"),
                Guard::ReportAndContinue);
    guard.logOnly(ErrorNumbers::InvalidPropertyValue, Guard::Leave);
    QComboBox* combo = chapterCombo_;
    auto select = [&](int index) {
        {
            // Signals are held back only while the index changes. The handler is then called
            // directly, so it also runs when the index was already the current one.
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(index);
        }
        ChapterComboClick();
    };
    if (chapterId == -1) {
        guard.run([&] {
            if (combo->count() == 0)
                throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
            // Set before the selection, because ChapterComboClick first leaves the shown recipe
            // and only then reads the id from the combo.
            context_.CurrentChapterID = combo->itemData(0).toInt();
            select(0);
        });
        return;
    }
    guard.run([&] {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toInt() == chapterId)
                select(i);
    });
}

// Selects a recipe by its id, or the first one for -1. An id that is not listed, such as a recipe
// of another chapter, clears the highlight and leaves CurrentRecipeID alone.
void RecipeLists::PositionRecipeList(qint32 recipeId)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.PositionRecipeList"),
                Guard::ReportAndContinue);
    // An empty list ends here: there is no recipe to show, so the state asks for a blank new one.
    guard.quietly(ErrorNumbers::InvalidPropertyValue, [this] {
        context_.CurrentRecipeID = -1;
        state_.FillMode = BrowserState::RecipeFill::AddNew;
        state_.IsNewRecipe = true;
        return Guard::GoOn;
    });
    guard.quietly(ErrorNumbers::InvalidIndex, Guard::Leave);
    EntryList* list = recipeList_;
    auto select = [&](int row) {
        {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        }
        RecipeList_Click();
    };
    if (recipeId == -1) {
        if (!guard.run([&] {
                if (list->count() == 0)
                    throw QuelboError::of(ErrorNumbers::InvalidPropertyValue);
                select(0);
            }))
            return;
        guard.run([&] {
            if (list->count() == 0)
                throw QuelboError::of(ErrorNumbers::InvalidIndex);
            // Needed because during a refill RecipeList_Click returns before it takes the id, so
            // the selection alone would leave CurrentRecipeID at -1.
            context_.CurrentRecipeID = list->id(0);
        });
        return;
    }
    guard.run([&] {
        const int row = list->rowOfId(recipeId);
        if (row >= 0) {
            select(row);
        } else {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(-1);
        }
    });
}

void RecipeLists::FillChapterComboListAndFields()
{
    // If the count moved, say from 4 to 5, filling the combo ran ChapterComboClick, which has
    // dealt with the list and the boxes. Only when no chapter was selected are they filled here.
    const quint64 before = chapterSelections_;
    FillChapterCombo();
    if (chapterSelections_ != before)
        return;
    FillRecipeList();
    shownRecipe_.fill();
}

void RecipeLists::reopenChapters()
{
    // The old recordset is let go before the new one is opened. If opening fails the pointer stays
    // empty, which FillChapterCombo treats as having no chapters.
    state_.ChapterRecordset.reset();
    state_.ChapterRecordset = context_.cookbook().openRecordset(
        QStringLiteral("Chapters"), Recordset::Dynaset, {}, Recordset::ListedWhenFirstUsed);
}

// The common path of both clicks: leave the shown recipe, take over the new selection, refill the
// list, then load the boxes. Leaving comes first because a save stores the recipe under the
// current ids, which takeSelected is about to change.
void RecipeLists::followSelection(const QString& location,
                                  const std::function<void(Guard&)>& takeSelected)
{
    Guard guard(context_.errorReport, location, Guard::ReportAndContinue);
    bool saved = true;
    guard.run([&] { saved = shownRecipe_.leave(); });
    if (!saved) {
        // The current ids have not been touched yet, so they still name the recipe in the boxes
        // and the controls can be set back to it.
        guard.run([&] { showSelectionOfShownRecipe(); });
        return;
    }
    takeSelected(guard);
    guard.run([&] { FillRecipeList(); });
    guard.run([&] {
        // Set after the refill, since FillRecipeList may itself change FillMode, for instance to
        // AddNew for an empty list.
        state_.FillMode = BrowserState::RecipeFill::Edit;
        shownRecipe_.fill();
    });
}

void RecipeLists::ChapterComboClick()
{
    // Counted on entry, so a selection counts even when the shown recipe could not be left.
    ++chapterSelections_;
    followSelection(QStringLiteral("ViewCookbook.ChapterComboClick"), [this](Guard& guard) {
        guard.run([&] {
            const int index = chapterCombo_->currentIndex();
            if (index < 0)
                throw QuelboError::of(ErrorNumbers::InvalidIndex);
            context_.CurrentChapterID = chapterCombo_->itemData(index).toInt();
        });
        guard.run([&] {
            // With -1 the refill that follows selects the first recipe of the chapter. While
            // ChangingChapter is set the id is kept, so the same recipe is looked for in the new
            // list.
            if (!state_.ChangingChapter)
                context_.CurrentRecipeID = -1;
        });
    });
}

// Undoes a refused selection on screen only. In the search results the combo is left alone and
// just the list's highlight is set back.
void RecipeLists::showSelectionOfShownRecipe()
{
    if (!inSearchResultsView()) {
        const QSignalBlocker quiet(chapterCombo_);
        chapterCombo_->setCurrentIndex(chapterCombo_->findData(context_.CurrentChapterID));
    }
    markShownRecipe();
}

void RecipeLists::markShownRecipe()
{
    EntryList* list = recipeList_;
    // A new recipe has no row, so -1 removes the highlight. CurrentRecipeID is not consulted then,
    // as it may still name the recipe shown before.
    const int row = state_.IsNewRecipe ? -1 : list->rowOfId(context_.CurrentRecipeID);
    if (list->currentRow() == row)
        return;
    // Without this the list would report a changed row and the highlight would be handled as a
    // pick of the user.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void RecipeLists::RecipeList_Click()
{
    // Breaks a circle: followSelection calls FillRecipeList, which selects a row through
    // PositionRecipeList, which calls this method again.
    if (state_.FillingRecipeList)
        return;
    followSelection(QStringLiteral("ViewCookbook.RecipeList_Click"), [this](Guard& guard) {
        guard.run([&] {
            const int row = recipeList_->currentRow();
            // With no row selected CurrentRecipeID keeps its value, and the refill goes on with
            // that recipe.
            if (row < 0)
                throw QuelboError::of(ErrorNumbers::InvalidIndex);
            context_.CurrentRecipeID = recipeList_->id(row);
        });
    });
}
