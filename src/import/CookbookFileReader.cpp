#include "import/CookbookFileReader.h"

#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QDir>

CookbookFileReader::CookbookFileReader(AppContext& context, ImportSink& sink,
                                       ProgressSink& progress)
    : CookbookFileReader(context, sink, progress, QStringLiteral("ImportForm.ImportQCB"))
{
}

CookbookFileReader::CookbookFileReader(AppContext& context, ImportSink& sink,
                                       ProgressSink& progress, QString location)
    : context_(context), sink_(sink), progress_(progress), location_(std::move(location))
{
}

CookbookFileReader::~CookbookFileReader() = default;

std::unique_ptr<Database> CookbookFileReader::openSource(const QString& path)
{
    std::unique_ptr<Database> database = Workspace().openDatabase(path, /*readOnly=*/true);
    CookbookSchema::requireCookbook(*database);
    return database;
}

ImportResult CookbookFileReader::run(const QString& sourcePath)
{
    Guard guard(context_.errorReport, location_, Guard::ReportAndAsk);
    guard_ = &guard;
    sourcePath_ = sourcePath;
    recipes_ = 0;
    // Asked once: the clock's time zone is looked up on disk at every asking.
    today_ = QDate::currentDate();
    chapterMap_.clear();
    const auto closeSource = [&] {
        sourceRecipes_.reset();
        sourceChapters_.reset();
        if (source_)
            guard.run([&] { source_->close(); });
        source_.reset();
        progress_.finished();
    };
    const auto end = [&](ImportResult::Outcome outcome) {
        guard_ = nullptr;
        return ImportResult{outcome, recipes_, guard.failed()};
    };
    const auto stop = [&] {
        closeSource();
        return end(ImportResult::Stopped);
    };

    if (!step([&] { source_ = openSource(sourcePath); }))
        return stop();
    if (!step([&] {
            if (!source_)
                throw QuelboError(ErrorNumbers::ObjectClosed,
                                  QStringLiteral("The source file is not open."));
            sourceChapters_ = source_->openRecordset(QStringLiteral("Chapters"));
            sourceRecipes_ = source_->openRecordset(QStringLiteral("Recipes"));
        }))
        return stop();
    if (!step([&] { sink_.open(); }))
        return stop();
    progress_.started();
    // The last rows are committed first: a failed commit is no success.
    if (!mapChapters() || !copyRecipes() || !step([&] { sink_.beforeQuestion(); }))
        return stop();
    closeSource();
    showMessage(QStringLiteral("Import completed successfully."));
    return end(ImportResult::Completed);
}

bool CookbookFileReader::mapChapters()
{
    // Moving to the last row first makes the row count exact; an empty
    // table fails both moves, each reported by itself.
    if (!step([&] { require(sourceChapters_).moveLast(); }) ||
        !step([&] { require(sourceChapters_).moveFirst(); }))
        return false;
    if (!sourceChapters_)
        return true;
    Recordset& chapters = *sourceChapters_;
    const qint64 count = chapters.recordCount();
    for (qint64 i = 0; i < count && !chapters.eof(); ++i) {
        const auto place = [&] { return rowPlace(sourceChapters_, "ChapterID"); };
        if (!step(
                [&] {
                    const qint32 sourceID = chapters.field(QStringLiteral("ChapterID")).toInt();
                    const QString name = chapters.field(QStringLiteral("Chapter")).toString();
                    chapterMap_.insert(sourceID, sink_.chapterFor(name));
                },
                place))
            return false;
        if (!step([&] { chapters.moveNext(); }, place))
            return false;
    }
    return true;
}

bool CookbookFileReader::copyRecipes()
{
    if (!step([&] { require(sourceRecipes_).moveLast(); }) ||
        !step([&] { require(sourceRecipes_).moveFirst(); }))
        return false;
    if (!sourceRecipes_)
        return true;
    Recordset& recipes = *sourceRecipes_;
    const qint64 count = recipes.recordCount();
    for (qint64 i = 0; i < count && !recipes.eof(); ++i) {
        progress_.progress(100.0 * double(float(i) / float(count)));
        const auto place = [&] { return rowPlace(sourceRecipes_, "RecipeID"); };
        if (!step(
                [&] {
                    CopiedRecipe row;
                    row.RecipeName = recipes.field(QStringLiteral("RecipeName"));
                    row.Source = recipes.field(QStringLiteral("Source"));
                    row.Servings = recipes.field(QStringLiteral("Servings"));
                    row.Recipe = recipes.field(QStringLiteral("Recipe"));
                    row.Notes = recipes.field(QStringLiteral("Notes"));
                    const QVariant sourceChapter = recipes.field(QStringLiteral("ChapterID"));
                    if (!sourceChapter.isNull() && chapterMap_.contains(sourceChapter.toInt()))
                        row.ChapterID = chapterMap_.value(sourceChapter.toInt());
                    row.DateModified = today_;
                    sink_.addCopiedRecipe(row);
                    ++recipes_;
                },
                place))
            return false;
        if (!step([&] { recipes.moveNext(); }, place))
            return false;
    }
    return true;
}

Recordset& CookbookFileReader::require(const std::unique_ptr<Recordset>& table) const
{
    if (!table)
        throw QuelboError(ErrorNumbers::ObjectClosed,
                          QStringLiteral("The tables of the source file are not open."));
    return *table;
}

QString CookbookFileReader::rowPlace(const std::unique_ptr<Recordset>& table, const char* key) const
{
    try {
        return QStringLiteral("%1 %2 %3")
            .arg(table->tableInfo().name, QLatin1String(key),
                 table->field(QLatin1String(key)).toString());
    } catch (const QuelboError&) {
        return QString();
    }
}

bool CookbookFileReader::step(const std::function<void()>& action,
                              const std::function<QString()>& place)
{
    return guard_->run([&] {
        // Where it happened: the source file and the source row.
        const auto where = [&](const QString& description) {
            QString text = QDir::toNativeSeparators(sourcePath_);
            const QString row = place ? place() : QString();
            if (!row.isEmpty())
                text += QStringLiteral(", ") + row;
            return QStringLiteral("%1 (%2)").arg(description, text);
        };
        try {
            action();
        } catch (const QuelboError& e) {
            sink_.beforeQuestion();
            throw QuelboError(e.number(), where(e.description()));
        } catch (const std::exception& e) {
            sink_.beforeQuestion();
            throw QuelboError(ErrorNumbers::Unexpected, where(QString::fromUtf8(e.what())));
        }
    }) && !sink_.stopped();
}

void CookbookFileReader::showMessage(const QString& text)
{
    sink_.beforeQuestion();
    context_.prompts.messageBox(text, Prompts::OkOnly, Prompts::applicationTitle());
}
