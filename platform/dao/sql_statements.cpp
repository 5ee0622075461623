#include "catalog.h"
#include "connection.h"
#include "file_names.h"
#include "schema_changes.h"
#include "sql_parser.h"
#include "sql_translation_cache.h"
#include "types.h"

namespace dao::detail {
namespace {

constexpr int MaxQueryNesting = 16;
// Deeper than SQLite's own parser takes the translated text, and far from exhausting a thread's stack.
constexpr int MaxNesting = 100;

struct Item {
    QString sql;
    QString name;      // the column's own name, or the alias
    QString qualified; // qualifier.name, used when the name repeats
    QString origin;
    bool aliased = false;
    bool column = false;
};

} // namespace

Parser::Parser(TranslationState& state, std::vector<Token> tokens, QString schema, const Parser* outer)
    : state_(state), tokens_(std::move(tokens)), end_(tokens_.size() - 1), schema_(std::move(schema)),
      outer_(outer) {}

const Token& Parser::peek(std::size_t ahead) const {
    const std::size_t at = pos_ + ahead;
    return at < end_ ? tokens_[at] : tokens_.back();
}

bool Parser::atEnd() const {
    return pos_ >= end_;
}

void Parser::syntaxError() const {
    QStringList words;
    for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) words << tokens_[i].text;
    rt::raise(3075, {words.join(' ')});
}

bool Parser::accept(const char* keyword) {
    if (!peek().is(keyword)) return false;
    ++pos_;
    return true;
}

bool Parser::acceptSymbol(const char* symbol) {
    if (!peek().isSymbol(symbol)) return false;
    ++pos_;
    return true;
}

void Parser::expect(const char* keyword) {
    if (!accept(keyword)) syntaxError();
}

void Parser::expectSymbol(const char* symbol) {
    if (!acceptSymbol(symbol)) syntaxError();
}

QString Parser::name() {
    if (peek().kind != TokenKind::Identifier) syntaxError();
    return tokens_[pos_++].text;
}

std::size_t Parser::closingParen(std::size_t open) const {
    int depth = 0;
    for (std::size_t i = open; i < end_; ++i) {
        if (tokens_[i].isSymbol("(")) ++depth;
        if (tokens_[i].isSymbol(")") && --depth == 0) return i;
    }
    syntaxError();
}

Parser::Nesting Parser::nested() {
    if (state_.nesting >= MaxNesting) syntaxError();
    ++state_.nesting;
    return Nesting(state_);
}

SelectResult Parser::subSelect() {
    const std::size_t close = closingParen(pos_ - 1);
    std::vector<Token> inner(tokens_.begin() + std::ptrdiff_t(pos_), tokens_.begin() + std::ptrdiff_t(close));
    inner.push_back(Token{});
    Parser sub(state_, std::move(inner), schema_, this);
    SelectResult result = sub.select(false);
    pos_ = close;
    return result;
}

void Parser::inRange(std::size_t begin, std::size_t end, const std::function<void()>& parse) {
    const std::size_t savedPos = pos_, savedEnd = end_;
    pos_ = begin;
    end_ = end;
    parse();
    if (pos_ != end_) syntaxError();
    pos_ = savedPos;
    end_ = savedEnd;
}

QString Parser::schemaPrefix(const QString& schema) const {
    return schema.isEmpty() ? QString() : schema + '.';
}

QString Parser::fileSchema() {
    // IN 'file' names another database, attached to this connection under a schema of its own.
    if (peek().kind != TokenKind::String) syntaxError();
    const QString file = tokens_[pos_++].text;
    state_.reusable = false;
    return state_.connection.attach(resolvePath(file));
}

Translation Parser::statement() {
    Translation t;
    if (peek().is("SELECT")) {
        SelectResult s = select(true);
        t.kind = Translation::Kind::Select;
        t.sql = s.sql;
        t.columns = std::move(s.columns);
        t.updatableTable = s.updatableTable;
        t.sourceTable = s.sourceTable;
    } else if (peek().is("DELETE")) {
        t = deleteStatement();
    } else if (peek().is("UPDATE")) {
        t = updateStatement();
    } else if (peek().is("INSERT")) {
        t = insertStatement();
    } else if (peek().is("DROP")) {
        t = dropStatement();
    } else if (peek().is("CREATE")) {
        t = createStatement();
    } else if (peek().is("ALTER")) {
        t = alterStatement();
    } else {
        rt::raise(3129);
    }
    acceptSymbol(";");
    if (!atEnd()) syntaxError();
    t.parameters = state_.parameters;
    return t;
}

