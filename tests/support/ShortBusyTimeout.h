// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// For a test that holds a cookbook's lock on purpose: while it lives, the
// connections opened (also by the programs the test starts) wait this long
// for a lock instead of the program's 5 s, so each refused step fails soon.
class ShortBusyTimeout {
public:
    explicit ShortBusyTimeout(int milliseconds = 100)
        : had_(qEnvironmentVariableIsSet(Name)), before_(qgetenv(Name))
    {
        qputenv(Name, QByteArray::number(milliseconds));
    }
    ~ShortBusyTimeout()
    {
        if (had_)
            qputenv(Name, before_);
        else
            qunsetenv(Name);
    }
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;

private:
    static constexpr const char* Name = "QUELBO_BUSY_TIMEOUT_MS";
    const bool had_;
    const QByteArray before_;
};
