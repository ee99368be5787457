// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchCommands.h"

#include "app/BatchArguments.h"
#include "app/BatchJson.h"
#include "app/BatchPrompts.h"
#include "app/BatchTool.h"
#include "export/ClipboardCopy.h"
#include "export/ClipboardSink.h"
#include "export/CookbookExporter.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/MealMasterExporter.h"
#include "export/Selections.h"
#include "export/TextFileExporter.h"
#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "import/ImportReaders.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "print/IndexCards.h"
#include "print/LayoutProgress.h"
#include "print/PageLayout.h"
#include "print/PrintChoices.h"
#include "print/PrintSettings.h"
#include "print/engine/PdfTarget.h"
#include "print/engine/PrintEngine.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"
#include "store/Recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <cstdio>
#include <limits>
#include <memory>

namespace BatchCommands {

namespace {

void print(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// Opens BOOK as the open cookbook the way File > Open does.
bool openCookbook(AppContext& context, BatchPrompts& prompts, const QString& path)
{
    context.CookbookPath = path;
    CookbookFiles(context).OpenDB();
    return context.database && !prompts.failureReported();
}

// Every row of the recordset, moving last and first first so the count is exact.
template <class EachRow> void forEachRow(Recordset& rows, EachRow&& eachRow)
{
    if (rows.recordCount() == 0)
        return;
    rows.moveLast();
    rows.moveFirst();
    const qint64 count = rows.recordCount();
    for (qint64 i = 0; i < count; ++i) {
        eachRow();
        rows.moveNext();
    }
}

int outcome(const BatchPrompts& prompts, const Guard& guard)
{
    return prompts.failureReported() || guard.failed() ? BatchTool::Failed : BatchTool::Success;
}

// The batch tool shows no progress.
class SilentProgress : public ProgressSink {
public:
    void progress(double) override {}
};

// The clipboard copy's parts, joined, as the batch tool writes them.
class JoinedClipboard : public ClipboardSink {
public:
    void clear() override { text.clear(); }
    void setText(const QString& part) override { text += part; }
    QString text;
};

// The query text of the --scope value; false after a usage message.
bool scopeQuery(const BatchArguments& args, QString& query)
{
    if (!args.isSet(QStringLiteral("scope"))) {
        args.wrongUsage(QStringLiteral("give the selection with --scope"));
        return false;
    }
    const QString scope = args.value(QStringLiteral("scope"));
    const qsizetype colon = scope.indexOf(u':');
    const QString kind = scope.left(colon);
    const QString value = colon < 0 ? QString() : scope.mid(colon + 1);
    bool isNumber = false;
    const qlonglong wide = value.toLongLong(&isNumber);
    if (scope == QLatin1String("file"))
        query = Selections::recipeFile();
    else if (kind == QLatin1String("query"))
        query = value;
    else if (!isNumber || (kind != QLatin1String("chapter") && kind != QLatin1String("recipe")))
        query.clear();
    else if (wide < std::numeric_limits<qint32>::min() ||
             wide > std::numeric_limits<qint32>::max()) {
        args.wrongUsage(QStringLiteral("the ID %1 in --scope %2 is out of range (IDs go up to %3)")
                            .arg(value, scope)
                            .arg(std::numeric_limits<qint32>::max()));
        return false;
    } else
        query = kind == QLatin1String("chapter") ? Selections::chapter(qint32(wide))
                                                 : Selections::recipe(qint32(wide));
    if (query.isEmpty()) {
        args.unknown(QStringLiteral("scope"), scope);
        return false;
    }
    return true;
}

// Opens the main recordset on query under guard. An empty selection (3021)
// is said on stderr and sets empty, which stays referenced by the guard's
// handler: it belongs to the caller, beside the guard.
bool openSelection(AppContext& context, Guard& guard, const QString& query, bool& empty)
{
    guard.quietly(ErrorNumbers::NoCurrentRecord, [&empty] {
        empty = true;
        return Guard::Leave;
    });
    if (guard.run([&] { Selections::openMainRecordset(context, query); }))
        return true;
    if (empty)
        BatchPrompts::sayError(
            QStringLiteral("the selection holds no recipes; nothing was written"));
    return false;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size() && file.flush())
        return true;
    BatchPrompts::sayError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return false;
}

} // namespace

int newCookbook(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QString name = args.at(0);
    prompts.answerYes = args.isSet(QStringLiteral("overwrite"));
    // Nobody is there to answer the overwrite question: the option answers it.
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.New"), Guard::ReportAndContinue);
    if (!prompts.answerYes && QFileInfo::exists(name)) {
        guard.run([&] {
            throw QuelboError(
                ErrorNumbers::DatabaseExists,
                QStringLiteral("%1 already exists; give --overwrite to replace it").arg(name));
        });
        return BatchTool::Failed;
    }
    CookbookFiles(context).CreateDB(name);
    if (name.isEmpty() || prompts.failureReported())
        return BatchTool::Failed;
    return BatchTool::Success;
}

int dump(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Dump"), Guard::ReportAndAsk);
    guard.run([&] {
        QByteArray out = "{\"chapters\":[";
        for (const char* table : {"Chapters", "Recipes"}) {
            if (QLatin1String(table) == QLatin1String("Recipes"))
                out += "],\"recipes\":[";
            std::unique_ptr<Recordset> rows = context.database->openRecordset(table);
            bool first = true;
            forEachRow(*rows, [&] {
                if (!first)
                    out += ',';
                first = false;
                out += BatchJson::row(*rows);
                if (out.size() > (1 << 20)) {
                    print(out);
                    out.clear();
                }
            });
        }
        print(out + "]}\n");
    });
    return outcome(prompts, guard);
}

int importFile(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    const QString source = args.at(1);
    const QString typeName = args.value(QStringLiteral("type"));
    const auto type =
        typeName.isEmpty() ? ImportReaders::forFileName(source) : ImportReaders::fromName(typeName);
    if (!type)
        return args.wrongUsage(QStringLiteral("give the type of %1 with --type").arg(source));
    const QString encodingName = args.value(QStringLiteral("encoding"), QStringLiteral("auto"));
    const auto encoding = SourceEncodings::fromName(encodingName);
    if (!encoding)
        return args.unknown(QStringLiteral("encoding"), encodingName);
    const bool removeSpaces = args.isSet(QStringLiteral("remove-spaces"));
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    prompts.continueAfterFailure = args.value(QStringLiteral("on-error")) != QLatin1String("stop");

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Import"), Guard::ReportAndAsk);
    StoreImportSink sink(context.database.get());
    SilentProgress progress;
    const ImportResult result =
        ImportReaders::run(*type, context, sink, progress, {removeSpaces, *encoding}, source);
    guard.run([&] { sink.finish(); });
    print(QStringLiteral("%1 recipes and %2 chapters added.\n")
              .arg(sink.recipesAdded())
              .arg(sink.chaptersAdded())
              .toUtf8());
    if (result.outcome != ImportResult::Completed)
        return BatchTool::Failed;
    return outcome(prompts, guard);
}

int query(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Query"), Guard::ReportAndAsk);
    guard.run([&] {
        std::unique_ptr<Recordset> rows = context.database->openRecordset(args.at(1));
        BatchJson::Writer out(stdout);
        forEachRow(*rows, [&] { out.line(*rows); });
    });
    return outcome(prompts, guard);
}

int exportScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QString query;
    if (!scopeQuery(args, query))
        return BatchTool::WrongUsage;
    const QStringList targets{QStringLiteral("text"), QStringLiteral("clipboard-text"),
                              QStringLiteral("cookbook"), QStringLiteral("mealmaster")};
    QStringList given;
    for (const QString& each : targets)
        if (args.isSet(each))
            given.append(QStringLiteral("--") + each);
    if (given.size() != 1)
        return args.wrongUsage(given.isEmpty()
                                   ? QStringLiteral("give one of --text, --clipboard-text, "
                                                    "--cookbook or --mealmaster")
                                   : QStringLiteral("give only one of %1").arg(given.join(", ")));
    const QString kind = given.first().mid(2);
    const QString target = args.value(kind);
    const bool deleteAfter = args.isSet(QStringLiteral("delete-after"));
    if (deleteAfter && kind != QLatin1String("cookbook"))
        return args.wrongUsage(QStringLiteral("--delete-after goes with --cookbook only"));
    if (target.isEmpty())
        return args.wrongUsage(QStringLiteral("--%1 needs a file name").arg(kind));
    const bool mealMaster = kind == QLatin1String("mealmaster");
    if (args.isSet(QStringLiteral("encoding")) && !mealMaster)
        return args.wrongUsage(QStringLiteral("--encoding goes with --mealmaster only"));
    // A Meal-Master file is written in Windows-1252 unless --encoding says otherwise.
    const QString encodingName =
        args.value(QStringLiteral("encoding"), QStringLiteral("windows-1252"));
    const auto encoding = SourceEncodings::fromName(encodingName);
    if (!encoding || *encoding == SourceEncoding::Automatic)
        return args.unknown(QStringLiteral("encoding"), encodingName);
    const QString book = args.at(0);
    if (!openCookbook(context, prompts, book))
        return BatchTool::Failed;

