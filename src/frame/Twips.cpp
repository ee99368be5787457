// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

// Converts between twips and pixels at the primary screen's logical resolution, or at 96 dpi
// without a usable one, where 1440 twips make 96 pixels and 15 make 1.
double screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips * screenDpi() / 1440.0));
}

int fromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / screenDpi()));
}

} // namespace Twips
