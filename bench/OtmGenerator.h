// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Writes a Cookworks / On the Menu source for the benchmarks: the five tables
// the reader reads, as the Jet reader's copy of such a file holds them, in
// the shapes of real menus. About 40 cookbooks; recipes with 3 to 20
// QUANTITY rows each (about 9), one in twenty rows a recipe used as an
// ingredient, one in a hundred pointing at nothing; 25 unit rows among other
// MISC rows; ranges, zero and missing quantities; directions of 300 to 1,500
// characters, notes and sources on part of the recipes. QUANTITY has its
// index on RECIPE, as the file's relation gives it.
class OtmGenerator {
public:
    // Writes count recipes to path (an SQLite file, replaced). False when it
    // cannot be written.
    static bool write(const QString& path, qint64 count);
};