SelectResult Parser::select(bool topLevel) {
    const Nesting level = nested();
    expect("SELECT");
    bool distinct = false;
    if (accept("DISTINCT")) distinct = true;
    accept("DISTINCTROW");
    accept("ALL");
    QString limit;
    if (accept("TOP")) {
        if (peek().kind != TokenKind::Number) syntaxError();
        limit = tokens_[pos_++].text;
        if (peek().is("PERCENT")) rt::raise(3219);
    }
    // Clause boundaries at this level; FROM is read first so that the select list can name its sources.
    std::size_t fromAt = end_, whereAt = end_, groupAt = end_, havingAt = end_, orderAt = end_,
                unionAt = end_;
    int depth = 0;
    for (std::size_t i = pos_; i < end_; ++i) {
        const Token& t = tokens_[i];
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        if (depth != 0) continue;
        if (t.is("UNION")) {
            unionAt = i;
            break;
        }
        if (t.is("FROM") && fromAt == end_)
            fromAt = i;
        else if (t.is("WHERE") && whereAt == end_)
            whereAt = i;
        else if (t.is("GROUP") && groupAt == end_)
            groupAt = i;
        else if (t.is("HAVING") && havingAt == end_)
            havingAt = i;
        else if (t.is("ORDER") && orderAt == end_)
            orderAt = i;
    }
    auto clauseEnd = [&](std::size_t from) {
        std::size_t e = unionAt;
        for (std::size_t b : {fromAt, whereAt, groupAt, havingAt, orderAt})
            if (b > from && b < e) e = b;
        return e;
    };
    const std::size_t selectEnd = clauseEnd(pos_);
    const std::size_t listBegin = pos_;

    QString from;
    if (fromAt != end_) inRange(fromAt + 1, clauseEnd(fromAt), [&] { from = fromList(); });

    std::vector<Item> items;
    inRange(listBegin, selectEnd, [&] {
        do {
            if (acceptSymbol("*")) {
                for (const auto& s : sources_)
                    for (const QString& c : s.columns)
                        items.push_back({quoted(s.qualifier) + '.' + quoted(c), c, s.qualifier + '.' + c,
                                         s.table.isEmpty() ? QString() : c, false, true});
                continue;
            }
            if (peek().kind == TokenKind::Identifier && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
                const Source* s = findSource(peek().text);
                if (!s) rt::raise(3078, {peek().text});
                pos_ += 3;
                for (const QString& c : s->columns)
                    items.push_back({quoted(s->qualifier) + '.' + quoted(c), c, s->qualifier + '.' + c,
                                     s->table.isEmpty() ? QString() : c, false, true});
                continue;
            }
            Expr e = expression();
            Item item{e.sql,    e.name, e.qualifier.isEmpty() ? e.name : e.qualifier + '.' + e.name,
                      e.origin, false,  e.column && !e.name.isEmpty()};
            if (accept("AS")) {
                item.name = name();
                item.aliased = true;
            }
            items.push_back(item);
        } while (acceptSymbol(","));
    });

    // Result names: an alias, else the column's name, qualified by its source when two columns share it
    // (TrabajadoresFijo.campo0 beside TrabajadoresVar.campo0), else Expr1000, Expr1001...
    int expressionNumber = 1000;
    SelectResult result;
    QStringList selectList;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        QString name = item.name;
        if (!item.aliased && item.column) {
            int same = 0;
            for (const auto& other : items)
                if (!other.aliased && other.column && other.name.compare(item.name, Qt::CaseInsensitive) == 0)
                    ++same;
            if (same > 1) name = item.qualified;
        } else if (!item.aliased) {
            name = QStringLiteral("Expr%1").arg(expressionNumber++);
        }
        selectList << item.sql + " AS " + quoted(name);
        result.columns.push_back({name, item.origin});
    }

    const bool single = sources_.size() == 1 && !sources_.front().table.isEmpty() && schema_.isEmpty();
    const bool grouped = groupAt != end_ || aggregate_ || distinct || unionAt != end_;
    if (single && unionAt == end_) result.sourceTable = sources_.front().table;
    if (topLevel && single && !grouped) {
        result.updatableTable = sources_.front().table;
        selectList << quoted(sources_.front().qualifier) + ".rowid AS \"dao$rowid\"";
    }

    QString sql = QStringLiteral("SELECT ") + (distinct ? "DISTINCT " : "") + selectList.join(", ");
    if (!from.isEmpty()) sql += " FROM " + from;
    if (whereAt != end_)
        inRange(whereAt + 1, clauseEnd(whereAt), [&] { sql += " WHERE " + expression().sql; });
    if (groupAt != end_) {
        inRange(groupAt + 1, clauseEnd(groupAt), [&] {
            expect("BY");
            QStringList keys;
            do {
                keys << expression().sql;
            } while (acceptSymbol(","));
            sql += " GROUP BY " + keys.join(", ");
        });
    }
    if (havingAt != end_)
        inRange(havingAt + 1, clauseEnd(havingAt), [&] { sql += " HAVING " + expression().sql; });
    if (unionAt != end_) {
        // Each further select of the union is read on its own, one after the other; the last one's ORDER BY
        // orders the whole union.
        for (std::size_t at = unionAt; at != end_;) {
            std::size_t next = at + 1;
            for (int level = 0; next < end_ && !(level == 0 && tokens_[next].is("UNION")); ++next) {
                if (tokens_[next].isSymbol("(")) ++level;
                if (tokens_[next].isSymbol(")")) --level;
            }
            std::vector<Token> part(tokens_.begin() + std::ptrdiff_t(at + 1),
                                    tokens_.begin() + std::ptrdiff_t(next));
            part.push_back(Token{});
            Parser reader(state_, std::move(part), schema_, outer_);
            sql += reader.accept("ALL") ? " UNION ALL " : " UNION ";
            sql += reader.select(false).sql;
            at = next;
        }
        pos_ = end_;
        result.sql = sql;
        return result;
    }
    if (orderAt != end_) {
        inRange(orderAt + 1, clauseEnd(orderAt), [&] {
            expect("BY");
            sql += " ORDER BY " + orderKeys().join(", ");
        });
    }
    if (!limit.isEmpty()) sql += " LIMIT " + limit;
    pos_ = end_;
    result.sql = sql;
    return result;
}

