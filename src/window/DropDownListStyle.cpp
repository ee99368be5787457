// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DropDownListStyle.h"

// Answers SH_ComboBox_Popup with 0, which turns the popup form off, and leaves other hints to the
// wrapped style.
int DropDownListStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
