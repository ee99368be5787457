// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Selections.h"

#include "store/AppContext.h"
#include "store/Database.h"
#include "store/Recordset.h"

namespace Selections {

// Builds the query texts for the recipe selections and opens one of them as the application's main
// recordset.
QString recipeFile()
{
    return QStringLiteral("SELECT * FROM Recipes ORDER BY ChapterID, RecipeID");
}

QString chapter(qint32 chapterId)
{
    return QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = ") + QString::number(chapterId) +
           QStringLiteral(" ORDER BY RecipeID");
}

QString recipe(qint32 recipeId)
{
    return QStringLiteral("SELECT * FROM Recipes WHERE RecipeID = ") + QString::number(recipeId);
}

void openMainRecordset(AppContext& context, const QString& queryText)
{
    // The previous recordset is released and the counter raised before the new one opens, so a
    // failed open leaves no main recordset, not the old one.
    context.mainRecordset.reset();
    ++context.mainRecordsetOpened;
    context.mainRecordset = context.cookbook().openRecordset(queryText, Recordset::Dynaset);
    context.mainRecordset->moveLast();
}

} // namespace Selections
