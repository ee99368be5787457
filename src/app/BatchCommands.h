// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class AppContext;
class BatchPrompts;

// The batch tool's commands; each returns the tool's exit code.
namespace BatchCommands {

int newCookbook(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int dump(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int importFile(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int query(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int exportScope(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int printScope(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int trash(AppContext& context, BatchPrompts& prompts, const QStringList& args);
int restore(AppContext& context, BatchPrompts& prompts, const QStringList& args);

} // namespace BatchCommands
