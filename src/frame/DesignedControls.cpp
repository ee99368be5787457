// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/DesignedControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {
// The width a control's caption asks for; its own width when it has none.
int neededWidth(const QWidget* control)
{
    // A frame has already been widened around its own controls when this is asked, so its present
    // width counts beside what its title needs.
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return std::max(frame->minimumSizeHint().width(), frame->width());
    // A wrapping label takes more lines instead of more width, so it keeps its designed width.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->wordWrap() ? label->width() : label->sizeHint().width();
    if (qobject_cast<const QAbstractButton*>(control))
        return control->sizeHint().width();
    return control->width();
}

void growBy(QWidget* holder, int extra)
{
    const int width = holder->width() + extra;
    // Equal minimum and maximum mean a fixed width, which a plain resize could not exceed; the
    // limits are moved along with the size.
    if (holder->minimumWidth() == holder->maximumWidth())
        holder->setFixedWidth(width);
    else
        holder->resize(width, holder->height());
}
} // namespace

int DesignedControls::makeRoomForCaptions(QWidget* holder)
{
    if (holder->layout())
        return 0;
    struct Control {
        QWidget* widget;
        // The place before any widening. Every comparison uses it, so controls already moved do
        // not affect the rest.
        QRect design;
        int overflow = 0;
        int shift = 0;
    };
    std::vector<Control> controls;
    for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own has a position on the screen, not inside the holder.
        if (child->isWindow())
            continue;
        // Taken before the frame's own controls are given room, so that the frame's growth shows
        // up as overflow: a frame designed 200 wide that grew to 230 pushes its neighbours by 30.
        const QRect design = child->geometry();
        if (qobject_cast<QGroupBox*>(child))
            makeRoomForCaptions(child);
        controls.push_back({child, design, std::max(0, neededWidth(child) - design.width())});
    }
    // Left to right: a control moves by the most that any control to its
    // left pushes it (that one's own move plus its widening).
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        // Sorting by designed left edge means that each control's shift is final before controls
        // further right build on it.
        return a.design.x() < b.design.x();
    });
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const QRect& left = controls[j].design;
            const QRect& right = controls[i].design;
            // With left at x 10 and width 100, its middle is 59: a control at 60 moves, one at 40
            // stays. If left itself moved 5 and widened by 12, the move is 17. Height is not
            // compared, so controls in other rows move too and columns stay in line.
            if (right.x() > left.x() && right.x() >= left.center().x())
                controls[i].shift =
                    std::max(controls[i].shift, controls[j].shift + controls[j].overflow);
        }
    int oldRight = 0, newRight = 0;
    for (const Control& c : controls) {
        if (c.overflow == 0 && c.shift == 0)
            continue;
        c.widget->setGeometry(c.design.x() + c.shift, c.design.y(), c.design.width() + c.overflow,
                              c.design.height());
    }
    // Compares the rightmost edge before and after: 300 becoming 317 makes the holder 17 wider,
    // which keeps its right margin. Unmoved controls count in both.
    for (const Control& c : controls) {
        oldRight = std::max(oldRight, c.design.x() + c.design.width());
        newRight = std::max(newRight, c.widget->x() + c.widget->width());
    }
    const int extra = std::max(0, newRight - oldRight);
    if (extra > 0)
        growBy(holder, extra);
    return extra;
}

void DesignedControls::nameAfter(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    QString name = label->text();
    // Removes each "&" not followed by another, so "&Title:" becomes "Title:" and "Salt && Pepper"
    // becomes "Salt & Pepper".
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (name.endsWith(u':'))
        name.chop(1);
    control->setAccessibleName(name.trimmed());
}

QChar DesignedControls::mnemonicOf(const QString& caption)
{
    // Stops one short of the end, so a lone "&" as the last character gives no mnemonic.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        // Steps over the second "&" of a pair, which would otherwise mark the letter after it.
        ++i;
    }
    return QChar();
}

namespace {
// caption with a mnemonic on the first free letter, a word's first before others.
QString withMnemonic(const QString& caption, QSet<QChar>& used)
{
    // Two passes: word starts, then any letter or digit. With "s" taken, "Save as" becomes "Save
    // &as", since the "a" inside "Save" waits for the second pass. With nothing free the caption
    // comes back unchanged.
    for (const bool wordStart : {true, false})
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption.at(i);
            if (!c.isLetterOrNumber() || used.contains(c.toLower()) ||
                (wordStart && i > 0 && caption.at(i - 1).isLetterOrNumber()))
                continue;
            used.insert(c.toLower());
            return caption.left(i) + u'&' + caption.mid(i);
        }
    return caption;
}
} // namespace

void DesignedControls::giveMnemonics(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    QList<QLabel*> labels;
    QSet<QChar> used;
    const auto take = [&](const QString& caption) {
        if (const QChar letter = DesignedControls::mnemonicOf(caption); !letter.isNull())
            used.insert(letter);
    };
    // menuWidget() is tested first because menuBar() would create an empty menu bar in a window
    // that has none.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        for (QAction* menu : main->menuBar()->actions())
            take(menu->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Skips controls of child dialogs, which have their own Alt letters, and buttons whose
        // names carry Qt's internal prefix.
        if (button->window() != window || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Every letter already in use is collected before the first new one is given out, so a new
        // mnemonic cannot clash with a control found later in the search.
        take(button->text());
        if (DesignedControls::mnemonicOf(button->text()).isNull() && !button->text().isEmpty())
            buttons << button;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->window() != window || !label->buddy())
            continue;
        take(label->text());
        if (DesignedControls::mnemonicOf(label->text()).isNull())
            labels << label;
    }
    // Push buttons first: where letters run short, a check box or option
    // button goes without (its group is reached by Tab and the arrow keys).
    std::stable_partition(buttons.begin(), buttons.end(), [](const QAbstractButton* button) {
        return button->inherits("QPushButton");
    });
    for (QAbstractButton* button : buttons)
        button->setText(
            withMnemonic(QString(button->text()).replace(u'&', QLatin1String("&&")), used));
    for (QLabel* label : labels)
        label->setText(
            withMnemonic(QString(label->text()).replace(u'&', QLatin1String("&&")), used));
}

void DesignedControls::setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    // The label's old letter went with its old caption and is free again. Controls that still have
    // a mnemonic keep it, and the label gets one only if it has a buddy.
    giveMnemonics(label->window());
}
