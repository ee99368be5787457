#include "store/QueryTranslator.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/DateInput.h"
#include "store/QueryTokenizer.h"

namespace {

const char* const Keywords[] = {"SELECT", "FROM", "WHERE", "ORDER",   "BY",  "AND",
                                "OR",     "NOT",  "LIKE",  "BETWEEN", "ASC", "DESC"};

QString quotedName(const QString& name)
{
    QString copy = name;
    return QLatin1Char('"') + copy.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

const QString Fold = QStringLiteral(" COLLATE quelbo_fold");

// A piece of SQL with the values of its placeholders.
struct Sql {
    QString text;
    QVariantList parameters;

    Sql& operator+=(const Sql& other)
    {
        text += other.text;
        parameters += other.parameters;
        return *this;
    }
};

Sql operator+(Sql a, const Sql& b)
{
    return a += b;
}

Sql raw(const QString& text)
{
    return Sql{text, {}};
}

struct Operand {
    const FieldInfo* field = nullptr; // set for a field reference
    QueryToken::Kind literalKind = QueryToken::End;
    QString literal; // the literal's text; with a minus sign for negative numbers
};

class Parser {
public:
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
        if (tableName.kind != QueryToken::Name || (!tableName.bracketed && isKeyword(tableName)))
            fail();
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
        return tokens_.at(std::min<qsizetype>(pos_ + ahead, tokens_.size() - 1));
    }
    const QueryToken& next()
    {
        const QueryToken& token = peek();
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

    Sql condition()
    {
        Sql sql = conjunction();
        while (peek().isKeyword("OR")) {
            next();
            sql = raw(QStringLiteral("(")) + sql + raw(QStringLiteral(" OR ")) + conjunction() +
                  raw(QStringLiteral(")"));
        }
        return sql;
    }

    Sql conjunction()
    {
        Sql sql = negation();
        while (peek().isKeyword("AND")) {
            next();
            sql = raw(QStringLiteral("(")) + sql + raw(QStringLiteral(" AND ")) + negation() +
                  raw(QStringLiteral(")"));
        }
        return sql;
    }

    Sql negation()
    {
        if (peek().isKeyword("NOT")) {
            next();
            return raw(QStringLiteral("(NOT ")) + negation() + raw(QStringLiteral(")"));
        }
        if (peek().isSymbol("(")) {
            next();
            Sql inner = condition();
            expectSymbol(")");
            return inner;
        }
        return predicate();
    }

    Sql predicate()
    {
        const Operand left = operand();
        const QueryToken& op = next();
        if (op.isKeyword("LIKE")) {
            const QueryToken& pattern = next();
            if (pattern.kind != QueryToken::String || !left.field)
                fail();
            return raw(QStringLiteral("quelbo_like(")) + sqlOf(left, nullptr) +
                   Sql{QStringLiteral(", ?)"), {pattern.text}};
        }
        if (op.isKeyword("BETWEEN")) {
            const Operand low = operand();
            expectKeyword("AND");
            const Operand high = operand();
            // Either order of the bounds: the value lies between them.
            return raw(QStringLiteral("((")) + compare(left, ">=", low) +
                   raw(QStringLiteral(" AND ")) + compare(left, "<=", high) +
                   raw(QStringLiteral(") OR (")) + compare(left, ">=", high) +
                   raw(QStringLiteral(" AND ")) + compare(left, "<=", low) +
                   raw(QStringLiteral("))"));
        }
        static const char* const comparisons[] = {"=", "<>", "<", ">", "<=", ">="};
        for (const char* symbol : comparisons)
            if (op.isSymbol(symbol))
                return raw(QStringLiteral("(")) + compare(left, symbol, operand()) +
                       raw(QStringLiteral(")"));
        fail();
    }

    Sql compare(const Operand& a, const char* op, const Operand& b)
    {
        const FieldInfo* type = a.field ? a.field : b.field;
        Sql sql = sqlOf(a, type) + raw(QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ')) +
                  sqlOf(b, type);
        if ((a.field && a.field->isText()) || (b.field && b.field->isText()))
            sql.text += Fold;
        return sql;
    }

    Operand operand()
    {
        const QueryToken& token = next();
        Operand result;
        if (token.kind == QueryToken::Name) {
            if ((!token.bracketed && isKeyword(token)) || peek().isSymbol("("))
                fail(); // a keyword, or a function call
            QString name = token.text;
            if (peek().isSymbol(".")) {
                next();
                const QueryToken& field = next();
                if (field.kind != QueryToken::Name || (!field.bracketed && isKeyword(field)))
                    fail();
                if (name.compare(table_->name, Qt::CaseInsensitive) != 0)
                    unknownField(name + QLatin1Char('.') + field.text);
                name = field.text;
            }
            result.field = &fieldNamed(name);
            return result;
        }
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
        if (token.kind == QueryToken::Date && !QueryTranslator::parseDate(token.text).isValid())
            throw QuelboError(
                ErrorNumbers::SyntaxErrorInQuery,
                QStringLiteral("Syntax error in date in query expression '%1'.").arg(text_));
        return result;
    }

    // The operand as SQL; a literal is bound in the form the field it is
    // compared with stores (field may be null: the literal's own form).
    Sql sqlOf(const Operand& operand, const FieldInfo* field) const
    {
        if (operand.field)
            return raw(quotedName(operand.field->name));
        return Sql{QStringLiteral("?"), {valueOf(operand, field)}};
    }

    QVariant valueOf(const Operand& operand, const FieldInfo* field) const
    {
        const QString& text = operand.literal;
        const QueryToken::Kind kind = operand.literalKind;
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
        case FieldInfo::Memo: return kind == QueryToken::Date ? isoDate() : QVariant(text);
        case FieldInfo::Other: break;
        }
        if (kind == QueryToken::Number)
            return number();
        if (kind == QueryToken::Date)
            return isoDate();
        return text;
    }

    [[noreturn]] void mismatch() const
    {
        throw QuelboError(
            ErrorNumbers::CriteriaTypeMismatch,
            QStringLiteral("Data type mismatch in criteria expression '%1'.").arg(text_));
    }

    [[noreturn]] void unknownField(const QString& name) const
    {
        throw QuelboError(ErrorNumbers::TooFewParameters,
                          QStringLiteral("Too few parameters. Expected 1. (Table '%1' has no "
                                         "field '%2'.)")
                              .arg(table_->name, name));
    }

    const FieldInfo& fieldNamed(const QString& name) const
    {
        const int index = table_->indexOf(name);
        if (index < 0)
            unknownField(name);
        return table_->fields.at(index);
    }

    QString ordering()
    {
        QStringList keys;
        do {
            if (!keys.isEmpty())
                next(); // the comma
            const Operand key = operand();
            if (!key.field)
                fail();
            if (peek().isKeyword("ASC"))
                next();
            keys << quotedName(key.field->name) + (key.field->isText() ? Fold : QString());
        } while (peek().isSymbol(",") && keys.size() < 2);
        return keys.join(QStringLiteral(", "));
    }

    QString text_;
    QList<QueryToken> tokens_;
    qsizetype pos_ = 0;
    const QueryTranslator::TableLookup* lookup_;
    const TableInfo* table_ = nullptr;
};

} // namespace

QueryTranslator::QueryTranslator(TableLookup lookup) : lookup_(std::move(lookup)) {}

TranslatedQuery QueryTranslator::select(const QString& queryText) const
{
    return Parser(queryText, &lookup_).query();
}

TranslatedQuery QueryTranslator::criteria(const TableInfo& table, const QString& text) const
{
    return Parser(text, &lookup_).criteria(table);
}

QDate QueryTranslator::parseDate(const QString& text)
{
    return DateInput::parse(text);
}
