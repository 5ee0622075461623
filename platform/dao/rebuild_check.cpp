#include "rebuild_check.h"

#include "catalog.h"
#include "connection.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <set>

namespace dao::detail {
namespace {

[[noreturn]] void refuse(const QString& database, const QString& why) {
    throw rt::Error(3049,
                    QStringLiteral("La base de datos %1 está dañada y no se ha podido reparar: lo que se ha "
                                   "podido leer de ella no forma una base de datos que el programa pueda "
                                   "abrir (%2). Queda como estaba; restaure su última copia de seguridad.")
                        .arg(QDir::toNativeSeparators(database), why));
}

// What the catalog lacks of the file's tables, or describes that is not there; empty when it is whole.
QString catalogGap(Connection& c) {
    std::set<std::pair<QString, QString>> made, described;
    Query columns(c,
                  QStringLiteral("SELECT lower(m.name), lower(p.name) FROM sqlite_schema AS m JOIN "
                                 "pragma_table_info(m.name) AS p WHERE m.type = 'table' AND m.name NOT LIKE "
                                 "'dao\\_%' ESCAPE '\\' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    while (columns.step()) made.emplace(columns.text(0), columns.text(1));
    Query fields(c, QStringLiteral("SELECT lower(tbl), lower(name) FROM dao_fields"));
    while (fields.step()) described.emplace(fields.text(0), fields.text(1));
    for (const auto& [table, field] : made)
        if (!described.count({table, field}))
            return QStringLiteral("el campo %1 de la tabla %2 no está descrito").arg(field, table);
    for (const auto& [table, field] : described)
        if (!made.count({table, field}))
            return QStringLiteral("se describe el campo %1 de la tabla %2, que no está").arg(field, table);
    Query indexes(c,
                  QStringLiteral("SELECT sql_name FROM dao_indexes WHERE sql_name NOT IN (SELECT name FROM "
                                 "sqlite_schema WHERE type = 'index')"));
    if (indexes.step()) return QStringLiteral("se describe el índice %1, que no está").arg(indexes.text(0));
    return {};
}

// Why the file does not open as the program opens it; empty when it does.
QString notOpened(const QString& path) {
    Connection c(path);
    {
        Query check(c, QStringLiteral("PRAGMA integrity_check"));
        if (!check.step() || check.text(0) != QLatin1String("ok")) return check.text(0);
    }
    if (const QString gap = catalogGap(c); !gap.isEmpty()) return gap;
    for (const QString& table : c.catalog().tableNames())
        if (!c.catalog().table(table)) return QStringLiteral("la tabla %1 no se lee").arg(table);
    return {};
}

} // namespace

void checkOpensAsTheProgramOpens(const QString& path, const QString& database) {
    QString why;
    try {
        why = notOpened(path);
    } catch (const rt::Error& error) {
        why = error.description();
    }
    if (!why.isEmpty()) refuse(database, why);
}

} // namespace dao::detail
