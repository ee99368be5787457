// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportResult.h"
#include "import/WebRecipe.h"
#include "import/WebRecipeRecord.h"
#include <QCoreApplication>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class AppContext;
class Guard;
class HtmlPageScan;
class ImportSink;
class ProgressSink;

// One page to read: a saved file, or the temporary file a fetch wrote with
// the address it came from and the charset its server named.
struct WebPageSource {
    QString path;
    QString address;
    QByteArray charset;
    QString shownName; // how messages name it; the path when empty
};

// Reads the schema.org Recipe data of saved web pages (ImportHTML): every
// Recipe of each page's JSON-LD scripts and microdata, parsed with libxml2's
// HTML parser and Qt's JSON reader, each stored as one recipe (fields as
// WebRecipeRecord fits them) through the sink, as the other readers store.
//
// The page's bytes are decoded by its byte order mark, else the charset its
// server named, else as UTF-8 when they all are, else by its <meta> charset
// (Latin-1 and ASCII read as Windows-1252, as browsers do), else as
// Windows-1252. NUL bytes are dropped.
//
// Each step runs in a report-and-ask guard under "ImportForm.ImportHTML".
// A page without recipe data gets one message and stores nothing; several
// pages end with one summary instead of a message each.
class WebPageReader {
    Q_DECLARE_TR_FUNCTIONS(WebPageReader)

public:
    WebPageReader(AppContext& context, ImportSink& sink, ProgressSink& progress);
    ~WebPageReader();
    WebPageReader(const WebPageReader&) = delete;
    WebPageReader& operator=(const WebPageReader&) = delete;

    // Imports the pages. Never throws.
    ImportResult run(const QList<WebPageSource>& pages);
    ImportResult run(const QString& path) { return run(QList<WebPageSource>{{path, {}, {}, {}}}); }

    // The recipes of one page, read without storing (what run stores).
    static QList<WebRecipeRecord> recipesOf(const WebPageSource& page);

    // The closing message's counts of the last run.
    qint64 pagesWithoutRecipe() const { return pagesWithout_; }
    qint64 recipesShortened() const { return shortened_; }

private:
    bool step(const std::function<void()>& action, const QString& page);
    bool readPage(const WebPageSource& page, qsizetype index, qsizetype count);
    QString closingMessage(const QList<WebPageSource>& pages) const;

    AppContext& context_;
    ImportSink& sink_;
    ProgressSink& progress_;
    Guard* guard_ = nullptr;
    qint64 recipes_ = 0;
    qint64 pagesWith_ = 0;
    qint64 pagesWithout_ = 0;
    qint64 shortened_ = 0;
    QStringList without_;
    QDate today_;
};
