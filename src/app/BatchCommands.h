// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Declares the batch commands under one shared signature: the application context, the prompts
// that record whether a failure was reported, and the parsed arguments. printScope has two
// definitions, one that lays out the PDF and one that replaces the process with the print helper,
// so a program can link only one of them.
class AppContext;
class BatchArguments;
class BatchPrompts;

// The batch tool's commands; each returns the tool's exit code.
namespace BatchCommands {

int newCookbook(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int dump(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int importFile(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int query(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int exportScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int printScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int trash(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);
int restore(AppContext& context, BatchPrompts& prompts, const BatchArguments& args);

} // namespace BatchCommands
