// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/QueryTranslator.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/DateInput.h"
#include "store/QueryLimits.h"
#include "store/QueryTokenizer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Turns query text into SQL in a single pass: the parser reads tokens by recursive descent and
// builds the SQL from the inside out, without a separate syntax tree. Each piece of SQL travels
// with the values of its placeholders and its depth of parentheses, so joining pieces keeps values
// and question marks in step. Field names are looked up in the table's definition, which therefore
// has to be set before any condition is read, and literals take their form from the field they are
// compared with. Text that does not fit ends in an exception, never in a partial result.
const char* const Keywords[] = {"SELECT", "FROM", "WHERE", "ORDER",   "BY",  "AND",
                                "OR",     "NOT",  "LIKE",  "BETWEEN", "ASC", "DESC"};

// The leading space lets these suffixes follow a name or a ? directly. The connection needs
// collations registered under all three names, since SQLite refuses a statement that names an
// unknown one.
const QString Fold = QStringLiteral(" COLLATE quelbo_fold");
// Sorting goes by the lists' order (ListOrder), not by the folded texts.
const QString ListOrdered = QStringLiteral(" COLLATE quelbo_order");
// Ranges go by that order too, with texts equal but for case and accents equal.
const QString Ranged = QStringLiteral(" COLLATE quelbo_range");

// How deep the parentheses of a query text may nest. Each level is a step of
// the parser's recursion; deeper texts are refused with 3075.
constexpr int MaxNesting = 24;
// How deep the parentheses of the SQL made from it may nest: SQLite's own
// parser overflows its stack somewhere above 60.
constexpr int MaxSqlNesting = 48;

// A piece of SQL with the values of its placeholders; depth counts the
// parentheses it nests.
struct Sql {
    QString text;
    // One value per ? in text, in the same order.
    QVariantList parameters;
    int depth = 0;

    Sql& operator+=(const Sql& other)
    {
        text += other.text;
        parameters += other.parameters;
        // Pieces side by side do not nest in each other, so the deeper one decides: depths 2 and 3
        // joined give 3.
        depth = std::max(depth, other.depth);
        return *this;
    }
};

Sql operator+(Sql a, const Sql& b)
{
    return a += b;
}

Sql raw(const QString& text)
{
    return Sql{text, {}, 0};
}

// Use this instead of adding parentheses by hand, since only here does the depth grow with them.
Sql parenthesized(const Sql& inner)
{
    Sql sql = raw(QStringLiteral("(")) + inner + raw(QStringLiteral(")"));
    sql.depth = inner.depth + 1;
    return sql;
}

// A chain of terms joined by one operator, as a balanced tree: a flat chain
// of thousands of terms would nest one level per term in SQLite's expression
// tree (its limit is 1000), a balanced one nests log2(terms) levels.
Sql joined(std::vector<Sql> terms, const QString& op)
{
    // Each round pairs neighbours and halves the count; an odd last term moves up unpaired. Five
    // terms a to e become (a b), (c d), e, then ((a b) (c d)), e, then one term of depth 3 plus
    // that of its parts. Order is kept, so the parameters still match. The list must not be empty,
    // as front() is taken at the end; both callers start with one term.
    while (terms.size() > 1) {
        std::vector<Sql> pairs;
        pairs.reserve((terms.size() + 1) / 2);
        for (size_t i = 0; i + 1 < terms.size(); i += 2)
            pairs.push_back(parenthesized(terms[i] + raw(op) + terms[i + 1]));
        if (terms.size() % 2)
            pairs.push_back(std::move(terms.back()));
        terms = std::move(pairs);
    }
    return std::move(terms.front());
}

// Either field is set or literalKind and literal are. The field points into the table's own list,
// so the table has to outlive the parser.
struct Operand {
    const FieldInfo* field = nullptr; // set for a field reference
    QueryToken::Kind literalKind = QueryToken::End;
    QString literal; // the literal's text; with a minus sign for negative numbers
};

