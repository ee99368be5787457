// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class PrintEngine;
class Prompts;

// Index cards printed side by side: each page of the document is one side
// of a card (odd pages fronts, even pages backs), and the user is asked to
// feed the card before each side.
namespace TwoSidedCards {

// Where the sides go: cards fed into a printer, or pages of a PDF file.
enum class Target { Printer, PdfFile };

// The prompt before side of sides, for a card named sizeWord ("4 x 6").
QString prompt(qint64 side, qint64 sides, const QString& sizeWord, Target target = Target::Printer);
QString cancelled(qint64 side, Target target = Target::Printer);

// Asks for each side in turn and prints it on OK; Cancel skips that side.
void print(PrintEngine& engine, Prompts& prompts, const QString& sizeWord,
           Target target = Target::Printer);

} // namespace TwoSidedCards
