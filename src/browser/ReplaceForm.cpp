// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ReplaceForm.h"

#include "frame/DesignedControls.h"
#include "frame/Guard.h"
#include "frame/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
using DesignedControls::place;
// Each list item keeps its raw characters under this role, so a click never has to interpret the
// translated caption.
constexpr int CharactersRole = Qt::UserRole;
} // namespace

ReplaceForm::ReplaceForm(ErrorReport& errors, QWidget* parent) : QDialog(parent), errors_(errors)
{
    setObjectName(QStringLiteral("ReplaceForm"));
    setWindowTitle(tr("Replace"));
    setModal(false);
    resize(Twips::toPixels(5400), Twips::toPixels(2760));

    Label1 = place<QLabel>(this, "Label1", {120, 150, 720, 255});
    Label1->setText(tr("Replace"));
    SearchText = place<QLineEdit>(this, "SearchText", {900, 120, 2775, 315});
    Label2 = place<QLabel>(this, "Label2", {120, 570, 720, 255});
    Label2->setText(tr("with"));
    ReplaceText = place<QLineEdit>(this, "ReplaceText", {900, 540, 2775, 315});
    Label3 = place<QLabel>(this, "Label3", {120, 1020, 2400, 255});
    Label3->setText(tr("Special characters:"));
    List1 = place<QListWidget>(this, "List1", {120, 1320, 3555, 1215});
    DesignedControls::nameAfter(Label1, SearchText);
    DesignedControls::nameAfter(Label2, ReplaceText);
    DesignedControls::nameAfter(Label3, List1);
    // Items are ordered by their translated caption, so the order of the array below does not
    // decide the order shown.
    List1->setSortingEnabled(true);
    OKCommand = place<QPushButton>(this, "OKCommand", {3960, 120, 1215, 375});
    OKCommand->setText(tr("OK"));
    OKCommand->setDefault(true);
    CancelCommand = place<QPushButton>(this, "CancelCommand", {3960, 600, 1215, 375});
    CancelCommand->setText(tr("Cancel"));

    const std::pair<const char*, const char*> specials[] = {
        {QT_TR_NOOP("carriage return + linefeed (^r)"), "\r\n"},
        // c for carriage return, l for line feed.
        {QT_TR_NOOP("carriage return only (^c)"), "\r"},
        {QT_TR_NOOP("linefeed only (^l)"), "\n"},
        {QT_TR_NOOP("tab (^t)"), "\t"}};
    for (const auto& [text, characters] : specials) {
        auto* item = new QListWidgetItem(tr(text), List1);
        item->setData(CharactersRole, QLatin1String(characters));
    }

    for (QLineEdit* box : {SearchText, ReplaceText}) {
        // The filter sees both boxes' mouse presses and focus losses, which eventFilter turns into
        // the target box and the kept selection.
        box->installEventFilter(this);
        // Typed, pasted or set: tabs and line breaks become their marks.
        connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
            // The setText below emits textChanged again; that nested call finds no raw characters
            // left, so shown equals text and the recursion ends there.
            const QString shown = withMarks(text);
            if (shown == text)
                return;
            // setText moves the cursor to the end. Each mark replaces exactly one character, so
            // the old position still points to the same place.
            const int cursor = box->cursorPosition();
            box->setText(shown);
            box->setCursorPosition(cursor);
        });
    }
    connect(List1, &QListWidget::itemClicked, this, &ReplaceForm::List1_Click);
    connect(OKCommand, &QPushButton::clicked, this, &ReplaceForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ReplaceForm::CancelCommand_Click);
    DesignedControls::makeRoomForCaptions(this);
    DesignedControls::giveMnemonics(this);
}

QString ReplaceForm::withMarks(const QString& characters)
{
    // The mapping is one to one and keeps the length: CR LF becomes two marks, and withoutMarks
    // turns them back into CR LF. No mark is itself a replaced character, so the three steps do
    // not affect each other.
    QString shown = characters;
    shown.replace(QLatin1Char('\t'), TabMark);
    shown.replace(QLatin1Char('\r'), CarriageReturnMark);
    shown.replace(QLatin1Char('\n'), LineFeedMark);
    return shown;
}

QString ReplaceForm::withoutMarks(const QString& shown)
{
    QString characters = shown;
    characters.replace(TabMark, QLatin1Char('\t'));
    characters.replace(CarriageReturnMark, QLatin1Char('\r'));
    characters.replace(LineFeedMark, QLatin1Char('\n'));
    return characters;
}

bool ReplaceForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == SearchText)
            InsertIntoSearch = true;
        else if (watched == ReplaceText)
            InsertIntoSearch = false;
    } else if (event->type() == QEvent::FocusOut) {
        // A line box drops its selection when it loses the focus (to the
        // list, say): what was selected is kept here for List1_Click.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            KeptSelection& kept = box == SearchText ? searchSelection_ : replaceSelection_;
            // Without a selection the length becomes 0, which tells List1_Click to insert at the
            // cursor and discards a range kept earlier.
            kept = box->hasSelectedText()
                       ? KeptSelection{box->selectionStart(),
                                       static_cast<int>(box->selectedText().size())}
                       : KeptSelection{};
        }
    }
    // The event is only observed, so the box still handles its own clicks and focus changes.
    return QDialog::eventFilter(watched, event);
}

void ReplaceForm::List1_Click(QListWidgetItem* item)
{
    Guard guard(errors_, QStringLiteral("ReplaceForm.List1_Click"), Guard::ReportAndContinue);
    guard.run([&] {
        if (!item)
            return;
        QLineEdit* box = InsertIntoSearch ? SearchText : ReplaceText;
        KeptSelection& kept = InsertIntoSearch ? searchSelection_ : replaceSelection_;
        // A box that still has the focus has its live selection; only one that lost it needs the
        // kept range back.
        if (!box->hasFocus() && kept.length > 0)
            box->setSelection(kept.start, kept.length);
        // The range is used once, since the insertion shifts the text it refers to. With "abcdef"
        // and a kept start 2, length 3, the tab item gives "ab⇥f", where the old range would no
        // longer fit.
        kept = {};
        // Inserting marks rather than raw characters leaves the textChanged handler nothing to
        // convert, so the cursor stays behind the insertion.
        box->insert(withMarks(item->data(CharactersRole).toString()));
        box->setFocus(Qt::OtherFocusReason);
    });
    // Runs as a separate step from the insertion, leaving no row of the list highlighted or
    // current after a click.
    guard.run([&] {
        List1->clearSelection();
        List1->setCurrentItem(nullptr);
    });
}

void ReplaceForm::OKCommand_Click()
{
    // The texts are converted back here, so receivers get real tabs and line breaks and never see
    // the marks.
    Q_EMIT replaceRequested(withoutMarks(SearchText->text()), withoutMarks(ReplaceText->text()));
    hide();
}

void ReplaceForm::CancelCommand_Click()
{
    hide();
}