// Refuses text with 3075, saying why; a long text is shown cut.
[[noreturn]] void refuse(const QString& text, const QString& reason)
{
    constexpr qsizetype Shown = 80;
    const QString shown = text.size() > Shown ? text.left(Shown) + QStringLiteral("...") : text;
    throw QuelboError(
        ErrorNumbers::SyntaxErrorInQuery,
        QCoreApplication::translate("QueryTranslator", "Syntax error in query expression '%1': %2.")
            .arg(shown, reason));
}

void refuseTooLong(const QString& text)
{
    if (text.size() > QueryLimits::MaxCharacters)
        refuse(text, QCoreApplication::translate("QueryTranslator",
                                                 "it is too long (at most %1 characters)")
                         .arg(QueryLimits::MaxCharacters));
}

class Parser {
public:
    // Tokenizing happens here, so a malformed token anywhere throws before any parsing starts. The
    // lookup is held by pointer and must outlive the parser.
    Parser(const QString& text, const QueryTranslator::TableLookup* lookup)
        : text_(text), tokens_(QueryTokenizer::tokenize(text)), lookup_(lookup)
    {
    }

    TranslatedQuery query()
    {
        expectKeyword("SELECT");
        expectSymbol("*");
        expectKeyword("FROM");
        const QueryToken& tableName = next();
        // A table named like a keyword has to be bracketed: FROM [Order] passes, FROM Order is
        // refused.
        if (tableName.kind != QueryToken::Name || (!tableName.bracketed && isKeyword(tableName)))
            fail();
        // Set before WHERE and ORDER BY are read, because every field reference there is resolved
        // against it.
        table_ = &(*lookup_)(tableName.text);
        TranslatedQuery result;
        result.table = table_->name;
        if (peek().isKeyword("WHERE")) {
            next();
            const Sql where = condition();
            result.where = where.text;
            result.parameters = where.parameters;
        }
        if (peek().isKeyword("ORDER")) {
            next();
            expectKeyword("BY");
            result.orderBy = ordering();
        }
        // One closing semicolon is accepted here, but not in a bare criteria, which goes straight
        // to the end check.
        if (peek().isSymbol(";"))
            next();
        expectEnd();
        return result;
    }

    TranslatedQuery criteria(const TableInfo& table)
    {
        table_ = &table;
        const Sql where = condition();
        expectEnd();
        return TranslatedQuery{table.name, where.text, where.parameters, QString()};
    }

private:
    [[noreturn]] void fail() const { QueryTokenizer::syntaxError(text_); }

    const QueryToken& peek(int ahead = 0) const
    {
        // Stays on the last token, the End one, however far pos_ and ahead reach, so the callers
        // need no bounds checks.
        return tokens_.at(std::min<qsizetype>(pos_ + ahead, tokens_.size() - 1));
    }
    const QueryToken& next()
    {
        const QueryToken& token = peek();
        // End is never consumed, so repeated calls at the end keep returning it. The reference
        // stays good after pos_ moves, as tokens_ is not changed after construction.
        if (token.kind != QueryToken::End)
            ++pos_;
        return token;
    }
    void expectKeyword(const char* keyword)
    {
        if (!next().isKeyword(keyword))
            fail();
    }
    void expectSymbol(const char* symbol)
    {
        if (!next().isSymbol(symbol))
            fail();
    }
    void expectEnd() const
    {
        if (peek().kind != QueryToken::End)
            fail();
    }
    static bool isKeyword(const QueryToken& token)
    {
        for (const char* keyword : Keywords)
            if (token.isKeyword(keyword))
                return true;
        return false;
    }

    // OR and AND chains are read in loops and NOT runs are counted, so the
    // recursion goes one level deeper only at an opening parenthesis.
    Sql condition()
    {
        std::vector<Sql> terms{conjunction()};
        while (peek().isKeyword("OR")) {
            next();
            terms.push_back(conjunction());
        }
        return joined(std::move(terms), QStringLiteral(" OR "));
    }

    Sql conjunction()
    {
        std::vector<Sql> terms{negation()};
        while (peek().isKeyword("AND")) {
            next();
            terms.push_back(negation());
        }
        return joined(std::move(terms), QStringLiteral(" AND "));
    }

