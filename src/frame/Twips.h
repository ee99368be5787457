// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Screen geometry of the windows is designed in twips (1440 per inch). These
// two functions are the only place where twips become pixels and back, from
// the primary screen's logical resolution.
namespace Twips {

int toPixels(int twips);
int fromPixels(int pixels);
// Logical dots per inch of the screen the conversion uses.
double screenDpi();

} // namespace Twips
