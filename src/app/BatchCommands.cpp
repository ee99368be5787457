// SPDX-License-Identifier: GPL-3.0-or-later
// What each batch command does: open the cookbook named on its command line,
// run the same core procedures the window runs (import, export, search,
// copy, the trash) with the batch prompts in place of dialogs, and return the
// tool's exit code.
#include "app/BatchCommands.h"

#include "app/BatchArguments.h"
#include "app/BatchJson.h"
#include "app/BatchPrompts.h"
#include "app/BatchSteps.h"
#include "app/BatchTool.h"
#include "export/ClipboardCopy.h"
#include "export/ClipboardSink.h"
#include "export/CookbookExporter.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/MealMasterExporter.h"
#include "export/Selections.h"
#include "export/TextFileExporter.h"
#include "frame/CountedText.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/OutputFile.h"
#include "frame/StandardOutput.h"
#include "import/ImportReaders.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "import/WebFetch.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"
#include "store/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace BatchCommands {

using namespace BatchSteps;

namespace {

// Every row of the recordset, moving last and first first so the count is exact.
// Each row runs as a step of guard: a row that cannot be read (one too large)
// is reported and the rest goes on, unless the report's answer ends the run
// (false).
template <class EachRow> bool forEachRow(Recordset& rows, Guard& guard, EachRow&& eachRow)
{
    // An empty recordset counts as read in full, and neither move is tried on it. In dump this
    // gives an empty array.
    if (rows.recordCount() == 0)
        return true;
    rows.moveLast();
    rows.moveFirst();
    // The count is fixed before the loop and bounds it, so eachRow must leave the recordset on the
    // row it was given.
    const qint64 count = rows.recordCount();
    // Once stdout has failed, nothing more would reach it.
    for (qint64 i = 0; i < count && !StandardOutput::failed(); ++i) {
        // The two callers treat false differently: dump leaves its document unclosed, query
        // ignores it because each of its lines stands alone.
        if (!guard.run(eachRow))
            return false;
        // The move is made after a reported row too, so a row that fails is passed over and not
        // tried again. It is no step of its own here: a failure in it ends the caller's enclosing
        // guard.run.
        rows.moveNext();
    }
    // True says only that no answer to a report ended the run. It is also returned when the loop
    // stopped early because stdout failed.
    return true;
}

// Looks at both places where a failure can be noted: the prompts, which the core procedures report
// to, and the command's own guard. A run that went on after a report therefore still ends as
// Failed.
int outcome(const BatchPrompts& prompts, const Guard& guard)
{
    return prompts.failureReported() || guard.failed() ? BatchTool::Failed : BatchTool::Success;
}

// The batch tool shows no progress.
class SilentProgress : public ProgressSink {
public:
    void progress(double) override {}
};

// The clipboard copy's parts, written as each is made: the whole text of a
// large selection would take memory in proportion to it.
class StreamedClipboard : public ClipboardSink {
public:
    explicit StreamedClipboard(std::function<void(const QByteArray&)> write)
        : write_(std::move(write))
    {
    }
    // Nothing is held back that could be cleared: each earlier part has already gone to write_.
    void clear() override {}
    // Each call adds to the output, where a real clipboard would replace its text, so the parts
    // must come in their final order.
    void setText(const QString& part) override { write_(part.toUtf8()); }

private:
    std::function<void(const QByteArray&)> write_;
};

// The text a clipboard copy of selection would hold, into target or stdout
// ("-"). A file is written beside target and takes its place only when whole,
// so a failed copy leaves an older file as it was.
bool copyAsClipboardText(AppContext& context, const ExportPreferences& preferences,
                         Recordset& selection, const QString& target)
{
    ExportProgress progress;
    // Both kinds of target share this procedure and differ only in where write puts the bytes. A
    // copy that ends in any other way than Completed gives false.
    const auto copy = [&](std::function<void(const QByteArray&)> write) {
        StreamedClipboard clipboard(std::move(write));
        return ClipboardCopy(context, preferences, clipboard, progress, ClipboardCopy::Silent)
                   .CopyToClipboard(selection) == ClipboardCopy::Completed;
    };
    // The write callback returns nothing, so a copy can be Completed although stdout took only
    // part of it. StandardOutput::failed() is therefore asked after the copy.
    if (isStandardStream(target))
        return copy([](const QByteArray& bytes) { StandardOutput::write(bytes); }) &&
               !StandardOutput::failed();
    // The path of the open cookbook goes along so that the target can be checked against it. This
    // must come before the OutputFile is made.
    if (ExportTarget::refuseTextTarget(target, context.CookbookPath, context.prompts))
        return false;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Export"), Guard::ReportAndAsk);
    // A folder or a named pipe is refused at once, as the text export refuses them.
    std::unique_ptr<OutputFile> file;
    // The file is made inside the guard so that an exception from its constructor becomes a report
    // and a false. The pointer lives outside because the copy and the commit below still need it.
    if (!guard.run([&] { file = std::make_unique<OutputFile>(target); }))
        return false;
    // The order of the && matters: commit runs only after a Completed copy. In every other case
    // the file is destroyed without a commit.
    return copy([&](const QByteArray& bytes) { file->write(bytes); }) &&
           guard.run([&] { file->commit(); });
}

// The text file of File > Export, into target or stdout ("-"): for stdout it
// is made in a temporary folder and then copied out, the messages naming it
// "standard output".
bool exportText(AppContext& context, BatchPrompts& prompts, const ExportPreferences& preferences,
                Recordset& selection, const QString& target)
{
    ExportProgress progress;
    TextFileExporter exporter(context, preferences, progress);
    if (!isStandardStream(target))
        return exporter.CreateTextFile(target, selection);
    // The exporter writes to whatever path it is handed, so the same CreateTextFile call serves
    // the temporary file and a named one.
    return throughStandardOutput(
        context, prompts, QStringLiteral("export.txt"),
        [&](const QString& made) { return exporter.CreateTextFile(made, selection); });
}

// Copies stdin into spool, a temporary file the import reads: a text source is
// read more than once (its encoding first). False after a report.
bool spoolStandardInput(AppContext& context, QTemporaryFile& spool)
{
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Import"), Guard::ReportAndAsk);
    return guard.run([&] {
        QFile in;
        // The spool is opened first: a QTemporaryFile has no file name until then, and stdin is
        // not touched if that fails. DontCloseHandle leaves the process's stdin open when in goes
        // out of scope.
        if (!spool.open() || !in.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw QuelboError(
                ErrorNumbers::PathFileAccess,
                QCoreApplication::translate("BatchCommands", "Path/File access error: %1 (%2)")
                    .arg(spool.fileName(), spool.errorString()));
        QByteArray block;
        // Copies at most 1 << 20 = 1048576 bytes a turn, so memory use does not grow with the
        // input. Empty input never enters the loop and leaves an empty spool. A write that takes
        // fewer bytes than the block, as on a full disk, ends the import.
        while (!(block = in.read(1 << 20)).isEmpty())
            if (spool.write(block) != block.size())
                throw QuelboError(
                    ErrorNumbers::DeviceIo,
                    QCoreApplication::translate("BatchCommands", "Device I/O error: %1 (%2)")
                        .arg(spool.fileName(), spool.errorString()));
        // The import opens the spool by its name, so bytes still in this object's buffer would be
        // missing from what it reads. The spool stays open and belongs to the caller; the file
        // goes when that object is destroyed.
        if (!spool.flush())
            throw QuelboError(ErrorNumbers::DeviceIo,
                              QCoreApplication::translate("BatchCommands", "Device I/O error: %1")
                                  .arg(spool.fileName()));
    });
}

} // namespace

int newCookbook(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QString name = args.at(0);
    // Must be set before CreateDB, which runs with these prompts.
    prompts.answerYes = args.isSet(QStringLiteral("overwrite"));
    // Nobody is there to answer the overwrite question: the option answers it.
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.New"), Guard::ReportAndContinue);
    if (!prompts.answerYes && QFileInfo::exists(name)) {
        // Throwing inside the guard sends this message through the same error report as other
        // failures. What run returns does not matter, since the command fails either way.
        guard.run([&] {
            throw QuelboError(
                ErrorNumbers::DatabaseExists,
                QCoreApplication::translate("BatchCommands",
                                            "%1 already exists; give --overwrite to replace it")
                    .arg(name));
        });
        return BatchTool::Failed;
    }
    CookbookFiles(context).CreateDB(name);
    // CreateDB hands back no result here, so its failure is read from two signs: a name that is
    // empty afterwards, or a report made through the prompts.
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
        // The document is built by hand in pieces, in the form {"chapters":[...],"recipes":[...]},
        // so that a large cookbook never has to be in memory as a whole.
        QByteArray out = "{\"chapters\":[";
        // The order of the tables is the order in the document: reaching Recipes closes the
        // chapters array and opens the next one.
        for (const char* table : {"Chapters", "Recipes"}) {
            if (QLatin1String(table) == QLatin1String("Recipes"))
                out += "],\"recipes\":[";
            std::unique_ptr<Recordset> rows = context.database->openRecordset(table);
            bool first = true;
            const bool whole = forEachRow(*rows, guard, [&] {
                // The row is made apart from out. If a field cannot be read, the exception leaves
                // before the comma and before first changes, so the document stays well formed
                // without that row.
                const QByteArray row = BatchJson::row(*rows);
                if (!first)
                    out += ',';
                first = false;
                out += row;
                // Tested after a whole row, so out can pass 1 MiB by the length of one row before
                // it is printed and emptied.
                if (out.size() > (1 << 20)) {
                    print(out);
                    out.clear();
                }
            });
            // Leaves only the lambda. The closing brackets are not printed, so a dump that was
            // broken off cannot be parsed as a complete one.
            if (!whole)
                return;
        }
        // Also sends what is left below the block size. Two empty tables give
        // {"chapters":[],"recipes":[]}.
        print(out + "]}\n");
    });
    return outcome(prompts, guard);
}

