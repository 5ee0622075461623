#include "rebuild.h"

#include "catalog.h"
#include "catalog_mend.h"
#include "damaged_file.h"
#include "exclusive_file.h"
#include "lost_definitions.h"
#include "page_recovery.h"
#include "sqlite_handle.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <optional>

namespace dao::detail {
namespace {

const QByteArray kHeader("SQLite format 3\0", 16);
constexpr qsizetype kHeaderSize = 100;

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString filas(qint64 cuantas) {
    return cuantas == 1 ? QStringLiteral("1 fila") : QStringLiteral("%1 filas").arg(cuantas);
}

bool isOurs(const SchemaEntry& d) {
    return !d.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

bool isTable(const SchemaEntry& d) {
    return d.type == QLatin1String("table");
}

// What the file lacks of the database its header describes (its pages times their size), told; none for
// a file that holds them all, or whose header does not give their count.
std::optional<QString> cut(const ExclusiveFile& file) {
    const QByteArray header = file.read(0, kHeaderSize);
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
    const qint64 size = file.size();
    if (size >= expected) return std::nullopt;
    return QStringLiteral("el fichero está cortado: tiene %1 bytes de los %2 de la base de datos")
        .arg(size)
        .arg(expected);
}

[[noreturn]] void raiseDamaged(const ExclusiveFile& source) {
    const std::optional<QString> falta = cut(source);
    throw rt::Error(
        3049,
        QStringLiteral("La base de datos %1 está dañada%2: no se puede leer ni la definición "
                       "de sus tablas, y no se ha podido reparar. Restaure su última copia "
                       "de seguridad.")
            .arg(QDir::toNativeSeparators(source.path()),
                 falta ? QStringLiteral(" (") + *falta + u')' : QString()));
}

// The columns of each table as its definition makes them, read from the definition alone.
class Shapes {
public:
    Shapes() : scratch_(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY) {}

    struct Column {
        QString name;
        bool text = false;    // takes no number
        bool notNull = false; // takes no Null
    };
    const std::vector<Column>& of(const SchemaEntry& table) {
        const auto known = columns_.find(table.name);
        if (known != columns_.end()) return known->second;
        std::vector<Column>& columns = columns_[table.name];
        // SQLite's own counters of AUTOINCREMENT, whose definition only SQLite may run.
        if (table.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0)
            columns = {{QStringLiteral("name")}, {QStringLiteral("seq")}};
        else if (scratch_.run(table.sql)) {
            const Statement info(scratch_,
                                 QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"));
            sqlite3_bind_text(info.get(), 1, table.name.toUtf8().constData(), -1, SQLITE_TRANSIENT);
            while (info.step() == SQLITE_ROW) {
                const QString type = info.text(1).toUpper();
                columns.push_back({info.text(0),
                                   type.contains(QLatin1String("TEXT")) ||
                                       type.contains(QLatin1String("CHAR")) ||
                                       type.contains(QLatin1String("CLOB")),
                                   sqlite3_column_int(info.get(), 2) != 0});
            }
            scratch_.run(QStringLiteral("DROP TABLE ") + quoted(table.name));
        }
        return columns;
    }
    bool fits(const SchemaEntry& table, const std::vector<StoredValue>& values) {
        const std::vector<Column>& columns = of(table);
        if (values.size() > columns.size()) return false;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (columns[i].text && (values[i].kind == StoredValue::Kind::Integer ||
                                    values[i].kind == StoredValue::Kind::Real))
                return false;
        return true;
    }

private:
    Handle scratch_;
    std::map<QString, std::vector<Column>> columns_; // whose places stay
};

void bind(sqlite3_stmt* stmt, int at, const StoredValue& value) {
    switch (value.kind) {
    case StoredValue::Kind::Null:
        sqlite3_bind_null(stmt, at);
        break;
    case StoredValue::Kind::Integer:
        sqlite3_bind_int64(stmt, at, value.integer);
        break;
    case StoredValue::Kind::Real:
        sqlite3_bind_double(stmt, at, value.real);
        break;
    case StoredValue::Kind::Text:
        sqlite3_bind_text(stmt, at, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
        break;
    case StoredValue::Kind::Blob:
        sqlite3_bind_blob(stmt, at, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
        break;
    }
}

struct Written {
    qint64 rows = 0;
    qint64 refused = 0; // read, and refused by the target's checks
};

// Writes the rows into the table under their own rowids, in their order; a full disk or a failing one stops
// the whole rebuild.
Written writeRows(const Handle& into, const ExclusiveFile& source, const QString& table,
                  const std::vector<Shapes::Column>& columns, const TreeRows& rows) {
    Written written;
    // Rows written before a column was added hold fewer values: one statement for each count.
    std::map<std::size_t, std::unique_ptr<Statement>> inserts;
    for (const auto& [rowid, values] : rows.rows) {
        if (values.size() > columns.size()) {
            ++written.refused;
            continue;
        }
        auto& insert = inserts[values.size()];
        if (!insert) {
            QStringList names{QStringLiteral("rowid")};
            QStringList marks{QStringLiteral("?")};
            for (std::size_t i = 0; i < values.size(); ++i) {
                names << quoted(columns[i].name);
                marks << QStringLiteral("?");
            }
            insert = std::make_unique<Statement>(into, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                           .arg(quoted(table), names.join(u','),
                                                                marks.join(u',')));
            if (!*insert) raiseRemakeFailure(sqlite3_extended_errcode(into.db()), source.path());
        }
        sqlite3_stmt* stmt = insert->get();
        sqlite3_bind_int64(stmt, 1, rowid);
        for (std::size_t i = 0; i < values.size(); ++i) bind(stmt, int(i) + 2, values[i]);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc == SQLITE_DONE)
            ++written.rows;
        else if ((rc & 0xff) == SQLITE_CONSTRAINT)
            ++written.refused;
        else
            raiseRemakeFailure(rc, source.path());
    }
    return written;
}

// The name a definition has in the program: an index, trigger or view made by the engine is named after its
// table, then '$' and its own name.
QString ownName(const SchemaEntry& d) {
    const qsizetype dollar = d.name.indexOf(u'$');
    return dollar < 0 ? d.name : d.name.mid(dollar + 1);
}

QString notMadeAgain(const SchemaEntry& d) {
    if (d.type == QLatin1String("index"))
        return QStringLiteral("El índice %1 de la tabla %2 no se ha podido hacer de nuevo.")
            .arg(ownName(d), d.table);
    if (d.type == QLatin1String("trigger"))
        return QStringLiteral("La comprobación de los campos obligatorios de la tabla %1 no se ha podido "
                              "hacer de nuevo.")
            .arg(d.table);
    return QStringLiteral("La consulta %1 no se ha podido hacer de nuevo.").arg(d.name);
}

// What was lost of one table's rows, told; none when nothing was.
std::optional<QString> lostRows(const QString& table, qint64 read, const PageRecovery& recovery,
                                quint32 root) {
    const auto lost = recovery.lost.find(root);
    if (lost == recovery.lost.end() || lost->second == 0) return std::nullopt;
    if (lost->second > 0)
        return read == 0 ? QStringLiteral("De la tabla %1 no se ha podido leer ninguna de sus %2.")
                               .arg(table, filas(lost->second))
                         : QStringLiteral("De la tabla %1 se han recuperado %2; %3 no se %4 podido leer.")
                               .arg(table, filas(read), filas(lost->second),
                                    lost->second == 1 ? QStringLiteral("ha") : QStringLiteral("han"));
    return read == 0 ? QStringLiteral("De la tabla %1 no se ha podido leer ninguna fila.").arg(table)
                     : QStringLiteral("De la tabla %1 se han recuperado %2; una parte de la tabla no se ha "
                                      "podido leer, y las filas que tuviera se han perdido.")
                           .arg(table, filas(read));
}

// A table whose definition was lost, made again from the catalog, told with the rows it got back.
QString madeFromTheCatalog(const QString& table, qint64 rows) {
    const QString made =
        QStringLiteral("La definición de la tabla %1 no se ha podido leer: la tabla se ha hecho "
                       "de nuevo con sus campos y sus índices, ")
            .arg(table);
    if (rows == 0)
        return made + QStringLiteral("pero no se ha encontrado ninguna fila que se sepa que es suya.");
    return made + QStringLiteral("y se %1 recuperado %2 que se han leído del fichero.")
                      .arg(rows == 1 ? QStringLiteral("ha") : QStringLiteral("han"), filas(rows));
}

// The rows read that no table was given, told: those that could be of several tables naming them.
QStringList unplacedRows(const PageRecovery& recovery) {
    qint64 unknown = 0;
    std::map<QStringList, qint64> between;
    for (const PageRecovery::Unplaced& group : recovery.unplaced)
        (group.couldBe.size() > 1 ? between[group.couldBe] : unknown) += qint64(group.rows.rows.size());
    QStringList told;
    for (const auto& [tables, rows] : between)
        told << QStringLiteral(
                    "No se sabe de cuál de las tablas %1 o %2 son %3 que se han leído del fichero: no "
                    "se han recuperado.")
                    .arg(tables.mid(0, tables.size() - 1).join(QStringLiteral(", ")), tables.back(),
                         filas(rows));
    if (unknown > 0)
        told << QStringLiteral("No se sabe de qué tabla son %1 que se han leído del fichero: no se han "
                               "recuperado.")
                    .arg(filas(unknown));
    return told;
}

} // namespace

void raiseRemakeFailure(int rc, const QString& database) {
    const QString file = QDir::toNativeSeparators(database);
    if ((rc & 0xff) == SQLITE_FULL)
        throw rt::Error(61, rt::errorText(61) +
                                QStringLiteral(": no hay espacio en el disco para reparar o compactar la base "
                                               "de datos %1. Libere espacio en el disco y repita la "
                                               "operación; la base de datos queda como estaba.")
                                    .arg(file));
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) rt::raise(3196, {file});
    throw rt::Error(3043, rt::errorText(3043) +
                              QStringLiteral(" No se ha podido reparar ni compactar la base de datos %1 (%2); "
                                             "queda como estaba.")
                                  .arg(file, QString::fromUtf8(sqlite3_errstr(rc))));
}

bool hasDatabaseHeader(const QString& path) {
    const std::optional<files::PosixFile> file = files::PosixFile::openIfPresent(path);
    return file && file->readAt(0, kHeaderSize).startsWith(kHeader);
}

QStringList rebuildDatabase(const ExclusiveFile& source, const QString& target) {
    const PageFile pages = source.pages();
    if (!pages.readable()) {
        if (source.read(0, kHeaderSize).startsWith(kHeader)) raiseDamaged(source);
        throw unrecognisedFile(source.path(), true);
    }
    Shapes shapes;
    const TableShapes tableShapes{
        [&](const SchemaEntry& t, const std::vector<StoredValue>& v) { return shapes.fits(t, v); },
        [&](const SchemaEntry& t) {
            QStringList names;
            for (const auto& column : shapes.of(t)) names << column.name;
            return names;
        }};
    PageRecovery recovery = recoverPages(pages, tableShapes);
    // A definition lost is made again from what the catalog describes of it; a table, with the rows that
    // only it fits.
    const LostDefinitions remade =
        recovery.schemaWhole
            ? LostDefinitions{}
            : lostDefinitions(recovery, [&](const SchemaEntry& table, const QString& field) {
                  const auto& columns = shapes.of(table);
                  return std::any_of(columns.begin(), columns.end(), [&](const auto& column) {
                      return !column.notNull && column.name.compare(field, Qt::CaseInsensitive) == 0;
                  });
              });
    placeInLostTables(recovery, remade.tables, tableShapes);
    const std::vector<SchemaEntry>& definitions = recovery.schema;
    if (definitions.empty()) raiseDamaged(source);
    const std::optional<QString> falta = cut(source);
    // Without the engine's catalog, a file read whole is another program's, and is left as it is; a damaged
    // one may have lost the catalog's definitions, which are made again.
    const QStringList catalogMissing = [&] {
        QStringList missing;
        for (const QString& t : kCatalogTables)
            if (std::none_of(definitions.begin(), definitions.end(),
                             [&](const SchemaEntry& d) { return isTable(d) && d.name == t; }))
                missing << t;
        return missing;
    }();
    if (!catalogMissing.isEmpty() && recovery.schemaWhole) {
        if (falta) raiseDamaged(source);
        rt::raise(3343, {source.path()});
    }

    const Handle into(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!into.ok()) rt::raise(3044, {target});
    // As the file was laid out; nothing of the new file is durable before it is put in place whole.
    const Statement pageSize(source.handle(), QStringLiteral("PRAGMA page_size"));
    if (source.opened() && pageSize && pageSize.step() == SQLITE_ROW)
        into.run(QStringLiteral("PRAGMA page_size = %1").arg(sqlite3_column_int(pageSize.get(), 0)));
    if (const int rc = into.exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN")))
        raiseRemakeFailure(rc, source.path());

    QStringList lost;
    if (falta) lost << falta->at(0).toUpper() + falta->mid(1) + u'.';
    // SQLite's own tables are made with the ones that need them (the counters of AUTOINCREMENT), or again.
    const TreeRows none{{}, false};
    const auto rowsOf = [&](const SchemaEntry& d) -> const TreeRows& {
        if (d.root == 0) return recovery.lostTables[d.name];
        const auto found = recovery.trees.find(d.root);
        return found == recovery.trees.end() ? none : found->second;
    };
    std::vector<const SchemaEntry*> made;
    for (const SchemaEntry& d : definitions)
        if (isTable(d) && isOurs(d)) made.push_back(&d);
    for (const SchemaEntry& table : remade.tables) made.push_back(&table);
    std::vector<const SchemaEntry*> tables;
    for (const SchemaEntry* table : made) {
        const SchemaEntry& d = *table;
        if (const int rc = into.exec(d.sql); rc == SQLITE_OK) {
            tables.push_back(&d);
            continue;
        } else if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR) {
            raiseRemakeFailure(rc, source.path());
        }
        const qint64 held = qint64(rowsOf(d).rows.size());
        if (!Catalog::isCatalogTable(d.name))
            lost << (held > 0 ? QStringLiteral("La tabla %1 no se ha podido hacer de nuevo: se han perdido sus %2.")
                                    .arg(d.name, filas(held))
                              : QStringLiteral("La tabla %1 no se ha podido hacer de nuevo.").arg(d.name));
    }
    for (const QString& statement : Catalog::tablesSql().split(u';', Qt::SkipEmptyParts)) {
        const bool missing = std::any_of(catalogMissing.begin(), catalogMissing.end(), [&](const QString& t) {
            return statement.startsWith(QStringLiteral("CREATE TABLE ") + t + u'(');
        });
        if (!missing) continue;
        if (const int rc = into.exec(statement); rc != SQLITE_OK) raiseRemakeFailure(rc, source.path());
    }
    for (const SchemaEntry& d : definitions)
        if (d.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0) tables.push_back(&d);
    CatalogLosses catalogLosses;
    for (const SchemaEntry* table : tables) {
        const Written written = writeRows(into, source, table->name, shapes.of(*table), rowsOf(*table));
        if (Catalog::isCatalogTable(table->name)) {
            if (recovery.lost.count(table->root) || written.refused > 0) catalogLosses.tables << table->name;
            continue;
        }
        if (table->root == 0)
            lost << madeFromTheCatalog(table->name, written.rows);
        else if (const auto told = lostRows(table->name, written.rows, recovery, table->root))
            lost << *told;
        if (written.refused > 0)
            lost << QStringLiteral("De la tabla %1, %2 no se han podido escribir: sus datos no cumplen la "
                                   "definición de la tabla.")
                        .arg(table->name, filas(written.refused));
    }
    lost << unplacedRows(recovery);
    std::vector<const SchemaEntry*> others;
    for (const SchemaEntry& d : definitions) others.push_back(&d);
    for (const SchemaEntry& d : remade.others) others.push_back(&d);
    for (const SchemaEntry* other : others) {
        const SchemaEntry& d = *other;
        if (isTable(d) || !isOurs(d) || d.sql.isEmpty()) continue;
        if (const int rc = into.exec(d.sql); rc == SQLITE_OK)
            continue;
        else if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR)
            raiseRemakeFailure(rc, source.path());
        lost << notMadeAgain(d);
    }
    lost << mendCatalog(into, catalogLosses, !recovery.schemaWhole);
    if (const int rc = into.exec(QStringLiteral("COMMIT"))) raiseRemakeFailure(rc, source.path());
    const Statement check(into, QStringLiteral("PRAGMA integrity_check"));
    if (!check || check.step() != SQLITE_ROW || check.text(0) != QLatin1String("ok"))
        raiseRemakeFailure(sqlite3_extended_errcode(into.db()), source.path());
    if (!lost.isEmpty())
        lost << QStringLiteral(
            "Lo que no se ha podido leer solo se recupera restaurando una copia de seguridad.");
    return lost;
}

} // namespace dao::detail
