#include "repair_messages.h"

#include "remade_rows.h"

namespace dao::detail {
namespace {

// "se ha" or "se han", for one row or more.
QString se(qint64 count) {
    return count == 1 ? QStringLiteral("se ha") : QStringLiteral("se han");
}

} // namespace

QString ownName(const QString& name) {
    const qsizetype dollar = name.indexOf(u'$');
    return dollar < 0 ? name : name.mid(dollar + 1);
}

QString filas(qint64 count) {
    return count == 1 ? QStringLiteral("1 fila") : QStringLiteral("%1 filas").arg(count);
}

QString cutShort(qint64 size, qint64 expected) {
    if (expected > size)
        return QStringLiteral("el fichero está cortado: tiene %1 bytes de los %2 de la base de datos")
            .arg(size)
            .arg(expected);
    return QStringLiteral("el fichero está cortado: tiene %1 bytes y le faltan páginas de la base de datos")
        .arg(size);
}

std::optional<QString> lostRows(const QString& table, qint64 read, qint64 missing) {
    if (missing == 0) return std::nullopt;
    if (missing > 0)
        return read == 0 ? QStringLiteral("De la tabla %1 no se ha podido leer ninguna de sus %2.")
                               .arg(table, filas(missing))
                         : QStringLiteral("De la tabla %1 se han recuperado %2; %3 no %4 podido leer.")
                               .arg(table, filas(read), filas(missing), se(missing));
    return read == 0 ? QStringLiteral("De la tabla %1 no se ha podido leer ninguna fila.").arg(table)
                     : QStringLiteral("De la tabla %1 se han recuperado %2; una parte de la tabla no se ha "
                                      "podido leer, y las filas que tuviera se han perdido.")
                           .arg(table, filas(read));
}

QString madeFromTheCatalog(const QString& table, qint64 rows) {
    const QString made =
        QStringLiteral("La definición de la tabla %1 no se ha podido leer: la tabla se ha hecho "
                       "de nuevo con sus campos y sus índices, ")
            .arg(table);
    if (rows == 0)
        return made + QStringLiteral("pero no se ha encontrado ninguna fila que se sepa que es suya.");
    return made +
           QStringLiteral("y %1 recuperado %2 que se han leído del fichero.").arg(se(rows), filas(rows));
}

QString tableNotMade(const QString& table, qint64 rows) {
    return rows > 0 ? QStringLiteral("La tabla %1 no se ha podido hacer de nuevo: se han perdido sus %2.")
                          .arg(table, filas(rows))
                    : QStringLiteral("La tabla %1 no se ha podido hacer de nuevo.").arg(table);
}

QString notMadeAgain(const SchemaEntry& d) {
    if (d.type == QLatin1String("index"))
        return QStringLiteral("El índice %1 de la tabla %2 no se ha podido hacer de nuevo.")
            .arg(ownName(d.name), d.table);
    if (d.type == QLatin1String("trigger"))
        return QStringLiteral("La comprobación de los campos obligatorios de la tabla %1 no se ha podido "
                              "hacer de nuevo.")
            .arg(d.table);
    return QStringLiteral("La consulta %1 no se ha podido hacer de nuevo.").arg(d.name);
}

QString fieldsDescribedAgain(const QString& table, const QStringList& fields) {
    if (fields.size() == 1)
        return QStringLiteral(
                   "De la tabla %1 no se ha podido leer la descripción del campo %2: se ha descrito "
                   "de nuevo según la definición de la tabla, que no guarda su tipo exacto ni si "
                   "admite textos vacíos.")
            .arg(table, fields.front());
    return QStringLiteral(
               "De la tabla %1 no se ha podido leer la descripción de los campos %2: se han descrito "
               "de nuevo según la definición de la tabla, que no guarda su tipo exacto ni si "
               "admiten textos vacíos.")
        .arg(table, fields.join(QStringLiteral(", ")));
}

QStringList rowsTold(const MadeTable& table) {
    QStringList told;
    const QString& name = table.entry.name;
    if (table.refused > 0)
        told << QStringLiteral("De la tabla %1, %2 no %3 podido escribir: sus datos no cumplen la "
                               "definición de la tabla.")
                    .arg(name, filas(table.refused), se(table.refused));
    if (table.repeated > 0)
        told << QStringLiteral(
                    "De la tabla %1, %2 que se han leído en el lugar de otras filas de la tabla no se "
                    "%3 recuperado.")
                    .arg(name, filas(table.repeated),
                         table.repeated == 1 ? QStringLiteral("ha") : QStringLiteral("han"));
    for (const auto& [index, rows] : table.repeatedKeys)
        told << QStringLiteral(
                    "De la tabla %1, %2 no %3 recuperado: %4 la clave de otra fila en el índice %5.")
                    .arg(name, filas(rows), se(rows),
                         rows == 1 ? QStringLiteral("repetía") : QStringLiteral("repetían"), ownName(index));
    if (table.disagreeing > 0)
        told << (table.disagreeing == 1
                     ? QStringLiteral(
                           "En la tabla %1, 1 fila no coincide con lo que guarda su índice (%2): se ha "
                           "recuperado como está en la fila.")
                           .arg(name, table.disagreement)
                     : QStringLiteral(
                           "En la tabla %1, %2 no coinciden con lo que guardan sus índices (por ejemplo, "
                           "%3): se han recuperado como están en las filas.")
                           .arg(name, filas(table.disagreeing), table.disagreement));
    if (table.fromIndex > 0)
        told << QStringLiteral(
                    "En la tabla %1, %2 de campos de una clave no se %3 podido leer en las filas y se "
                    "%3 tomado de sus índices (por ejemplo, %4).")
                    .arg(name,
                         table.fromIndex == 1 ? QStringLiteral("1 valor")
                                              : QStringLiteral("%1 valores").arg(table.fromIndex),
                         table.fromIndex == 1 ? QStringLiteral("ha") : QStringLiteral("han"),
                         table.takenFromIndex);
    if (table.unreadable > 0)
        told << QStringLiteral(
                    "En la tabla %1, %2 %3 textos que no se pueden leer enteros: se %4 recuperado tal "
                    "como %5.")
                    .arg(name, filas(table.unreadable),
                         table.unreadable == 1 ? QStringLiteral("tiene") : QStringLiteral("tienen"),
                         table.unreadable == 1 ? QStringLiteral("ha") : QStringLiteral("han"),
                         table.unreadable == 1 ? QStringLiteral("está") : QStringLiteral("están"));
    return told;
}

QStringList unplacedRows(const std::map<QStringList, qint64>& unplaced) {
    QStringList told;
    qint64 unknown = 0;
    for (const auto& [tables, rows] : unplaced) {
        if (tables.size() < 2) {
            unknown += rows;
            continue;
        }
        told << QStringLiteral(
                    "No se sabe de cuál de las tablas %1 o %2 son %3 que se han leído del fichero: no "
                    "se han recuperado.")
                    .arg(tables.mid(0, tables.size() - 1).join(QStringLiteral(", ")), tables.back(),
                         filas(rows));
    }
    if (unknown > 0)
        told << QStringLiteral("No se sabe de qué tabla son %1 que se han leído del fichero: no se han "
                               "recuperado.")
                    .arg(filas(unknown));
    return told;
}

} // namespace dao::detail