// Imports web pages: saved ones, standard input (-) and fetched addresses.
int importPages(AppContext& context, BatchPrompts& prompts, const QStringList& sources)
{
    // No file exists yet: it is created when spoolStandardInput opens it, with the X's replaced by
    // a unique part.
    QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/quelbo-batch-XXXXXX.html"));
    // Keeps the fetches alive until the function ends, because pages holds the paths they gave and
    // the import reads those only after the loop.
    std::vector<std::unique_ptr<WebFetch>> fetches;
    QList<WebPageSource> pages;
    for (const QString& source : sources) {
        if (isStandardStream(source)) {
            // Stdin can be read once only. When "-" is given twice, the open spool shows that it
            // has been read, and both pages name the same file.
            if (!spool.isOpen() && !spoolStandardInput(context, spool))
                return BatchTool::Failed;
            pages.append({spool.fileName(), {}, {}, QStringLiteral("standard input")});
        } else if (WebFetch::isWebAddress(source)) {
            auto fetch = std::make_unique<WebFetch>();
            // The first address that cannot be fetched ends the command here, before a page has
            // been imported, even when earlier sources were good.
            if (!fetch->run(source)) {
                prompts.messageBox(fetch->failure(), Prompts::OkOnly + Prompts::Exclamation,
                                   Prompts::applicationTitle());
                return BatchTool::Failed;
            }
            // The page takes its values from fetch before the next line moves the pointer away;
            // the other way round would use a null pointer.
            pages.append({fetch->path(), fetch->finalAddress(), fetch->charset(), source});
            fetches.push_back(std::move(fetch));
        } else {
            pages.append({source, {}, {}, {}});
        }
    }
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Import"), Guard::ReportAndAsk);
    StoreImportSink sink(context.database.get());
    SilentProgress progress;
    // All pages go through one run into one sink, so the counts printed below are totals over the
    // sources.
    const ImportResult result = ImportReaders::runPages(context, sink, progress, pages);
    // Finishes the sink whatever the run's result was, and before the counts are read.
    guard.run([&] { sink.finish(); });
    print(QStringLiteral("%1 recipes and %2 chapters added.\n")
              .arg(sink.recipesAdded())
              .arg(sink.chaptersAdded())
              .toUtf8());
    if (result.outcome != ImportResult::Completed || result.failed)
        return BatchTool::Failed;
    return outcome(prompts, guard);
}

