// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class AppContext;
class BatchArguments;
class BatchPrompts;
class Guard;

// The steps the batch commands share: opening BOOK, reading --scope, opening
// the selection, writing to stdout.
namespace BatchSteps {

// bytes on stdout as they are (StandardOutput keeps a failure for the end).
void print(const QByteArray& bytes);

// "-", which stands for stdout as a target and for stdin as a source.
bool isStandardStream(const QString& name);
// Why "-" cannot name a cookbook, for the usage message.
QString noStreamForCookbook();

// A command's closing line (a count) on stdout, or on stderr when target,
// the file the command wrote, is stdout itself.
void tell(const QString& target, const QByteArray& line);

// For a target "-" of a writer that needs a file (a PDF, an export): make
// writes the file into a temporary folder, which the messages call "standard
// output", and the file is then copied to stdout. False when make fails, the
// copy cannot be read (after a report) or stdout cannot take it.
bool throughStandardOutput(AppContext& context, BatchPrompts& prompts, const QString& fileName,
                           const std::function<bool(const QString& path)>& make);

// Opens path as the open cookbook the way File > Open does; false after a report.
bool openCookbook(AppContext& context, BatchPrompts& prompts, const QString& path);

// The query text of the --scope value; false after a usage message.
bool scopeQuery(const BatchArguments& args, QString& query);

// Opens the main recordset on query under guard. An empty selection (3021)
// is said on stderr and sets empty, which stays referenced by the guard's
// handler: it belongs to the caller, beside the guard.
bool openSelection(AppContext& context, Guard& guard, const QString& query, bool& empty);

} // namespace BatchSteps
