#pragma once

#include "frame/Twips.h"

#include <QGroupBox>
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

} // namespace DesignedControls
