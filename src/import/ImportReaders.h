// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportResult.h"
#include "import/TextRecipeReader.h"
#include "import/WebPageReader.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

class AppContext;
class ImportSink;
class ProgressSink;

// The source types of an import and the reader of each.
namespace ImportReaders {

// The names stand in the namespace too: ImportReaders::WebPageFile.
enum class Type { CookbookFile, MasterCookFile, MealMasterFile, CookworksFile, WebPageFile };
using enum Type;

// One source format of the import, and everything that names it.
struct Format {
    Type type;
    // What ends a file name of this format, in any letter case: the last
    // three letters, or a web page's ".html" or ".htm".
    std::array<const char*, 2> endings;
    // The batch tool's name for --type.
    const char* batchName;
    // The caption in the Import dialog's type list and the names of its
    // entries in the dialog's file filter; marked for translation in the
    // dialog's context (ImportForm), where they are shown.
    const char* caption;
    std::array<const char*, 2> filterNames;
    // Reads sourcePath into sink; the options matter to the text readers only.
    ImportResult (*read)(AppContext& context, ImportSink& sink, ProgressSink& progress,
                         const ImportOptions& options, const QString& sourcePath);

    // The file dialog's patterns of the endings: "*.qcb", "*.html;*.htm".
    QString patterns() const;
};

// Every format, in the order of the Import dialog's type list.
std::span<const Format> formats();
const Format& format(Type type);

// The format whose ending ends fileName; nothing for any other ending.
std::optional<Type> forFileName(const QString& fileName);
// The format of a batch name ("qcb", "mxp", "mmf", "otm", "html"), in any
// letter case.
std::optional<Type> fromName(const QString& name);
// The batch names in the table's order.
QStringList batchNames();

// MealMasterFile or MasterCookFile when the file is a recipe text of that
// kind (a recipe header among its first lines, whatever its name), so that
// File > Open can send it to the Import dialog; nothing for any other file,
// a database or one that cannot be read.
std::optional<Type> recipeTextType(const QString& path);

// The open cookbook's own file (by device and inode: another spelling, a
// symbolic or a hard link) is refused with a message; true when refused.
bool refuseOpenCookbook(const AppContext& context, const QString& sourcePath);

// Runs the reader of type on sourcePath, after refuseOpenCookbook; the options
// matter to the text readers only. Never throws.
ImportResult run(Type type, AppContext& context, ImportSink& sink, ProgressSink& progress,
                 const ImportOptions& options, const QString& sourcePath);
// Runs the web page reader on several pages at once (one closing summary),
// after refuseOpenCookbook for each.
ImportResult runPages(AppContext& context, ImportSink& sink, ProgressSink& progress,
                      const QList<WebPageSource>& pages);

} // namespace ImportReaders
