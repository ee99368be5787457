// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/foreign/JetCopy.h"

#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/foreign/JetHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

const char* const HelperName = "quelbo-jetcopy";

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool isSqliteFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

bool JetCopy::isJetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(JetHeader::BytesNeeded);
    return JetHeader::version(reinterpret_cast<const unsigned char*>(head.constData()),
                              std::size_t(head.size())) != JetHeader::NotJet;
}

QString JetCopy::helperProgram(const AppContext& context)
{
    if (!context.jetReader.isEmpty())
        return context.jetReader;
    const QString beside =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(HelperName);
    if (isExecutable(beside))
        return beside;
    return QStringLiteral(QUELBO_INSTALL_BINDIR "/") + QLatin1String(HelperName);
}

JetCopy::JetCopy(const AppContext& context, const QString& source)
    : folder_(QDir::tempPath() + QStringLiteral("/quelbo-jet-XXXXXX"))
{
    if (!folder_.isValid())
        throw QuelboError(ErrorNumbers::ForeignReaderFailed,
                          QStringLiteral("No temporary folder for the copy of %1 can be made.")
                              .arg(QDir::toNativeSeparators(source)));
    path_ = folder_.filePath(QStringLiteral("copy.sqlite"));

    const QString program = helperProgram(context);
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments({QFileInfo(source).absoluteFilePath(), path_});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardOutputFile(QProcess::nullDevice());
    reader.start();
    if (!reader.waitForStarted(context.jetReaderTimeLimitMs))
        throw QuelboError(
            ErrorNumbers::ForeignReaderFailed,
            QStringLiteral("The Access/Jet reader %1 cannot be started, so %2 "
                           "cannot be read.")
                .arg(QDir::toNativeSeparators(program), QDir::toNativeSeparators(source)));
    if (!reader.waitForFinished(context.jetReaderTimeLimitMs)) {
        reader.kill();
        reader.waitForFinished(-1);
        fail(source, QStringLiteral("the reader took longer than %1 seconds and was stopped")
                         .arg(context.jetReaderTimeLimitMs / 1000.0));
    }
    if (reader.exitStatus() != QProcess::NormalExit)
        fail(source, QStringLiteral("the reader crashed"));
    if (reader.exitCode() != 0) {
        // The reader's one line names its reason after the file's name.
        const QString prefix = QLatin1String(HelperName) + QStringLiteral(": ") +
                               reader.arguments().constFirst() + QStringLiteral(": ");
        QString line = QString::fromUtf8(reader.readAllStandardError()).section(u'\n', 0, 0);
        if (line.startsWith(prefix))
            line = line.mid(prefix.size());
        line = line.left(300).trimmed();
        fail(source,
             line.isEmpty()
                 ? QStringLiteral("the reader ended with exit code %1").arg(reader.exitCode())
                 : line);
    }
    if (!isSqliteFile(path_))
        fail(source, QStringLiteral("the reader wrote no copy"));
}

JetCopy::~JetCopy() = default;

void JetCopy::fail(const QString& source, const QString& why) const
{
    throw QuelboError(ErrorNumbers::ForeignReaderFailed,
                      QStringLiteral("%1 is damaged or is not an Access/Jet file (%2).")
                          .arg(QDir::toNativeSeparators(source), why));
}
