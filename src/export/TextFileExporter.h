// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class AppContext;
class ExportProgress;
class Recordset;
class TextFileWriter;
struct ExportPreferences;

// Writes a selection of recipes to a text file, UTF-8 with CR LF line ends:
// for each recipe the separator, its name and its body, with a chapter
// heading whenever the chapter changes (when the preferences ask for them).
class TextFileExporter {
public:
    TextFileExporter(AppContext& context, const ExportPreferences& preferences,
                     ExportProgress& progress);

    // Replaces targetPath by the text of every row of selection (the main
    // recordset, moved to its last row). Failures are reported and asked
    // about; No ends the export and keeps what was written. True when every
    // recipe was written.
    bool CreateTextFile(const QString& targetPath, Recordset& selection);

private:
    // The two steps of a recipe: its chapter's heading when the chapter
    // changed, then its block.
    void appendHeading(TextFileWriter& file, QByteArray& out);
    void appendBlock(const TextFileWriter& file, QByteArray& out);

    AppContext& context_;
    const ExportPreferences& preferences_;
    ExportProgress& progress_;
    qint32 headedChapter_ = -1;
};
