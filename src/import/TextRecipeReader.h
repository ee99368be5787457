// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"
#include "import/ImportResult.h"
#include "import/SourceLineReader.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

class AppContext;
class Guard;
class ImportSink;
struct ImportedRecipe;
class ProgressSink;

// Choices the user makes for a text import.
struct ImportOptions {
    // "Remove extra spaces from recipes when saving" (the option RemoveCheck).
    bool removeSpaces = false;
    SourceEncoding encoding = SourceEncoding::Automatic;
};

// The common course of the Meal-Master and MasterCook readers: open the
// source, check its first line, read recipe after recipe line by line and
// hand each to the sink, show the closing message, close the source.
//
// Every step runs in a report-and-ask guard under the reader's location
// text; the failure description names the source file and the line number.
// Yes goes on with the next step; No closes the source and ends the import.
class TextRecipeReader {
public:
    virtual ~TextRecipeReader();
    TextRecipeReader(const TextRecipeReader&) = delete;
    TextRecipeReader& operator=(const TextRecipeReader&) = delete;

    // Imports the file at sourcePath. Never throws.
    ImportResult run(const QString& sourcePath);

    // The longest recipe body stored, in characters: a longer one (a file
    // whose end lines are missing holds one endless recipe) is reported with
    // the line it begins at and not stored, and reading goes on. Peak memory
    // stays near twice the longest body read.
    static constexpr qsizetype LargestBody = qsizetype(64) << 20;
    void setLargestBody(qsizetype characters) { largestBody_ = characters; }

protected:
    struct Format {
        QString location;      // "ImportForm.ImportMMF"
        QString formatMessage; // shown when the first line does not pass
        SourceEncoding tieDefault;
    };
    TextRecipeReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                     ImportOptions options, Format format);

    virtual bool passesFormatCheck(const QString& firstLine) const = 0;
    // A line that ends the notes and begins the next recipe. Lines before the
    // first header (blank lines, a note of whoever sent the file) are passed
    // over when the first line does not pass the format check; a file without
    // any header gets the format message.
    virtual bool isHeader(const QString& line) const = 0;
    // Reads one recipe whose header is the current line and hands it to the
    // sink; false when the user chose to end the import.
    virtual bool readRecipe() = 0;

    // Runs one step in the guard; false when the import is to end.
    bool step(const std::function<void()>& action);
    // Reads the next line into the current line and returns it.
    const QString& readNext();
    // The body from the current line up to the line equal to endMarker (or
    // the end of the file); the current line is not part of it. A body over
    // the largest is reported here and its recipe not stored by store().
    bool readBody(const QString& endMarker, QString& body);
    // As above, with the end line told by isEnd (asked of every line read).
    bool readBody(const std::function<bool(const QString&)>& isEnd, QString& body);
    // The notes up to the next header line (or the end of the file).
    bool readNotes(QString& notes);
    // Hands the recipe to the sink with today's date.
    bool store(ImportedRecipe recipe);

    // The line without its first length characters, spaces trimmed; a
    // line shorter than the label is reported with damage, a sentence
    // about the file.
    static QString afterLabel(const QString& line, qsizetype length, const QString& damage);
    // Taken by value: a body moved in is cleaned without a copy.
    static QString cleaned(QString text, bool removeSpaces);

    const ImportOptions options_;
    SourceLineReader lines_;
    QString current_; // the line read last

private:
    void showMessage(const QString& text);
    // Reads up to the first header line; false when the file has none.
    bool skipToFirstHeader();

    AppContext& context_;
    ImportSink& sink_;
    ProgressSink& progress_;
    const Format format_;
    Guard* guard_ = nullptr;
    QString sourcePath_;
    qint64 recipes_ = 0;
    qsizetype largestBody_ = LargestBody;
    bool refused_ = false; // the recipe being read is too large to store
    QDate today_;          // DateModified of every recipe of this run
};
