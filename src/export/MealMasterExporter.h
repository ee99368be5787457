// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"
#include <QCoreApplication>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

class AppContext;
class ExportProgress;
class Recordset;

// Writes a selection of recipes to a Meal-Master file (.mmf) that other
// recipe programs read, and that the Meal-Master import reads back into the
// same name, chapter, servings, body and notes. Lines end in CR LF; each
// recipe is
//
//   MMMMM----- Recipe via Meal-Master (tm) v8.05
//   (blank)
//         Title: RecipeName, whole however long
//    Categories: the chapter's name (nothing without a chapter)
//      Servings: Servings, or "      Yield: " when it is not a number
//   (blank)
//   the body's lines as they stand
//   From: Source, when there is one
//   (blank)
//   MMMMM
//   the notes' lines
//   (blank)
//
// A body holding a line "MMMMM" would end there, so such a recipe takes the
// header whose end line its body does not hold ("----------" ending at
// "-----", or the old "Recipe Extracted" one ending at 77 hyphens). A notes
// line the import would drop, cut or take for the next header gets one
// leading space. The file is written beside the target and put in its place
// only when it is complete: a stopped export leaves the target as it was.
class MealMasterExporter {
    Q_DECLARE_TR_FUNCTIONS(MealMasterExporter)

public:
    struct Result {
        enum Outcome {
            Completed, // the file is in place
            Refused,   // the target is the open cookbook
            Stopped    // the user answered No to a failure report; the target is unchanged
        };
        Outcome outcome = Stopped;
        qint64 exported = 0; // recipes written
        qint64 replaced = 0; // characters the character set could not hold, written as "?"
    };

    // One recipe's texts as UTF-8.
    struct Fields {
        QByteArrayView name, chapter, servings, source, recipe, notes;
    };

    MealMasterExporter(AppContext& context, ExportProgress& progress);

    // Replaces targetPath by the recipes of selection (the main recordset,
    // moved to its last row) in encoding (Utf8, Windows1252 or Ibm437).
    // Failures are reported and asked about; "Export completed
    // successfully." ends a completed export.
    Result CreateMMFFile(const QString& targetPath, Recordset& selection,
                         SourceEncoding encoding = SourceEncoding::Windows1252);

    // Appends one recipe as the file holds it, in UTF-8.
    static void appendRecipe(const Fields& recipe, QByteArray& out);

    // The sentence that counts the characters written as "?"; empty for none.
    static QString replacedText(qint64 replaced, const QString& encodingName);

private:
    AppContext& context_;
    ExportProgress& progress_;
};
