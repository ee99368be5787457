// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class AppContext;
class BatchArguments;
class BatchPrompts;
class Guard;

// The steps the batch commands share: opening BOOK, reading --scope, opening
// the selection, writing to stdout.
namespace BatchSteps {

// bytes on stdout as they are.
void print(const QByteArray& bytes);

// Opens path as the open cookbook the way File > Open does; false after a report.
bool openCookbook(AppContext& context, BatchPrompts& prompts, const QString& path);

// The query text of the --scope value; false after a usage message.
bool scopeQuery(const BatchArguments& args, QString& query);

// Opens the main recordset on query under guard. An empty selection (3021)
// is said on stderr and sets empty, which stays referenced by the guard's
// handler: it belongs to the caller, beside the guard.
bool openSelection(AppContext& context, Guard& guard, const QString& query, bool& empty);

} // namespace BatchSteps
