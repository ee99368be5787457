// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/TextCommands.h"

#include "browser/BoxText.h"
#include "browser/RecipeControls.h"
#include "browser/ReplaceForm.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/TextRewrite.h"
#include "store/AppContext.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
bool hasSelection(const QPlainTextEdit* box)
{
    return box->textCursor().hasSelection();
}

// The selection of a long box in the stored form (line breaks as CR LF).
QString storedSelection(const QPlainTextEdit* box)
{
    QString text = box->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return BoxText::fromBox(text);
}

void unselect(QPlainTextEdit* box)
{
    QTextCursor cursor = box->textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.clearSelection();
    box->setTextCursor(cursor);
}

// The whole text of a long box replaced as the stored form reads it, so that
// a searched CR LF matches a line break of the box. The box is written only
// when the text changes: an unchanged box is no edit of the recipe.
void replaceIn(QPlainTextEdit* box, const QString& find, const QString& replacement)
{
    const QString stored = BoxText::read(box);
    const QString replaced = TextRewrite::ReplaceString(stored, find, replacement);
    if (replaced != stored)
        BoxText::write(box, replaced);
}
} // namespace

TextCommands::TextCommands(AppContext& context, const RecipeControls& controls, MenuItems items,
                           QWidget* window)
    : context_(context), controls_(controls), items_(std::move(items)), window_(window)
{
    for (QPlainTextEdit* box : {controls_.recipeBox, controls_.notesBox}) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
    for (QLineEdit* box : {controls_.nameBox, controls_.sourceBox, controls_.servingsBox})
        box->installEventFilter(this);
}

bool TextCommands::isEditMenuKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* item : items_.keysThatWin)
        if (!item->shortcut().isEmpty() &&
            item->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

TextCommands::~TextCommands() = default;

ReplaceForm& TextCommands::replaceForm()
{
    if (!replaceForm_) {
        replaceForm_ = new ReplaceForm(context_.errorReport, window_);
        connect(replaceForm_, &ReplaceForm::replaceRequested, this, &TextCommands::replaceInBoxes);
    }
    return *replaceForm_;
}

TextCommands::FocusedText TextCommands::focusedText() const
{
    QWidget* focus = window_->focusWidget();
    FocusedText text;
    if (auto* combo = qobject_cast<QComboBox*>(focus)) {
        text.line = combo->lineEdit(); // an editable combo's text part
        if (!text.line)
            text.choice = combo;
    } else {
        text.line = qobject_cast<QLineEdit*>(focus);
    }
    text.plain = qobject_cast<QPlainTextEdit*>(focus);
    if (!text.line && !text.plain && !text.choice)
        throw QuelboError::of(ErrorNumbers::ObjectLacksMethod);
    return text;
}

QString TextCommands::FocusedText::selectedText() const
{
    if (choice)
        return choice->currentText();
    if (line)
        return line->selectedText();
    QString text = plain->textCursor().selectedText();
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void TextCommands::FocusedText::replaceSelection(const QString& text) const
{
    if (choice)
        return; // a chapter is renamed by Chapters > Edit, not in the list
    if (line) {
        line->insert(text);
        return;
    }
    QTextCursor cursor = plain->textCursor();
    cursor.insertText(BoxText::toBox(text));
    plain->setTextCursor(cursor);
}

// Each command below runs its steps on the focused control. When that
// control holds no text (the recipe list, a button), every step fails and is
// reported, and nothing changes; a failed test of the selection therefore
// lets the steps it guards run, and fail, too.

void TextCommands::EditMenuCut_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuCut_Click"),
                Guard::ReportAndContinue);
    bool selected = true;
    guard.run([&] { selected = !focusedText().selectedText().isEmpty(); });
    if (!selected)
        return;
    guard.run([&] { QGuiApplication::clipboard()->setText(focusedText().selectedText()); });
    guard.run([&] { focusedText().replaceSelection(QString()); });
}

void TextCommands::EditMenuCopy_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuCopy_Click"),
                Guard::ReportAndContinue);
    bool selected = true;
    guard.run([&] { selected = !focusedText().selectedText().isEmpty(); });
    if (!selected)
        return;
    guard.run([&] { QGuiApplication::clipboard()->setText(focusedText().selectedText()); });
}

void TextCommands::EditMenuPaste_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuPaste_Click"),
                Guard::ReportAndContinue);
    // A clipboard without text gives the empty text: a selection is deleted.
    guard.run([&] { focusedText().replaceSelection(QGuiApplication::clipboard()->text()); });
}

void TextCommands::EditMenuDelete_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuDelete_Click"),
                Guard::ReportAndContinue);
    bool selected = true;
    guard.run([&] { selected = !focusedText().selectedText().isEmpty(); });
    if (!selected)
        return;
    guard.run([&] { focusedText().replaceSelection(QString()); });
}

void TextCommands::EditMenuReplace_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuReplace_Click"),
                Guard::ReportAndContinue);
    guard.run([&] {
        ReplaceForm& form = replaceForm();
        form.show();
        form.raise();
        form.activateWindow();
    });
}

void TextCommands::removeLineFeedsIn(QPlainTextEdit* box)
{
    if (!hasSelection(box))
        return;
    // Written back in every case, also after No: a rewrite like any other.
    const QString joined = TextRewrite::RemoveLineFeeds(context_.prompts, storedSelection(box));
    QTextCursor cursor = box->textCursor();
    cursor.insertText(BoxText::toBox(joined));
    box->setTextCursor(cursor);
}

void TextCommands::EditMenuRCR_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.EditMenuRCR_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { removeLineFeedsIn(controls_.recipeBox); });
    guard.run([&] { removeLineFeedsIn(controls_.notesBox); });
}

void TextCommands::replaceInBoxes(const QString& find, const QString& replacement)
{
    Guard guard(context_.errorReport, QStringLiteral("ReplaceForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { replaceIn(controls_.recipeBox, find, replacement); });
    guard.run([&] { replaceIn(controls_.notesBox, find, replacement); });
}

bool TextCommands::eventFilter(QObject* watched, QEvent* event)
{
    QPlainTextEdit* recipe = controls_.recipeBox;
    QPlainTextEdit* notes = controls_.notesBox;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A text box claims Ctrl+Z, X, C and V for its own undo and clipboard;
        // in the recipe boxes the Edit menu's items get them, so the keys do
        // what the menu does (Undo reloads the stored recipe).
        if (isEditMenuKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // At most one of the two long boxes holds a selection.
        if (watched == recipe)
            unselect(notes);
        else if (watched == notes)
            unselect(recipe);
        break;
    case QEvent::FocusOut: {
        // Opening a menu or switching to another window is no move of the
        // focus within the window: the item stays as it is for the menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((watched == recipe || watched == notes) && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason)
            items_.removeReturns->setEnabled(false);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == recipe->viewport() && hasSelection(recipe))
            items_.removeReturns->setEnabled(true);
        else if (watched == notes->viewport() && hasSelection(notes))
            items_.removeReturns->setEnabled(true);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