int importFile(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    // The first positional argument is the cookbook, the rest are sources. constFirst needs at
    // least one of them, so the command's argument names must demand it.
    const QStringList sources = args.positional().mid(1);
    const QString source = sources.constFirst();
    const QString typeName = args.value(QStringLiteral("type"));
    // A type given with --type wins over the file name. Without it the first source alone decides,
    // also for the sources after it.
    auto type =
        typeName.isEmpty() ? ImportReaders::forFileName(source) : ImportReaders::fromName(typeName);
    // An address is read as a web page whatever its ending, but only when --type was not given.
    if (typeName.isEmpty() && WebFetch::isWebAddress(source))
        type = ImportReaders::WebPageFile;
    if (!type)
        return args.wrongUsage(
            QCoreApplication::translate("BatchCommands", "give the type of %1 with --type")
                .arg(source));
    // Pages branch off here because they alone may have several sources; --encoding and
    // --remove-spaces are read only for the other types.
    if (*type == ImportReaders::WebPageFile) {
        if (!openCookbook(context, prompts, args.at(0)))
            return BatchTool::Failed;
        // Without --on-error the value is empty, which is not "stop", so the import goes on after
        // a failure. It has to be set before the import starts.
        prompts.continueAfterFailure =
            args.value(QStringLiteral("on-error")) != QLatin1String("stop");
        return importPages(context, prompts, sources);
    }
    if (sources.size() > 1)
        return args.wrongUsage(QCoreApplication::translate(
            "BatchCommands", "several sources are read for the type html only"));
    const QString encodingName = args.value(QStringLiteral("encoding"), QStringLiteral("auto"));
    const auto encoding = SourceEncodings::fromName(encodingName);
    if (!encoding)
        return args.unknown(QStringLiteral("encoding"), encodingName);
    const bool removeSpaces = args.isSet(QStringLiteral("remove-spaces"));
    const bool fromStdin = isStandardStream(source);
    // The html type has already left above, so two text types remain that can be read from a
    // spooled copy.
    if (fromStdin && *type != ImportReaders::MasterCookFile &&
        *type != ImportReaders::MealMasterFile)
        return args.wrongUsage(QCoreApplication::translate(
            "BatchCommands",
            "standard input (-) is read for the text types mxp, mmf and html only"));
    // The cookbook is opened only after the checks of the command line, so wrong usage is answered
    // without touching it.
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    prompts.continueAfterFailure = args.value(QStringLiteral("on-error")) != QLatin1String("stop");
    // Declared at this level and not in the block below, since its file must exist until the
    // import has read path.
    QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/quelbo-batch-XXXXXX.txt"));
    QString path = source;
    if (fromStdin) {
        if (!spoolStandardInput(context, spool))
            return BatchTool::Failed;
        path = spool.fileName();
        // Possible only now that the spool has its name: messages about that temporary path then
        // speak of standard input.
        prompts.showFileAs(path, QCoreApplication::translate("BatchCommands", "standard input"));
    }

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Import"), Guard::ReportAndAsk);
    StoreImportSink sink(context.database.get());
    SilentProgress progress;
    const ImportResult result =
        ImportReaders::run(*type, context, sink, progress, {removeSpaces, *encoding}, path);
    guard.run([&] { sink.finish(); });
    // Each count chooses its own singular or plural: 1 and 2 give "1 recipe and 2 chapters added."
    // The line is printed for a failed import too, as the sink may have added some by then.
    print((QCoreApplication::translate("BatchCommands", "%1 and %2 added.")
               .arg(countedText("BatchCommands", QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipe"),
                                QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipes"),
                                sink.recipesAdded()),
                    countedText("BatchCommands", QT_TRANSLATE_N_NOOP("BatchCommands", "%n chapter"),
                                QT_TRANSLATE_N_NOOP("BatchCommands", "%n chapters"),
                                sink.chaptersAdded())) +
           u'\n')
              .toUtf8());
    // An import that stopped short fails even when nothing was reported.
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
        // Declared after rows, so it is destroyed first, at the end of the lambda. Its destructor
        // writes the last block, so rows read before a stop still come out.
        BatchJson::Writer out;
        forEachRow(*rows, guard, [&] { out.line(*rows); });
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
    // Collects the targets given, with their dashes, for the message: --text and --cookbook
    // together give "give only one of --text, --cookbook".
    QStringList given;
    for (const QString& each : targets)
        if (args.isSet(each))
            given.append(QStringLiteral("--") + each);
    if (given.size() != 1)
        return args.wrongUsage(
            given.isEmpty() ? QCoreApplication::translate("BatchCommands",
                                                          "give one of --text, --clipboard-text, "
                                                          "--cookbook or --mealmaster")
                            : QCoreApplication::translate("BatchCommands", "give only one of %1")
                                  .arg(given.join(", ")));
    // Takes the two dashes off again, "--mealmaster" to "mealmaster", so that kind also serves as
    // the option's name in args.value.
    const QString kind = given.first().mid(2);
    const QString target = args.value(kind);
    const bool deleteAfter = args.isSet(QStringLiteral("delete-after"));
    if (deleteAfter && kind != QLatin1String("cookbook"))
        return args.wrongUsage(QCoreApplication::translate(
            "BatchCommands", "--delete-after goes with --cookbook only"));
    // An option can be set and still have an empty value, as in "--text=".
    if (target.isEmpty())
        return args.wrongUsage(
            QCoreApplication::translate("BatchCommands", "--%1 needs a file name").arg(kind));
    if (kind == QLatin1String("cookbook") && isStandardStream(target))
        return args.wrongUsage(BatchSteps::noStreamForCookbook());
    const bool mealMaster = kind == QLatin1String("mealmaster");
    if (args.isSet(QStringLiteral("encoding")) && !mealMaster)
        return args.wrongUsage(
            QCoreApplication::translate("BatchCommands", "--encoding goes with --mealmaster only"));
    // A Meal-Master file is written in Windows-1252 unless --encoding says otherwise.
    const QString encodingName =
        args.value(QStringLiteral("encoding"), QStringLiteral("windows-1252"));
    const auto encoding = SourceEncodings::fromName(encodingName);
    // Automatic can be meant only for reading, where there is text to judge by; writing needs a
    // definite encoding. The test runs for each kind of target, and the others pass it with the
    // default.
    if (!encoding || *encoding == SourceEncoding::Automatic)
        return args.unknown(QStringLiteral("encoding"), encodingName);
    const QString book = args.at(0);
    if (!openCookbook(context, prompts, book))
        return BatchTool::Failed;

    // The preferences as the program loads them on first use.
    ExportPreferences preferences;
    // Preferences have a guard of their own that reports and continues. The exit code at the end
    // asks this guard, so a failure in loading still makes the command fail.
    Guard loading(context.errorReport, QStringLiteral("PreferencesForm.Form_Load"),
                  Guard::ReportAndContinue);
    preferences.load(context.settings, ExportPreferences::FirstUse, loading);

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Export"), Guard::ReportAndAsk);
    bool empty = false;
    // An empty selection is a failure: a script must not take an older file for new output.
    if (!openSelection(context, guard, query, empty))
        return BatchTool::Failed;
    // openSelection has put the recordset into the context, so the pointer may be followed only
    // after it returned true.
    Recordset& selection = *context.mainRecordset;
    bool done = false;
    if (kind == QLatin1String("text")) {
        done = exportText(context, prompts, preferences, selection, target);
    } else if (kind == QLatin1String("clipboard-text")) {
        done = copyAsClipboardText(context, preferences, selection, target);
    } else if (mealMaster) {
        ExportProgress progress;
        MealMasterExporter exporter(context, progress);
        // Lives outside the lambda because the counts are needed after the write, whichever way
        // the file was made.
        MealMasterExporter::Result written;
        const auto write = [&](const QString& path) {
            written = exporter.CreateMMFFile(path, selection, *encoding);
            return written.outcome == MealMasterExporter::Result::Completed;
        };
        done = isStandardStream(target)
                   ? throughStandardOutput(context, prompts, QStringLiteral("export.mmf"), write)
                   : write(target);
        // A file that was not completed holds no recipes to count.
        if (done)
            tell(target,
                 (QCoreApplication::translate("BatchCommands", "%1, %2.")
                      .arg(countedText("BatchCommands",
                                       QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipe written"),
                                       QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipes written"),
                                       written.exported),
                           countedText("BatchCommands",
                                       QT_TRANSLATE_N_NOOP("BatchCommands",
                                                           "%n character written as \"?\""),
                                       QT_TRANSLATE_N_NOOP("BatchCommands",
                                                           "%n characters written as \"?\""),
                                       written.replaced)) +
                  u'\n')
                     .toUtf8());
    } else {
        ExportProgress progress;
        // Set before the exporter runs, as it answers the question whether to delete. Without
        // --confirm the value is empty and the answer is no.
        prompts.answerYes = args.value(QStringLiteral("confirm")) == QLatin1String("yes");
        prompts.yesWithoutCopy = args.isSet(QStringLiteral("without-trash"));
        // With --delete-after and --confirm yes, 5 recipes exported and 3 deleted is a failure
        // although the new cookbook is complete. Without either of the two, the number deleted is
        // not looked at.
        const CookbookExporter::Result result =
            CookbookExporter(context, progress)
                .CreateQCBFile(target, selection, {deleteAfter, true});
        // A confirmed delete that did not happen (no copy in the trash) is a failure.
        done = result.outcome == CookbookExporter::Result::Completed &&
               (!deleteAfter || !prompts.answerYes || result.deleted == result.exported);
    }
    // A completed file is not enough: a report made through the prompts on the way also turns the
    // result into Failed.
    return done && outcome(prompts, loading) == BatchTool::Success ? BatchTool::Success
                                                                   : BatchTool::Failed;
}

} // namespace BatchCommands