    Sql negation()
    {
        bool negated = false;
        while (peek().isKeyword("NOT")) {
            next();
            negated = !negated; // NOT NOT x is x, also for Null
        }
        Sql sql;
        if (peek().isSymbol("(")) {
            next();
            // Counted before the recursion, so the 25th open parenthesis is refused without going
            // down another level.
            if (++nesting_ > MaxNesting)
                tooDeep();
            // The text's own parentheses are not copied. What condition() returns is already
            // closed in itself, being a parenthesized term or a function call, so a NOT in front
            // applies to all of it.
            sql = condition();
            expectSymbol(")");
            --nesting_;
        } else {
            sql = predicate();
        }
        // The SQL can nest deeper than the text, since NOT and long chains add parentheses: NOT (a
        // = 1) has one level in the text and two in the SQL.
        if (sql.depth > MaxSqlNesting)
            tooDeep();
        return negated ? parenthesized(raw(QStringLiteral("NOT ")) + sql) : sql;
    }

    [[noreturn]] void tooDeep() const
    {
        refuse(text_,
               QCoreApplication::translate(
                   "QueryTranslator", "it nests too deeply (parentheses at most %1 levels deep)")
                   .arg(MaxNesting));
    }

    // A term more than the limits allow.
    void countTerm(bool like)
    {
        // Counts run over the whole text, not per parenthesis. A BETWEEN counts once, though it
        // becomes four comparisons.
        if (++terms_ > QueryLimits::MaxTerms || (like && ++likeTerms_ > QueryLimits::MaxLikeTerms))
            refuse(text_,
                   QCoreApplication::translate("QueryTranslator",
                                               "it has too many terms (at most %1 comparisons, of "
                                               "which at most %2 with LIKE)")
                       .arg(QueryLimits::MaxTerms)
                       .arg(QueryLimits::MaxLikeTerms));
    }

    Sql predicate()
    {
        const Operand left = operand();
        // The operator token is taken before it is known to be one; if nothing below matches it,
        // the last line refuses the text.
        const QueryToken& op = next();
        countTerm(op.isKeyword("LIKE"));
        if (op.isKeyword("LIKE")) {
            const QueryToken& pattern = next();
            // LIKE needs a field on its left and a quoted pattern on its right; a field or number
            // as the pattern is refused.
            if (pattern.kind != QueryToken::String || !left.field)
                fail();
            if (pattern.text.size() > QueryLimits::MaxPatternCharacters)
                refuse(text_,
                       QCoreApplication::translate(
                           "QueryTranslator", "a LIKE pattern is too long (at most %1 characters)")
                           .arg(QueryLimits::MaxPatternCharacters));
            // The pattern is bound as written, wildcards included. The depth of 1 is given by hand
            // because the call's parentheses are split over two pieces.
            return raw(QStringLiteral("quelbo_like(")) + sqlOf(left, nullptr) +
                   Sql{QStringLiteral(", ?)"), {pattern.text}, 1};
        }
        if (op.isKeyword("BETWEEN")) {
            const Operand low = operand();
            // This AND belongs to BETWEEN and is consumed here, so conjunction() sees only an AND
            // after the upper bound.
            expectKeyword("AND");
            const Operand high = operand();
            // Either order of the bounds: the value lies between them.
            return parenthesized(
                parenthesized(compare(left, ">=", low) + raw(QStringLiteral(" AND ")) +
                              compare(left, "<=", high)) +
                raw(QStringLiteral(" OR ")) +
                parenthesized(compare(left, ">=", high) + raw(QStringLiteral(" AND ")) +
                              compare(left, "<=", low)));
        }
        static const char* const comparisons[] = {"=", "<>", "<", ">", "<=", ">="};
        for (const char* symbol : comparisons)
            if (op.isSymbol(symbol))
                return parenthesized(compare(left, symbol, operand()));
        fail();
    }

