// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EntryList;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The controls of the main window that the commands work on: the chapter
// combo and the recipe list on the left, the recipe's buttons and its five
// boxes. Each carries its design name as objectName (given in brackets),
// which is the name the tests and the help pages use.
struct RecipeControls {
    QLabel* chapterLabel = nullptr;            // ChapterLabel
    QComboBox* chapterCombo = nullptr;         // ChapterCombo
    QPushButton* cookbookViewButton = nullptr; // ViewCommand: back from the search results
    EntryList* recipeList = nullptr;           // RecipeList

    QPushButton* newButton = nullptr;    // NewCommand
    QPushButton* saveButton = nullptr;   // SaveCommand
    QPushButton* undoButton = nullptr;   // UndoCommand
    QPushButton* deleteButton = nullptr; // DeleteCommand

    QLineEdit* nameBox = nullptr;        // NameText
    QLineEdit* sourceBox = nullptr;      // SourceText
    QLineEdit* servingsBox = nullptr;    // ServingsText
    QPlainTextEdit* notesBox = nullptr;  // NotesText
    QPlainTextEdit* recipeBox = nullptr; // RecipeText
};
