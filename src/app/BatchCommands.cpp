// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchCommands.h"

#include "app/BatchJson.h"
#include "app/BatchPrompts.h"
#include "app/BatchTool.h"
#include "export/ClipboardCopy.h"
#include "export/ClipboardSink.h"
#include "export/CookbookExporter.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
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
#include <QPageSize>
#include <cstdio>
#include <limits>

namespace BatchCommands {

namespace {

void print(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void usageError(const QString& text)
{
    std::fputs((QStringLiteral("quelbo-batch: ") + text + u'\n').toUtf8().constData(), stderr);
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

// Takes "--name VALUE" out of args; false when the value is missing.
bool takeOption(QStringList& args, const QString& name, QString& value)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    value = args.at(at + 1);
    args.remove(at, 2);
    return true;
}

// The clipboard copy's parts, joined, as the batch tool writes them.
class JoinedClipboard : public ClipboardSink {
public:
    void clear() override { text.clear(); }
    void setText(const QString& part) override { text += part; }
    QString text;
};

// The query text of a --scope value; empty when the value is not one (an ID
// out of the range of IDs is said so on stderr).
QString scopeQuery(const QString& scope)
{
    if (scope == QLatin1String("file"))
        return Selections::recipeFile();
    const qsizetype colon = scope.indexOf(u':');
    const QString kind = scope.left(colon);
    const QString value = colon < 0 ? QString() : scope.mid(colon + 1);
    if (kind == QLatin1String("query"))
        return value;
    bool isNumber = false;
    const qlonglong wide = value.toLongLong(&isNumber);
    if (!isNumber)
        return QString();
    if (wide < std::numeric_limits<qint32>::min() || wide > std::numeric_limits<qint32>::max()) {
        usageError(QStringLiteral("export: the ID %1 in --scope %2 is out of range (IDs go up to "
                                  "%3)")
                       .arg(value, scope)
                       .arg(std::numeric_limits<qint32>::max()));
        return QString();
    }
    const auto id = qint32(wide);
    if (kind == QLatin1String("chapter"))
        return Selections::chapter(id);
    if (kind == QLatin1String("recipe"))
        return Selections::recipe(id);
    return QString();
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
        usageError(QStringLiteral("the selection holds no recipes; nothing was written"));
    return false;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size() && file.flush())
        return true;
    usageError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return false;
}

} // namespace

int newCookbook(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    QStringList rest = args;
    prompts.answerYes = rest.removeAll(QStringLiteral("--overwrite")) > 0;
    if (rest.size() != 1 || rest.first().startsWith(QLatin1String("--"))) {
        usageError(QStringLiteral("new needs one cookbook file name"));
        return BatchTool::WrongUsage;
    }
    QString name = rest.first();
    CookbookFiles(context).CreateDB(name);
    if (name.isEmpty() || prompts.failureReported())
        return BatchTool::Failed;
    return BatchTool::Success;
}

int dump(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    if (args.size() != 1) {
        usageError(QStringLiteral("dump needs one cookbook file name"));
        return BatchTool::WrongUsage;
    }
    if (!openCookbook(context, prompts, args.first()))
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

int importFile(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    QStringList rest = args;
    QString typeName;
    QString encodingName = QStringLiteral("auto");
    QString onError = QStringLiteral("continue");
    const bool removeSpaces = rest.removeAll(QStringLiteral("--remove-spaces")) > 0;
    if (!takeOption(rest, QStringLiteral("--type"), typeName) ||
        !takeOption(rest, QStringLiteral("--encoding"), encodingName) ||
        !takeOption(rest, QStringLiteral("--on-error"), onError)) {
        usageError(QStringLiteral("import: an option lacks its value"));
        return BatchTool::WrongUsage;
    }
    if (rest.size() != 2 || rest.at(0).startsWith(QLatin1String("--")) ||
        rest.at(1).startsWith(QLatin1String("--"))) {
        usageError(QStringLiteral("import needs a cookbook file name and a source file name"));
        return BatchTool::WrongUsage;
    }
    const auto type = typeName.isEmpty() ? ImportReaders::forFileName(rest.at(1))
                                         : ImportReaders::fromName(typeName);
    if (!type) {
        usageError(QStringLiteral("import: give the source type with --type qcb, mxp, mmf or otm"));
        return BatchTool::WrongUsage;
    }
    const auto encoding = SourceEncodings::fromName(encodingName);
    if (!encoding) {
        usageError(QStringLiteral("import: unknown encoding '%1'").arg(encodingName));
        return BatchTool::WrongUsage;
    }
    if (onError != QLatin1String("continue") && onError != QLatin1String("stop")) {
        usageError(QStringLiteral("import: --on-error takes continue or stop"));
        return BatchTool::WrongUsage;
    }
    if (!openCookbook(context, prompts, rest.at(0)))
        return BatchTool::Failed;
    prompts.continueAfterFailure = onError == QLatin1String("continue");

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Import"), Guard::ReportAndAsk);
    StoreImportSink sink(context.database.get());
    SilentProgress progress;
    const ImportResult result =
        ImportReaders::run(*type, context, sink, progress, {removeSpaces, *encoding}, rest.at(1));
    guard.run([&] { sink.finish(); });
    print(QStringLiteral("%1 recipes and %2 chapters added.\n")
              .arg(sink.recipesAdded())
              .arg(sink.chaptersAdded())
              .toUtf8());
    if (result.outcome != ImportResult::Completed)
        return BatchTool::Failed;
    return outcome(prompts, guard);
}

int query(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    if (args.size() != 2) {
        usageError(QStringLiteral("query needs a cookbook file name and a query text"));
        return BatchTool::WrongUsage;
    }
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

int exportScope(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    QString book, query, target, confirm = QStringLiteral("no");
    enum { None, Text, ClipboardText, Cookbook } kind = None;
    bool deleteAfter = false;
    bool wrong = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const auto value = [&] {
            if (i + 1 >= args.size()) {
                wrong = true;
                return QString();
            }
            return args.at(++i);
        };
        if (arg == QLatin1String("--scope")) {
            query = scopeQuery(value());
            wrong = wrong || query.isEmpty();
        } else if (arg == QLatin1String("--text") || arg == QLatin1String("--clipboard-text") ||
                   arg == QLatin1String("--cookbook")) {
            wrong = wrong || kind != None;
            kind = arg == QLatin1String("--text")             ? Text
                   : arg == QLatin1String("--clipboard-text") ? ClipboardText
                                                              : Cookbook;
            target = value();
        } else if (arg == QLatin1String("--delete-after")) {
            deleteAfter = true;
        } else if (arg == QLatin1String("--without-trash")) {
            prompts.yesWhereNoIsDefault = true;
        } else if (arg == QLatin1String("--confirm")) {
            confirm = value();
            wrong = wrong || (confirm != QLatin1String("yes") && confirm != QLatin1String("no"));
        } else if (book.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            book = arg;
        } else {
            wrong = true;
        }
    }
    if (wrong || book.isEmpty() || query.isEmpty() || kind == None || target.isEmpty() ||
        (kind != Cookbook && deleteAfter)) {
        usageError(QStringLiteral("usage: export BOOK --scope file|chapter:ID|recipe:ID|query:TEXT "
                                  "(--text OUT | --clipboard-text OUT | --cookbook OUT "
                                  "[--delete-after] [--confirm yes|no] [--without-trash])"));
        return BatchTool::WrongUsage;
    }
    if (!openCookbook(context, prompts, book))
        return BatchTool::Failed;

    // The preferences as the program loads them on first use.
    ExportPreferences preferences;
    Guard loading(context.errorReport, QStringLiteral("PreferencesForm.Form_Load"),
                  Guard::ReportAndContinue);
    preferences.load(context.settings, ExportPreferences::FirstUse, loading);

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Export"), Guard::ReportAndAsk);
    bool empty = false;
    if (!openSelection(context, guard, query, empty))
        return empty ? outcome(prompts, loading) : BatchTool::Failed;
    Recordset& selection = *context.mainRecordset;
    ExportProgress progress;
    bool done = false;
    switch (kind) {
    case Text:
        done = TextFileExporter(context, preferences, progress).CreateTextFile(target, selection);
        break;
    case ClipboardText: {
        JoinedClipboard clipboard;
        done = ClipboardCopy(context, preferences, clipboard, progress, ClipboardCopy::Silent)
                       .CopyToClipboard(selection) == ClipboardCopy::Completed &&
               writeText(target, clipboard.text);
        break;
    }
    case Cookbook: {
        prompts.answerYes = confirm == QLatin1String("yes");
        const CookbookExporter::Result result =
            CookbookExporter(context, progress)
                .CreateQCBFile(target, selection, {deleteAfter, true});
        // A confirmed delete that did not happen (no copy in the trash) is a failure.
        done = result.outcome == CookbookExporter::Result::Completed &&
               (!deleteAfter || !prompts.answerYes || result.deleted == result.exported);
        break;
    }
    case None: break;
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

int printScope(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    QStringList rest = args;
    QString scope, pdf, cards, paper;
    const bool wrong = !takeOption(rest, QStringLiteral("--scope"), scope) ||
                       !takeOption(rest, QStringLiteral("--pdf"), pdf) ||
                       !takeOption(rest, QStringLiteral("--cards"), cards) ||
                       !takeOption(rest, QStringLiteral("--paper"), paper);
    const QString query = scopeQuery(scope);
    const QString book = rest.size() == 1 && !rest.first().startsWith(QLatin1String("--"))
                             ? rest.first()
                             : QString();
    PrintChoices::Card card = PrintChoices::LargeCard;
    QPageSize::PageSizeId paperId = PrintEngine::defaultPaper();
    // Index cards are printed for one recipe only, as File > Print > Recipe allows.
    const bool cardScope = scope.startsWith(QLatin1String("recipe:"));
    if (wrong || book.isEmpty() || query.isEmpty() || pdf.isEmpty() ||
        (!cards.isEmpty() && (!cardScope || !cardNamed(cards, card))) ||
        (!paper.isEmpty() && !paperNamed(paper, paperId))) {
        usageError(QStringLiteral("usage: print BOOK --scope file|chapter:ID|recipe:ID|query:TEXT "
                                  "--pdf OUT.pdf [--cards 3x5|4x6|5x8 (with recipe:ID only)] "
                                  "[--paper A4|Letter|Legal|...]"));
        return BatchTool::WrongUsage;
    }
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
    PdfTarget target(pdf);
    bool laidOut = false;
    guard.run([&] {
        engine.setPaperSizeCode(paperId);
        if (choices.indexCardMode()) {
            const IndexCards::Geometry geometry = IndexCards::of(card);
            engine.setPageOrientation(PrintEngine::Landscape);
            engine.setPaperHeightTwips(geometry.paperHeight);
            engine.setPaperWidthTwips(geometry.paperWidth);
        }
        engine.setPrinter(&target);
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

int trash(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        usageError(QStringLiteral("trash needs one cookbook file name"));
        return BatchTool::WrongUsage;
    }
    if (!openCookbook(context, prompts, args.first()))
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

int restore(AppContext& context, BatchPrompts& prompts, const QStringList& args)
{
    QList<qint64> ids;
    for (const QString& arg : args.mid(1)) {
        bool number = false;
        ids.append(arg.toLongLong(&number));
        if (!number) {
            ids.clear();
            break;
        }
    }
    if (args.size() < 2 || ids.isEmpty()) {
        usageError(QStringLiteral("restore needs a cookbook file name and the IDs of the "
                                  "recipes in its trash (see trash BOOK)"));
        return BatchTool::WrongUsage;
    }
    if (!openCookbook(context, prompts, args.first()))
        return BatchTool::Failed;
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Restore"), Guard::ReportAndAsk);
    qint64 restored = 0;
    guard.run([&] { restored = RecipeTrash(*context.database, context.trashFolder).restore(ids); });
    print(QStringLiteral("%1 recipes restored.\n").arg(restored).toUtf8());
    if (restored < ids.size()) {
        usageError(QStringLiteral("%1 of the IDs are not in the trash of %2")
                       .arg(ids.size() - restored)
                       .arg(args.first()));
        return BatchTool::Failed;
    }
    return outcome(prompts, guard);
}

} // namespace BatchCommands