    Sql compare(const Operand& a, const char* op, const Operand& b)
    {
        // The field on either side sets the form of a literal on the other, so 5 < field works
        // like field > 5. With two literals there is no type and each keeps its own form.
        const FieldInfo* type = a.field ? a.field : b.field;
        Sql sql = sqlOf(a, type) + raw(QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ')) +
                  sqlOf(b, type);
        // Equality keeps the accent-blind fold; a range follows the order the
        // lists and ORDER BY show, so that "< 'B'" is the part of that list
        // before B, and "'apple'" bounds "Apple" as "=" would match it.
        const bool range = std::strcmp(op, "=") != 0 && std::strcmp(op, "<>") != 0;
        // The suffix lands on the right operand, but in SQLite an explicit COLLATE on one side
        // governs the whole comparison. It is added when either side is a text field.
        if ((a.field && a.field->isText()) || (b.field && b.field->isText()))
            sql.text += range ? Ranged : Fold;
        return sql;
    }

    Operand operand()
    {
        const QueryToken& token = next();
        Operand result;
        if (token.kind == QueryToken::Name) {
            // The name is already consumed, so peek() sees what follows it; an opening parenthesis
            // there would make it a function call.
            if ((!token.bracketed && isKeyword(token)) || peek().isSymbol("("))
                fail(); // a keyword, or a function call
            QString name = token.text;
            if (peek().isSymbol(".")) {
                next();
                const QueryToken& field = next();
                if (field.kind != QueryToken::Name || (!field.bracketed && isKeyword(field)))
                    fail();
                // Only the query's own table may qualify a field. Another prefix is reported as an
                // unknown field, with the whole dotted name.
                if (name.compare(table_->name, Qt::CaseInsensitive) != 0)
                    unknownField(name + QLatin1Char('.') + field.text);
                name = field.text;
            }
            result.field = &fieldNamed(name);
            return result;
        }
        // The tokenizer yields the minus as a symbol, so it is joined to the number here: -5 and -
        // 5 both become "-5". Before anything but a number it is refused.
        if (token.isSymbol("-")) {
            const QueryToken& number = next();
            if (number.kind != QueryToken::Number)
                fail();
            result.literalKind = QueryToken::Number;
            result.literal = QLatin1Char('-') + number.text;
            return result;
        }
        if (token.kind != QueryToken::Number && token.kind != QueryToken::String &&
            token.kind != QueryToken::Date)
            fail();
        result.literalKind = token.kind;
        result.literal = token.text;
        // Checked while reading, so a bad #date# is reported as a syntax error whatever field it
        // is compared with, not as a type mismatch.
        if (token.kind == QueryToken::Date && !QueryTranslator::parseDate(token.text).isValid())
            throw QuelboError(
                ErrorNumbers::SyntaxErrorInQuery,
                QCoreApplication::translate("QueryTranslator",
                                            "Syntax error in date in query expression '%1'.")
                    .arg(text_));
        return result;
    }

    // The operand as SQL; a literal is bound in the form the field it is
    // compared with stores (field may be null: the literal's own form).
    Sql sqlOf(const Operand& operand, const FieldInfo* field) const
    {
        if (operand.field)
            return raw(quotedName(operand.field->name));
        return Sql{QStringLiteral("?"), {valueOf(operand, field)}, 0};
    }

    QVariant valueOf(const Operand& operand, const FieldInfo* field) const
    {
        const QString& text = operand.literal;
        const QueryToken::Kind kind = operand.literalKind;
        // Whole numbers are bound as integers and the rest as doubles: "12" gives 12, "1.5" gives
        // 1.5. A whole number too large for 64 bits falls through to the double. Quoted text can
        // arrive here too, so '12' works against a number field and 'abc' is a mismatch.
        const auto number = [&]() -> QVariant {
            bool ok = false;
            const qlonglong whole = text.toLongLong(&ok);
            if (ok)
                return whole;
            const double real = text.toDouble(&ok);
            if (ok)
                return real;
            mismatch();
        };
        // #dates# were checked when read, so the failure here is for quoted text compared with a
        // date field. The value is bound as year-month-day text, such as 2024-03-05.
        const auto isoDate = [&]() -> QVariant {
            const QDate date = QueryTranslator::parseDate(text);
            if (!date.isValid())
                mismatch();
            return date.toString(Qt::ISODate);
        };
        const FieldInfo::Kind target = field ? field->kind : FieldInfo::Other;
        switch (target) {
        case FieldInfo::Long:
        case FieldInfo::Single:
        case FieldInfo::YesNo:
            if (kind == QueryToken::Date)
                mismatch();
            return number();
        case FieldInfo::DateTime:
            if (kind == QueryToken::Number)
                mismatch();
            return isoDate();
        case FieldInfo::Text:
        // A number compared with a text field is bound as the characters typed, so 007 keeps its
        // zeros; a date becomes its ISO text.
        case FieldInfo::Memo: return kind == QueryToken::Date ? isoDate() : QVariant(text);
        case FieldInfo::Other: break;
        }
        // Reached when no field gives a type or its kind is Other: the literal's own kind decides.
        if (kind == QueryToken::Number)
            return number();
        if (kind == QueryToken::Date)
            return isoDate();
        return text;
    }

    [[noreturn]] void mismatch() const
    {
        throw QuelboError(ErrorNumbers::CriteriaTypeMismatch,
                          QCoreApplication::translate(
                              "QueryTranslator", "Data type mismatch in criteria expression '%1'.")
                              .arg(text_));
    }

    [[noreturn]] void unknownField(const QString& name) const
    {
        throw QuelboError(
            ErrorNumbers::TooFewParameters,
            QCoreApplication::translate("QueryTranslator",
                                        "Too few parameters. Expected 1. (Table '%1' has no "
                                        "field '%2'.)")
                .arg(table_->name, name));
    }

    const FieldInfo& fieldNamed(const QString& name) const
    {
        // The name put into the SQL is later taken from the entry found, not from the query text.
        const int index = table_->indexOf(name);
        if (index < 0)
            unknownField(name);
        return table_->fields.at(index);
    }

    QString ordering()
    {
        QStringList keys;
        do {
            // The loop condition only peeks at the comma, so a second round has to consume it
            // first.
            if (!keys.isEmpty())
                next(); // the comma
            const Operand key = operand();
            if (!key.field)
                fail();
            if (peek().isKeyword("ASC"))
                next();
            // After two keys the loop stops even at a comma; a third key, or DESC, is then left
            // over and refused by the end check in query().
            keys << quotedName(key.field->name) + (key.field->isText() ? ListOrdered : QString());
        } while (peek().isSymbol(",") && keys.size() < 2);
        return keys.join(QStringLiteral(", "));
    }

    QString text_;
    QList<QueryToken> tokens_;
    qsizetype pos_ = 0;
    int nesting_ = 0; // open parentheses around the current position
    int terms_ = 0;
    int likeTerms_ = 0;
    const QueryTranslator::TableLookup* lookup_;
    const TableInfo* table_ = nullptr;
};

} // namespace

