// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AppContext;
class QAction;
class QKeyEvent;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class ReplaceForm;
struct RecipeControls;

// The Edit menu's text commands: Cut, Copy, Paste and Delete on the control
// that has the focus, Replace over the recipe body and the notes, and Remove
// Carriage Returns on their selected text, with the selection tracking that
// enables it. None of them writes to the cookbook; a rewritten recipe box
// marks the recipe changed through the boxes' own change tracking. In the
// five recipe boxes the Edit menu's shortcuts win over the boxes' own keys.
class TextCommands : public QObject {
    Q_OBJECT

public:
    // The Edit menu items the commands work with.
    struct MenuItems {
        // Undo, Cut, Copy, Paste and Delete: their shortcuts win in the recipe boxes.
        QList<const QAction*> keysThatWin;
        // Remove Carriage Returns, enabled while a long box holds a selection.
        QAction* removeReturns = nullptr;
    };
    // window is the main window, whose focused control the commands work on;
    // the Replace dialog is its dialog.
    TextCommands(AppContext& context, const RecipeControls& controls, MenuItems items,
                 QWidget* window);
    ~TextCommands() override;

    void EditMenuCut_Click();
    void EditMenuCopy_Click();
    void EditMenuPaste_Click();
    void EditMenuDelete_Click();
    void EditMenuReplace_Click();
    void EditMenuRCR_Click();

    // The Replace dialog, made on first use and only hidden afterwards.
    ReplaceForm& replaceForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The focused control's text, as one of the two kinds of text box.
    struct FocusedText {
        QLineEdit* line = nullptr;
        QPlainTextEdit* plain = nullptr;
        // A drop-down list (the chapter combo): its text is the entry chosen,
        // selected as a whole, which can be copied but not edited in place.
        const QComboBox* choice = nullptr;
        QString selectedText() const;
        void replaceSelection(const QString& text) const;
    };
    // Throws 438 when the focus is on a control that holds no text.
    FocusedText focusedText() const;
    // The key is the shortcut of Edit > Undo, Cut, Copy, Paste or Delete.
    bool isEditMenuKey(const QKeyEvent& key) const;
    void removeLineFeedsIn(QPlainTextEdit* box);
    // What Replace's OK asks for, in the recipe body and the notes.
    void replaceInBoxes(const QString& find, const QString& replacement);

    AppContext& context_;
    const RecipeControls& controls_;
    const MenuItems items_;
    QWidget* window_;
    ReplaceForm* replaceForm_ = nullptr;
};
