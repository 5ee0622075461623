#pragma once

#include <QString>
#include <sqlite3.h>

namespace dao::detail {

// A handle of SQLite's own on one file outside the pool of connections, closed on every way out, with the
// engine's text order that the tables' columns name. The file is opened where it is, through the folders'
// real paths (throughFolderLinks), and never through a link of its own.
class Handle {
public:
    Handle(const QString& path, int flags);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool ok() const { return ok_; }
    sqlite3* db() const { return db_; }
    // Runs the statements; SQLite's result code.
    int exec(const QString& sql) const;
    bool run(const QString& sql) const { return exec(sql) == SQLITE_OK; }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }
    // The database file as SQLite's file system layer opened it, to read through its own descriptor; null
    // when none is open.
    sqlite3_file* file() const;

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// A statement finalised on every way out; null when its text does not prepare.
class Statement {
public:
    Statement(const Handle& handle, const QString& sql) {
        sqlite3_prepare_v2(handle.db(), sql.toUtf8().constData(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    int step() const { return sqlite3_step(stmt_); }
    QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace dao::detail
