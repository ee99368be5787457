// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TextCleanup.h"

#include <utility>

namespace {

bool isLineBreakChar(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ');
}

// The part of text left when the characters strip() accepts are taken from
// both ends: [begin, end).
template <class Strip> std::pair<qsizetype, qsizetype> kept(const QString& text, Strip strip)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > begin && strip(text.at(end - 1)))
        --end;
    while (begin < end && strip(text.at(begin)))
        ++begin;
    return {begin, end};
}

// The same, cut in place: a long recipe body is not copied.
template <class Strip> QString cutInPlace(QString&& text, Strip strip)
{
    const auto [begin, end] = kept(text, strip);
    text.truncate(end);
    text.remove(0, begin);
    return std::move(text);
}

} // namespace

QString TextCleanup::CleanUpString(const QString& text)
{
    const auto [begin, end] = kept(text, isLineBreakChar);
    return text.mid(begin, end - begin);
}

QString TextCleanup::CleanUpString(QString&& text)
{
    return cutInPlace(std::move(text), isLineBreakChar);
}

QString TextCleanup::RemoveSpaces(const QString& text)
{
    const QChar space(QLatin1Char(' '));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == space && result.endsWith(space))
            continue; // a run of spaces shrinks to its first
        if (c == space && result.endsWith(QLatin1String("\r\n")))
            continue; // the space that starts a line (runs are already one space)
        result.append(c);
    }
    return result;
}

QString TextCleanup::TrimSpaces(const QString& text)
{
    const auto [begin, end] = kept(text, isSpace);
    return text.mid(begin, end - begin);
}

QString TextCleanup::TrimSpaces(QString&& text)
{
    return cutInPlace(std::move(text), isSpace);
}
