// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TwoSidedCards.h"

#include "frame/Prompts.h"
#include "print/engine/PrintEngine.h"

namespace TwoSidedCards {

QString prompt(qint64 side, qint64 sides, const QString& sizeWord)
{
    // Two sides make a card: sides 1 and 2 give card 1, side 3 gives (3 + 1) / 2 = 2.
    const qint64 card = (side + 1) / 2;
    const QString face = side % 2 == 1 ? QStringLiteral("front") : QStringLiteral("back");
    return QStringLiteral("When the printer is ready to print side ") + QString::number(side) +
           QStringLiteral(" of ") + QString::number(sides) + QStringLiteral(", feed the ") +
           sizeWord + QStringLiteral(" index card number ") + QString::number(card) +
           QStringLiteral(" into your printer and select OK. Put the card in the printer so the ") +
           face +
           QStringLiteral(" side will be printed on. The narrow side of the card should be fed "
                          "into the printer.");
}

QString cancelled(qint64 side)
{
    return QStringLiteral("Side ") + QString::number(side) +
           QStringLiteral(" print cancelled by operator.");
}

void print(PrintEngine& engine, Prompts& prompts, const QString& sizeWord)
{
    // The pages must be laid out before this call: the count is taken once, and a document without
    // pages asks nothing.
    const qint64 sides = engine.DocumentPageCount();
    for (qint64 side = 1; side <= sides; ++side) {
        const int answer = prompts.messageBox(prompt(side, sides, sizeWord), Prompts::OkCancel,
                                              Prompts::applicationTitle());
        // Each side is a print range of its own, so the card can be fed or turned between sides.
        // An answer other than OK leaves this side out, says so, and goes on with the next.
        if (answer == Prompts::Ok)
            engine.PrintPageRange(side, side);
        else
            prompts.messageBox(cancelled(side), Prompts::OkOnly, Prompts::applicationTitle());
    }
}

} // namespace TwoSidedCards
