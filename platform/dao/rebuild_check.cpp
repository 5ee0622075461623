/*
 * Tries a remade file as the program will use it: a Connection opens it, SQLite checks its
 * structure, then its catalog and each table definition are read. The first failure, whether
 * returned as a reason or raised as an rt::Error, ends in one refusal that names the damaged
 * database, not the remade file.
 */
#include "rebuild_check.h"

#include "catalog.h"
#include "catalog_mend.h"
#include "connection.h"
#include "sqlite_handle.h"

#include "platform/runtime/error.h"

#include <QDir>

namespace dao::detail {
namespace {

[[noreturn]] void refuse(const QString& database, const QString& why) {
    throw rt::Error(3049,
                    QStringLiteral("La base de datos %1 está dañada y no se ha podido reparar: lo que se ha "
                                   "podido leer de ella no forma una base de datos que el programa pueda "
                                   "abrir (%2). Queda como estaba; restaure su última copia de seguridad.")
                        .arg(QDir::toNativeSeparators(database), why));
}

// Why the file does not open as the program opens it; empty when it does.
QString notOpened(const QString& path) {
    Connection c(path);
    {
        // The block ends the query before a second handle opens the file.
        Query check(c, QStringLiteral("PRAGMA integrity_check"));
        if (!check.step() || check.text(0) != QLatin1String("ok")) return check.text(0);
    }
    if (const QString gap = catalogGap(Handle(path, SQLITE_OPEN_READONLY)); !gap.isEmpty()) return gap;
    // A listed name is not enough: a null from table() means that the definition could not be
    // read.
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