QueryTranslator::QueryTranslator(TableLookup lookup) : lookup_(std::move(lookup)) {}

TranslatedQuery QueryTranslator::select(const QString& queryText) const
{
    // Has to come before the parser is made, whose constructor already goes through the whole
    // text.
    refuseTooLong(queryText);
    return Parser(queryText, &lookup_).query();
}

// The table is passed in, so the stored lookup is not called on this path.
TranslatedQuery QueryTranslator::criteria(const TableInfo& table, const QString& text) const
{
    refuseTooLong(text);
    return Parser(text, &lookup_).criteria(table);
}

QDate QueryTranslator::parseDate(const QString& text)
{
    return DateInput::parse(text);
}

// The rowid comes last as a tie-break, so rows with equal keys still have one fixed order: with
// order "a" the statement ends in ORDER BY a, rowid. The where text goes in with its placeholders,
// so the caller has to bind parameters before running it.
QString TranslatedQuery::rowsSelect(const QString& columns, const QString& order) const
{
    QString sql =
        QStringLiteral("SELECT rowid") + columns + QStringLiteral(" FROM ") + quotedName(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return sql + QStringLiteral(" ORDER BY ") +
           (order.isEmpty() ? QString() : order + QStringLiteral(", ")) + QStringLiteral("rowid");
}
