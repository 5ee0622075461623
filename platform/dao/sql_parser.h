#pragma once

#include "sql_lexer.h"
#include "sql_translator.h"

#include <QStringList>
#include <functional>

namespace dao::detail {

class Connection;

// State shared by the parsers of one translation (the statement, its stored queries and subqueries).
struct TranslationState {
    explicit TranslationState(Connection& c) : connection(c) {}

    Connection& connection;
    std::vector<rt::Variant> parameters;
    std::vector<rt::Variant> callerParameters;
    std::size_t nextCaller = 0;
    // Where each of the caller's values went among the parameters, in the order they were taken.
    std::vector<std::size_t> callerPositions;
    // The tables of the main file that the text was read against; a text that read anything else (a stored
    // query, another file) cannot be reused without reading it again.
    QStringList tablesRead;
    bool reusable = true;
    int depth = 0;   // stored queries read inside one another
    int nesting = 0; // constructs being read inside one another, across every parser of the translation
    // Criteria and sort over a recordset's fields: the names that no subquery's source holds resolve to
    // fields, as "?N" or as quoted names, in this parser's scope.
    const class Parser* fieldScope = nullptr;
    std::vector<QString> fieldNames;
    bool fieldsAsParameters = false;

    QString bind(const rt::Variant& value);
    // The caller's next "?" value, bound; 3061 when the caller gave too few.
    QString bindCaller();
};

// A source of rows in FROM: a table, a stored query or a subquery, under the name that qualifies its columns.
struct Source {
    QString qualifier;
    QStringList columns;
    QString table; // a table of the main file: its rows can be changed
};

// An expression as SQLite text, with what the comparisons need to know of it.
struct Expr {
    QString sql;
    bool column = false; // a column reference: compares with its column's collation
    bool null = false;
    bool number = false;
    QString name;      // a column's own name
    QString qualifier; // the source that qualifies it
    QString origin;    // the table column behind it, when its source is a table
};

struct SelectResult {
    QString sql;
    std::vector<OutputColumn> columns;
    QString updatableTable;
    QString sourceTable; // the one table read, grouped or not: its fields' definitions describe the columns
};

class Parser {
public:
    Parser(TranslationState& state, std::vector<Token> tokens, QString schema = {},
           const Parser* outer = nullptr);

    Translation statement();
    SelectResult select(bool topLevel);
    Expr expression();
    // Keys of ORDER BY or of a recordset's sort, each with its direction.
    QStringList orderKeys();
    bool atEnd() const;
    [[noreturn]] void syntaxError() const;

private:
    // Tokens
    const Token& peek(std::size_t ahead = 0) const;
    bool accept(const char* keyword);
    bool acceptSymbol(const char* symbol);
    void expect(const char* keyword);
    void expectSymbol(const char* symbol);
    QString name();
    std::size_t closingParen(std::size_t open) const;
    // Held while a construct that may contain itself is read: text nested deeper than the limit is a
    // syntax error, refused before the recursion could exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(TranslationState& state) : state_(state) {}
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --state_.nesting; }

    private:
        TranslationState& state_;
    };
    [[nodiscard]] Nesting nested();
    // A select in parentheses, the opening one just read; stops on the closing one.
    SelectResult subSelect();
    void inRange(std::size_t begin, std::size_t end, const std::function<void()>& parse);

    // Statements that change rows or definitions (sql_changes.cpp)
    Translation deleteStatement();
    Translation updateStatement();
    Translation insertStatement();
    Translation dropStatement();
    Translation createStatement();
    Translation alterStatement();
    FieldSchema columnDefinition();
    QString modifiedTable(const QString& table, const QString& schema);

    // Sources of a select (sql_statements.cpp)
    QString fromList();
    QString fromTerm();
    QString fromPrimary();
    QString tableSource(const QString& table, const QString& file, const QString& alias);
    QString schemaPrefix(const QString& schema) const;
    QString fileSchema();

    // Expressions (sql_expressions.cpp)
    Expr orExpr();
    Expr andExpr();
    Expr notExpr();
    Expr comparison();
    Expr concatExpr();
    Expr additive();
    Expr modExpr();
    Expr intDivExpr();
    Expr multiplicative();
    Expr power();
    Expr unary();
    Expr primary();
    Expr functionCall(const QString& name);
    Expr columnReference(const QStringList& parts);
    Expr fieldReference(const QStringList& parts) const;
    const Source* findSource(const QString& qualifier) const;

    TranslationState& state_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    std::size_t end_;
    QString schema_;
    const Parser* outer_;
    std::vector<Source> sources_;
    bool aggregate_ = false;
};

} // namespace dao::detail
