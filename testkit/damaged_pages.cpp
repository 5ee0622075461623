/*
 * Damages a database file behind the engine's back. SQLite's dbstat table tells which pages a
 * table or index takes, that connection is closed, and the pages are then written over as plain
 * bytes of the file. pagesOf does the asking and spoil the writing, one page a call.
 * spoilDefinitionOf goes another way: it changes the schema table and the catalog through SQL.
 */
#include "testkit/damaged_pages.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace testkit {
namespace {

// `rows` is dbstat's ncell. On a leaf of a table a cell is a row; on an interior page the cells
// lead to child pages instead.
struct Page {
    int number;
    int rows;
};

// The pages SQLite's page list gives for the statement's names, with the rows each holds, and their size.
std::vector<Page> pagesOf(const QString& file, const char* sql, const QString& table, int& pageSize) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database does not open");
    std::vector<Page> pages;
    sqlite3_stmt* size = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &size, nullptr);
    // 0 stands for a size that could not be read; it is refused below, once the connection is
    // closed.
    pageSize = sqlite3_step(size) == SQLITE_ROW ? sqlite3_column_int(size, 0) : 0;
    sqlite3_finalize(size);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // A name without pages of the wanted kind ends here, so callers get at least one page and may
    // index the list without asking.
    if (pages.empty() || pageSize == 0) throw std::runtime_error("no such pages");
    return pages;
}

int pageSizeOf(const QString& file) {
    sqlite3* db = nullptr;
    int size = 0;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) size = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return size;
}

// The page's kind byte spoilt, or with `zeros` the whole page.
void spoil(const QString& file, int pageSize, int page, bool zeros = false) {
    QFile f(file);
    // A b-tree page begins with its kind, one of 2, 5, 10 or 13, so 0xff matches none of them. The
    // rest of the page keeps its bytes.
    const QByteArray bytes = zeros ? QByteArray(pageSize, '\0') : QByteArray("\xff", 1);
    // Pages count from 1: with 4096-byte pages, page 3 starts at byte 8192. ReadWrite keeps the
    // file's other bytes, where WriteOnly alone would empty it.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(page - 1) * pageSize) ||
        f.write(bytes) != bytes.size())
        throw std::runtime_error("the page cannot be written");
}

// One page of the table's rows, in the middle of the table, spoilt; the number of rows it held.
int spoilMiddleLeaf(const QString& file, const QString& table, bool zeros) {
    int pageSize = 0;
    const std::vector<Page> leaves = pagesOf(
        file, "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno", table,
        pageSize);
    // The middle is taken by page number: of the leaves 4, 7, 9 and 12 it is 9, at index 2. A
    // table of a single leaf loses that one.
    const Page& middle = leaves[leaves.size() / 2];
    spoil(file, pageSize, middle.number, zeros);
    return middle.rows;
}

} // namespace

// The order comes from dbstat's `path`, which describes the way from the root down to a page. A
// `kind` other than "leaf" is taken as "internal".
std::vector<TreePage> pagesOfTree(const QString& file, const QString& name, const QString& kind) {
    int pageSize = 0;
    std::vector<TreePage> pages;
    for (const Page& p : pagesOf(file,
                                 kind == QLatin1String("leaf")
                                     ? "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' "
                                       "ORDER BY path"
                                     : "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = "
                                       "'internal' ORDER BY path",
                                 name, pageSize))
        pages.push_back({p.number, p.rows});
    return pages;
}

void spoilPage(const QString& file, int page) {
    spoil(file, pageSizeOf(file), page);
}

void zeroPage(const QString& file, int page) {
    spoil(file, pageSizeOf(file), page, true);
}

// Here ?1 is the one name left out, not the one looked for. Overflow pages have a page type of
// their own and so stay off the list.
std::vector<int> rowAndIndexPages(const QString& file) {
    int pageSize = 0;
    std::vector<int> numbers;
    for (const Page& p : pagesOf(file,
                                 "SELECT pageno, ncell FROM dbstat WHERE name <> ?1 AND pagetype IN ('leaf', "
                                 "'internal') ORDER BY pageno",
                                 QStringLiteral("sqlite_schema"), pageSize))
        numbers.push_back(p.number);
    return numbers;
}

// Works in two passes: every leaf of the definitions is read and matched first, and the chosen
// ones are zeroed only after the file is closed. The bytes returned are the old pages joined in
// tree order.
QByteArray zeroDefinitionPagesHolding(const QString& file, const QStringList& texts) {
    const int pageSize = pageSizeOf(file);
    const std::vector<TreePage> leaves =
        pagesOfTree(file, QStringLiteral("sqlite_schema"), QStringLiteral("leaf"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the database does not open");
    QByteArray held;
    std::vector<int> zeroed;
    for (const TreePage& page : leaves) {
        f.seek(qint64(page.number - 1) * pageSize);
        const QByteArray bytes = f.read(pageSize);
        // One text found is enough to choose the page. The search is for its UTF-8 bytes anywhere
        // in the raw page, so letter case counts.
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const QString& t) { return bytes.contains(t.toUtf8()); }))
            continue;
        held += bytes;
        zeroed.push_back(page.number);
    }
    f.close();
    if (zeroed.empty()) throw std::runtime_error("no page holds the definitions");
    for (const int page : zeroed) spoil(file, pageSize, page, true);
    return held;
}

// ?1 is the table's name, and the inner SELECT turns it into the names of its indexes, automatic
// ones included. A table without indexes raises "no such pages".
void spoilIndexesOf(const QString& file, const QString& table) {
    int pageSize = 0;
    for (const Page& p :
         pagesOf(file,
                 "SELECT pageno, ncell FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema "
                 "WHERE type = 'index' AND tbl_name = ?1)",
                 table, pageSize))
        spoil(file, pageSize, p.number);
}

int spoilRowsOf(const QString& file, const QString& table) {
    return spoilMiddleLeaf(file, table, false);
}

int zeroRowsOf(const QString& file, const QString& table) {
    return spoilMiddleLeaf(file, table, true);
}

// Both statements run on one connection, which has read the definitions while they were still
// good; a connection opened after the UPDATE would fail on the broken text.
void spoilDefinitionOf(const QString& file, const QString& table) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database does not open");
    sqlite3_stmt* stmt = nullptr;
    // Without this setting SQLite refuses an UPDATE of sqlite_schema.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    // For a table FPago the stored text becomes CREATE TABLE 'FPago' ( and stops at the open
    // bracket, so it cannot be parsed.
    sqlite3_prepare_v2(
        db,
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE ' || quote(name) || ' (' WHERE name = ?1 "
        "AND type = 'table'",
        -1, &stmt, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    // An UPDATE that matches nothing also ends with SQLITE_DONE, so the count of changed rows is
    // what tells that the table exists.
    bool spoilt = sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(stmt);
    // Nor does the catalog describe its fields any more, from which a repair would make it again.
    sqlite3_prepare_v2(db, "DELETE FROM dao_fields WHERE tbl = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    // The DELETE is stepped only if the definition was changed, and it must remove at least one
    // field.
    spoilt = spoilt && sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) > 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (!spoilt) throw std::runtime_error("no such table");
}

} // namespace testkit
