// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppContext;

// Turns a cookbook of the earlier program (an Access/Jet file) into a new
// cookbook file of this program beside it; the original is only read. Used
// by File > Open.
namespace CookbookConversion {

// A name beside original that no file has: "<name> (converted).qcb", else
// "<name> (converted 2).qcb" and so on.
QString targetBeside(const QString& original);

// The cookbook table that original lacks (CookbookSchema::missingCookbookTable),
// read through the Jet reader's copy; empty for a cookbook of the earlier
// program. Throws QuelboError when the file cannot be read.
QString missingCookbookTable(const AppContext& context, const QString& original);

// Creates target (CreateDB) and imports every chapter and recipe of original
// into it as File > Import does (its failures are reported there), on a
// connection of its own: the open cookbook is not touched. When nothing could
// be converted the new file is removed again; true when target holds the
// converted cookbook, ready to be opened.
bool convert(AppContext& context, const QString& original, QString target);

} // namespace CookbookConversion
