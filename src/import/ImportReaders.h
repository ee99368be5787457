// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportResult.h"
#include "import/TextRecipeReader.h"
#include "import/WebPageReader.h"

#include <QString>
#include <optional>

class AppContext;
class ImportSink;
class ProgressSink;

// The source types of an import and the reader of each.
namespace ImportReaders {

// In the order of the Import dialog's type list.
enum Type {
    CookbookFile = 0,
    MasterCookFile = 1,
    MealMasterFile = 2,
    CookworksFile = 3,
    WebPageFile = 4
};

// The type the last three letters of a file name select, in any letter case
// ("QCB", "MXP", "MMF", "OTM"), or a web page for ".htm" and ".html";
// nothing for any other ending.
std::optional<Type> forFileName(const QString& fileName);
// The batch tool's names "qcb", "mxp", "mmf", "otm", "html".
std::optional<Type> fromName(const QString& name);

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
