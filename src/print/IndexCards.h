// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintChoices.h"

#include <QString>

// The index-card sizes: the paper upright, narrow side first, in twips, and
// printed in landscape so the text runs along the long side of the card.
namespace IndexCards {

struct Geometry {
    QString caption; // "3 x 5", "4 x 6", "5 x 8"
    double paperWidth;
    double paperHeight;
};

Geometry of(PrintChoices::Card card);

} // namespace IndexCards
