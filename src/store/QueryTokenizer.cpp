// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/QueryTokenizer.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>

// Cuts a query text into a flat list of tokens in one pass from left to right, for a parser to
// read by index. The first character at each position picks the kind of token, and the token's
// text loses its brackets, quotes or # marks. Whatever fits no kind goes through one throwing
// function, so a caller gets either the full list or an error quoting the whole text.
bool QueryToken::isKeyword(const char* keyword) const
{
    return kind == Name && !bracketed &&
           text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool QueryToken::isSymbol(const char* symbol) const
{
    return kind == Symbol && text == QLatin1String(symbol);
}

namespace QueryTokenizer {

void syntaxError(const QString& text)
{
    throw QuelboError(
        ErrorNumbers::SyntaxErrorInQuery,
        QCoreApplication::translate("QueryTokenizer", "Syntax error in query expression '%1'.")
            .arg(text));
}

// Each branch has to move i past what it read, or the loop would not end. An empty text still
// gives one token, the End one.
QList<QueryToken> tokenize(const QString& text)
{
    QList<QueryToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        QueryToken token;
        token.position = int(i);
        if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && isNameChar(text.at(i)))
                ++i;
            token.kind = QueryToken::Name;
            token.text = text.mid(start, i - start);
        } else if (c == u'[') {
            const qsizetype close = text.indexOf(u']', i + 1);
            // Refuses a missing ] and the empty name [].
            if (close < 0 || close == i + 1)
                syntaxError(text);
            token.kind = QueryToken::Name;
            token.bracketed = true;
            token.text = text.mid(i + 1, close - i - 1);
            // The search stops at the first ], so in [a[b] the name would be "a[b"; a [ inside is
            // refused.
            if (token.text.contains(u'['))
                syntaxError(text);
            i = close + 1;
        } else if (c.isDigit()) {
            const qsizetype start = i;
            while (i < n && text.at(i).isDigit())
                ++i;
            // The point belongs to the number only when a digit follows: 1.5 is one token, while
            // 1. gives the number 1 and then the symbol.
            if (i < n && text.at(i) == u'.' && i + 1 < n && text.at(i + 1).isDigit()) {
                ++i;
                while (i < n && text.at(i).isDigit())
                    ++i;
            }
            if (i < n && isNameChar(text.at(i)))
                syntaxError(text); // 12abc
            token.kind = QueryToken::Number;
            token.text = text.mid(start, i - start);
        } else if (c == u'\'' || c == u'"') {
            token.kind = QueryToken::String;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text.at(i) == c) {
                    // 'it''s' yields it's. The other kind of quote is an ordinary character here,
                    // and '' alone is an empty string.
                    if (i + 1 < n && text.at(i + 1) == c) {
                        token.text.append(c);
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                token.text.append(text.at(i++));
            }
            if (!closed)
                syntaxError(text);
        } else if (c == u'#') {
            const qsizetype close = text.indexOf(u'#', i + 1);
            if (close < 0)
                syntaxError(text);
            token.kind = QueryToken::Date;
            // Only the delimiters are checked; whether the text is a date is left to the parser.
            token.text = text.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else {
            static const QString twoChar[] = {QStringLiteral("<>"), QStringLiteral("<="),
                                              QStringLiteral(">=")};
            token.kind = QueryToken::Symbol;
            // Pairs are tried first, else <= would become < and =.
            for (const QString& symbol : twoChar)
                if (text.mid(i, 2) == symbol)
                    token.text = symbol;
            if (token.text.isEmpty()) {
                if (!QStringLiteral("=<>(),.*;-").contains(c))
                    syntaxError(text);
                token.text = c;
            }
            i += token.text.size();
        }
        tokens.append(token);
    }
    // The kind stays End, which marks for the parser where to stop.
    QueryToken end;
    end.position = int(n);
    tokens.append(end);
    return tokens;
}

} // namespace QueryTokenizer
