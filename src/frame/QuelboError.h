// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// The one failure type of the program. Adapters (store, print engine, files,
// dialogs) throw it; procedures catch it in their Guard. The number keeps the
// run-time numbering the program's handlers test (see ErrorNumbers.h).
class QuelboError : public std::exception {
public:
    QuelboError(int number, QString description);

    // A failure with the standard description of its number.
    static QuelboError of(int number);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};
