// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/RecipeText.h"

#include "export/ExportPreferences.h"
#include "frame/Guard.h"
#include "store/DateInput.h"
#include "store/Recordset.h"

namespace RecipeText {

// Builds a recipe's body by appending the chosen pieces to one string, each in its own guarded
// step so that a failing piece does not take the later ones with it. isBlank() decides whether
// source, servings and notes count as filled in: empty text is blank, but a tab or line break is
// not.
bool isBlank(const QString& text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

QString GetTextString(const Recordset& recipes, const ExportPreferences& preferences,
                      ErrorReport& report)
{
    Guard guard(report, QStringLiteral("QuelboCook.GetTextString"), Guard::ReportAndContinue);
    // Source follows this break directly, while later pieces bring their own. Source "Club" and
    // servings "4" give "\r\nSource: Club\r\nServings: 4"; without a source the body starts with
    // two breaks.
    QString body = LineBreak;
    const auto text = [&](const char* field) {
        return recipes.field(QLatin1String(field)).toString();
    };
    guard.run([&] {
        if (!preferences.SourceCheck)
            return;
        const QString source = text("Source");
        if (!isBlank(source))
            body += QStringLiteral("Source: ") + source;
        else if (!isBlank(preferences.AppendText))
            body += QStringLiteral("Source: ") + preferences.AppendText;
    });
    guard.run([&] {
        if (!preferences.ServingsCheck)
            return;
        const QString servings = text("Servings");
        if (!isBlank(servings))
            body += LineBreak + QStringLiteral("Servings: ") + servings;
    });
    guard.run([&] {
        // Unlike its neighbours, the recipe text is not tested for blankness, so an empty one
        // still adds two breaks.
        if (preferences.RecipeCheck)
            body += LineBreak + LineBreak + text("Recipe");
    });
    guard.run([&] {
        if (!preferences.NotesCheck)
            return;
        const QString notes = text("Notes");
        // A lone line break is tested separately because isBlank() does not count it as blank.
        if (!isBlank(notes) && notes != LineBreak)
            body += LineBreak + QStringLiteral("Notes: ") + notes;
    });
    guard.run([&] {
        if (!preferences.DateCheck)
            return;
        const QVariant date = recipes.field(QStringLiteral("DateModified"));
        if (!date.isNull())
            body +=
                LineBreak + QStringLiteral("Last Modified: ") + DateInput::shortText(date.toDate());
    });
    return body;
}

} // namespace RecipeText
