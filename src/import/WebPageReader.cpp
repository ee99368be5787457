// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/WebPageReader.h"

#include "frame/CountedText.h"
#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "import/HtmlPageScan.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "import/SchemaRecipes.h"
#include "import/SourceFileScan.h"
#include "store/AppContext.h"
#include "store/TextFold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace {

// The parser reads from blocks of this size (a 64 KB block cost the push parser a look ahead
// anew at each one).
constexpr qsizetype BlockSize = 1 << 20;
// Where a page's <meta> charset stands.
constexpr qsizetype HeadSize = 1 << 16;

// The decoder a page's bytes need; an invalid decoder means "UTF-8 as it is".
QStringDecoder decoderFor(const WebPageSource& page, const QByteArray& start, qsizetype& skip)
{
    // Both outputs count: the caller drops skip bytes before reading, and an invalid decoder tells
    // it to pass the bytes on undecoded.
    skip = 0;
    // The three bytes of a UTF-8 mark are skipped by the caller, so the parser never sees them as
    // text; the rest needs no conversion.
    if (start.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
        return QStringDecoder();
    }
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16, QStringConverter::Flag::ConvertInitialBom);
    // Turns a charset label into a decoder. " ISO-8859-1 " is trimmed and lowercased, then becomes
    // "windows-1252", which gives printable characters to most of the bytes 0x80-0x9F that Latin-1
    // keeps for control codes. A label Qt does not know yields an invalid decoder, so callers must
    // test isValid() before returning it, or the page would pass as UTF-8.
    const auto named = [](QByteArray name) {
        name = name.trimmed().toLower();
        // What browsers read for these labels.
        if (name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii" ||
            name == "iso8859-1" || name == "l1")
            name = "windows-1252";
        return QStringDecoder(name.constData());
    };
    const SourceFileScan scan = SourceFileScan::of(page.path);
    // The server's charset goes before the UTF-8 test below, so a server that says windows-1252 is
    // believed even when the bytes are valid UTF-8. A server that says UTF-8 is believed only when
    // the bytes agree; otherwise, as with an unknown label, the search goes on.
    if (!page.charset.isEmpty()) {
        const QByteArray name = page.charset.trimmed().toLower();
        if ((name == "utf-8" || name == "utf8") && scan.validUtf8)
            return QStringDecoder();
        QStringDecoder decoder = named(page.charset);
        if (decoder.isValid() && name != "utf-8" && name != "utf8")
            return decoder;
    }
    // Bytes that are all UTF-8 are read so whatever the page says: a Latin
    // charset named on a UTF-8 page is the usual mistake, and bytes of any
    // other charset are hardly ever valid UTF-8.
    if (scan.validUtf8)
        return QStringDecoder();
    HtmlPageScan sniff;
    // Latin-1 maps each byte to one character, so this gives the scan valid UTF-8 whatever the
    // real charset is, with the ASCII of the tags unchanged. Other letters may come out wrong,
    // which does not matter as only the charset name is taken from this scan.
    QByteArray head = QString::fromLatin1(start).toUtf8();
    // The first call hands over the whole head and leaves it empty; the second returns that empty
    // array, which ends the scan.
    sniff.read([&head] { return std::exchange(head, QByteArray()); });
    const QByteArray declared = sniff.metaCharset().trimmed().toLower();
    // A page that declares UTF-8 is not believed here, since its bytes have already failed the
    // UTF-8 test.
    if (!declared.isEmpty() && declared != "utf-8" && declared != "utf8") {
        QStringDecoder decoder = named(declared);
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1252");
}

// Works on UTF-8, after decoding: in UTF-16 every ASCII letter has a zero byte, so dropping zeros
// from the raw bytes would destroy the text. The search comes first so that a block without NUL is
// returned without being rewritten.
QByteArray withoutNul(QByteArray utf8)
{
    if (std::memchr(utf8.constData(), 0, size_t(utf8.size())))
        utf8.replace('\0', QByteArray());
    return utf8;
}

