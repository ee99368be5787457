// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportResult.h"
#include "import/TextRecipeReader.h"

#include <QString>
#include <optional>

class AppContext;
class ImportSink;
class ProgressSink;

// The source types of an import and the reader of each.
namespace ImportReaders {

// In the order of the Import dialog's type list.
enum Type { CookbookFile = 0, MasterCookFile = 1, MealMasterFile = 2, CookworksFile = 3 };

// The type the last three letters of a file name select, in any letter case
// ("QCB", "MXP", "MMF", "OTM"); nothing for any other ending.
std::optional<Type> forFileName(const QString& fileName);
// The batch tool's names "qcb", "mxp", "mmf", "otm".
std::optional<Type> fromName(const QString& name);

// Runs the reader of type on sourcePath; the options matter to the text
// readers only. Never throws.
ImportResult run(Type type, AppContext& context, ImportSink& sink, ProgressSink& progress,
                 const ImportOptions& options, const QString& sourcePath);

} // namespace ImportReaders
