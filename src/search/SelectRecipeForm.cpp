// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SelectRecipeForm.h"

#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {
using DesignedControls::place;
// The item role that holds the ChapterID; the row itself shows only the name.
constexpr int IdRole = Qt::UserRole;

// Caption i belongs to Frame1[i], in the order of SearchQueryBuilder::KeywordFields. The texts are
// only marked for translation here; tr() in the constructor looks them up when a dialog is built.
const char* const KeywordCaptions[] = {
    QT_TRANSLATE_NOOP("SelectRecipeForm", "Select recipes with these keywords in the recipe body"),
    QT_TRANSLATE_NOOP("SelectRecipeForm", "Select recipes with these keywords in the title"),
    QT_TRANSLATE_NOOP("SelectRecipeForm", "Select recipes with these keywords in the source"),
    QT_TRANSLATE_NOOP("SelectRecipeForm", "Select recipes with these keywords in the notes")};
} // namespace

// Places the controls, sets the default options, connects the signals and then loads the chapters.
// Loading does not disturb the defaults although the connections are already in place, because
// showChapters blocks the signals of the list.
SelectRecipeForm::SelectRecipeForm(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("SelectRecipeForm"));
    setWindowTitle(tr("Select Recipes"));
    setModal(true);
    setGeometry(Twips::toPixels(720), Twips::toPixels(480), Twips::toPixels(8055),
                Twips::toPixels(6270));

    // The controls belong to their Qt parent, the dialog or one of its frames, so the members are
    // plain pointers that nothing here deletes.
    ChaptersFrame =
        place<QGroupBox>(this, QStringLiteral("ChaptersFrame"),
                         tr("Select recipes from which chapters"), {120, 60, 3735, 2580});
    // Radio buttons exclude each other among siblings, so having the frame as parent makes these
    // two a group apart from the date and keyword options.
    AllChaptersOption = place<QRadioButton>(ChaptersFrame, QStringLiteral("AllChaptersOption"),
                                            tr("All chapters"), {120, 300, 1620, 255});
    SelChaptersOption = place<QRadioButton>(ChaptersFrame, QStringLiteral("SelChaptersOption"),
                                            tr("Selected chapters"), {1800, 300, 1815, 255});
    ChapterList =
        place<QListWidget>(ChaptersFrame, QStringLiteral("ChapterList"), {120, 660, 3495, 1800});
    ChapterList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ChapterList->setAccessibleName(tr("Chapters"));
    ChapterList->setUniformItemSizes(true); // one line each: no measuring of every chapter

    DateFrame =
        place<QGroupBox>(this, QStringLiteral("DateFrame"),
                         tr("Select recipes which were last modified"), {4080, 60, 3855, 1260});
    AllDatesOption = place<QRadioButton>(DateFrame, QStringLiteral("AllDatesOption"),
                                         tr("All dates"), {120, 300, 1380, 255});
    SelDatesOption = place<QRadioButton>(DateFrame, QStringLiteral("SelDatesOption"), tr("Between"),
                                         {1620, 300, 1380, 255});
    StartDateText =
        place<QLineEdit>(DateFrame, QStringLiteral("StartDateText"), {120, 720, 1500, 315});
    Label1 = place<QLabel>(DateFrame, QStringLiteral("Label1"), tr("and"), {1740, 750, 420, 255});
    EndDateText =
        place<QLineEdit>(DateFrame, QStringLiteral("EndDateText"), {2220, 720, 1500, 315});
    StartDateText->setAccessibleName(tr("First date"));
    EndDateText->setAccessibleName(tr("Last date"));

    NameOption = place<QRadioButton>(this, QStringLiteral("NameOption"), tr("Sort by recipe name"),
                                     {4200, 1440, 2400, 255});
    OrderOption = place<QRadioButton>(this, QStringLiteral("OrderOption"),
                                      tr("Sort by entry order"), {4200, 1800, 2400, 255});
    // The sort options sit on the dialog itself, beside the frames' options:
    // a group of their own keeps them from unchecking the frames' buttons.
    auto* sortGroup = new QButtonGroup(this);
    sortGroup->addButton(NameOption);
    sortGroup->addButton(OrderOption);
    OKCommand =
        place<QPushButton>(this, QStringLiteral("OKCommand"), tr("OK"), {4200, 2220, 1215, 375});
    OKCommand->setDefault(true);
    CancelCommand = place<QPushButton>(this, QStringLiteral("CancelCommand"), tr("Cancel"),
                                       {5640, 2220, 1215, 375});

    for (int i = 0; i < 4; ++i) {
        const QString index = QString::number(i);
        // The frames are 720 high and start 780 apart: the last one begins at 2760 + 3 * 780 =
        // 5100 and ends at 5820, within the dialog's height of 6270.
        Frame1[i] = place<QGroupBox>(this, QStringLiteral("Frame1") + index, tr(KeywordCaptions[i]),
                                     {120, 2760 + i * 780, 7815, 720});
        KeywordsText[i] = place<QLineEdit>(Frame1[i], QStringLiteral("KeywordsText") + index,
                                           {120, 300, 5895, 315});
        KeywordsText[i]->setAccessibleName(Frame1[i]->title());
        AllKWOption[i] = place<QRadioButton>(Frame1[i], QStringLiteral("AllKWOption") + index,
                                             tr("all"), {6180, 330, 735, 255});
        AnyKWOption[i] = place<QRadioButton>(Frame1[i], QStringLiteral("AnyKWOption") + index,
                                             tr("any"), {6960, 330, 735, 255});
        AllKWOption[i]->setChecked(true);
    }
    AllChaptersOption->setChecked(true);
    AllDatesOption->setChecked(true);
    NameOption->setChecked(true);

    // Any change to a date chooses Between, and clearing the field is a change too. Nothing
    // switches back by itself: a search without dates needs All dates picked again.
    for (QLineEdit* date : {StartDateText, EndDateText})
        connect(date, &QLineEdit::textChanged, this, [this] { SelDatesOption->setChecked(true); });
    // This fires for selection changes made by code as well as by the user, which is why the
    // methods that fill the list or restore its selection block its signals.
    connect(ChapterList, &QListWidget::itemSelectionChanged, this,
            [this] { SelChaptersOption->setChecked(true); });
    connect(OKCommand, &QPushButton::clicked, this, &SelectRecipeForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
    DesignedControls::makeRoomForCaptions(this);

    Form_Load();
    DesignedControls::giveMnemonics(this);
}

