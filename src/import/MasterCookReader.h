// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/TextRecipeReader.h"

// Reads a MasterCook export text file (.mxp) of one or more recipes (ImportMXP).
//
// A header line contains "Exported from  MasterCook" (two spaces); the file's
// first line must be one. After the header: a skipped line, the title (the
// whole line), a skipped line, the source (without its 16-character label),
// the servings (the 4 characters from the 16th), then the categories lines up
// to the column header line "  Amount  Measure       Ingredient -- ...". The
// line after the column header is skipped; the body runs up to the end line
// of 19 spaces and 18 times "- "; the notes up to the next header. The
// categories are joined with a space each and lose their first 16 characters
// (the leading space and "Categories    :"); the chapter is the first 50
// characters of that text as it stands, spaces included.
//
// Other MasterCook versions (and files passed through mail) write the header
// with any run of spaces ("* Exported from MasterCook *"), no space after a
// label's colon ("Recipe By     :Name") and an end line of spaced hyphens at
// another indent and count. A recipe under such a header is read after the
// labels' colons, up to the file's first row of spaced hyphens (its end line
// from then on). Lines before the first header are passed over. The file's
// first header fixes the header's spelling for the rest of the file: a line
// that quotes it otherwise spelt is text of its recipe.
//
// Categories that run to the end of the file are reported once, and the
// recipe is handed on with what was read.
class MasterCookReader : public TextRecipeReader {
public:
    MasterCookReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                     ImportOptions options = {});

    static const QString ColumnHeader;
    static const QString EndMarker;

    // A recipe's header line, with two or any other run of spaces (the
    // spelling of a file's first header; the reader holds to it after that).
    static bool isHeaderLine(const QString& line);

protected:
    bool passesFormatCheck(const QString& firstLine) const override;
    bool isHeader(const QString& line) const override;
    bool readRecipe() override;

private:
    QString title_;
    QString source_; // kept when the next recipe's source line cannot be cut
    QString servings_;
    QString spacedEndLine_; // the end line of a file without the two-space header
    // The header's words as the file's first header spells them; found
    // while the lines are told apart, hence mutable.
    mutable QString headerSpelling_;
};
