// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportReaders.h"

#include "frame/ErrorReport.h"
#include "frame/FileNames.h"
#include "frame/Prompts.h"
#include "import/CookbookFileReader.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/OtmReader.h"
#include "store/AppContext.h"

#include "store/foreign/JetCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace ImportReaders {

namespace {

// The readers of a format, with the options or without.
template <class Reader>
ImportResult readWithout(AppContext& context, ImportSink& sink, ProgressSink& progress,
                         const ImportOptions&, const QString& sourcePath)
{
    // Drops the options so that readers without them still fit the one function pointer type of
    // Format::read. The reader lives for a single run.
    return Reader(context, sink, progress).run(sourcePath);
}

template <class Reader>
ImportResult readWith(AppContext& context, ImportSink& sink, ProgressSink& progress,
                      const ImportOptions& options, const QString& sourcePath)
{
    return Reader(context, sink, progress, options).run(sourcePath);
}

// The one table behind the type list, the file filter, the batch names and the choice of reader. A
// new format needs an enumerator in Type at the same position as its row here. Unused second
// endings and filter names are null, and the loops over them skip nulls.
constexpr Format Formats[] = {
    {CookbookFile,
     {"qcb", nullptr},
     "qcb",
     QT_TRANSLATE_NOOP("ImportForm", "Quelbo Recipe File (.qcb)"),
     {QT_TRANSLATE_NOOP("ImportForm", "Quelbo Recipe Files (*.qcb)"), nullptr},
     readWithout<CookbookFileReader>},
    {MasterCookFile,
     {"mxp", nullptr},
     "mxp",
     QT_TRANSLATE_NOOP("ImportForm", "Mastercook Export File (.mxp)"),
     {QT_TRANSLATE_NOOP("ImportForm", "Mastercook Export Files (*.mxp)"), nullptr},
     readWith<MasterCookReader>},
    {MealMasterFile,
     {"mmf", nullptr},
     "mmf",
     QT_TRANSLATE_NOOP("ImportForm", "Mealmaster (.mmf)"),
     {QT_TRANSLATE_NOOP("ImportForm", "MealMaster Files (*.mmf)"), nullptr},
     readWith<MealMasterReader>},
    {CookworksFile,
     {"otm", nullptr},
     "otm",
     QT_TRANSLATE_NOOP("ImportForm", "Cookworks or On the Menu (.otm)"),
     {QT_TRANSLATE_NOOP("ImportForm", "Cookworks Files (*.otm)"),
      QT_TRANSLATE_NOOP("ImportForm", "On the Menu Files (*.otm)")},
     readWithout<OtmReader>},
    {WebPageFile,
     {".html", ".htm"},
     "html",
     QT_TRANSLATE_NOOP("ImportForm", "Web page (*.html *.htm)"),
     {QT_TRANSLATE_NOOP("ImportForm", "Web Pages (*.html *.htm)"), nullptr},
     readWithout<WebPageReader>},
};

// A type is its row.
constexpr bool inTypeOrder()
{
    // format() and the dialog's type list use a type as an index without a search, so two swapped
    // rows must stop the build rather than start the wrong reader.
    for (size_t row = 0; row < std::size(Formats); ++row)
        if (size_t(Formats[row].type) != row)
            return false;
    return true;
}
static_assert(inTypeOrder());

} // namespace

// An ending that brings its own dot gets only the star: ".htm" becomes "*.htm", while "qcb"
// becomes "*.qcb".
QString Format::patterns() const
{
    QStringList all;
    for (const char* ending : endings)
        if (ending)
            all << (ending[0] == '.' ? QStringLiteral("*%1") : QStringLiteral("*.%1"))
                       .arg(QLatin1String(ending));
    return all.join(u';');
}

std::span<const Format> formats()
{
    return Formats;
}

const Format& format(Type type)
{
    return Formats[size_t(type)];
}

