// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QString>
#include <exception>
#include <functional>
#include <map>
#include <new>

class ErrorReport;

// The handler of one procedure: it names the procedure's location, its policy
// and the failure numbers it handles quietly, and runs the procedure's steps.
// A step that fails is reported as the policy says and then skipped.
//
//   Guard guard(report, "ViewCookbook.OpenCB", Guard::ReportAndContinue);
//   guard.quietly(ErrorNumbers::DialogCancelled, [] { return Guard::Leave; });
//   if (!guard.run([&] { step1(); })) return;
class Guard {
public:
    enum Policy { ReportAndContinue, ReportAndAsk, LogOnly };
    enum After { Leave = 0, GoOn = 1 };

    Guard(ErrorReport& report, QString location, Policy policy);

    // A failure with this number is handled by handler instead of a report;
    // the handler says whether the procedure goes on.
    Guard& quietly(int number, std::function<After()> handler);
    // A failure with this number is passed over without a report.
    Guard& quietly(int number, After after = GoOn);
    // A failure with this number is logged without a box, whatever the policy.
    Guard& logOnly(int number, After after = GoOn);

    // Runs one step. True: go on with the next step. False: leave the procedure
    // (report and ask answered No, or a quiet handler said Leave).
    template <class Step> bool run(Step&& step)
    {
        try {
            step();
            return true;
        } catch (const QuelboError& e) {
            return handle(e.number(), e.description());
        } catch (const std::bad_alloc&) {
            return handle(ErrorNumbers::Unexpected, QStringLiteral("Out of memory"));
        } catch (const std::exception& e) {
            return handle(ErrorNumbers::Unexpected, QString::fromUtf8(e.what()));
        }
    }

    // Whether any step failed so far, and the number of the last failure.
    bool failed() const { return lastError_ != 0; }
    int lastError() const { return lastError_; }

private:
    bool handle(int number, const QString& description);

    ErrorReport& report_;
    QString location_;
    Policy policy_;
    std::map<int, std::function<After()>> quiet_;
    std::map<int, After> logOnly_;
    int lastError_ = 0;
};
