// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchSteps.h"

#include "app/BatchArguments.h"
#include "app/BatchPrompts.h"
#include "export/Selections.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/StandardOutput.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

namespace BatchSteps {

// The result of the write is dropped on purpose: a caller that must know whether stdout took the
// bytes asks StandardOutput::failed() afterwards, as throughStandardOutput does.
void print(const QByteArray& bytes)
{
    StandardOutput::write(bytes);
}

bool isStandardStream(const QString& name)
{
    return name == QLatin1String("-");
}

QString noStreamForCookbook()
{
    return QCoreApplication::translate("BatchSteps",
                                       "a cookbook cannot be standard input or output (-); "
                                       "write ./- for a file named -");
}

// The line is written as given, so the caller brings its own line break. With target "-" stdout
// already carries the file, and a count mixed into a PDF or an export would become part of it.
void tell(const QString& target, const QByteArray& line)
{
    if (isStandardStream(target))
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    else
        print(line);
}

bool throughStandardOutput(AppContext& context, BatchPrompts& prompts, const QString& fileName,
                           const std::function<bool(const QString& path)>& make)
{
    // The folder and the file in it are removed when scratch goes out of scope, on each return
    // path, so the copying has to be finished inside this function.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/quelbo-batch-XXXXXX"));
    const QString made = scratch.filePath(fileName);
    prompts.showFileAs(made, QCoreApplication::translate("BatchSteps", "standard output"));
    // The export's ending waits until the output is out.
    prompts.holdMessages();
    // The held messages may already say that the export is complete. They are forgotten here, as
    // nothing reaches stdout after a failed make.
    if (!make(made)) {
        prompts.dropHeld();
        return false;
    }
    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Output"), Guard::ReportAndAsk);
    const bool copied = guard.run([&] {
        QFile file(made);
        if (!file.open(QIODevice::ReadOnly))
            throw QuelboError(
                ErrorNumbers::PathFileAccess,
                QCoreApplication::translate("BatchSteps", "Path/File access error: %1 (%2)")
                    .arg(made, file.errorString()));
        // Blocks of 1 MiB (1 << 20 bytes) keep a large file out of memory: 2.5 MiB go out in three
        // writes. A refused write leaves the lambda without an exception, so the guard sees no
        // failure and StandardOutput::failed() has to be asked as well.
        for (QByteArray block; !(block = file.read(1 << 20)).isEmpty();)
            if (!StandardOutput::write(block))
                return;
    });
    if (!copied || StandardOutput::failed()) {
        prompts.dropHeld();
        return false;
    }
    prompts.releaseHeld();
    return true;
}

bool openCookbook(AppContext& context, BatchPrompts& prompts, const QString& path)
{
    // OpenDB takes no path: it is handed over through the context, so this has to come first.
    // failureReported() covers the whole run, so a failure reported earlier makes this return
    // false too.
    context.CookbookPath = path;
    CookbookFiles(context).OpenDB();
    return context.database && !prompts.failureReported();
}

bool scopeQuery(const BatchArguments& args, QString& query)
{
    if (!args.isSet(QStringLiteral("scope"))) {
        args.wrongUsage(
            QCoreApplication::translate("BatchSteps", "give the selection with --scope"));
        return false;
    }
    const QString scope = args.value(QStringLiteral("scope"));
    // Only the first colon parts the value, so a query text may hold more of them: "chapter:12"
    // gives kind "chapter" and value "12". Without a colon, left(-1) returns the whole text as
    // kind, and value stays empty.
    const qsizetype colon = scope.indexOf(u':');
    const QString kind = scope.left(colon);
    const QString value = colon < 0 ? QString() : scope.mid(colon + 1);
    bool isNumber = false;
    // Read as 64 bits so that an ID just too large is still known as a number: 3000000000 gets the
    // range message below, where a 32-bit reading would only call it unknown. Text that is no
    // number leaves isNumber false.
    const qlonglong wide = value.toLongLong(&isNumber);
    if (scope == QLatin1String("file"))
        query = Selections::recipeFile();
    else if (kind == QLatin1String("query"))
        query = value;
    else if (!isNumber || (kind != QLatin1String("chapter") && kind != QLatin1String("recipe")))
        query.clear();
    else if (wide < std::numeric_limits<qint32>::min() ||
             wide > std::numeric_limits<qint32>::max()) {
        args.wrongUsage(
            QCoreApplication::translate("BatchSteps",
                                        "the ID %1 in --scope %2 is out of range (IDs go up to %3)")
                .arg(value, scope)
                .arg(std::numeric_limits<qint32>::max()));
        return false;
    } else
        query = kind == QLatin1String("chapter") ? Selections::chapter(qint32(wide))
                                                 : Selections::recipe(qint32(wide));
    // Unknown kinds, IDs that are no numbers and an empty text after "query:" all arrive here with
    // an empty query and share one message.
    if (query.isEmpty()) {
        args.unknown(QStringLiteral("scope"), scope);
        return false;
    }
    return true;
}

bool openSelection(AppContext& context, Guard& guard, const QString& query, bool& empty)
{
    // The handler has to be set before run. It only ever sets empty to true, so the caller passes
    // it in as false; otherwise a different failure would also be announced as an empty selection.
    guard.quietly(ErrorNumbers::NoCurrentRecord, [&empty] {
        empty = true;
        return Guard::Leave;
    });
    if (guard.run([&] { Selections::openMainRecordset(context, query); }))
        return true;
    if (empty)
        BatchPrompts::sayError(QCoreApplication::translate(
            "BatchSteps", "the selection holds no recipes; nothing was written"));
    return false;
}

} // namespace BatchSteps
