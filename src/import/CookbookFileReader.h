#pragma once

#include "import/ImportResult.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppContext;
class Database;
class Guard;
class ImportSink;
class ProgressSink;
class Recordset;

// Copies every recipe of another cookbook file into the open cookbook
// (ImportQCB). The source is opened read-only and never written.
//
// First each source chapter is mapped, in the order the file returns them,
// to the open cookbook's chapter of the same name (found or added through the
// sink); then each source recipe is handed to the sink with its fields as
// they stand (Null stays Null), the mapped chapter and today's date.
//
// Every step runs in a report-and-ask guard under the location text; the
// failure description names the source file and the source row. Yes goes on
// with the next step; No closes the source and ends the import.
//
// A reader of another database format derives from this class and opens its
// file as a database with the same two tables (openSource).
//
//   CookbookFileReader reader(context, sink, progress);
//   const ImportResult result = reader.run(sourcePath);
class CookbookFileReader {
public:
    CookbookFileReader(AppContext& context, ImportSink& sink, ProgressSink& progress);
    virtual ~CookbookFileReader();
    CookbookFileReader(const CookbookFileReader&) = delete;
    CookbookFileReader& operator=(const CookbookFileReader&) = delete;

    // Imports the cookbook at sourcePath. Never throws.
    ImportResult run(const QString& sourcePath);

protected:
    CookbookFileReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                       QString location);

    // The source file as an open, read-only database holding Chapters and
    // Recipes with the fields of a cookbook; throws when it is not one.
    virtual std::unique_ptr<Database> openSource(const QString& path);

private:
    // Runs one step; place names the source row it works on. False when the
    // import is to end.
    bool step(const std::function<void()>& action, const std::function<QString()>& place = {});
    bool mapChapters();
    bool copyRecipes();
    void showMessage(const QString& text);
    Recordset& require(const std::unique_ptr<Recordset>& table) const;
    QString rowPlace(const std::unique_ptr<Recordset>& table, const char* key) const;

    AppContext& context_;
    ImportSink& sink_;
    ProgressSink& progress_;
    const QString location_;
    Guard* guard_ = nullptr;
    QString sourcePath_;
    std::unique_ptr<Database> source_;
    std::unique_ptr<Recordset> sourceChapters_;
    std::unique_ptr<Recordset> sourceRecipes_;
    // Source ChapterID -> ChapterID in the open cookbook.
    QHash<qint32, qint32> chapterMap_;
    qint64 recipes_ = 0;
    QDate today_; // DateModified of every recipe of this run
};
