#pragma once

#include <QString>

// The program's text comparison: letter case is ignored and accented letters
// compare and sort with their base letters ("Crème" = "creme").
namespace TextFold {

QString fold(const QString& text);
// <0, 0, >0 like strcmp, on the folded texts.
int compare(const QString& a, const QString& b);
// Pattern match with * (any run of characters) and ? (any one character);
// every other character, % and _ included, stands for itself.
bool like(const QString& value, const QString& pattern);

} // namespace TextFold
