/*
 * Strips surplus line breaks and spaces from text, returning a new string and leaving the argument
 * unchanged. The two trimming functions narrow a range from both ends and copy what remains, while
 * RemoveSpaces builds its result character by character.
 */
#include "browser/TextCleanup.h"

namespace {

bool isLineBreakChar(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QString TextCleanup::CleanUpString(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > begin && isLineBreakChar(text.at(end - 1)))
        --end;
    while (begin < end && isLineBreakChar(text.at(begin)))
        ++begin;
    return text.mid(begin, end - begin);
}

QString TextCleanup::RemoveSpaces(const QString& text)
{
    const QChar space(QLatin1Char(' '));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Both tests look at the output so far: "a  b\r\n  c" becomes "a b\r\nc", as each dropped
        // space leaves CR LF at the end.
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
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    return text.mid(begin, end - begin);
}