namespace BatchCommands {

using namespace BatchSteps;

int trash(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Trash"), Guard::ReportAndAsk);
    guard.run([&] {
        // Gathers one object per line and prints them together after the loop, so a failure while
        // the entries are read prints nothing. An empty trash gives empty output.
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
    // All IDs are checked before the cookbook is opened, so one bad argument such as "12a" means
    // that none is restored.
    QList<qint64> ids;
    for (const QString& arg : args.positional().mid(1)) {
        bool number = false;
        ids.append(arg.toLongLong(&number));
        if (!number)
            return args.wrongUsage(
                QCoreApplication::translate("BatchCommands",
                                            "'%1' is not the ID of a recipe in the trash "
                                            "(see trash BOOK)")
                    .arg(arg));
    }
    if (!openCookbook(context, prompts, args.at(0)))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Restore"), Guard::ReportAndAsk);
    // Stays 0 when the restore throws, so the line below then says that 0 recipes were restored.
    qint64 restored = 0;
    const bool done = guard.run(
        [&] { restored = RecipeTrash(*context.database, context.trashFolder).restore(ids); });
    print((countedText("BatchCommands", QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipe restored."),
                       QT_TRANSLATE_N_NOOP("BatchCommands", "%n recipes restored."), restored) +
           u'\n')
              .toUtf8());
    // A failed restore (a full disk, a lock) has said its cause: the IDs may all be there.
    if (done && restored < ids.size()) {
        BatchPrompts::sayError(
            QCoreApplication::translate("BatchCommands", "%1 of the IDs are not in the trash of %2")
                .arg(ids.size() - restored)
                .arg(args.at(0)));
        return BatchTool::Failed;
    }
    return outcome(prompts, guard);
}

} // namespace BatchCommands
