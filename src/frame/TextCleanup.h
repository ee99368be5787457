// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The clean-up of a recipe's long texts (body and notes) before they are
// stored. Pure functions: no state, no messages, no failures on any text.
// A line break is CR LF; a space is character 32 only (tabs stay).
class TextCleanup {
public:
    // The text without any CR or LF at its start and at its end, in any mix
    // and number. Anything else at an end (a space, a tab) stops the
    // stripping there; inner line breaks stay.
    static QString CleanUpString(const QString& text);
    // The same, cutting text in place (a long recipe body is not copied).
    static QString CleanUpString(QString&& text);

    // Every run of two or more spaces becomes one space; then the one space
    // that directly follows each CR LF is removed. Spaces before a line break
    // and a space at the very start of the text stay, as does a space after a
    // lone LF.
    static QString RemoveSpaces(const QString& text);

    // The text without spaces (character 32 only) at both ends: the stripping
    // every caller applies when it writes a field.
    static QString TrimSpaces(const QString& text);
    static QString TrimSpaces(QString&& text);
};
