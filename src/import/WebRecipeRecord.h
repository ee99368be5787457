// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportSink.h"
#include "import/WebRecipe.h"

// A web recipe fitted into the fields of a cookbook's recipe:
//   RecipeName  the name (else the page's title)
//   Recipe      the ingredients a line each, a blank line, then the steps,
//               each a paragraph of its own numbered "1. ", "2. "..., with
//               a section's name on a line of its own above its steps
//   Servings    the most telling text of the yield that fits
//   Source      "author, site", never an address
//   Notes       the description; "Prep 15 min, cook 1 h 10 min, total ...";
//               cuisine and keywords; last the page's address
//   Chapter     the first category, else "Import"
// A text too long for its field is shortened at a word boundary.
struct WebRecipeRecord {
    ImportedRecipe recipe;
    bool shortened = false; // some field did not fit

    static WebRecipeRecord of(const WebRecipe& web, const WebPageFacts& page);

    // The field sizes of a cookbook.
    static constexpr int NameSize = 100;
    static constexpr int SourceSize = 100;
    static constexpr int ServingsSize = 50;
    static constexpr int ChapterSize = 50;

    // text cut to at most size characters at the last word boundary, with an
    // ellipsis; a text that fits is returned as it is.
    static QString shortenedTo(const QString& text, int size);
    // "PT1H10M" as people read it, "1 h 10 min"; any other text as it is.
    static QString duration(const QString& text);
};