void SelectRecipeForm::Form_Load()
{
    FillChapterList();
}

std::vector<SelectRecipeForm::Chapter> SelectRecipeForm::readChapters() const
{
    // The rows as a dynaset on the query lists them, in one statement.
    const TextAndIdRows rows = context_.cookbook().readTextAndIds(
        QStringLiteral("SELECT * FROM Chapters ORDER BY Chapter"), QStringLiteral("Chapter"),
        QStringLiteral("ChapterID"));
    // No chapters is answered with the same error that cookbook() throws when no cookbook is open.
    // Both callers treat it as an empty list, without a report.
    if (rows.empty())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
    std::vector<Chapter> chapters;
    chapters.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        chapters.push_back({rows.ids[row], rows.text(row).toString()});
    return chapters;
}

// Reads the rows back in the form readChapters returns, in list order, so that the two can be
// compared directly.
std::vector<SelectRecipeForm::Chapter> SelectRecipeForm::listedChapters() const
{
    std::vector<Chapter> chapters;
    for (int i = 0; i < ChapterList->count(); ++i)
        chapters.push_back(
            {ChapterList->item(i)->data(IdRole).toInt(), ChapterList->item(i)->text()});
    return chapters;
}

void SelectRecipeForm::showChapters(const std::vector<Chapter>& chapters)
{
    // Filling the list is no click on it: the chapter option stays as it is.
    const QSignalBlocker quiet(ChapterList);
    ChapterList->clear();
    // The names in one insertion, then the IDs, which nothing shows: one
    // item inserted at a time cost the list a layout and a selection update
    // each, a noticeable wait for thousands of chapters.
    QStringList names;
    names.reserve(qsizetype(chapters.size()));
    for (const Chapter& chapter : chapters)
        names << chapter.name;
    ChapterList->addItems(names);
    // Blocked only now, because the view must hear of the insertion above. From here on setData
    // would announce a change for each row.
    const QSignalBlocker quietModel(ChapterList->model());
    for (size_t row = 0; row < chapters.size(); ++row)
        ChapterList->item(int(row))->setData(IdRole, chapters[row].id);
}

