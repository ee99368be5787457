#include "frame/ErrorReport.h"

#include "frame/ErrorNumbers.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"

#include <QCoreApplication>
#include <QFile>

namespace {
const QString LineEnd = QStringLiteral("\r\n");
const QString LogSection = QStringLiteral("LogOptions");
const QString LogKey = QStringLiteral("LogOn");
} // namespace

ErrorReport::ErrorReport(Prompts& prompts, Settings& settings, ProgramFolder folder)
    : prompts_(prompts), settings_(settings), folder_(std::move(folder))
{
}

void ErrorReport::setActiveFormSource(std::function<QString()> source)
{
    activeForm_ = std::move(source);
}

QString ErrorReport::activeFormName() const
{
    const QString name = activeForm_ ? activeForm_() : QString();
    // While no window of the program is active (start-up, the batch tool).
    return name.isEmpty() ? QStringLiteral("(none)") : name;
}

QString ErrorReport::reportText(int number, const QString& description) const
{
    const QStringList lines{QStringLiteral("ERROR!"),
                            QString(),
                            QStringLiteral("Active Form: ") + activeFormName(),
                            QStringLiteral("Module: ") + ErrorLocation,
                            QStringLiteral("Error Number: ") + QString::number(number),
                            QStringLiteral("Description: ") + description,
                            QStringLiteral("Continue?")};
    return lines.join(LineEnd);
}

void ErrorReport::report(int number, const QString& description, bool alert)
{
    const QString text = reportText(number, description);
    QString status;
    if (alert) {
        ErrorAnswer = prompts_.messageBox(text, Prompts::YesNo + Prompts::Exclamation,
                                          Prompts::applicationTitle());
        status = QStringLiteral("User alerted");
    } else {
        status = QStringLiteral("No alert");
    }
    if (LogOn)
        writeLog(text + LineEnd + status + LineEnd);
}

void ErrorReport::writeLog(const QString& entry)
{
    QFile log(folder_.logFile());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw QuelboError(ErrorNumbers::PathFileAccess,
                          QStringLiteral("Path/File access error: ") + log.fileName());
    const QByteArray bytes = (entry + LineEnd).toUtf8();
    if (log.write(bytes) != bytes.size() || !log.flush())
        throw QuelboError(ErrorNumbers::DeviceIo,
                          QStringLiteral("Device I/O error: ") + log.fileName());
    log.close();
    QCoreApplication::processEvents();
}

void ErrorReport::deleteLog()
{
    QFile log(folder_.logFile());
    if (!log.exists())
        throw QuelboError::of(ErrorNumbers::FileNotFound);
    if (!log.remove())
        throw QuelboError(ErrorNumbers::PermissionDenied,
                          QStringLiteral("Permission denied: ") + log.fileName());
}

void ErrorReport::readLogOn()
{
    LogOn = settings_.get(LogSection, LogKey, QStringLiteral("False")) == QLatin1String("True");
}

void ErrorReport::setLogging(bool on)
{
    settings_.save(LogSection, LogKey, on ? QStringLiteral("True") : QStringLiteral("False"));
    LogOn = on;
}