    // The preferences as the program loads them on first use.
    ExportPreferences preferences;
    Guard loading(context.errorReport, QStringLiteral("PreferencesForm.Form_Load"),
                  Guard::ReportAndContinue);
    preferences.load(context.settings, ExportPreferences::FirstUse, loading);

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Export"), Guard::ReportAndAsk);
    bool empty = false;
    // An empty selection is a failure: a script must not take an older file for new output.
    if (!openSelection(context, guard, query, empty))
        return BatchTool::Failed;
    Recordset& selection = *context.mainRecordset;
    ExportProgress progress;
    bool done = false;
    if (kind == QLatin1String("text")) {
        done = TextFileExporter(context, preferences, progress).CreateTextFile(target, selection);
    } else if (kind == QLatin1String("clipboard-text")) {
        JoinedClipboard clipboard;
        done = ClipboardCopy(context, preferences, clipboard, progress, ClipboardCopy::Silent)
                       .CopyToClipboard(selection) == ClipboardCopy::Completed &&
               writeText(target, clipboard.text);
    } else if (mealMaster) {
        const MealMasterExporter::Result written =
            MealMasterExporter(context, progress).CreateMMFFile(target, selection, *encoding);
        done = written.outcome == MealMasterExporter::Result::Completed;
        print(QStringLiteral("%1 recipes written, %2 characters written as \"?\".\n")
                  .arg(written.exported)
                  .arg(written.replaced)
                  .toUtf8());
    } else {
        prompts.answerYes = args.value(QStringLiteral("confirm")) == QLatin1String("yes");
        prompts.yesWhereNoIsDefault = args.isSet(QStringLiteral("without-trash"));
        const CookbookExporter::Result result =
            CookbookExporter(context, progress)
                .CreateQCBFile(target, selection, {deleteAfter, true});
        // A confirmed delete that did not happen (no copy in the trash) is a failure.
        done = result.outcome == CookbookExporter::Result::Completed &&
               (!deleteAfter || !prompts.answerYes || result.deleted == result.exported);
    }
    return done && outcome(prompts, loading) == BatchTool::Success ? BatchTool::Success
                                                                   : BatchTool::Failed;
}

