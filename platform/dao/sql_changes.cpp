/*
 * Parses each statement that changes rows or definitions into a Translation. DELETE, UPDATE and
 * INSERT yield finished SQLite text of kind Modify, while DROP, CREATE and ALTER yield only a
 * description (table, fields, index) and no SQL. The row statements call modifiedTable() before
 * they read a value or a WHERE clause, because it puts the target's columns into sources_, where
 * the expression parser looks names up.
 */
#include "catalog.h"
#include "connection.h"
#include "schema_changes.h"
#include "sql_parser.h"
#include "types.h"

// Statements that change rows or definitions: DELETE, UPDATE, INSERT, DROP, CREATE and ALTER.
namespace dao::detail {
namespace {

// Ignores case, and gives 0 for a name it does not know, which columnDefinition() turns into a
// syntax error. INTEGER and INT give dbLong; dbInteger needs SHORT, SMALLINT or INTEGER2.
int fieldTypeOf(const QString& spelled) {
    const QString t = spelled.toUpper();
    if (t == "TEXT" || t == "CHAR" || t == "VARCHAR" || t == "STRING" || t == "ALPHANUMERIC") return dbText;
    if (t == "MEMO" || t == "LONGTEXT" || t == "NOTE") return dbMemo;
    if (t == "DATETIME" || t == "DATE" || t == "TIME" || t == "TIMESTAMP") return dbDate;
    if (t == "LONG" || t == "INTEGER" || t == "INT" || t == "COUNTER" || t == "AUTOINCREMENT") return dbLong;
    if (t == "SHORT" || t == "SMALLINT" || t == "INTEGER2") return dbInteger;
    if (t == "BYTE" || t == "TINYINT" || t == "INTEGER1") return dbByte;
    if (t == "DOUBLE" || t == "FLOAT" || t == "NUMBER" || t == "NUMERIC" || t == "FLOAT8") return dbDouble;
    if (t == "SINGLE" || t == "REAL" || t == "FLOAT4") return dbSingle;
    if (t == "CURRENCY" || t == "MONEY") return dbCurrency;
    if (t == "BIT" || t == "YESNO" || t == "LOGICAL" || t == "BOOLEAN") return dbBoolean;
    return 0;
}

} // namespace

// Finds the table without regard to case and returns the name as the schema spells it, so the SQL
// written later uses the stored spelling. Only entries of type 'table' match, so a view raises
// 3078, as do a missing table and the catalog's own tables.
QString Parser::modifiedTable(const QString& table, const QString& schema) {
    Query q(state_.connection,
            QStringLiteral("SELECT name FROM %1sqlite_schema WHERE type='table' AND name=? COLLATE NOCASE")
                .arg(schemaPrefix(schema)));
    q.bind(1, rt::Variant(table));
    if (!q.step() || Catalog::isCatalogTable(q.text(0))) rt::raise(3078, {table});
    const QString spelled = q.text(0);
    // Only tables reached without a schema name are recorded as read. For the others the source's
    // table stays empty too, so columnReference() gives their columns no origin.
    if (schema.isEmpty()) state_.tablesRead << spelled;
    Source source{spelled, {}, schema.isEmpty() ? spelled : QString()};
    Query columns(state_.connection, QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"));
    columns.bind(1, rt::Variant(spelled));
    columns.bind(2, rt::Variant(schema.isEmpty() ? QStringLiteral("main") : schema));
    while (columns.step()) source.columns << columns.text(0);
    // From here on, unqualified names in SET values and WHERE resolve to this table's columns.
    sources_.push_back(source);
    return spelled;
}

Translation Parser::deleteStatement() {
    expect("DELETE");
    // DELETE * FROM t, DELETE t.* FROM t and DELETE FROM t are one statement.
    if (!acceptSymbol("*") && !peek().is("FROM")) {
        name();
        expectSymbol(".");
        expectSymbol("*");
    }
    expect("FROM");
    const QString table = name();
    // The parser's own schema applies unless the statement names a file with IN, which replaces it
    // for this table.
    QString schema = schema_;
    if (accept("IN")) schema = fileSchema();
    const QString spelled = modifiedTable(table, schema);
    Translation t;
    t.kind = Translation::Kind::Modify;
    t.sql = "DELETE FROM " + schemaPrefix(schema) + quoted(spelled);
    if (accept("WHERE")) t.sql += " WHERE " + expression().sql;
    return t;
}

Translation Parser::updateStatement() {
    expect("UPDATE");
    const QString table = name();
    QString schema = schema_;
    if (accept("IN")) schema = fileSchema();
    const QString spelled = modifiedTable(table, schema);
    expect("SET");
    QStringList sets;
    do {
        // SQLite takes only a bare column name left of the equals sign, so any qualifier is read
        // and dropped: "SET t.price = 5" writes just the price column as target.
        QStringList target{name()};
        while (acceptSymbol(".")) target << name();
        expectSymbol("=");
        sets << quoted(target.last()) + " = " + expression().sql;
    } while (acceptSymbol(","));
    Translation t;
    t.kind = Translation::Kind::Modify;
    t.sql = "UPDATE " + schemaPrefix(schema) + quoted(spelled) + " SET " + sets.join(", ");
    if (accept("WHERE")) t.sql += " WHERE " + expression().sql;
    return t;
}

Translation Parser::insertStatement() {
    expect("INSERT");
    expect("INTO");
    const QString table = name();
    QString schema = schema_;
    if (accept("IN")) schema = fileSchema();
    const QString spelled = modifiedTable(table, schema);
    // modifiedTable() was needed for its check and spelling only. The row being inserted has no
    // values to read yet, so its columns must not be in scope for the VALUES or the SELECT.
    sources_.clear();
    QStringList columns;
    if (acceptSymbol("(")) {
        do {
            QStringList target{name()};
            while (acceptSymbol(".")) target << name();
            columns << quoted(target.last());
        } while (acceptSymbol(","));
        expectSymbol(")");
    }
    Translation t;
    t.kind = Translation::Kind::Modify;
    t.sql = "INSERT INTO " + schemaPrefix(schema) + quoted(spelled);
    // Without a column list SQLite expects one value for each column, in the table's order.
    if (!columns.isEmpty()) t.sql += " (" + columns.join(", ") + ')';
    if (accept("VALUES")) {
        expectSymbol("(");
        QStringList values;
        do {
            values << expression().sql;
        } while (acceptSymbol(","));
        expectSymbol(")");
        t.sql += " VALUES (" + values.join(", ") + ')';
    } else if (peek().is("SELECT")) {
        t.sql += ' ' + select(false).sql;
    } else {
        syntaxError();
    }
    return t;
}

// Nothing is looked up here: whether the table or index exists is not checked while parsing.
Translation Parser::dropStatement() {
    expect("DROP");
    Translation t;
    if (accept("TABLE")) {
        t.kind = Translation::Kind::DropTable;
        t.table = name();
    } else if (accept("INDEX")) {
        t.kind = Translation::Kind::DropIndex;
        t.index.name = name();
        expect("ON");
        t.table = name();
    } else {
        syntaxError();
    }
    return t;
}

Translation Parser::createStatement() {
    expect("CREATE");
    Translation t;
    // Read before it is known what is being created; for anything but an index it ends in the
    // syntax error below.
    const bool unique = accept("UNIQUE");
    if (accept("INDEX")) {
        t.kind = Translation::Kind::CreateIndex;
        t.index.name = name();
        t.index.unique = unique;
        expect("ON");
        t.table = name();
        expectSymbol("(");
        do {
            t.index.fields << name();
            // ASC is the default order and is simply skipped; a descending key raises 3219.
            if (!accept("ASC") && accept("DESC")) rt::raise(3219);
        } while (acceptSymbol(","));
        expectSymbol(")");
        if (accept("WITH")) {
            // Options follow one another without commas, up to the end or a semicolon, so "WITH
            // PRIMARY DISALLOW NULL" sets both primary and required. WITH needs at least one
            // option.
            do {
                if (accept("PRIMARY")) {
                    t.index.primary = true;
                } else if (accept("DISALLOW")) {
                    expect("NULL");
                    t.index.required = true;
                } else if (accept("IGNORE")) {
                    expect("NULL");
                    t.index.ignoreNulls = true;
                } else {
                    syntaxError();
                }
            } while (!atEnd() && !peek().isSymbol(";"));
        }
        return t;
    }
    if (unique || !accept("TABLE")) syntaxError();
    t.kind = Translation::Kind::CreateTable;
    t.table = name();
    expectSymbol("(");
    do {
        if (accept("CONSTRAINT")) {
            IndexSchema index;
            index.name = name();
            if (accept("PRIMARY")) {
                expect("KEY");
                index.primary = true;
            } else {
                expect("UNIQUE");
                index.unique = true;
            }
            expectSymbol("(");
            do {
                index.fields << name();
            } while (acceptSymbol(","));
            expectSymbol(")");
            t.index = index;
            // In a do-while, continue goes to the condition, so the comma after the constraint is
            // still consumed and the next column is read.
            continue;
        }
        FieldSchema f = columnDefinition();
        // columnDefinition() stops after the width, so NOT NULL is still unread at this point.
        if (accept("NOT")) {
            expect("NULL");
            f.required = true;
        }
        t.fields.push_back(f);
    } while (acceptSymbol(","));
    expectSymbol(")");
    return t;
}

Translation Parser::alterStatement() {
    expect("ALTER");
    expect("TABLE");
    Translation t;
    t.kind = Translation::Kind::AddField;
    t.table = name();
    expect("ADD");
    // COLUMN is optional, so the result is ignored.
    accept("COLUMN");
    t.fields.push_back(columnDefinition());
    return t;
}

// A column's name, type and width; fields made by SQL refuse the empty text.
FieldSchema Parser::columnDefinition() {
    FieldSchema f;
    f.name = name();
    f.type = fieldTypeOf(name());
    if (f.type == 0) syntaxError();
    // A text field without a width gets 255 and other types get 0; a width in parentheses replaces
    // either, so VARCHAR(40) ends with 40.
    f.size = f.type == dbText ? 255 : 0;
    if (acceptSymbol("(")) {
        if (peek().kind != TokenKind::Number) syntaxError();
        f.size = tokens_[pos_++].text.toInt();
        expectSymbol(")");
    }
    f.allowZeroLength = false;
    return f;
}

} // namespace dao::detail
