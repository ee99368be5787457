// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/foreign/JetCopy.h"

#include "frame/ErrorNumbers.h"
#include "frame/EventPacer.h"
#include "frame/ProgramFolder.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/foreign/JetHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Runs the Jet reader as a child process and turns whatever it does into either a finished copy at
// path_ or a thrown QuelboError. The constructor does the whole job in order: clear old folders,
// make a new one, start the helper, wait in slices while window events run, then judge the result.
// folder_ owns the directory on disk, so a throw at any later step removes it, because members
// already built are destroyed even though ~JetCopy does not run. isJetFile is meant to be asked
// first, as SourceDatabase does.
const char* const FolderPrefix = "quelbo-jet-";

// A copy's folder is named after the process that made it, so that the
// folder of a program that was killed can be told from one in use.
QString folderTemplate()
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(FolderPrefix) +
           QString::number(::getpid()) + QStringLiteral("-XXXXXX");
}

// Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH counts as gone:
// EPERM means it lives under another user. Zero and negative numbers are refused because kill
// would take them as process groups; zero is also what toLongLong gives for digits too large to
// convert.
bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool isSqliteFile(const QString& path)
{
    // The length 16 is given explicitly because the signature includes its closing zero byte. A
    // shorter or empty file reads fewer bytes and so compares unequal.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

bool JetCopy::isJetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A short file gives a short array, and JetHeader::version checks the size before it touches a
    // byte.
    const QByteArray head = file.read(JetHeader::BytesNeeded);
    return JetHeader::version(reinterpret_cast<const unsigned char*>(head.constData()),
                              std::size_t(head.size())) != JetHeader::NotJet;
}

QString JetCopy::helperProgram(const AppContext& context)
{
    if (!context.jetReader.isEmpty())
        return context.jetReader;
    return ProgramFolder::jetHelper(QCoreApplication::applicationDirPath());
}

void JetCopy::removeStaleFolders()
{
    // Stricter than the wildcard below: "quelbo-jet-4711-aB3xYz" yields 4711, while a name without
    // a process number or with a tail of other than six characters is left alone.
    static const QRegularExpression ours(QStringLiteral("^quelbo-jet-([0-9]+)-[^-]{6}$"));
    const QDir temporary(QDir::tempPath());
    const QFileInfoList folders =
        temporary.entryInfoList({QLatin1String(FolderPrefix) + u'*'}, QDir::Dirs | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        const QRegularExpressionMatch name = ours.match(folder.fileName());
        // The temporary folder is shared between users, so a link or another user's folder is
        // passed over before the process is looked up.
        if (name.hasMatch() && !folder.isSymLink() && folder.ownerId() == ::geteuid() &&
            processIsGone(name.captured(1).toLongLong()))
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

JetCopy::JetCopy(const AppContext& context, const QString& source)
{
    removeStaleFolders();
    folder_ = std::make_unique<QTemporaryDir>(folderTemplate());
    if (!folder_->isValid())
        throw QuelboError(ErrorNumbers::ForeignReaderFailed,
                          QCoreApplication::translate(
                              "JetCopy", "No temporary folder for the copy of %1 can be made.")
                              .arg(QDir::toNativeSeparators(source)));
    // Only a name so far; the helper creates the file. JetCopier::copy demands that it not exist
    // yet, which the new folder ensures.
    path_ = folder_->filePath(QStringLiteral("copy.sqlite"));

    const QString program = helperProgram(context);
    const int limitMs = context.jetReaderTimeLimitMs;
    QProcess reader;
    reader.setProgram(program);
    // Absolute, so the path does not depend on a working directory. The same text is taken back
    // from arguments() below to strip the prefix of an error line.
    reader.setArguments({QFileInfo(source).absoluteFilePath(), path_});
    // Input and output are discarded, but standard error stays a pipe, since the reason for a
    // failure is read from it.
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardOutputFile(QProcess::nullDevice());
    // The reader ends with this program and keeps to the same time limit of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUELBO_JETCOPY_PARENT"), QString::number(::getpid()));
    // Whole seconds, rounded up and at least 1: 1500 ms gives 2499 / 1000 = 2, and 0 ms gives 1000
    // / 1000 = 1.
    environment.insert(QStringLiteral("QUELBO_JETCOPY_SECONDS"),
                       QString::number((qMax(limitMs, 1) + 999) / 1000));
    reader.setProcessEnvironment(environment);
    QElapsedTimer clock;
    // Started before the process, so the time it takes to start counts towards the limit.
    clock.start();
    reader.start();
    if (!reader.waitForStarted(limitMs))
        throw QuelboError(
            ErrorNumbers::ForeignReaderFailed,
            QCoreApplication::translate("JetCopy",
                                        "The Access/Jet reader %1 cannot be started, so %2 "
                                        "cannot be read.")
                .arg(QDir::toNativeSeparators(program), QDir::toNativeSeparators(source)));
    // The window goes on painting meanwhile (see the header).
    bool finished = false;
    while (!finished && clock.elapsed() < limitMs) {
        finished = reader.waitForFinished(
            int(qMin<qint64>(EventPacer::IntervalMs, limitMs - clock.elapsed())));
        // waitForFinished also returns false when the process has already ended, for instance
        // while events ran. Without this test the loop would go on to the limit and report a
        // timeout.
        if (!finished && reader.state() == QProcess::NotRunning)
            finished = true;
        if (!finished)
            EventPacer::runEvents();
    }
    if (!finished) {
        reader.kill();
        // Waits until the child is really gone, so that it no longer writes into the folder when
        // fail() unwinds and removes it.
        reader.waitForFinished(-1);
        fail(source, QCoreApplication::translate(
                         "JetCopy", "the reader took longer than %1 seconds and was stopped")
                         .arg(limitMs / 1000.0));
    }
    // Comes before the exit code, which means nothing after a crash.
    if (reader.exitStatus() != QProcess::NormalExit)
        fail(source, QCoreApplication::translate("JetCopy", "the reader crashed"));
    if (reader.exitCode() != 0) {
        // The reader's one line names its reason after the file's name.
        const QString prefix = QStringLiteral("quelbo-jetcopy: ") +
                               reader.arguments().constFirst() + QStringLiteral(": ");
        QString line = QString::fromUtf8(reader.readAllStandardError()).section(u'\n', 0, 0);
        if (line.startsWith(prefix))
            line = line.mid(prefix.size());
        // Keeps the message short. If nothing is left, the exit code is named instead.
        line = line.left(300).trimmed();
        fail(source, line.isEmpty() ? QCoreApplication::translate(
                                          "JetCopy", "the reader ended with exit code %1")
                                          .arg(reader.exitCode())
                                    : line);
    }
    if (!isSqliteFile(path_))
        fail(source, QCoreApplication::translate("JetCopy", "the reader wrote no copy"));
}

JetCopy::~JetCopy() = default;

// Both values go in with one arg() call, so a "%2" inside a file name is not taken for a
// placeholder.
void JetCopy::fail(const QString& source, const QString& why) const
{
    throw QuelboError(
        ErrorNumbers::ForeignReaderFailed,
        QCoreApplication::translate("JetCopy", "%1 is damaged or is not an Access/Jet file (%2).")
            .arg(QDir::toNativeSeparators(source), why));
}
