// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportResult.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppContext;
class Guard;
class ImportSink;
class ProgressSink;
class Recordset;
class SourceDatabase;

// The course every database reader follows (ImportQCB, ImportOTM): the
// source is opened read-only (an SQLite file as it stands, an Access/Jet
// file through the Jet reader's copy), every step runs in a report-and-ask
// guard under the reader's location text, a failure's description names the
// source file and row, the sink commits before every question, and No
// closes the source and ends the import.
//
// A reader derives from it and implements read(): its steps, in its order,
// through step(); closeTables() drops its recordsets before the source
// closes.
class DatabaseReader {
public:
    virtual ~DatabaseReader();
    DatabaseReader(const DatabaseReader&) = delete;
    DatabaseReader& operator=(const DatabaseReader&) = delete;

    // Imports the file at sourcePath. Never throws.
    ImportResult run(const QString& sourcePath);

protected:
    DatabaseReader(AppContext& context, ImportSink& sink, ProgressSink& progress, QString location);

    // The reader's steps; true when the import ran to its end, false when
    // it is to stop (the user answered No).
    virtual bool read() = 0;
    virtual void closeTables() = 0;

    // Runs one step; place names the source row it works on. False when the
    // import is to end.
    bool step(const std::function<void()>& action, const std::function<QString()>& place = {});
    // Opens the source file (first step of every reader).
    bool openSource();
    // A source that is a database but not of the reader's kind (it lacks a
    // table the reader needs) gets one message, whyNot, and the import ends
    // with nothing read: no report per table, no closing message.
    void refuse(const QString& whyNot);
    bool refused() const { return refused_; }
    // Closes the source tables and the file; safe to call again.
    void closeSource();
    // The open source database; 3420 when it did not open.
    SourceDatabase& source() const;
    // Walks every row of table as the readers do: a move to the last and then
    // to the first row (each a step of its own, so an empty table fails both,
    // each reported), then per row eachRow(rows, i, count) and a step to the
    // next row. eachRow returns false when the import is to end, as does
    // walkRows. place names the current row in failure descriptions.
    bool walkRows(const std::unique_ptr<Recordset>& table, const std::function<QString()>& place,
                  const std::function<bool(Recordset& rows, qint64 i, qint64 count)>& eachRow);
    // A recordset that opened; 3420 when its step failed and the user went on.
    Recordset& require(const std::unique_ptr<Recordset>& table) const;
    // "<table> <key> <value>" of the current row, for failure descriptions.
    static QString rowPlace(const std::unique_ptr<Recordset>& table, const char* key);
    void showMessage(const QString& text);
    void countRecipe() { ++recipes_; }
    const QString& sourcePath() const { return sourcePath_; }

    AppContext& context_;
    ImportSink& sink_;
    ProgressSink& progress_;
    QDate today_; // DateModified of every recipe of this run

private:
    const QString location_;
    Guard* guard_ = nullptr;
    QString sourcePath_;
    std::unique_ptr<SourceDatabase> source_;
    qint64 recipes_ = 0;
    bool finished_ = false;
    bool sourceLocked_ = false;
    bool refused_ = false;
};