QStringList Parser::orderKeys() {
    QStringList keys;
    do {
        Expr key = expression();
        QString k = key.column || key.number ? key.sql : '(' + key.sql + ") COLLATE JETTEXT";
        if (accept("DESC"))
            k += " DESC";
        else
            accept("ASC");
        keys << k;
    } while (acceptSymbol(","));
    return keys;
}

QString Parser::fromList() {
    QStringList terms;
    do {
        terms << fromTerm();
    } while (acceptSymbol(","));
    return terms.join(", ");
}

QString Parser::fromTerm() {
    const Nesting level = nested();
    QString sql = fromPrimary();
    for (;;) {
        QString join;
        if (accept("INNER"))
            join = "INNER JOIN";
        else if (accept("LEFT"))
            join = (accept("OUTER"), "LEFT JOIN");
        else if (accept("RIGHT"))
            join = (accept("OUTER"), "RIGHT JOIN");
        else if (peek().is("JOIN"))
            join = "JOIN";
        else
            break;
        expect("JOIN");
        const QString right = fromPrimary();
        expect("ON");
        sql += ' ' + join + ' ' + right + " ON " + expression().sql;
    }
    return sql;
}

QString Parser::fromPrimary() {
    if (acceptSymbol("(")) {
        if (peek().is("SELECT")) {
            SelectResult s = subSelect();
            expectSymbol(")");
            accept("AS");
            const QString alias = name();
            Source source{alias, {}, {}};
            for (const auto& c : s.columns) source.columns << c.name;
            sources_.push_back(source);
            return '(' + s.sql + ") AS " + quoted(alias);
        }
        const QString inner = fromTerm();
        expectSymbol(")");
        return '(' + inner + ')';
    }
    const QString table = name();
    QString file;
    if (accept("IN")) file = fileSchema();
    QString alias;
    if (accept("AS")) {
        alias = name();
    } else if (peek().kind == TokenKind::Identifier &&
               !(peek().is("INNER") || peek().is("LEFT") || peek().is("RIGHT") || peek().is("JOIN") ||
                 peek().is("ON") || peek().is("WHERE"))) {
        alias = name();
    }
    return tableSource(table, file.isEmpty() ? schema_ : file, alias);
}