// Reads the page into scan, block by block; progress gets the part read (0-1).
void scanPage(const WebPageSource& page, HtmlPageScan& scan,
              const std::function<void(double)>& progress)
{
    FileNames::requireValidName(page.path);
    // Checked apart from opening, so that a missing file is told as FileNotFound and one that
    // exists but cannot be opened as PathFileAccess.
    if (page.path.isEmpty() || !QFileInfo::exists(page.path))
        throw QuelboError::of(ErrorNumbers::FileNotFound);
    FileNames::requireRegularFile(page.path);
    QFile file(page.path);
    if (!file.open(QIODevice::ReadOnly))
        throw QuelboError::of(ErrorNumbers::PathFileAccess);
    const qint64 size = file.size();
    // peek leaves the read position at the start, so the skip below removes just the byte order
    // mark and the head is read again as part of the page.
    const QByteArray start = file.peek(HeadSize);
    qsizetype skip = 0;
    // One decoder serves all blocks because it keeps state: a character whose bytes are split
    // between two blocks is completed with the next one. A new decoder for each block would break
    // it.
    QStringDecoder decoder = decoderFor(page, start, skip);
    file.skip(skip);
    qint64 read = 0;
    scan.read([&]() -> QByteArray {
        // A block of only NUL bytes is no end of the page.
        for (;;) {
            const QByteArray block = file.read(BlockSize);
            // An empty read means either the end or an error; without the check, a page cut off by
            // a read error would pass as complete.
            if (block.isEmpty()) {
                if (file.error() != QFileDevice::NoError)
                    throw QuelboError(
                        ErrorNumbers::DeviceIo,
                        QStringLiteral("Device I/O error (%1)").arg(file.errorString()));
                return block;
            }
            // Counts the bytes of the file, not the decoded ones, so that it compares with size.
            read += block.size();
            if (size > 0)
                progress(double(read) / double(size));
            QByteArray utf8 =
                withoutNul(decoder.isValid() ? QString(decoder.decode(block)).toUtf8() : block);
            if (!utf8.isEmpty())
                return utf8;
        }
    });
}

} // namespace

// Keeps references only: the context, the sink and the progress must outlive the reader.
WebPageReader::WebPageReader(AppContext& context, ImportSink& sink, ProgressSink& progress)
    : context_(context), sink_(sink), progress_(progress)
{
}

WebPageReader::~WebPageReader() = default;

QList<WebRecipeRecord> WebPageReader::recipesOf(const WebPageSource& page)
{
    HtmlPageScan scan;
    // Must come before any of scan's results are taken, the facts below included.
    scanPage(page, scan, [](double) {});
    WebPageFacts facts{page.address, scan.canonicalUrl(), scan.openGraphUrl(), scan.siteName(),
                       scan.title()};
    QList<WebRecipe> found;
    for (const QByteArray& script : scan.jsonLd()) {
        const std::optional<QJsonValue> value = SchemaRecipes::parseScript(script);
        if (!value) // a broken script hides none of the others
            continue;
        for (const QJsonObject& recipe : SchemaRecipes::find(*value))
            found.append(SchemaRecipes::read(recipe));
        // The page's own og:site_name wins; otherwise the first script that yields a site name
        // sets it, and later ones leave it alone.
        if (facts.siteName.isEmpty())
            facts.siteName = SchemaRecipes::siteName(*value);
    }
    // Microdata of a recipe the scripts gave already is the same recipe.
    QStringList names;
    // Folded names are compared, and the list is not extended below: a microdata recipe is dropped
    // only for a name the scripts gave, not for that of another microdata recipe.
    for (const WebRecipe& recipe : found)
        names.append(TextFold::fold(recipe.name));
    for (const QJsonObject& item : scan.microdata()) {
        for (const QJsonObject& object : SchemaRecipes::find(item)) {
            WebRecipe recipe = SchemaRecipes::read(object);
            if (!names.contains(TextFold::fold(recipe.name)))
                found.append(std::move(recipe));
        }
    }
    // The one recipe of data without ingredients or steps takes them from
    // the page's own lists (of several, none knows which lists are its own).
    if (found.size() == 1) {
        WebRecipe& recipe = found.first();
        if (recipe.ingredients.isEmpty())
            recipe.ingredients = scan.ingredientLines();
        if (recipe.instructions.isEmpty()) {
            // Lines taken from the page are all steps, none a heading, so each gets a number in
            // the record.
            for (const QString& step : scan.stepLines())
                recipe.instructions.append({step, false});
        }
    }
    QList<WebRecipeRecord> records;
    for (const WebRecipe& recipe : found)
        records.append(WebRecipeRecord::of(recipe, facts));
    return records;
}

// Runs one action under the guard of the current run, so guard_ must be set. Errors are caught
// first to let the sink prepare for a message box and to add the page's name, then thrown on for
// the guard to handle: "Text" on a.html becomes "Text (a.html)". False means the import must end;
// true does not prove that the action succeeded.
bool WebPageReader::step(const std::function<void()>& action, const QString& page)
{
    return guard_->run([&] {
        try {
            action();
        } catch (const QuelboError& e) {
            sink_.beforeReport(context_.prompts);
            throw QuelboError(
                e.number(), page.isEmpty() ? e.description()
                                           : QStringLiteral("%1 (%2)").arg(e.description(), page));
        } catch (const std::exception& e) {
            sink_.beforeReport(context_.prompts);
            throw QuelboError(ErrorNumbers::Unexpected,
                              QStringLiteral("%1 (%2)").arg(QString::fromUtf8(e.what()), page));
        }
    }) && !sink_.stopped();
}