namespace {

class SilentLayout : public LayoutProgress {
public:
    void recipe(qint64, qint64) override {}
};

// A paper by its QPageSize key or name ("A4", "Letter", "Legal"); false when none is.
bool paperNamed(const QString& name, QPageSize::PageSizeId& id)
{
    for (int code = 0; code < QPageSize::LastPageSize; ++code) {
        const QPageSize size{QPageSize::PageSizeId(code)};
        if (size.key().compare(name, Qt::CaseInsensitive) == 0 ||
            size.name().compare(name, Qt::CaseInsensitive) == 0) {
            id = QPageSize::PageSizeId(code);
            return true;
        }
    }
    return false;
}

bool cardNamed(const QString& name, PrintChoices::Card& card)
{
    for (PrintChoices::Card each :
         {PrintChoices::SmallCard, PrintChoices::LargeCard, PrintChoices::BigCard}) {
        if (QString(IndexCards::of(each).caption).remove(u' ') == name) {
            card = each;
            return true;
        }
    }
    return false;
}

} // namespace

int printScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QString query;
    if (!scopeQuery(args, query))
        return BatchTool::WrongUsage;
    const QString pdf = args.value(QStringLiteral("pdf"));
    if (pdf.isEmpty())
        return args.wrongUsage(QStringLiteral("give the PDF file with --pdf"));
    const QString cards = args.value(QStringLiteral("cards"));
    PrintChoices::Card card = PrintChoices::LargeCard;
    if (!cards.isEmpty() && !cardNamed(cards, card))
        return args.unknown(QStringLiteral("card"), cards);
    // Index cards are printed for one recipe only, as File > Print > Recipe allows.
    if (!cards.isEmpty() &&
        !args.value(QStringLiteral("scope")).startsWith(QLatin1String("recipe:")))
        return args.wrongUsage(QStringLiteral("--cards goes with --scope recipe:ID only"));
    QPageSize::PageSizeId paperId = PrintEngine::defaultPaper();
    const QString paper = args.value(QStringLiteral("paper"));
    if (!paper.isEmpty() && !paperNamed(paper, paperId))
        return args.unknown(QStringLiteral("paper"), paper);
    const QString book = args.at(0);
    if (!openCookbook(context, prompts, book))
        return BatchTool::Failed;

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Print"), Guard::ReportAndAsk);
    bool empty = false;
    if (!openSelection(context, guard, query, empty))
        return empty ? BatchTool::Success : BatchTool::Failed;

    // Quick Print with the stored check boxes, fonts, format and margins.
    PrintChoices choices;
    PrintSettings::loadOptions(context.settings, choices);
    PrintSettings::loadFields(context.settings, choices);
    choices.IndexEnabled = !cards.isEmpty();
    if (choices.IndexEnabled) {
        choices.IndexCheck = true;
        choices.card = card;
    }

    PrintEngine engine;
    std::unique_ptr<PdfTarget> target;
    bool laidOut = false;
    guard.run([&] {
        // A target that cannot take the file is refused before the layout.
        target = std::make_unique<PdfTarget>(pdf);
        engine.setPaperSizeCode(paperId);
        if (choices.indexCardMode()) {
            const IndexCards::Geometry geometry = IndexCards::of(card);
            engine.setPageOrientation(PrintEngine::Landscape);
            engine.setPaperHeightTwips(geometry.paperHeight);
            engine.setPaperWidthTwips(geometry.paperWidth);
        }
        engine.setPrinter(target.get());
        engine.PreviewMode = false;
        SilentLayout progress;
        PageLayout(context, engine, progress).RefreshCB(choices);
        laidOut = true;
    });
    if (!laidOut || prompts.failureReported())
        return BatchTool::Failed;
    print(QByteArray::number(engine.DocumentPageCount()) + '\n');
    return BatchTool::Success;
}

} // namespace BatchCommands

