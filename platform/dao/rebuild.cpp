#include "rebuild.h"

#include "catalog.h"
#include "collation.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace dao::detail {
namespace {

const QByteArray kHeader("SQLite format 3\0", 16);
constexpr qsizetype kHeaderSize = 100;

// A handle of SQLite's own on one file, closed on every way out, with the engine's text order that the
// tables' columns name.
class Handle {
public:
    Handle(const QString& path, int flags) {
        ok_ = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags | SQLITE_OPEN_NOFOLLOW, nullptr) ==
              SQLITE_OK;
        if (ok_) registerCollation(db_);
    }
    ~Handle() { sqlite3_close_v2(db_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool ok() const { return ok_; }
    sqlite3* db() const { return db_; }
    bool run(const QString& sql) const {
        return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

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

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString filas(qint64 cuantas) {
    return cuantas == 1 ? QStringLiteral("1 fila") : QStringLiteral("%1 filas").arg(cuantas);
}

// A definition of the file's schema: a table, an index, a trigger or a view.
struct Definition {
    QString type;
    QString name;
    QString sql;
};

QByteArray headerOf(const QString& path) {
    const std::optional<files::PosixFile> file = files::PosixFile::openIfPresent(path);
    return file ? file->readAt(0, kHeaderSize) : QByteArray();
}

// What the file lacks of the database its header describes (its pages times their size), told; none for
// a file that holds them all, or whose header does not give their count.
std::optional<QString> cut(const QString& path) {
    const QByteArray header = headerOf(path);
    if (header.size() < kHeaderSize || !header.startsWith(kHeader)) return std::nullopt;
    const auto number = [&](int at, int bytes) {
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | quint8(header[at + i]);
        return value;
    };
    const quint64 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    const quint64 pages = number(28, 4);
    // The count stands only when the change that wrote it is the one the header counts last.
    if (pages == 0 || number(24, 4) != number(92, 4)) return std::nullopt;
    const qint64 expected = qint64(pageSize * pages);
    const qint64 size = QFileInfo(path).size();
    if (size >= expected) return std::nullopt;
    return QStringLiteral("el fichero está cortado: tiene %1 bytes de los %2 de la base de datos")
        .arg(size)
        .arg(expected);
}

[[noreturn]] void raiseDamaged(const QString& source) {
    const std::optional<QString> falta = cut(source);
    throw rt::Error(
        3049,
        QStringLiteral("La base de datos %1 está dañada%2: no se puede leer ni la definición "
                       "de sus tablas, y no se ha podido reparar. Restaure su última copia "
                       "de seguridad.")
            .arg(QDir::toNativeSeparators(source), falta ? QStringLiteral(" (") + *falta + u')' : QString()));
}

// The rows of one table copied, and whether every one could be read.
struct Copied {
    qint64 rows = 0;
    qint64 refused = 0; // read, and refused by the target's checks
    bool whole = true;
};

// Writes each row `read` gives (its rowid, then its columns) through `write`, to the end: false when a row
// could not be read. `last` keeps the rowid of the last row read.
bool copyRows(const Statement& read, const Statement& write, Copied& copied, sqlite3_int64& last) {
    const int columns = sqlite3_column_count(read.get());
    for (;;) {
        const int rc = read.step();
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return false;
        last = sqlite3_column_int64(read.get(), 0);
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
        if (write.step() == SQLITE_DONE)
            ++copied.rows;
        else
            ++copied.refused;
        sqlite3_reset(write.get());
    }
}

// A table's rows in the order of their rowids, under their own rowids, read on the table itself, never
// through an index; past a part that cannot be read, from the last row back to it.
Copied copyTable(const Handle& source, const Handle& target, const QString& table) {
    Copied copied;
    const QString name = quoted(table);
    const Statement forward(source,
                            QStringLiteral("SELECT rowid, * FROM %1 NOT INDEXED ORDER BY rowid").arg(name));
    if (!forward) {
        copied.whole = false;
        return copied;
    }
    QStringList columns{QStringLiteral("rowid")};
    QStringList values{QStringLiteral("?")};
    for (int i = 1; i < sqlite3_column_count(forward.get()); ++i) {
        columns << quoted(QString::fromUtf8(sqlite3_column_name(forward.get(), i)));
        values << QStringLiteral("?");
    }
    const Statement write(
        target,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, columns.join(u','), values.join(u',')));
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    if (!write || copyRows(forward, write, copied, last)) {
        copied.whole = bool(write);
        return copied;
    }
    copied.whole = false;
    const Statement backward(
        source,
        QStringLiteral("SELECT rowid, * FROM %1 NOT INDEXED WHERE rowid > ? ORDER BY rowid DESC").arg(name));
    if (!backward) return copied;
    sqlite3_bind_int64(backward.get(), 1, last);
    sqlite3_int64 ignored = 0;
    copyRows(backward, write, copied, ignored);
    return copied;
}

bool healthy(const Handle& handle) {
    const Statement check(handle, QStringLiteral("PRAGMA integrity_check"));
    return check && check.step() == SQLITE_ROW && check.text(0) == QLatin1String("ok");
}

} // namespace

bool hasDatabaseHeader(const QString& path) {
    return headerOf(path).startsWith(kHeader);
}

QStringList rebuildDatabase(const QString& source, const QString& target) {
    const Handle from(source, SQLITE_OPEN_READONLY);
    // Read as far as it goes: a file shorter than its header says is read up to its end, not refused whole.
    from.run(QStringLiteral("PRAGMA writable_schema = ON"));
    std::vector<Definition> definitions;
    {
        const Statement schema(from,
                               QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT "
                                              "NULL ORDER BY rowid"));
        if (!from.ok() || !schema) raiseDamaged(source);
        int rc = SQLITE_ROW;
        while ((rc = schema.step()) == SQLITE_ROW)
            definitions.push_back({schema.text(0), schema.text(1), schema.text(2)});
        if (rc != SQLITE_DONE) raiseDamaged(source);
    }
    const auto isTable = [](const Definition& d) { return d.type == QLatin1String("table"); };
    // Without the engine's catalog, a file cut short is damaged; a whole one is another program's, and is
    // left as it is.
    const bool catalogued = std::all_of(kCatalogTables.begin(), kCatalogTables.end(), [&](const QString& t) {
        return std::any_of(definitions.begin(), definitions.end(),
                           [&](const Definition& d) { return isTable(d) && d.name == t; });
    });
    if (!catalogued) {
        if (cut(source)) raiseDamaged(source);
        rt::raise(3343, {source});
    }

    const Handle into(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!into.ok()) rt::raise(3044, {target});
    // As the file was laid out; nothing of the new file is durable before it is put in place whole.
    const Statement pageSize(from, QStringLiteral("PRAGMA page_size"));
    if (pageSize && pageSize.step() == SQLITE_ROW)
        into.run(QStringLiteral("PRAGMA page_size = %1").arg(sqlite3_column_int(pageSize.get(), 0)));
    if (!into.run(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN")))
        rt::raise(3049, {target});

    QStringList lost;
    if (const std::optional<QString> falta = cut(source))
        lost << falta->at(0).toUpper() + falta->mid(1) + u'.';
    // SQLite's own tables are made with the ones that need them (the counters of AUTOINCREMENT), or again.
    const auto ours = [](const Definition& d) {
        return !d.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
    };
    std::vector<QString> tables;
    for (const Definition& d : definitions) {
        if (!isTable(d) || !ours(d)) continue;
        if (into.run(d.sql))
            tables.push_back(d.name);
        else
            lost << QStringLiteral("La tabla %1 no se ha podido hacer de nuevo: sus filas se han perdido.")
                        .arg(d.name);
    }
    if (std::any_of(definitions.begin(), definitions.end(), [](const Definition& d) {
            return d.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0;
        }))
        tables.push_back(QStringLiteral("sqlite_sequence"));
    for (const QString& table : tables) {
        const Copied copied = copyTable(from, into, table);
        if (!copied.whole)
            lost << (copied.rows == 0
                         ? QStringLiteral("De la tabla %1 no se ha podido leer ninguna fila.").arg(table)
                         : QStringLiteral(
                               "De la tabla %1 se han recuperado %2; las demás no se han podido leer.")
                               .arg(table, filas(copied.rows)));
        if (copied.refused > 0)
            lost << QStringLiteral("De la tabla %1, %2 no se han podido escribir: sus datos no cumplen la "
                                   "definición de la tabla.")
                        .arg(table, filas(copied.refused));
    }
    for (const Definition& d : definitions) {
        if (isTable(d) || !ours(d) || into.run(d.sql)) continue;
        lost << QStringLiteral("%1 %2 no se ha podido hacer de nuevo.")
                    .arg(d.type == QLatin1String("index")     ? QStringLiteral("El índice")
                         : d.type == QLatin1String("trigger") ? QStringLiteral("El desencadenador")
                                                              : QStringLiteral("La consulta"),
                         d.name);
    }
    if (!into.run(QStringLiteral("COMMIT")) || !healthy(into)) rt::raise(3049, {target});
    if (!lost.isEmpty())
        lost << QStringLiteral(
            "Lo que no se ha podido leer solo se recupera restaurando una copia de seguridad.");
    return lost;
}

} // namespace dao::detail
