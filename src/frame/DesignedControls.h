// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <type_traits>

// Controls made where a window's design puts them, in twips, with their
// design name as objectName.
namespace DesignedControls {

template <class Control> Control* place(QWidget* parent, const QString& name, const QRect& twips)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()),
                         Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
    return control;
}

// The same with a caption (a frame's title, any other control's text).
template <class Control>
Control* place(QWidget* parent, const QString& name, const QString& caption, const QRect& twips)
{
    Control* control = place<Control>(parent, name, twips);
    if constexpr (std::is_base_of_v<QGroupBox, Control>)
        control->setTitle(caption);
    else
        control->setText(caption);
    return control;
}

// Makes room for captions wider than their designed place on this screen's
// font: each button, check box, option button, label or frame title that
// needs more width gets it, whatever stands to its right (left of its own
// left edge, right of the widened control's middle) moves right by as much,
// and the frame or window that holds them grows to keep its right margin.
// Frames are made room in first, so a frame grows around its controls. A
// holder with a layout is left to it. Call once all controls are placed;
// returns how much wider the holder became.
int makeRoomForCaptions(QWidget* holder);

// Ties a label to the control beside it: the label's mnemonic takes the focus
// there, and a screen reader says the label's text (without "&" and a closing
// colon) as the control's name.
void nameAfter(QLabel* label, QWidget* control);

// The letter (lower case) after a caption's "&", or 0; "&&" is a plain "&".
QChar mnemonicOf(const QString& caption);

// Gives every button, check box, option button and label with a buddy of
// window that has none a mnemonic (Alt+letter): the first letter of its
// caption, in the user's language, that no other control of the window and no
// item of its menu bar uses, a word's first letter before others; push buttons
// first, so that where letters run short only an option or a label goes
// without. Call once the captions are set.
void giveMnemonics(QWidget* window);

// Sets a label's caption after its window was made, with a mnemonic again
// (the letter the window leaves free, so the same one for the same caption).
void setCaption(QLabel* label, const QString& caption);

} // namespace DesignedControls
