// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The program's text comparison: letter case is ignored, accented letters
// compare with their base letters ("Crème" = "creme") and Latin letters of no
// accent with their usual spelling ("Straße" = "strasse", "Æble" = "aeble").
namespace TextFold {

QString fold(const QString& text);
// <0, 0, >0 like strcmp, on the folded texts.
int compare(const QString& a, const QString& b);
// The same on UTF-8 text, without making QStrings for the common case of
// ASCII and accented Latin letters.
int compareUtf8(std::string_view a, std::string_view b);
// Pattern match with * (any run of characters) and ? (any one character);
// every other character, % and _ included, stands for itself.
bool like(const QString& value, const QString& pattern);

// A pattern folded once and matched against many UTF-8 values (a query's
// LIKE runs once per row). Gives the same answers as like().
class LikePattern {
public:
    explicit LikePattern(std::string_view utf8Pattern);
    bool matches(std::string_view utf8Value) const;

private:
    bool matchesFolded(std::string_view folded) const;

    QList<uint> foldedCharacters_; // the folded pattern by code point, for other values
    bool fast_ = false;            // the pattern folds to ASCII
    std::string folded_;           // the folded pattern
    bool hasQuestion_ = false;
    std::vector<std::string> pieces_; // the folded pattern split at '*'
};

// Folds UTF-8 text made of ASCII and Latin-1 letters to lower-case ASCII, as
// fold() would; false (out unspecified) for any other character.
bool foldToAscii(std::string_view utf8, std::string& out);
// The ASCII letter a character of U+00C0..U+00FF folds to, as fold() folds
// it (é to e); 0 for any other character.
char latin1Base(char16_t character);

} // namespace TextFold
