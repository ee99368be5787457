// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchPrompts.h"

#include "app/BatchName.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <cstdio>
#include <utility>

namespace {

void printLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

} // namespace

int BatchPrompts::messageBox(const QString& text, int style, const QString& title)
{
    Q_UNUSED(title);
    const int buttons = style & 7;
    if (holding_ && style == OkOnly) {
        held_.append(shown(text));
        return Ok;
    }
    printLine(shown(text));
    // Deleting without a copy in the trash has a flag of its own.
    const bool yes = (style & WithoutCopy) ? yesWithoutCopy : answerYes;
    if (buttons == YesNo)
        return yes ? Yes : No;
    if (buttons == OkCancel)
        return yes ? Ok : Cancel;
    return Ok;
}

int BatchPrompts::errorBox(const QString& report, int number, const QString& description)
{
    Q_UNUSED(report);
    // Descriptions are sentences of one line; a line break would split the message.
    sayError(QStringLiteral("%1 (%2)").arg(shown(description).simplified()).arg(number));
    failureReported_ = true;
    // A recipe too large to read is passed over and the rest goes on; the run
    // still ends with exit 1.
    return continueAfterFailure || number == ErrorNumbers::RecipeTooLarge ? Yes : No;
}

void BatchPrompts::holdMessages()
{
    holding_ = true;
}

void BatchPrompts::releaseHeld()
{
    holding_ = false;
    for (const QString& text : std::exchange(held_, {}))
        printLine(text);
}

void BatchPrompts::dropHeld()
{
    holding_ = false;
    held_.clear();
}

void BatchPrompts::showFileAs(const QString& path, const QString& shownName)
{
    shownPath_ = path;
    shownName_ = shownName;
}

QString BatchPrompts::shown(const QString& text) const
{
    return shownPath_.isEmpty() ? text : QString(text).replace(shownPath_, shownName_);
}

void BatchPrompts::sayError(const QString& line)
{
    printLine(batchToolName() + QStringLiteral(": ") + line);
}

QString BatchPrompts::inputBox(const QString& prompt, const QString& title,
                               const QString& defaultText)
{
    Q_UNUSED(title);
    Q_UNUSED(defaultText);
    printLine(prompt);
    return QString();
}

QString BatchPrompts::openFile(const QString& filter, int& filterIndex, const QString& lastName)
{
    Q_UNUSED(filter);
    Q_UNUSED(filterIndex);
    Q_UNUSED(lastName);
    throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

QString BatchPrompts::saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                               const QString& title)
{
    Q_UNUSED(title);
    // The batch tool names its files on the command line: no dialog.
    return openFile(filter, filterIndex, lastName);
}

FontChoice BatchPrompts::chooseFont(const FontChoice& initial)
{
    Q_UNUSED(initial);
    throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

void BatchPrompts::printerSetup()
{
    throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

void BatchPrompts::showHelp(int command, int context)
{
    // No help window without a window.
    Q_UNUSED(command);
    Q_UNUSED(context);
}
