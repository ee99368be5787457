// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, with a combo box's list dropping down below the
// box at most its visible items high, instead of a popup over it as tall as
// the screen allows: that popup measures every entry's text first, which
// takes a noticeable moment for a cookbook of thousands of chapters.
class DropDownListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
