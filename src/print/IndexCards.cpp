// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/IndexCards.h"

namespace IndexCards {

// Answers a card choice with its caption and upright size at 1440 twips to the inch, so 3 x 5
// becomes 4320 by 7200; LargeCard leaves the switch for the last return.
Geometry of(PrintChoices::Card card)
{
    switch (card) {
    case PrintChoices::SmallCard: return {QStringLiteral("3 x 5"), 4320, 7200};
    case PrintChoices::BigCard: return {QStringLiteral("5 x 8"), 7200, 11520};
    case PrintChoices::LargeCard: break;
    }
    return {QStringLiteral("4 x 6"), 5760, 8640};
}

} // namespace IndexCards
