// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How large a query text may be. Each LIKE term costs about as much as reading
// a row, for every row, and an unbounded pattern costs its length at every
// row: a text over a limit is refused at once (3075) instead of running for
// minutes. The search dialog makes one term per keyword and per chosen
// chapter, far below these.
namespace QueryLimits {
inline constexpr qsizetype MaxCharacters = 1000000;     // the whole query text
inline constexpr int MaxTerms = 10000;                  // comparisons, LIKE and BETWEEN terms
inline constexpr int MaxLikeTerms = 1000;               // of which LIKE terms
inline constexpr qsizetype MaxPatternCharacters = 1000; // one LIKE pattern
} // namespace QueryLimits
