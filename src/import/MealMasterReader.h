// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/TextRecipeReader.h"

// Reads a Meal-Master text file (.mmf) of one or more recipes (ImportMMF).
//
// Each recipe starts at a header line; the line after it is skipped, the
// next three give title, categories and servings (each without its first 12
// characters, the label), the next is skipped, and the body runs up to the
// recipe's end line. The lines after that, up to the next header, are the
// notes. The chapter is the first 50 characters of the categories, or
// "Import" when there are none.
//
// The end line is chosen from each recipe's own header, since Meal-Master's
// styles differ: a header beginning "MMMMM" ends at a line "MMMMM"; a
// "Recipe Extracted from Meal-Master" header at a line of 77 hyphens; every
// other header at a line of five hyphens. A header line contains
// "Meal-Master" and begins with "MMMMM" or "-----"; a line that merely
// mentions Meal-Master is text. The file's first line only has to contain
// "Meal-Master".
//
//   MealMasterReader reader(context, sink, progress, {removeCheck, encoding});
//   const ImportResult result = reader.run(sourcePath);
class MealMasterReader : public TextRecipeReader {
public:
    MealMasterReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                     ImportOptions options = {});

    // The end line of the recipe that starts with this header line.
    static QString endMarkerFor(const QString& header);
    // A recipe's header line: "Meal-Master" in a line that begins with
    // "MMMMM" or "-----".
    static bool isHeaderLine(const QString& line);

protected:
    bool passesFormatCheck(const QString& firstLine) const override;
    bool isHeader(const QString& line) const override;
    bool readRecipe() override;

private:
    // Kept from recipe to recipe: a line that cannot be cut leaves the value
    // of the recipe before.
    QString title_;
    QString categories_;
    QString servings_;
};
