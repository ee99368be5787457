#pragma once

#include "frame/QuelboError.h"

#include <QString>

// Failure numbers of the text readers that frame/ErrorNumbers.h does not list
// yet, with the run-time meaning the program's handlers know them by.
namespace ImportFailures {

inline constexpr int InvalidProcedureCall = 5; // a label line too short to cut
inline constexpr int BadFileNameOrNumber = 52; // reading a source that is not open
inline constexpr int InputPastEndOfFile = 62;  // reading beyond the last line

inline QuelboError invalidProcedureCall()
{
    return QuelboError(InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}
inline QuelboError badFileNameOrNumber()
{
    return QuelboError(BadFileNameOrNumber, QStringLiteral("Bad file name or number"));
}
inline QuelboError inputPastEndOfFile()
{
    return QuelboError(InputPastEndOfFile, QStringLiteral("Input past end of file"));
}

} // namespace ImportFailures
