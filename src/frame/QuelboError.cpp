// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/QuelboError.h"

#include "frame/ErrorNumbers.h"

// The text is also kept as UTF-8 bytes, so the pointer what() returns lives as long as the
// exception.
QuelboError::QuelboError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toUtf8())
{
}

QuelboError QuelboError::of(int number)
{
    return QuelboError(number, ErrorNumbers::description(number));
}
