// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choices of the print settings dialog as its controls stand: the layout
// reads them at layout time, not their stored copies.
struct PrintChoices {
    enum Card { SmallCard, LargeCard, BigCard }; // 3 x 5, 4 x 6, 5 x 8

    bool KeepTogetherCheck = true;
    bool PageNumCheck = true;
    bool ChapterCheck = true;
    bool IndexCheck = false;
    // Set by the File > Print command that opened the dialog: only Recipe enables it.
    bool IndexEnabled = false;
    Card card = LargeCard;

    bool RecipeCheck = true;
    bool TitleCheck = true;
    bool SourceCheck = true;
    bool DateCheck = true;
    bool NotesCheck = true;
    bool ServingsCheck = false;

    // Index-card mode: the box is ticked and also enabled.
    bool indexCardMode() const { return IndexCheck && IndexEnabled; }
};
