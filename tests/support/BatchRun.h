// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>

// quelbo-batch run as a process by a test. A run that does not end within
// its time is killed and gives exit code -1, so that a hang fails the test
// instead of stopping the suite.
namespace BatchRun {

struct Result {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// environment, when given, is the tool's whole environment.
inline std::unique_ptr<QProcess> start(const QStringList& arguments,
                                       const QProcessEnvironment& environment = {})
{
    auto tool = std::make_unique<QProcess>();
    if (!environment.isEmpty())
        tool->setProcessEnvironment(environment);
    tool->start(QStringLiteral(QUELBO_BATCH_TOOL), arguments);
    return tool;
}

inline Result finish(QProcess& tool, int timeoutMs = 120000)
{
    Result result;
    // waitForFinished() is false for a process that has already ended.
    if (tool.state() != QProcess::NotRunning && !tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        result.err = QStringLiteral("quelbo-batch did not end within %1 ms").arg(timeoutMs);
        return result;
    }
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    result.out = tool.readAllStandardOutput();
    result.err = QString::fromUtf8(tool.readAllStandardError());
    return result;
}

inline Result run(const QStringList& arguments, int timeoutMs = 120000,
                  const QProcessEnvironment& environment = {})
{
    return finish(*start(arguments, environment), timeoutMs);
}

// The system's environment with the tool's settings store under configHome.
inline QProcessEnvironment withConfigHome(const QString& configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return environment;
}

// The failures the tool said on stderr: lines "quelbo-batch: <description> (<number>)".
inline qsizetype failureLines(const QString& err)
{
    static const QRegularExpression failure(QStringLiteral("^quelbo-batch: .* \\(\\d+\\)$"),
                                            QRegularExpression::MultilineOption);
    qsizetype count = 0;
    for (auto match = failure.globalMatch(err); match.hasNext(); match.next())
        ++count;
    return count;
}

} // namespace BatchRun
