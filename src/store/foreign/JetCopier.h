// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Copies an Access/Jet file into a new SQLite file with libmdb: every user
// table with all its rows and columns under the same names, and every index
// definition (name, key columns). A Jet index named PrimaryKey becomes the
// copy's PRIMARY KEY; the others become plain indexes, named
// "<table>.<index>" because SQLite index names are global. Nothing else is
// copied and the source is only ever opened for reading.
//
// Values keep their kind: numbers as numbers, Yes/No as 0 and 1, texts in
// UTF-8 (memo texts whole), binary and OLE fields as blobs, dates as
// "YYYY-MM-DD HH:MM:SS" worked out here from the stored double (libmdb's
// own formatting fails outside 1900-9999). Null stays Null and the empty
// text stays empty.
//
// This code runs only in the quelbo-jetcopy helper: libmdb is not made for
// damaged files, so the program keeps it out of its own process.
namespace JetCopier {

// Copies source into the new file out. Returns an empty text on success,
// else a one-line reason; out is then removed. out must not exist.
std::string copy(const std::string& source, const std::string& out);

// A Jet date (days since 1899-12-30; the fraction, also of a day before
// then, is the time of day) as "YYYY-MM-DD HH:MM:SS"; empty outside the
// years 100-9999 that Jet stores.
std::string dateText(double value);

} // namespace JetCopier