namespace BatchCommands {

int trash(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Trash"), Guard::ReportAndAsk);
    guard.run([&] {
        QByteArray out;
        for (const RecipeTrash::Entry& entry :
             RecipeTrash(*context.database, context.trashFolder).entries())
            out += "{\"id\":" + QByteArray::number(entry.id) +
                   ",\"name\":" + BatchJson::string(entry.name) +
                   ",\"chapter\":" + BatchJson::string(entry.chapter) + ",\"deletedOn\":" +
                   BatchJson::string(entry.deletedOn.toString(Qt::ISODateWithMs)) + "}\n";
        print(out);
    });
    return outcome(prompts, guard);
}

int restore(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QList<qint64> ids;
    for (const QString& arg : args.positional().mid(1)) {
        bool number = false;
        ids.append(arg.toLongLong(&number));
        if (!number)
            return args.wrongUsage(QStringLiteral("'%1' is not the ID of a recipe in the trash "
                                                  "(see trash BOOK)")
                                       .arg(arg));
    }
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Restore"), Guard::ReportAndAsk);
    qint64 restored = 0;
    guard.run([&] { restored = RecipeTrash(*context.database, context.trashFolder).restore(ids); });
    print(QStringLiteral("%1 recipes restored.\n").arg(restored).toUtf8());
    if (restored < ids.size()) {
        BatchPrompts::sayError(QStringLiteral("%1 of the IDs are not in the trash of %2")
                                   .arg(ids.size() - restored)
                                   .arg(args.at(0)));
        return BatchTool::Failed;
    }
    return outcome(prompts, guard);
}

} // namespace BatchCommands
