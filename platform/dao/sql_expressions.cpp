/*
 * Translates the engine's expressions to SQLite by recursive descent: each precedence level parses
 * its operands with the next tighter one and returns an Expr holding SQL text and flags. The flags
 * (column, number, null) tell comparison() whether to name a collation, convert a side to a number
 * or test for Null. Results of operators are written in parentheses or as function calls, so
 * SQLite's own precedence never regroups them. Text, dates and the caller's values become numbered
 * parameters in TranslationState, and names are resolved against the sources of this query and
 * then of the queries around it.
 */
#include "collation.h"
#include "schema_changes.h"
#include "sql_parser.h"

#include "platform/runtime/dates.h"

#include <QHash>
#include <QRegularExpression>

namespace dao::detail {
namespace {

// Sets only the text, so a combined expression does not inherit its operands' flags; code that
// needs one kept sets it again, as unary() does with number.
Expr plain(QString sql) {
    Expr e;
    e.sql = std::move(sql);
    return e;
}

// Functions of the engine's expressions and the SQLite functions that implement them (registered on every
// connection, see jet_functions.cpp).
const QHash<QString, QString>& functionNames() {
    // Keys are lower case because functionCall() lowers the name before the lookup. IIf, Nz and
    // IsNull are absent: functionCall() writes those directly as SQL.
    static const QHash<QString, QString> names = {
        {"val", "jet_val"},     {"cdbl", "jet_cdbl"},     {"csng", "jet_cdbl"},
        {"ccur", "jet_cdbl"},   {"clng", "jet_clng"},     {"cint", "jet_clng"},
        {"cstr", "jet_cstr"},   {"cdate", "jet_cdate"},   {"str", "jet_str"},
        {"mid", "jet_mid"},     {"left", "jet_left"},     {"right", "jet_right"},
        {"trim", "jet_trim"},   {"ltrim", "jet_ltrim"},   {"rtrim", "jet_rtrim"},
        {"ucase", "jet_ucase"}, {"lcase", "jet_lcase"},   {"len", "jet_len"},
        {"instr", "jet_instr"}, {"format", "jet_format"}, {"year", "jet_year"},
        {"month", "jet_month"}, {"day", "jet_day"},       {"date", "jet_date"},
        {"now", "jet_now"},     {"int", "jet_int"},       {"fix", "jet_fix"},
        {"abs", "abs"},         {"space", "jet_space"},   {"dateserial", "jet_dateserial"},
        {"count", "count"},     {"sum", "sum"},           {"avg", "avg"},
        {"min", "min"},         {"max", "max"},           {"first", "jet_first"},
        {"last", "jet_last"},
    };
    return names;
}

// Compares exactly, so the name must already be lower case.
bool isAggregate(const QString& name) {
    static const QStringList aggregates = {"count", "sum", "avg", "min", "max", "first", "last"};
    return aggregates.contains(name);
}

// "#mm/dd/yy#", "#mm/dd/yyyy#", "#yyyy/mm/dd#" and "#yyyy-mm-dd#", with an optional time: the engine reads
// dates in literals month first; a first number that cannot be a month is the day.
rt::Date dateLiteral(const QString& text, const QString& sql) {
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^(\d{1,4})[/\-.](\d{1,2})[/\-.](\d{1,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*(AM|PM)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch()) rt::raise(3075, {sql});
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
    int year, month, day;
    // Three or more digits in front mean the year comes first; otherwise the year is last.
    if (m.captured(1).size() >= 3) {
        year = a, month = b, day = c;
    } else {
        month = a, day = b;
        // The number of digits goes along because the value alone cannot tell 05 from 0005.
        year = rt::expandYear(c, int(m.captured(3).size()));
        // #25/12/99# gives month 25 and day 12, which are swapped to 25 December. #25/13/99# has
        // no possible month, stays as it is and fails the check below with 3075.
        if (month > 12 && day <= 12) std::swap(month, day);
    }
    if (!rt::isValidDate(year, month, day)) rt::raise(3075, {sql});
    double serial = rt::daySerial(year, month, day);
    if (!m.captured(4).isEmpty()) {
        int hour = m.captured(4).toInt();
        const QString half = m.captured(7).toUpper();
        // 12 PM stays 12 and 12 AM becomes 0; without AM or PM the hour counts as written.
        if (half == QLatin1String("PM") && hour < 12) hour += 12;
        if (half == QLatin1String("AM") && hour == 12) hour = 0;
        // The time is the fraction of a day: 2:30 PM is 14 * 3600 + 30 * 60 = 52200 seconds, about
        // 0.604. Seconds left out are captured as empty text and count as 0.
        serial += (hour * 3600 + m.captured(5).toInt() * 60 + m.captured(6).toInt()) / 86400.0;
    }
    return rt::Date{serial};
}

// The parentheses are needed because COLLATE binds tighter than SQLite's other operators and would
// otherwise apply to the last operand only.
QString collated(const Expr& e) {
    return '(' + e.sql + ") COLLATE " + QLatin1String(TextCollation);
}

} // namespace

// SQLite numbers parameters from 1, so the size after the append is the number of the value just
// added: the third value is ?3. Entries must never be removed or reordered, since the SQL already
// written refers to them by position.
QString TranslationState::bind(const rt::Variant& value) {
    parameters.push_back(value);
    return QStringLiteral("?%1").arg(parameters.size());
}

// Placeholders take the caller's values in the order they are parsed. With two values given, a
// third placeholder raises 3061 naming 3.
QString TranslationState::bindCaller() {
    if (nextCaller >= callerParameters.size()) rt::raise(3061, {QString::number(nextCaller + 1)});
    // Must come before bind(): the size before the append is the zero-based index the value will
    // get.
    callerPositions.push_back(parameters.size());
    return bind(callerParameters[nextCaller++]);
}

// The Nesting object has to live for the whole call. It is taken here, in notExpr() and in
// unary(), the places where parentheses, NOT or signs in the input make the parser call itself
// again.
Expr Parser::expression() {
    const Nesting level = nested();
    return orExpr();
}

Expr Parser::orExpr() {
    Expr left = andExpr();
    while (accept("OR")) left = plain('(' + left.sql + " OR " + andExpr().sql + ')');
    return left;
}

Expr Parser::andExpr() {
    Expr left = notExpr();
    while (accept("AND")) left = plain('(' + left.sql + " AND " + notExpr().sql + ')');
    return left;
}

// NOT binds looser than a comparison, so "NOT a = 1" negates the whole of "a = 1".
Expr Parser::notExpr() {
    if (accept("NOT")) {
        const Nesting level = nested();
        return plain("(NOT " + notExpr().sql + ')');
    }
    return comparison();
}

// Loops so that a comparison can be the left side of the next one; each round wraps what was read
// so far and continues with it.
Expr Parser::comparison() {
    Expr left = concatExpr();
    for (;;) {
        const Token& t = peek();
        if (t.kind == TokenKind::Symbol && (t.text == "=" || t.text == "<>" || t.text == "<" ||
                                            t.text == ">" || t.text == "<=" || t.text == ">=")) {
            const QString op = t.text;
            ++pos_;
            Expr right = concatExpr();
            // "= Null" selects the records without a value; "<> Null", like any other comparison with Null,
            // is never true.
            if (op == "=" && (right.null || left.null)) {
                // Tests whichever side is not the Null literal, so "Null = x" works like "x =
                // Null". With Null on both sides the result is ((NULL) IS NULL), which is true.
                left = plain("((" + (right.null ? left.sql : right.sql) + ") IS NULL)");
                continue;
            }
            // A number against an expression compares as numbers, the expression's text read as one.
            if (right.number && !left.column && !left.number) left.sql = "jet_num(" + left.sql + ')';
            // A column is not wrapped, only a computed value: "10 = Left(code, 2)" becomes (10 =
            // jet_num(jet_left(..., 2))).
            if (left.number && !right.column && !right.number) right.sql = "jet_num(" + right.sql + ')';
            // Text compares in the engine's sort order: a column brings its collation; otherwise it is named.
            const QString lhs =
                (left.column || right.column || left.number || right.number) ? left.sql : collated(left);
            // Naming the collation on the left is enough, since SQLite applies an explicit COLLATE
            // to the whole comparison. It is left out beside a column because it would override
            // the column's own.
            left = plain('(' + lhs + ' ' + op + ' ' + right.sql + ')');
            continue;
        }
        bool negated = false;
        // Remembered because a NOT here belongs to this level only when LIKE, BETWEEN or IN
        // follows; otherwise it is handed back unread.
        const std::size_t mark = pos_;
        if (accept("NOT")) negated = true;
        if (accept("LIKE")) {
            Expr pattern = concatExpr();
            left = plain(
                QStringLiteral("(%1jet_like(%2, %3))").arg(negated ? "NOT " : "", left.sql, pattern.sql));
            continue;
        }
        if (accept("BETWEEN")) {
            // The bounds are read below the level of AND, so the AND between them is left for
            // expect(). In "a BETWEEN 1 AND 5 AND b = 2" the second AND then goes to andExpr().
            Expr low = concatExpr();
            expect("AND");
            Expr high = concatExpr();
            // SQLite evaluates BETWEEN as two comparisons with the subject on the left, so its
            // collation governs both bounds.
            const QString subject = left.column ? left.sql : collated(left);
            left = plain(QStringLiteral("(%1 %2BETWEEN %3 AND %4)")
                             .arg(subject, negated ? "NOT " : "", low.sql, high.sql));
            continue;
        }
        if (accept("IN")) {
            expectSymbol("(");
            QStringList items;
            if (peek().is("SELECT")) {
                items << subSelect().sql;
            } else {
                do {
                    items << expression().sql;
                } while (acceptSymbol(","));
            }
            expectSymbol(")");
            left = plain(
                QStringLiteral("(%1 %2IN (%3))").arg(left.sql, negated ? "NOT " : "", items.join(", ")));
            continue;
        }
        if (negated) {
            pos_ = mark;
            break;
        }
        if (accept("IS")) {
            const bool isNot = accept("NOT");
            expect("NULL");
            left = plain(QStringLiteral("(%1 IS %2NULL)").arg(left.sql, isNot ? "NOT " : ""));
            continue;
        }
        break;
    }
    return left;
}

// "&" binds looser than arithmetic: in "x & 1 + 2" the sum is made first and then joined.
Expr Parser::concatExpr() {
    Expr left = additive();
    while (acceptSymbol("&")) left = plain("jet_concat(" + left.sql + ", " + additive().sql + ')');
    return left;
}

Expr Parser::additive() {
    Expr left = modExpr();
    for (;;) {
        if (acceptSymbol("+")) {
            // "+" joins two texts and adds anything else.
            left = plain("jet_add(" + left.sql + ", " + modExpr().sql + ')');
        } else if (acceptSymbol("-")) {
            // Each round takes the result so far as its left side, so 10 - 4 - 3 becomes ((10 - 4)
            // - 3), which is 3.
            left = plain('(' + left.sql + " - " + modExpr().sql + ')');
        } else {
            return left;
        }
    }
}

Expr Parser::modExpr() {
    Expr left = intDivExpr();
    while (accept("MOD")) left = plain("jet_mod(" + left.sql + ", " + intDivExpr().sql + ')');
    return left;
}

Expr Parser::intDivExpr() {
    Expr left = multiplicative();
    while (acceptSymbol("\\")) left = plain("jet_intdiv(" + left.sql + ", " + multiplicative().sql + ')');
    return left;
}

Expr Parser::multiplicative() {
    Expr left = power();
    for (;;) {
        if (acceptSymbol("*")) {
            left = plain('(' + left.sql + " * " + power().sql + ')');
        } else if (acceptSymbol("/")) {
            // SQLite divides two integers as integers, so 7 / 2 would give 3; the cast of the left
            // side makes it 3.5.
            left = plain("(CAST(" + left.sql + " AS REAL) / " + power().sql + ')');
        } else {
            return left;
        }
    }
}

Expr Parser::power() {
    Expr left = unary();
    while (acceptSymbol("^")) left = plain("jet_pow(" + left.sql + ", " + unary().sql + ')');
    return left;
}

Expr Parser::unary() {
    if (peek().isSymbol("-") || peek().isSymbol("+")) {
        const Nesting level = nested();
        // A plus sign is dropped and the operand returned with all its flags.
        if (acceptSymbol("+")) return unary();
        ++pos_;
        Expr operand = unary();
        // The parentheses also keep two signs apart: "--5" becomes (-(-5)), while a bare "--"
        // would start a comment in SQL.
        Expr e = plain("(-" + operand.sql + ')');
        // A signed number still counts as a number, so comparison() treats -5 like 5.
        e.number = operand.number;
        return e;
    }
    return primary();
}

Expr Parser::primary() {
    const Token t = peek();
    switch (t.kind) {
    case TokenKind::Number: {
        ++pos_;
        Expr e = plain(t.text);
        e.number = true;
        return e;
    }
    case TokenKind::String:
        ++pos_;
        // Bound rather than written into the SQL, so quotes in the text need no escaping. Numbers,
        // by contrast, are written in place.
        return plain(state_.bind(rt::Variant(t.text)));
    case TokenKind::Date:
        ++pos_;
        return plain(state_.bind(rt::Variant(dateLiteral(t.text, t.text))));
    case TokenKind::Parameter: {
        ++pos_;
        return plain(state_.bindCaller());
    }
    case TokenKind::Symbol:
        if (t.text == "(") {
            ++pos_;
            if (peek().is("SELECT")) {
                const QString sql = subSelect().sql;
                expectSymbol(")");
                return plain('(' + sql + ')');
            }
            Expr inner = expression();
            expectSymbol(")");
            // Only the text changes, so the flags survive: "x = (Null)" is still a Null test, and
            // a column in parentheses still counts as a column.
            inner.sql = '(' + inner.sql + ')';
            return inner;
        }
        syntaxError();
    case TokenKind::Identifier: {
        if (t.is("NULL")) {
            ++pos_;
            Expr e = plain("NULL");
            e.null = true;
            return e;
        }
        if (t.is("TRUE") || t.is("FALSE")) {
            ++pos_;
            // True is -1 in the engine, not SQLite's 1, so "flag = True" compares the field with
            // -1.
            Expr e = plain(t.is("TRUE") ? "-1" : "0");
            e.number = true;
            return e;
        }
        if (t.is("EXISTS")) {
            ++pos_;
            expectSymbol("(");
            if (!peek().is("SELECT")) syntaxError();
            const QString sql = subSelect().sql;
            expectSymbol(")");
            return plain("(EXISTS (" + sql + "))");
        }
        ++pos_;
        // A name in brackets is never taken for a function, even with a parenthesis after it.
        if (!t.bracketed && peek().isSymbol("(")) return functionCall(t.text);
        QStringList parts{t.text};
        // Looks one token past the separator, so a dot that no identifier follows stays unread.
        // "." and "!" separate alike: Orders!Total and Orders.Total give the same parts.
        while ((peek().isSymbol(".") || peek().isSymbol("!")) && peek(1).kind == TokenKind::Identifier) {
            pos_ += 1;
            parts << peek().text;
            ++pos_;
        }
        return columnReference(parts);
    }
    default:
        syntaxError();
    }
}

Expr Parser::functionCall(const QString& spelled) {
    QString name = spelled.toLower();
    // Left$ and Left are the same function here.
    if (name.endsWith('$')) name.chop(1);
    expectSymbol("(");
    // Handled before the arguments are read, because "*" alone is not an expression.
    if (name == "count" && peek().isSymbol("*")) {
        ++pos_;
        expectSymbol(")");
        aggregate_ = true;
        return plain("count(*)");
    }
    std::vector<Expr> args;
    if (!peek().isSymbol(")")) {
        do {
            args.push_back(expression());
        } while (acceptSymbol(","));
    }
    expectSymbol(")");
    // Raises 3075 for a missing argument. Only IIf, Nz and IsNull, which are written out below, go
    // through it; for the functions in the table SQLite gets the arguments as they came.
    auto arg = [&](std::size_t i) {
        if (i >= args.size()) rt::raise(3075, {spelled});
        return args[i].sql;
    };
    if (name == "iif")
        return plain(QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(arg(0), arg(1), arg(2)));
    if (name == "nz")
        return plain(
            QStringLiteral("coalesce(%1, %2)").arg(arg(0), args.size() > 1 ? arg(1) : QStringLiteral("''")));
    if (name == "isnull") return plain(QStringLiteral("((%1) IS NULL)").arg(arg(0)));
    const auto it = functionNames().find(name);
    // The error names the function as it was written, not in its lowered form.
    if (it == functionNames().end()) rt::raise(3085, {spelled});
    if (isAggregate(name)) aggregate_ = true;
    QStringList sqlArgs;
    for (const auto& a : args) sqlArgs << a.sql;
    Expr e = plain(it.value() + '(' + sqlArgs.join(", ") + ')');
    // min and max of a column keep its collation.
    if ((name == "min" || name == "max") && args.size() == 1 && args[0].column) e.column = true;
    return e;
}

// Ignores case; the first match wins. The pointer goes into sources_, so it must not be kept once
// that list changes.
const Source* Parser::findSource(const QString& qualifier) const {
    for (const auto& s : sources_)
        if (s.qualifier.compare(qualifier, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

Expr Parser::fieldReference(const QStringList& parts) const {
    // The whole name, else its last part, names a field.
    const QString whole = parts.join('.');
    // Two passes, so an exact full name wins over a shorter one: with fields Total and
    // Orders.Total, the reference Orders.Total finds the second, though the last part alone would
    // find the first.
    int found = -1;
    for (std::size_t i = 0; i < state_.fieldNames.size() && found < 0; ++i)
        if (state_.fieldNames[i].compare(whole, Qt::CaseInsensitive) == 0) found = int(i);
    for (std::size_t i = 0; i < state_.fieldNames.size() && found < 0; ++i)
        if (state_.fieldNames[i].compare(parts.last(), Qt::CaseInsensitive) == 0) found = int(i);
    if (found < 0) rt::raise(3070, {whole});
    Expr e;
    // With fieldsAsParameters the field at index 0 is ?1, the next ?2 and so on, so values bound
    // in the same parse must get numbers beyond the fields'. A parameter carries no collation,
    // hence it is not flagged as a column.
    e.column = !state_.fieldsAsParameters;
    e.sql = state_.fieldsAsParameters ? QStringLiteral("?%1").arg(found + 1)
                                      : quoted(state_.fieldNames[std::size_t(found)]);
    e.name = state_.fieldNames[std::size_t(found)];
    return e;
}

Expr Parser::columnReference(const QStringList& parts) {
    // Returns the name as the source spells it, or an empty text when the source has no such
    // column.
    auto column = [](const Source& s, const QString& name) -> QString {
        for (const QString& c : s.columns)
            if (c.compare(name, Qt::CaseInsensitive) == 0) return c;
        return {};
    };
    auto make = [](const Source& s, const QString& name) {
        Expr e;
        e.column = true;
        e.sql = quoted(s.qualifier) + '.' + quoted(name);
        e.name = name;
        e.qualifier = s.qualifier;
        if (!s.table.isEmpty()) e.origin = name;
        return e;
    };
    // Goes from the innermost query outwards, so a subquery can refer to columns of the queries
    // around it.
    for (const Parser* p = this; p; p = p->outer_) {
        // Reaching the scope that holds the fields ends the search: fieldReference() finds a field
        // or raises 3070.
        if (p == state_.fieldScope) return fieldReference(parts);
        if (parts.size() >= 3) {
            // Query.Table.field: a column of a stored query named after its table because its name repeats.
            if (const Source* s = p->findSource(parts[0])) {
                // For Summary.Orders.Id this looks in the source Summary for a column whose name
                // is literally "Orders.Id".
                const QString name = column(*s, parts.mid(1).join('.'));
                if (!name.isEmpty()) return make(*s, name);
            }
        } else if (parts.size() == 2) {
            if (const Source* s = p->findSource(parts[0])) {
                const QString name = column(*s, parts[1]);
                if (!name.isEmpty()) return make(*s, name);
            }
            // Table.field seen through a stored query that names the column so.
            for (const auto& s : p->sources_) {
                const QString name = column(s, parts.join('.'));
                if (!name.isEmpty()) return make(s, name);
            }
            // The qualifier names no source here, so it may be a table hidden behind a stored
            // query. Orders.Total then matches the column Total of the first source without a
            // table of its own.
            if (!p->findSource(parts[0])) {
                for (const auto& s : p->sources_) {
                    if (!s.table.isEmpty()) continue;
                    const QString name = column(s, parts[1]);
                    if (!name.isEmpty()) return make(s, name);
                }
            }
        } else {
            const Source* only = nullptr;
            int count = 0;
            for (const auto& s : p->sources_) {
                if (!column(s, parts[0]).isEmpty()) {
                    only = &s;
                    ++count;
                }
            }
            // An unqualified name is taken only when exactly one source has it; with two, neither
            // is picked at this level.
            if (count == 1) return make(*only, column(*only, parts[0]));
        }
    }
    // Left to SQLite, which names what it cannot find (a name the engine would take for a parameter).
    Expr e;
    // Flagged as a column although unresolved, so comparison() adds neither a conversion nor a
    // collation to it.
    e.column = true;
    QStringList quotedParts;
    for (const QString& part : parts) quotedParts << quoted(part);
    // The parts are quoted one by one; quoted as a whole, "a.b" would become a single name
    // containing a dot.
    e.sql = quotedParts.join('.');
    e.name = parts.last();
    return e;
}

} // namespace dao::detail
