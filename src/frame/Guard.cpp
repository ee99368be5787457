// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Guard.h"

#include "frame/ErrorReport.h"
#include "frame/Prompts.h"

// Decides what follows a step that run() saw fail, and answers whether the procedure goes on. The
// quietly() and logOnly() calls fill two tables keyed by failure number, so they must come before
// the run() they should affect. handle() looks in the quiet table first, then in the log-only
// table, and falls back on the policy last. The report is held by reference and must outlive the
// guard.
Guard::Guard(ErrorReport& report, QString location, Policy policy)
    : report_(report), location_(std::move(location)), policy_(policy)
{
}

Guard& Guard::quietly(int number, std::function<After()> handler)
{
    quiet_[number] = std::move(handler);
    return *this;
}

Guard& Guard::quietly(int number, After after)
{
    quiet_[number] = [after] { return after; };
    return *this;
}

Guard& Guard::logOnly(int number, After after)
{
    logOnly_[number] = after;
    return *this;
}

bool Guard::handle(int number, const QString& description)
{
    // Stored before the quiet lookup, so failed() is also true after a failure that was passed
    // over quietly.
    lastError_ = number;
    if (const auto quiet = quiet_.find(number); quiet != quiet_.end())
        return quiet->second() == GoOn;

    report_.ErrorLocation = location_;
    const auto logged = logOnly_.find(number);
    const bool alert = policy_ != LogOnly && logged == logOnly_.end();
    try {
        report_.report(number, description, alert);
    } catch (const QuelboError& logFailure) {
        // The log could not be written: that failure is this procedure's too,
        // reported under its policy but not logged again.
        const bool logOn = report_.LogOn;
        report_.LogOn = false;
        report_.report(logFailure.number(), logFailure.description(), alert);
        report_.LogOn = logOn;
    }
    if (logged != logOnly_.end())
        return logged->second == GoOn;
    // Only an explicit No leaves the procedure; under the other policies the answer is not looked
    // at.
    if (policy_ == ReportAndAsk && report_.ErrorAnswer == Prompts::No)
        return false;
    return true;
}
