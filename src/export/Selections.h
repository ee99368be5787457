// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class AppContext;

// The four selections that copy, export and print walk, as query texts.
namespace Selections {

// "SELECT * FROM Recipes ORDER BY ChapterID, RecipeID"
QString recipeFile();
// "SELECT * FROM Recipes WHERE ChapterID = n ORDER BY RecipeID"
QString chapter(qint32 chapterId);
// "SELECT * FROM Recipes WHERE RecipeID = n"
QString recipe(qint32 recipeId);

// Opens the main recordset of the open cookbook on queryText as a dynaset and
// moves it to its last row, so that its row count is exact. An empty
// selection throws 3021 (no current row).
void openMainRecordset(AppContext& context, const QString& queryText);

} // namespace Selections
