// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/DatabaseReader.h"

#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/AppContext.h"
#include "store/Recordset.h"
#include "store/foreign/SourceDatabase.h"

#include <QCoreApplication>
#include <QDir>

// Runs an import from a source database and turns its failures into reports that name the file and
// the row. run() resets the state, calls the derived class's read() and closes whatever is still
// open. The derived class does its work in step(), directly or through walkRows(), and both tell
// it whether to go on. The guard exists only during run(), so steps and closing depend on being
// called from there.
DatabaseReader::DatabaseReader(AppContext& context, ImportSink& sink, ProgressSink& progress,
                               QString location)
    : context_(context), sink_(sink), progress_(progress), location_(std::move(location))
{
}

DatabaseReader::~DatabaseReader() = default;

ImportResult DatabaseReader::run(const QString& sourcePath)
{
    Guard guard(context_.errorReport, location_, Guard::ReportAndAsk);
    guard_ = &guard;
    sourcePath_ = sourcePath;
    recipes_ = 0;
    finished_ = false;
    sourceLocked_ = false;
    refused_ = false;
    // Asked once: the clock's time zone is looked up on disk at every asking.
    today_ = QDate::currentDate();
    // read() may already have closed the source; the closeSource() after it covers the early
    // returns, and needs guard_ still set.
    const bool completed = read();
    closeSource();
    guard_ = nullptr;
    // A refusal outranks the other outcomes. The recipes counted so far are returned even when the
    // run stopped.
    const ImportResult::Outcome outcome = refused_    ? ImportResult::WrongFormat
                                          : completed ? ImportResult::Completed
                                                      : ImportResult::Stopped;
    return ImportResult{outcome, recipes_, guard.failed()};
}

void DatabaseReader::refuse(const QString& whyNot)
{
    refused_ = true;
    // The source is let go before the message, so the file is not held open while the box waits
    // for an answer.
    closeSource();
    showMessage(whyNot);
}

bool DatabaseReader::openSource()
{
    // A source that does not open (missing, not a database, a named pipe)
    // has been reported; the later steps would only report its absence.
    return step([&] { source_ = std::make_unique<SourceDatabase>(context_, sourcePath_); }) &&
           source_;
}

void DatabaseReader::closeSource()
{
    // Tables go before the database they read from.
    closeTables();
    // A close that fails is reported by the guard, and source_ is dropped all the same.
    if (source_)
        guard_->run([&] { source_->close(); });
    source_.reset();
    // The sink of progress hears of the end once per run, however often this is called, and also
    // when the source never opened.
    if (!finished_)
        progress_.finished();
    finished_ = true;
}

SourceDatabase& DatabaseReader::source() const
{
    // Thrown inside a step, this becomes an ordinary report instead of a null dereference.
    if (!source_)
        throw QuelboError(
            ErrorNumbers::ObjectClosed,
            QCoreApplication::translate("DatabaseReader", "The source file is not open."));
    return *source_;
}

bool DatabaseReader::walkRows(
    const std::unique_ptr<Recordset>& table, const std::function<QString()>& place,
    const std::function<bool(Recordset& rows, qint64 i, qint64 count)>& eachRow)
{
    // Moving to the last row first makes the row count exact.
    if (!step([&] { require(table).moveLast(); }, place) ||
        !step([&] { require(table).moveFirst(); }, place))
        return false;
    // Reached without a table only if the guard let the work go on after the failures above; there
    // are then no rows to walk.
    if (!table)
        return true;
    Recordset& rows = *table;
    const qint64 count = rows.recordCount();
    // The count bounds the walk and eof() ends it sooner if fewer rows turn up. With a count of 0
    // eachRow is not called and the walk succeeds.
    for (qint64 i = 0; i < count && !rows.eof(); ++i) {
        if (!eachRow(rows, i, count) || !step([&] { rows.moveNext(); }, place))
            return false;
    }
    return true;
}

Recordset& DatabaseReader::require(const std::unique_ptr<Recordset>& table) const
{
    if (!table)
        throw QuelboError(ErrorNumbers::ObjectClosed,
                          QCoreApplication::translate(
                              "DatabaseReader", "A table of the source file could not be opened "
                                                "(reported before); the file may be damaged."));
    return *table;
}

QString DatabaseReader::rowPlace(const std::unique_ptr<Recordset>& table, const char* key)
{
    if (!table)
        return QString();
    // This runs while another failure is being reported, so an unreadable key gives an empty place
    // and not a second error.
    try {
        return QStringLiteral("%1 %2 %3")
            .arg(table->tableInfo().name, QLatin1String(key),
                 table->field(QLatin1String(key)).toString());
    } catch (const QuelboError&) {
        return QString();
    }
}

// Runs action under the guard and adds the place to what it throws. The result is also false when
// action succeeded but the sink has stopped or the source was found locked, so callers must leave
// their loops on false.
bool DatabaseReader::step(const std::function<void()>& action,
                          const std::function<QString()>& place)
{
    return guard_->run([&] {
        // Where it happened: the source file and the source row.
        const auto where = [&](const QString& description) {
            QString text = QDir::toNativeSeparators(sourcePath_);
            // place is optional, and is asked before the recordset moves on. A failure "Bad value"
            // in recipe 12 of old.qcb reads "Bad value (old.qcb, Recipes RecipeID 12)".
            const QString row = place ? place() : QString();
            if (!row.isEmpty())
                text += QStringLiteral(", ") + row;
            return QStringLiteral("%1 (%2)").arg(description, text);
        };
        try {
            action();
        } catch (const QuelboError& e) {
            // Each further row would wait out the busy timeout again.
            if (e.number() == ErrorNumbers::RecordLocked && !sink_.stopped()) {
                sourceLocked_ = true;
                sink_.stopBecause(QuelboError(e.number(), where(e.description())));
            }
            // The sink has its turn before the exception reaches the guard, which does the
            // reporting.
            sink_.beforeReport(context_.prompts);
            throw QuelboError(e.number(), where(e.description()));
        } catch (const std::exception& e) {
            sink_.beforeReport(context_.prompts);
            // Other standard exceptions carry no number of their own, so they are passed on as
            // Unexpected with the same place added.
            throw QuelboError(ErrorNumbers::Unexpected, where(QString::fromUtf8(e.what())));
        }
    }) && !sink_.stopped() &&
           !sourceLocked_;
}

void DatabaseReader::showMessage(const QString& text)
{
    // The sink is told first because the box can stay open for as long as the user likes.
    sink_.beforeQuestion();
    context_.prompts.messageBox(text, Prompts::OkOnly, Prompts::applicationTitle());
}