// The first row with a matching ending wins. "Soup.HTM" fails ".html", matches ".htm" and gives
// WebPageFile. Endings stored without a dot are compared without one, so "soupmmf" counts as
// MealMasterFile.
std::optional<Type> forFileName(const QString& fileName)
{
    for (const Format& each : Formats)
        for (const char* ending : each.endings)
            if (ending && fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
                return each.type;
    return std::nullopt;
}

// Compares the whole name, unlike forFileName: "HTML" is found, "htm" is not.
std::optional<Type> fromName(const QString& name)
{
    for (const Format& each : Formats)
        if (name.compare(QLatin1String(each.batchName), Qt::CaseInsensitive) == 0)
            return each.type;
    return std::nullopt;
}

QStringList batchNames()
{
    QStringList names;
    for (const Format& each : Formats)
        names << QLatin1String(each.batchName);
    return names;
}

std::optional<Type> recipeTextType(const QString& path)
{
    // The first 64 KB hold the first header of any real file. Only an
    // ordinary file is read: opening a named pipe would wait for a writer.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.read(64 * 1024);
    // Databases are ruled out before the text scan, because their bytes can hold recipe text with
    // lines that look like headers.
    if (start.startsWith("SQLite format 3") || JetCopy::isJetFile(path))
        return std::nullopt;
    // The markers are ASCII: Latin-1 reads them in any of the code pages.
    const QStringList lines = QString::fromLatin1(start).split(QLatin1Char('\n'));
    // The first header found decides, so a file with both kinds gets the type of the earlier one.
    // The words "Meal-Master" count on the first line only; further down they may be part of a
    // recipe's text.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Splitting at the line feed leaves the carriage return of a CRLF file on the line, and
        // the header tests should see the line without it.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (MealMasterReader::isHeaderLine(line) ||
            (i == 0 && line.contains(QLatin1String("Meal-Master"))))
            return MealMasterFile;
        if (MasterCookReader::isHeaderLine(line))
            return MasterCookFile;
    }
    return std::nullopt;
}

bool refuseOpenCookbook(const AppContext& context, const QString& sourcePath)
{
    if (!FileNames::isSameFile(sourcePath, context.CookbookPath))
        return false;
    context.prompts.messageBox(
        QCoreApplication::translate("ImportReaders",
                                    "%1 is the open cookbook. Its recipes are already in it; "
                                    "importing it into itself would store every recipe twice. "
                                    "Choose another file.")
            .arg(QDir::toNativeSeparators(sourcePath)),
        Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
    return true;
}

namespace {
// Runs a reader; a report it gave again and again was shown only the first
// times (the error report counts the rest), and one line says how many more.
ImportResult countingRepeats(AppContext& context, const std::function<ImportResult()>& read)
{
    // Throws away the count left by earlier work, so the number shown below belongs to this run
    // alone. With 12 left over from before and 3 left out during read(), the message speaks of 3.
    context.errorReport.takeLeftOut();
    const ImportResult result = read();
    if (const qint64 leftOut = context.errorReport.takeLeftOut(); leftOut > 0)
        context.prompts.messageBox(ErrorReport::leftOutText(leftOut, context.errorReport.LogOn),
                                   Prompts::OkOnly + Prompts::Exclamation,
                                   Prompts::applicationTitle());
    return result;
}
} // namespace

ImportResult run(Type type, AppContext& context, ImportSink& sink, ProgressSink& progress,
                 const ImportOptions& options, const QString& sourcePath)
{
    // Checked before the reader exists, so a refusal touches neither the sink nor the progress
    // display. It returns no recipes and failed as false, since the message has already been
    // shown.
    if (refuseOpenCookbook(context, sourcePath))
        return ImportResult{ImportResult::WrongFormat, 0, false};
    return countingRepeats(
        context, [&] { return format(type).read(context, sink, progress, options, sourcePath); });
}

ImportResult runPages(AppContext& context, ImportSink& sink, ProgressSink& progress,
                      const QList<WebPageSource>& pages)
{
    // All pages are checked before the first is read: if the last of ten is the open cookbook,
    // none of the ten is imported.
    for (const WebPageSource& page : pages) {
        if (refuseOpenCookbook(context, page.path))
            return ImportResult{ImportResult::WrongFormat, 0, false};
    }
    // One reader takes the whole list inside one countingRepeats, so the left-out reports of all
    // pages are added up into a single message.
    return countingRepeats(context,
                           [&] { return WebPageReader(context, sink, progress).run(pages); });
}

} // namespace ImportReaders