ImportResult WebPageReader::run(const QList<WebPageSource>& pages)
{
    Guard guard(context_.errorReport, QStringLiteral("ImportForm.ImportHTML"), Guard::ReportAndAsk);
    // guard_ points to a local object, so each return from here on must go through end, which
    // clears it.
    guard_ = &guard;
    // Reset here so that a reader can run again and the accessors tell about the last run only.
    recipes_ = pagesWith_ = pagesWithout_ = shortened_ = 0;
    without_.clear();
    // Taken once, so all recipes of a run carry the same date even past midnight.
    today_ = QDate::currentDate();
    const auto end = [&](ImportResult::Outcome outcome) {
        progress_.finished();
        guard_ = nullptr;
        return ImportResult{outcome, recipes_, guard.failed() || pagesWithout_ > 0};
    };
    // A failure here ends the run through end as well, so finished() can reach the progress sink
    // without started() before it.
    if (!step([&] { sink_.open(); }, QString()))
        return end(ImportResult::Stopped);
    progress_.started();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (!readPage(pages.at(i), i, pages.size()))
            return end(ImportResult::Stopped);
    }
    // The last rows are committed first: a failed commit is no success.
    if (!step([&] { sink_.beforeQuestion(); }, QString()))
        return end(ImportResult::Stopped);
    progress_.progress(100.0);
    context_.prompts.messageBox(closingMessage(pages),
                                recipes_ > 0 ? Prompts::OkOnly
                                             : Prompts::OkOnly + Prompts::Exclamation,
                                Prompts::applicationTitle());
    // One page with recipes is enough for Completed; the pages without any show in the result's
    // last field.
    return end(pagesWith_ > 0 ? ImportResult::Completed : ImportResult::WrongFormat);
}

bool WebPageReader::readPage(const WebPageSource& page, qsizetype index, qsizetype count)
{
    const QString shown =
        page.shownName.isEmpty() ? QDir::toNativeSeparators(page.path) : page.shownName;
    // Progress moves by whole pages: the second of four pages has index 1 and starts at 25.
    progress_.progress(100.0 * double(index) / double(count));
    QList<WebRecipeRecord> records;
    bool read = false;
    // Returns false only to stop the whole import; a page that fails while the guard goes on is
    // passed over.
    if (!step(
            [&] {
                records = recipesOf(page);
                read = true;
            },
            shown))
        return false;
    // step can return true after a reported error, and then records is empty because nothing was
    // read. Without this test such a page would be counted as one without a recipe.
    if (!read)
        return true;
    if (records.isEmpty()) {
        ++pagesWithout_;
        without_.append(shown);
        return true;
    }
    // Counted once recipes are found, before any is stored.
    ++pagesWith_;
    for (WebRecipeRecord& record : records) {
        record.recipe.DateModified = today_;
        // Each recipe has its own step, so after one failure the import can go on with the next.
        if (!step(
                [&] {
                    sink_.addRecipe(record.recipe);
                    // Reached only when addRecipe did not throw, so both counts cover stored
                    // recipes alone.
                    ++recipes_;
                    shortened_ += record.shortened ? 1 : 0;
                },
                shown))
            return false;
    }
    return true;
}

QString WebPageReader::closingMessage(const QList<WebPageSource>& pages) const
{
    QString text;
    // constFirst needs a non-empty list; readPage appends to without_ whenever it raises
    // pagesWithout_, so one entry is there.
    if (pages.size() == 1 && pagesWithout_ == 1) {
        return tr("%1 holds no recipe in a form this program reads (schema.org Recipe data).")
            .arg(without_.constFirst());
    }
    if (pages.size() == 1) {
        text = tr("Import completed successfully.");
    } else {
        // The inner text fills the %1 that the outer one leaves: 3 recipes and 2 pages give "3
        // recipes from 2 pages."
        text =
            countedText("WebPageReader", QT_TRANSLATE_N_NOOP("WebPageReader", "%n recipe from %1."),
                        QT_TRANSLATE_N_NOOP("WebPageReader", "%n recipes from %1."), recipes_)
                .arg(countedText("WebPageReader", QT_TRANSLATE_N_NOOP("WebPageReader", "%n page"),
                                 QT_TRANSLATE_N_NOOP("WebPageReader", "%n pages"), pages.size()));
        if (pagesWithout_ > 0) {
            // Names five pages at most, to keep the message box small: with 7 such pages it says
            // 7, lists five and ends with "…".
            QStringList named = without_.mid(0, 5);
            if (without_.size() > named.size())
                named.append(QStringLiteral("…"));
            text +=
                QLatin1Char(' ') +
                countedText("WebPageReader",
                            QT_TRANSLATE_N_NOOP("WebPageReader", "%n page without a recipe: %1."),
                            QT_TRANSLATE_N_NOOP("WebPageReader", "%n pages without a recipe: %1."),
                            pagesWithout_)
                    .arg(named.join(QLatin1String(", ")));
        }
    }
    // Counts recipes, not fields: one with both name and source cut adds 1.
    if (shortened_ > 0)
        text += QLatin1Char(' ') +
                countedText(
                    "WebPageReader",
                    QT_TRANSLATE_N_NOOP("WebPageReader", "%n recipe had a field too long for the "
                                                         "cookbook; it was shortened."),
                    QT_TRANSLATE_N_NOOP("WebPageReader", "%n recipes had a field too long for the "
                                                         "cookbook; it was shortened."),
                    shortened_);
    return text;
}
