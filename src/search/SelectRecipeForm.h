// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchQueryBuilder.h"

#include <QDialog>
#include <array>
#include <vector>

class AppContext;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Select Recipes": the search criteria. OK checks the dates, builds the query
// text and hands it on through searchChosen (whoever opened the dialog stores
// it and shows its results) before the dialog closes; the dialog is then only
// hidden and offers the same criteria next time. Cancel rejects it, and its
// owner destroys it.
//
// The control arrays Frame1, KeywordsText, AllKWOption and AnyKWOption carry
// their name followed by the index as objectName: "Frame10".."Frame13",
// "KeywordsText0".."KeywordsText3", and so on. Index 0 is the recipe body,
// 1 the title, 2 the source, 3 the notes.
class SelectRecipeForm : public QDialog {
    Q_OBJECT

public:
    explicit SelectRecipeForm(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void FillChapterList();
    // Refills the chapter list when it no longer shows the open cookbook's
    // chapters, keeping the selection of those still there.
    void RefreshChapterList();
    void OKCommand_Click();

    // The criteria as the controls show them.
    SearchCriteria criteria() const;

    QGroupBox* ChaptersFrame = nullptr;
    QRadioButton* AllChaptersOption = nullptr;
    QRadioButton* SelChaptersOption = nullptr;
    QListWidget* ChapterList = nullptr;
    QGroupBox* DateFrame = nullptr;
    QRadioButton* AllDatesOption = nullptr;
    QRadioButton* SelDatesOption = nullptr;
    QLineEdit* StartDateText = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EndDateText = nullptr;
    QRadioButton* NameOption = nullptr;
    QRadioButton* OrderOption = nullptr;
    std::array<QGroupBox*, 4> Frame1{};
    std::array<QLineEdit*, 4> KeywordsText{};
    std::array<QRadioButton*, 4> AllKWOption{};
    std::array<QRadioButton*, 4> AnyKWOption{};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

Q_SIGNALS:
    // OK was clicked on valid criteria: query is their query text.
    void searchChosen(const QString& query);

private:
    struct Chapter {
        qint32 id;
        QString name;
        bool operator==(const Chapter&) const = default;
    };
    std::vector<Chapter> readChapters() const;
    std::vector<Chapter> listedChapters() const;
    void showChapters(const std::vector<Chapter>& chapters);

    AppContext& context_;
};
