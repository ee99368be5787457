#pragma once

#include <QString>
#include <optional>

// The character set a Meal-Master or MasterCook text file is read in.
// Automatic: UTF-8 when the whole file is valid UTF-8, else Windows-1252 or
// DOS code page 437 as SourceFileScan tells them apart.
enum class SourceEncoding { Automatic, Utf8, Windows1252, Ibm437 };

namespace SourceEncodings {

// The names the batch tool takes: "auto", "utf-8", "windows-1252", "ibm437"
// (any letter case); nothing for an unknown name.
std::optional<SourceEncoding> fromName(const QString& name);
QString name(SourceEncoding encoding);

} // namespace SourceEncodings