QString Parser::tableSource(const QString& table, const QString& schema, const QString& alias) {
    Connection& c = state_.connection;
    Source source;
    QString spelled;
    {
        Query q(
            c, QStringLiteral("SELECT name FROM %1sqlite_schema WHERE type='table' AND name=? COLLATE NOCASE")
                   .arg(schemaPrefix(schema)));
        q.bind(1, rt::Variant(table));
        if (q.step()) spelled = q.text(0);
    }
    if (!spelled.isEmpty() && !Catalog::isCatalogTable(spelled)) {
        source.qualifier = alias.isEmpty() ? spelled : alias;
        Query q(c, QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"));
        q.bind(1, rt::Variant(spelled));
        q.bind(2, rt::Variant(schema.isEmpty() ? QStringLiteral("main") : schema));
        while (q.step()) source.columns << q.text(0);
        if (schema.isEmpty()) {
            source.table = spelled;
            state_.tablesRead << spelled;
        }
        sources_.push_back(source);
        return schemaPrefix(schema) + quoted(spelled) + " AS " + quoted(source.qualifier);
    }
    // A stored query stands in FROM as the subquery of its SQL, read in its own file.
    QString stored;
    {
        Query exists(c, QStringLiteral("SELECT count(*) FROM %1sqlite_schema WHERE name='dao_queries'")
                            .arg(schemaPrefix(schema)));
        exists.step();
        if (exists.int64(0) > 0) {
            Query q(
                c,
                QStringLiteral("SELECT name, sql FROM %1dao_queries WHERE name=?").arg(schemaPrefix(schema)));
            q.bind(1, rt::Variant(table));
            if (q.step()) {
                spelled = q.text(0);
                stored = q.text(1);
            }
        }
    }
    if (spelled.isEmpty()) rt::raise(3078, {table});
    state_.reusable = false;
    if (++state_.depth > MaxQueryNesting) rt::raise(3075, {table});
    Parser sub(state_, tokenize(stored), schema, nullptr);
    SelectResult s = sub.select(false);
    --state_.depth;
    source.qualifier = alias.isEmpty() ? spelled : alias;
    for (const auto& col : s.columns) source.columns << col.name;
    sources_.push_back(source);
    return '(' + s.sql + ") AS " + quoted(source.qualifier);
}

Translation translate(Connection& connection, const QString& sql,
                      const std::vector<rt::Variant>& parameters) {
    TranslationCache& cache = connection.translations();
    if (auto kept = cache.find(connection.catalog(), sql, parameters)) return std::move(*kept);
    TranslationState state(connection);
    state.callerParameters = parameters;
    Parser parser(state, tokenize(sql));
    Translation t = parser.statement();
    // Definitions change what later statements read: only queries and changes of rows are kept.
    const bool rows = t.kind == Translation::Kind::Select || t.kind == Translation::Kind::Modify;
    if (rows && state.reusable)
        cache.keep(connection.catalog(), sql, t, state.callerPositions, state.tablesRead);
    return t;
}

namespace {

// Text over a recordset's fields, read by `read` in one parser whose scope holds the fields.
template <class Read>
FieldExpression overFields(Connection& connection, const QString& text,
                           const std::vector<QString>& fieldNames, bool fieldsAsParameters,
                           std::vector<rt::Variant> existing, Read read) {
    TranslationState state(connection);
    state.fieldNames = fieldNames;
    state.fieldsAsParameters = fieldsAsParameters;
    state.parameters = std::move(existing);
    Parser parser(state, tokenize(text));
    state.fieldScope = &parser;
    FieldExpression result;
    result.sql = read(parser);
    if (!parser.atEnd()) parser.syntaxError();
    result.parameters = std::move(state.parameters);
    return result;
}

} // namespace

FieldExpression translateCriteria(Connection& connection, const QString& criteria,
                                  const std::vector<QString>& fieldNames, bool fieldsAsParameters,
                                  std::vector<rt::Variant> existing) {
    return overFields(connection, criteria, fieldNames, fieldsAsParameters, std::move(existing),
                      [](Parser& parser) { return parser.expression().sql; });
}

FieldExpression translateSort(Connection& connection, const QString& sort,
                              const std::vector<QString>& fieldNames, std::vector<rt::Variant> existing) {
    return overFields(connection, sort, fieldNames, false, std::move(existing),
                      [](Parser& parser) { return parser.orderKeys().join(", "); });
}

} // namespace dao::detail
