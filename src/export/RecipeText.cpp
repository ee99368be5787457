// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/RecipeText.h"

#include "export/ExportPreferences.h"
#include "frame/Guard.h"
#include "store/DateInput.h"
#include "store/Recordset.h"

#include <QCoreApplication>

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

Headings headings()
{
    return {QCoreApplication::translate("RecipeText", "Source: "),
            QCoreApplication::translate("RecipeText", "Servings: "),
            QCoreApplication::translate("RecipeText", "Notes: "),
            QCoreApplication::translate("RecipeText", "Last Modified: "),
            QCoreApplication::translate("RecipeText", "Chapter: ")};
}

QString GetTextString(const Recordset& recipes, const ExportPreferences& preferences,
                      ErrorReport& report)
{
    Guard guard(report, QStringLiteral("QuelboCook.GetTextString"), Guard::ReportAndContinue);
    QString body = LineBreak;
    const Headings heading = headings();
    const auto text = [&](const char* field) {
        return recipes.field(QLatin1String(field)).toString();
    };
    guard.run([&] {
        if (!preferences.SourceCheck)
            return;
        const QString source = text("Source");
        if (!isBlank(source))
            body += heading.source + source;
        else if (!isBlank(preferences.AppendText))
            body += heading.source + preferences.AppendText;
    });
    guard.run([&] {
        if (!preferences.ServingsCheck)
            return;
        const QString servings = text("Servings");
        if (!isBlank(servings))
            body += LineBreak + heading.servings + servings;
    });
    guard.run([&] {
        if (preferences.RecipeCheck)
            body += LineBreak + LineBreak + text("Recipe");
    });
    guard.run([&] {
        if (!preferences.NotesCheck)
            return;
        const QString notes = text("Notes");
        if (!isBlank(notes) && notes != LineBreak)
            body += LineBreak + heading.notes + notes;
    });
    guard.run([&] {
        if (!preferences.DateCheck)
            return;
        const QVariant date = recipes.field(QStringLiteral("DateModified"));
        if (!date.isNull())
            body += LineBreak + heading.lastModified + DateInput::shortText(date.toDate());
    });
    return body;
}

} // namespace RecipeText
