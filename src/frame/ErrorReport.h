// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/ProgramFolder.h"

#include <QString>
#include <functional>
#include <memory>

class QFile;

class Prompts;
class Settings;

// The one common error report: builds the report text, asks Yes/No when the
// failure is alerted, and appends the entry to the error log when logging is on.
class ErrorReport {
public:
    ErrorReport(Prompts& prompts, Settings& settings, ProgramFolder folder);
    ~ErrorReport();
    ErrorReport(const ErrorReport&) = delete;
    ErrorReport& operator=(const ErrorReport&) = delete;

    // Location text of the procedure whose handler runs ("ViewCookbook.OpenCB").
    QString ErrorLocation;
    // The button chosen in the last box shown: 6 Yes, 7 No.
    int ErrorAnswer = 0;
    // Error logging on; read at start-up, changed by File > Log Errors.
    bool LogOn = false;

    // Where the name of the active window comes from (installed by the windows).
    void setActiveFormSource(std::function<QString()> source);
    QString activeFormName() const;

    // The report text for a failure at ErrorLocation, lines joined by CR LF:
    // in the user's language for the box, in English for the log, whose
    // layout stays the same whatever the language.
    enum Language { Shown, Logged };
    QString reportText(int number, const QString& description, Language language = Shown) const;

    // Runs the report: shows the box when alert is set, logs when LogOn is set.
    // A log file that cannot be written throws QuelboError after the box was shown.
    // The same failure at the same place, reported again and again (a damaged
    // file with one fault in every recipe), is shown ShownRepeats times; the
    // rest are logged and counted, keeping the last answer.
    void report(int number, const QString& description, bool alert);
    static constexpr int ShownRepeats = 10;
    // How many alerted reports were left out since the last call; starts anew.
    qint64 takeLeftOut();
    // The one line that says so.
    static QString leftOutText(qint64 leftOut, bool logged);

    // Appends one entry and an empty line to the log file. The file stays
    // open between entries (an import can log thousands); each entry is
    // flushed to the file before the next is written, never synced to disk.
    // A full disk throws 3035 once; the entries after it are dropped until
    // one can be written again.
    void writeLog(const QString& entry);

    // Start-up: the log of an earlier run is removed; throws 53 when there is none.
    void deleteLog();
    // Start-up: LogOn from section "LogOptions", key "LogOn".
    void readLogOn();
    // File > Log Errors: stores the new state and makes it current.
    void setLogging(bool on);

    QString logFilePath() const { return folder_.logFile(); }
    const ProgramFolder& programFolder() const { return folder_; }

private:
    Prompts& prompts_;
    Settings& settings_;
    ProgramFolder folder_;
    std::function<QString()> activeForm_;
    std::unique_ptr<QFile> log_; // open for appending; reopened when the file was replaced
    QString lastKind_; // location, number and description (without its place) of the last report
    int repeats_ = 0;
    qint64 leftOut_ = 0;
    bool diskFullSaid_ = false; // the log's disk was full at the last entry, and it was said
};
