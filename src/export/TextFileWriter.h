// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ChapterNames.h"
#include "export/StoredRecipeText.h"
#include "frame/OutputFile.h"
#include "store/ReadTransaction.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

class AppContext;
class Guard;
class Recordset;
struct ExportPreferences;

// The steps of one text export, each run under the exporter's Guard: open
// the output file, prepare the reading of the rows, write each recipe (its
// chapter heading when the chapter changes, then its block), close. A step
// returns false when the user answered No to its failure report: the export
// then stops.
//
// The file is written beside the target and renamed over it once complete,
// so that a failed write (a full disk) leaves no half file and an old file
// whole. The text is written in pieces of 256 KB; what was made before a stop
// is still written, and after a failed write nothing is.
class TextFileWriter {
public:
    TextFileWriter(AppContext& context, const ExportPreferences& preferences, Guard& guard);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // A folder or a named pipe is refused before it is opened: a pipe would
    // hold the export until some program reads it. False also when there
    // is no file to write the recipes to.
    bool open(const QString& targetPath);
    // The chapter names, the reading of the selection's rows by their key
    // (through the recordset when its table lacks one of the fields) and the
    // read transaction on the open cookbook.
    bool prepare(const Recordset& selection);
    // The current row of selection: a chapter heading when the preferences
    // ask for them and the chapter changed, then the recipe's block, whole
    // or not at all.
    bool writeHeading(const Recordset& selection);
    bool writeRecipe(const Recordset& selection);
    // Writes what is left and puts the file in place, unless a write failed.
    void close();

private:
    void writePending();

    AppContext& context_;
    const ExportPreferences& preferences_;
    Guard& guard_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<ChapterNames> chapters_;
    std::unique_ptr<StoredRecipeText> stored_;
    std::unique_ptr<ReadTransaction> reading_;
    QByteArray pending_;       // recipes done but not yet written
    bool writeFailed_ = false; // a short write leaves no error on the device
    qint32 headedChapter_ = -1;
    bool recipeRead_ = false; // the last writeHeading read its row
};
