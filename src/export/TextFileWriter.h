// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ChapterNames.h"
#include "export/StoredRecipeText.h"
#include "frame/OutputFile.h"
#include "store/ReadTransaction.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppContext;
class ExportProgress;
class Guard;
class Recordset;
struct ExportPreferences;

// The steps of an export into a text file (the text export, the Meal-Master
// file), each run under the exporter's Guard: open the output file, prepare
// the reading of the rows, then for each row read it and write what the
// target's format makes of it. A step returns false when the user answered
// No to its failure report: the export then stops.
//
// The file is written beside the target and renamed over it by close(), so
// that a failed write (a full disk) leaves no half file and an old file
// whole; a writer ended without close() leaves the target as it was. The
// text is written in pieces of 256 KB; after a failed write the file is not
// put in place.
class TextFileWriter {
public:
    // Appends the current row's text, as the file holds it, to out.
    using Format = std::function<void(QByteArray& out)>;
    // The steps of one recipe, after its row was read; false to stop.
    using RecipeSteps = std::function<bool()>;

    // The rows are read with preferences as StoredRecipeText::appendBlock
    // needs them.
    TextFileWriter(AppContext& context, Recordset& selection, const ExportPreferences& preferences,
                   Guard& guard);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Opens targetPath, prepares the reads and walks every row of the
    // selection from its first (it ends on its last), reporting progress and
    // running recipe for each row. False when a step stopped the export.
    bool writeAll(const QString& targetPath, ExportProgress& progress, const RecipeSteps& recipe);

    // One step of a recipe: appends what format makes of the current row and
    // writes a piece when enough is collected. A recipe is written whole or
    // not at all; one whose row could not be read is left out.
    bool write(const Format& format);

    // The row as read: its stored text, null when the selection is read
    // through the recordset (its table lacks one of the fields).
    StoredRecipeText* stored() const { return stored_.get(); }
    const Recordset& selection() const { return selection_; }
    // As field("ChapterID").toInt() gives it.
    qint32 chapterId() const;
    QString chapterName(qint32 chapterId);

    // Writes what is left and puts the file in place, unless a write failed.
    // True when the file is in place.
    bool close();

private:
    // A folder or a named pipe is refused before it is opened: a pipe would
    // hold the export until some program reads it. False also when there
    // is no file to write the recipes to.
    bool open(const QString& targetPath);
    // The chapter names, the reading of the selection's rows by their key
    // (through the recordset when its table lacks one of the fields) and the
    // read transaction on the open cookbook.
    bool prepare();
    bool read();
    void writePending();

    AppContext& context_;
    Recordset& selection_;
    const ExportPreferences& preferences_;
    Guard& guard_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<ChapterNames> chapters_;
    std::unique_ptr<StoredRecipeText> stored_;
    std::unique_ptr<ReadTransaction> reading_;
    QByteArray pending_;       // recipes done but not yet written
    bool writeFailed_ = false; // a short write leaves no error on the device
    bool rowRead_ = false;
};
