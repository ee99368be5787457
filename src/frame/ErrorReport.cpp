// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ErrorReport.h"

#include "frame/CountedText.h"
#include "frame/ErrorNumbers.h"
#include "frame/OutputFile.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <utility>

#include <sys/stat.h>

namespace {
// The log is opened without text mode, so these two characters reach the file exactly as written
// here.
const QString LineEnd = QStringLiteral("\r\n");
const QString LogSection = QStringLiteral("LogOptions");
const QString LogKey = QStringLiteral("LogOn");

// Whether the open log is still the file under its name (not deleted or
// replaced by another program meanwhile).
bool stillUnderItsName(const QFile& log)
{
    // One record is taken from the open handle, the other from whatever the path leads to now.
    // After a deletion the second call fails; after a replacement the inode differs. Either way
    // writeLog opens the file anew.
    struct stat open {};
    struct stat named {};
    return ::fstat(log.handle(), &open) == 0 &&
           ::stat(QFile::encodeName(log.fileName()).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
} // namespace

ErrorReport::ErrorReport(Prompts& prompts, Settings& settings, ProgramFolder folder)
    : prompts_(prompts), settings_(settings), folder_(std::move(folder))
{
}

// Defined here because destroying log_ needs the complete QFile, which the header only declares.
ErrorReport::~ErrorReport() = default;

void ErrorReport::setActiveFormSource(std::function<QString()> source)
{
    activeForm_ = std::move(source);
}

QString ErrorReport::activeFormName() const
{
    // Calling an empty std::function would throw, so a source that was never installed counts as
    // an empty name.
    const QString name = activeForm_ ? activeForm_() : QString();
    // While no window of the program is active (start-up, the batch tool).
    return name.isEmpty() ? QStringLiteral("(none)") : name;
}

QString ErrorReport::reportText(int number, const QString& description, Language language) const
{
    // QT_TRANSLATE_NOOP only marks a text for the translators; the lookup happens here, at each
    // call, so one list of lines serves both languages.
    const auto label = [language](const char* english) {
        return language == Shown ? QCoreApplication::translate("ErrorReport", english)
                                 : QString::fromLatin1(english);
    };
    const QStringList lines{
        label(QT_TRANSLATE_NOOP("ErrorReport", "ERROR!")),
        QString(),
        label(QT_TRANSLATE_NOOP("ErrorReport", "Active Form: ")) + activeFormName(),
        label(QT_TRANSLATE_NOOP("ErrorReport", "Module: ")) + ErrorLocation,
        label(QT_TRANSLATE_NOOP("ErrorReport", "Error Number: ")) + QString::number(number),
        label(QT_TRANSLATE_NOOP("ErrorReport", "Description: ")) + description,
        label(QT_TRANSLATE_NOOP("ErrorReport", "Continue?"))};
    return lines.join(LineEnd);
}

qint64 ErrorReport::takeLeftOut()
{
    // Forgetting the last kind ends the streak as well, so the next alerted report gets its box
    // even if it is the same failure again.
    lastKind_.clear();
    repeats_ = 0;
    return std::exchange(leftOut_, 0);
}

QString ErrorReport::leftOutText(qint64 leftOut, bool logged)
{
    const QString count = countedText(
        "ErrorReport",
        QT_TRANSLATE_N_NOOP("ErrorReport", "%n more report like the last one was not shown."),
        QT_TRANSLATE_N_NOOP("ErrorReport", "%n more reports like the last one were not shown."),
        leftOut);
    return logged ? count + u' ' +
                        QCoreApplication::translate("ErrorReport", "The error log keeps every one.")
                  : count;
}

void ErrorReport::report(int number, const QString& description, bool alert)
{
    // The place a reader appends ("(file, line 812)") differs each time.
    static const QRegularExpression place(QStringLiteral("\\s*\\([^()]*\\)$"));
    const QString kind =
        ErrorLocation + u'|' + QString::number(number) + u'|' + QString(description).remove(place);
    // Reports without an alert count too, and a different kind starts again at 1. With
    // ShownRepeats at 10, the tenth report in a row still gets its box and the eleventh is the
    // first left out.
    repeats_ = kind == lastKind_ ? repeats_ + 1 : 1;
    lastKind_ = kind;
    QString status;
    if (alert && repeats_ > ShownRepeats) {
        ++leftOut_;
        status = QStringLiteral("Not shown (repeated)");
    } else if (alert) {
        // The box comes before the log because writeLog can throw; the user has then seen the
        // failure and ErrorAnswer is already set.
        ErrorAnswer = prompts_.errorBox(reportText(number, description), number, description);
        status = QStringLiteral("User alerted");
    } else {
        status = QStringLiteral("No alert");
    }
    // The text is built a second time, in English. The entry ends with one line end here and
    // writeLog adds another, which makes the empty line between entries.
    if (LogOn)
        writeLog(reportText(number, description, Logged) + LineEnd + status + LineEnd);
}

void ErrorReport::writeLog(const QString& entry)
{
    // Opens at the first entry, when the log's path has changed, and when the file was deleted or
    // replaced; otherwise the open handle is used again.
    if (!log_ || log_->fileName() != folder_.logFile() || !stillUnderItsName(*log_)) {
        log_ = std::make_unique<QFile>(folder_.logFile());
        // Must come before open, which creates a missing file but not a missing folder.
        folder_.make();
        if (!log_->open(QIODevice::WriteOnly | QIODevice::Append)) {
            log_.reset();
            throw QuelboError(
                ErrorNumbers::PathFileAccess,
                QCoreApplication::translate("ErrorReport", "Path/File access error: %1")
                    .arg(folder_.logFile()));
        }
    }
    const QByteArray bytes = (entry + LineEnd).toUtf8();
    // write may only fill QFile's buffer, so the flush is what brings a failure to light at this
    // entry rather than at a later one.
    if (log_->write(bytes) != bytes.size() || !log_->flush()) {
        // Built before the reset, since it needs the file object that failed. After the reset the
        // next entry opens the log again.
        const QuelboError failure = OutputFile::writeFailure(folder_.logFile(), *log_);
        log_.reset();
        // A full disk is said once: each entry after it would only say so again.
        if (failure.number() == ErrorNumbers::DiskFull && std::exchange(diskFullSaid_, true))
            return;
        throw failure;
    }
    // An entry that got through arms the message again, so a disk that fills up a second time is
    // reported once more.
    diskFullSaid_ = false;
    // Handlers run in here may themselves report and replace log_, so this stays the last step.
    QCoreApplication::processEvents();
}

void ErrorReport::deleteLog()
{
    // Lets go of the handle first, so that the deleted file does not stay open and the next entry
    // starts a new one.
    log_.reset();
    QFile log(folder_.logFile());
    // Checked separately so that a missing log (53) can be told from one that cannot be removed
    // (70).
    if (!log.exists())
        throw QuelboError::of(ErrorNumbers::FileNotFound);
    if (!log.remove())
        throw QuelboError(ErrorNumbers::PermissionDenied,
                          QCoreApplication::translate("ErrorReport", "Permission denied: %1")
                              .arg(log.fileName()));
}

void ErrorReport::readLogOn()
{
    // The comparison is exact: a stored text other than "True", such as "true" or "1", leaves
    // logging off.
    LogOn = settings_.get(LogSection, LogKey, QStringLiteral("False")) == QLatin1String("True");
}

void ErrorReport::setLogging(bool on)
{
    // Saved before LogOn changes: if saving throws, the state in use stays as it was.
    settings_.save(LogSection, LogKey, on ? QStringLiteral("True") : QStringLiteral("False"));
    LogOn = on;
}
