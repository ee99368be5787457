// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/FieldLimit.h"

#include "frame/Prompts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

// Counts the characters of a line edit against a limit and shows the result in a label over the
// box's right end. Text changes arrive by signal, focus, size and palette changes through the
// event filter, and both lead to update, which works out the label afresh. Typing is not cut off
// at the limit; tooLong reports the excess. The box is the parent of this object and of the label,
// so both go with it.
FieldLimit::FieldLimit(QLineEdit* box, QString field, int limit)
    : QObject(box), box_(box), field_(std::move(field)), limit_(limit), counter_(new QLabel(box))
{
    counter_->setObjectName(box->objectName() + QStringLiteral("Count"));
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter_->setAttribute(Qt::WA_TransparentForMouseEvents);
    counter_->hide();
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &FieldLimit::update);
}

qsizetype FieldLimit::characters(const QString& text)
{
    qsizetype count = 0;
    // A character outside the basic plane takes two QChars; skipping the low one makes "a" plus an
    // emoji count 2, not 3.
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++count;
    return count;
}

bool FieldLimit::tooLong() const
{
    return characters(box_->text()) > limit_;
}

QString FieldLimit::tooLongText(const QString& field, int limit, qsizetype characters)
{
    return tr("%1 can hold at most %2 characters; this one has %3.")
        .arg(field)
        .arg(limit)
        .arg(characters);
}

QString FieldLimit::chapterField()
{
    return tr("A chapter name");
}

QString FieldLimit::askWithin(Prompts& prompts, const QString& prompt, const QString& title,
                              const QString& defaultText, const QString& field, int limit)
{
    QString answer = prompts.inputBox(prompt, title, defaultText);
    // A text of exactly limit characters passes. An empty answer counts 0, so Cancel ends the
    // loop.
    while (characters(answer) > limit) {
        prompts.messageBox(tooLongText(field, limit, characters(answer)) + u' ' +
                               tr("Shorten it, or choose Cancel."),
                           Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
        answer = prompts.inputBox(prompt, title, answer);
    }
    return answer;
}

bool FieldLimit::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches: the event still goes on to the box.
    if (watched == box_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
         event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange))
        update();
    return QObject::eventFilter(watched, event);
}

void FieldLimit::update()
{
    const qsizetype count = characters(box_->text());
    const bool over = count > limit_;
    const bool shown = over || box_->hasFocus();
    counter_->setText(tr("%1/%2").arg(count).arg(limit_));
    counter_->setAccessibleName(
        tr("%1: %2 of at most %3 characters").arg(field_).arg(count).arg(limit_));
    // The placeholder colour suits the box's palette; past the limit a red of
    // the palette's lightness.
    QPalette palette = counter_->palette();
    const QColor base = box_->palette().color(QPalette::Base);
    const QColor text =
        over ? (base.lightnessF() > 0.5 ? QColor(0xB0, 0x00, 0x20) : QColor(0xFF, 0x80, 0x80))
             : box_->palette().color(QPalette::PlaceholderText);
    palette.setColor(QPalette::WindowText, text);
    counter_->setPalette(palette);
    // Measured for ten times the limit, such as "500/50" for 50, so the width stays the same as
    // the count gains digits.
    const int width =
        shown
            ? counter_->fontMetrics().horizontalAdvance(tr("%1/%2").arg(limit_ * 10).arg(limit_)) +
                  box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2
            : 0;
    // The margin keeps the typed text from running under the counter; a hidden counter has width 0
    // and gives the room back.
    box_->setTextMargins(0, 0, width, 0);
    counter_->setGeometry(box_->width() - width - 2, 0, width, box_->height());
    counter_->setVisible(shown);
}
