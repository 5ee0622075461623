#pragma once

#include "page_recovery.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace dao::detail {

struct MadeTable;

// What a repair tells of what it could not read or make again, as the user knows the data: tables, fields and
// indexes by their names, rows by their count.

// The name a definition has in the program: an index, trigger or view made by the engine is named after its
// table, then '$' and its own name.
QString ownName(const QString& name);
// "1 fila", "N filas".
QString filas(qint64 count);
// What a file cut short lacks: `expected` bytes of the database when known (0 when not).
QString cutShort(qint64 size, qint64 expected);
// What was lost of a table's rows when pages of it did not read: `missing` the rows its whole index names
// that were not found, -1 when no index of it reads whole; none when nothing was.
std::optional<QString> lostRows(const QString& table, qint64 read, qint64 missing);
// A table whose definition was lost, made again from the catalog, with the rows it got back.
QString madeFromTheCatalog(const QString& table, qint64 rows);
// A table the file defines that could not be made again, with the rows it held.
QString tableNotMade(const QString& table, qint64 rows);
// An index, a check or a view that could not be made again.
QString notMadeAgain(const SchemaEntry& d);
// Fields that are no text whose descriptions in the catalog were lost or damaged, described again from the
// table's definition, which does not hold all that a description says of such a field.
QString fieldsDescribedAgain(const QString& table, const QStringList& fields);
// What the rows written into one table lost or changed on the way: refused, repeated, keys that disagree with
// the file's indexes, keys taken from them, texts that do not read whole.
QStringList rowsTold(const MadeTable& table);
// The rows read that no table was given: by the tables they could be of (none when no table is known).
QStringList unplacedRows(const std::map<QStringList, qint64>& unplaced);

} // namespace dao::detail
