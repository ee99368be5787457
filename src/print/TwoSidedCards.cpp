// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TwoSidedCards.h"

#include "frame/Prompts.h"
#include "print/engine/PrintEngine.h"

#include <QCoreApplication>

namespace TwoSidedCards {

// Picks one of four complete sentences, by target and by front or back, so that translators get
// whole sentences and not fragments.
QString prompt(qint64 side, qint64 sides, const QString& sizeWord, Target target)
{
    // Two sides make a card, and the integer division rounds down: sides 1 and 2 give card 1,
    // sides 3 and 4 give card 2.
    const qint64 card = (side + 1) / 2;
    // A PDF file takes each side as a page: nothing is fed anywhere.
    if (target == Target::PdfFile)
        return (side % 2 == 1
                    ? QCoreApplication::translate(
                          "TwoSidedCards",
                          "Side %1 of %2 is the front of %3 index card number %4. Select OK to "
                          "put it on the next page of the PDF file, or Cancel to leave it out.")
                    : QCoreApplication::translate(
                          "TwoSidedCards",
                          "Side %1 of %2 is the back of %3 index card number %4. Select OK to "
                          "put it on the next page of the PDF file, or Cancel to leave it out."))
            .arg(QString::number(side), QString::number(sides), sizeWord, QString::number(card));
    const QString text =
        side % 2 == 1
            ? QCoreApplication::translate(
                  "TwoSidedCards",
                  "When the printer is ready to print side %1 of %2, feed the %3 index card "
                  "number %4 into your printer and select OK. Put the card in the printer so the "
                  "front side will be printed on. The narrow side of the card should be fed into "
                  "the printer.")
            : QCoreApplication::translate(
                  "TwoSidedCards",
                  "When the printer is ready to print side %1 of %2, feed the %3 index card "
                  "number %4 into your printer and select OK. Put the card in the printer so the "
                  "back side will be printed on. The narrow side of the card should be fed into "
                  "the printer.");
    // One arg call with four strings fills the places in a single pass, so a percent sign in
    // sizeWord is not taken for a place marker.
    return text.arg(QString::number(side), QString::number(sides), sizeWord, QString::number(card));
}

// The message names the side and not the card, because the other side of that card may still be
// printed.
QString cancelled(qint64 side, Target target)
{
    return (target == Target::PdfFile
                ? QCoreApplication::translate("TwoSidedCards",
                                              "Side %1 was left out of the PDF file.")
                : QCoreApplication::translate("TwoSidedCards",
                                              "Side %1 print cancelled by operator."))
        .arg(side);
}

// The number of sides is read once, before the first question; a document without pages asks
// nothing. With three pages the user is asked for the front and back of card 1 and the front of
// card 2.
void print(PrintEngine& engine, Prompts& prompts, const QString& sizeWord, Target target)
{
    const qint64 sides = engine.DocumentPageCount();
    for (qint64 side = 1; side <= sides; ++side) {
        const int answer = prompts.messageBox(prompt(side, sides, sizeWord, target),
                                              Prompts::OkCancel, Prompts::applicationTitle());
        // An answer other than Ok skips this side and the loop goes on, so there is no way here to
        // cancel the remaining sides at once. Each side is printed as a range of its own.
        if (answer == Prompts::Ok)
            engine.PrintPageRange(side, side);
        else
            prompts.messageBox(cancelled(side, target), Prompts::OkOnly,
                               Prompts::applicationTitle());
    }
}

} // namespace TwoSidedCards