void SelectRecipeForm::FillChapterList()
{
    Guard guard(context_.errorReport, QStringLiteral("SelectRecipeForm.FillChapterList"),
                Guard::ReportAndContinue);
    // The list is emptied before leaving, so a cookbook without chapters shows no rows left from
    // an earlier fill.
    guard.quietly(ErrorNumbers::NoCurrentRecord, [this] {
        showChapters({});
        return Guard::Leave;
    });
    std::vector<Chapter> chapters;
    // The rows are replaced only after a successful read; another error is reported and leaves the
    // list as it was.
    if (guard.run([&] { chapters = readChapters(); }))
        guard.run([&] { showChapters(chapters); });
}

void SelectRecipeForm::RefreshChapterList()
{
    Guard guard(context_.errorReport, QStringLiteral("SelectRecipeForm.FillChapterList"),
                Guard::ReportAndContinue);
    // A cookbook without chapters lists none, not the chapters of the
    // cookbook open before.
    guard.quietly(ErrorNumbers::NoCurrentRecord, [this] {
        showChapters({});
        return Guard::Leave;
    });
    std::vector<Chapter> chapters;
    // Equal means the same IDs and names in the same order. The list is then left untouched, and
    // its selection with it.
    if (!guard.run([&] { chapters = readChapters(); }) || chapters == listedChapters())
        return;
    guard.run([&] {
        // A chapter stays selected only under its own ID and name: after
        // another cookbook was opened an ID may name a different chapter.
        const std::vector<Chapter> listed = listedChapters();
        // Collected before showChapters, which clears the items and their selection.
        std::vector<Chapter> selected;
        for (size_t i = 0; i < listed.size(); ++i)
            if (ChapterList->item(int(i))->isSelected())
                selected.push_back(listed[i]);
        showChapters(chapters);
        // The blocker inside showChapters ended with that call. Without this one, restoring the
        // selection would check Selected chapters even where the user had gone back to All
        // chapters.
        const QSignalBlocker quiet(ChapterList);
        // With chapter 4 "Soups" selected before, a new row 4 "Soups" is selected again, while 4
        // "Salads" or 7 "Soups" is not.
        for (size_t i = 0; i < chapters.size(); ++i)
            if (std::find(selected.begin(), selected.end(), chapters[i]) != selected.end())
                ChapterList->item(int(i))->setSelected(true);
    });
}

SearchCriteria SelectRecipeForm::criteria() const
{
    SearchCriteria criteria;
    // Under All chapters a selection in the list is ignored and chapterIds stays empty, which the
    // query builder takes as no limit on chapters. Selected chapters with no row selected yields
    // the same empty list.
    if (SelChaptersOption->isChecked())
        for (int i = 0; i < ChapterList->count(); ++i)
            if (ChapterList->item(i)->isSelected())
                criteria.chapterIds << ChapterList->item(i)->data(IdRole).toInt();
    criteria.betweenDates = SelDatesOption->isChecked();
    // Both texts are parsed whichever date option is checked. One that is no date gives an invalid
    // QDate, which matters only when betweenDates is set.
    criteria.startDate = SearchQueryBuilder::parseDateText(StartDateText->text());
    criteria.endDate = SearchQueryBuilder::parseDateText(EndDateText->text());
    // The control arrays and criteria.keywords share one index order. The second value is the all
    // flag, so it is true unless "any" is checked.
    for (size_t i = 0; i < criteria.keywords.size(); ++i)
        criteria.keywords[i] = {KeywordsText[i]->text(), !AnyKWOption[i]->isChecked()};
    criteria.sortByName = NameOption->isChecked();
    return criteria;
}

void SelectRecipeForm::OKCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("SelectRecipeForm.OKCommand"),
                Guard::ReportAndContinue);
    SearchCriteria chosen;
    guard.run([&] { chosen = criteria(); });
    // Keeps the precondition of build, which needs valid dates when betweenDates is set. Returning
    // here leaves the dialog open with everything typed so far. A first date later than the last
    // one passes, as the store accepts the bounds in either order.
    if (chosen.betweenDates && (!chosen.startDate.isValid() || !chosen.endDate.isValid())) {
        guard.run([&] {
            context_.prompts.messageBox(
                tr("Please enter two valid dates for recipe date selection."), Prompts::OkOnly,
                Prompts::applicationTitle());
        });
        return;
    }
    QString query;
    guard.run([&] { query = SearchQueryBuilder::build(chosen); });
    // The connected slot runs within this call and opens the results while the dialog is still
    // shown. It has to come before accept(), which ends exec(): the command waiting there then
    // checks the view flag and refills the recipes, and both depend on the search having been
    // done.
    Q_EMIT searchChosen(query);
    guard.run([&] { accept(); });
}
