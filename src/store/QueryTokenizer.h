// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One token of a query text.
struct QueryToken {
    enum Kind { Name, Number, String, Date, Symbol, End };
    Kind kind = End;
    QString text;           // a name, the digits, the string's value, the date text, the symbol
    bool bracketed = false; // a name written [like this], never a keyword
    int position = 0;       // offset in the query text

    bool isKeyword(const char* keyword) const;
    bool isSymbol(const char* symbol) const;
};

// Splits a query text into tokens: names, [bracketed names], numbers,
// '...' and "..." strings (a doubled quote stands for one), #dates#, and the
// symbols = <> < > <= >= ( ) , . * ; - . Anything else is a syntax error (3075).
namespace QueryTokenizer {

QList<QueryToken> tokenize(const QString& text);

// The failure for a text outside the grammar.
[[noreturn]] void syntaxError(const QString& text);

} // namespace QueryTokenizer
