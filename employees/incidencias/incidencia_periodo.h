#pragma once

#include "platform/dao/dao.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The incidents that interrupt a worker's employment, kept in the company database: sick leave
// (TincidenciasIT) and special situations, vacation and strike (TincidenciasESP). Both tables have one
// layout: the worker code, the worker's name as the window showed it, the type code, the first day and the
// last day, Null while the incident is open. Worker and first day are the key. The incident windows keep
// them and the payroll calculation reads them.
namespace obrant {

namespace incidencia = campos::TincidenciasIT;

enum class ClaseIncidencia { Baja, Especial };

struct TipoIncidencia {
    QString codigo;
    QString nombre;
};

// A class's table: its slot, its name and its types in list order.
struct TablaIncidencias {
    ranuras::Ranura ranura;
    QString nombre;
    std::vector<TipoIncidencia> tipos;
};
const TablaIncidencias& Tabla(ClaseIncidencia clase);

// The name of a type code of the class; nothing for a code the class does not have.
std::optional<QString> NombreTipo(ClaseIncidencia clase, const QString& codigo);

// The key index of both tables.
inline const QString kIndiceIncidencia = QStringLiteral("ICampo0_3");

// An incident as its window holds it: one text per field, by the generated field names; the days as
// "dd/mm/yy"; a Null as the empty text.
using FilaIncidencia = QStringList;
FilaIncidencia FilaIncidenciaVacia();

// A day typed into a box as "dd/mm/yy", read day first; nothing for a text that names no day.
std::optional<rt::Date> FechaCaja(const QString& texto);
// A date field as its box shows it, "dd/mm/yy"; the empty text for Null.
QString TextoFechaCaja(const rt::Variant& valor);

// The incident on which a recordset of either table stands.
FilaIncidencia LeeIncidencia(dao::Recordset& filas);

// The worker's first incident of the class, in the database's order, that has no last day.
std::optional<FilaIncidencia> IncidenciaAbierta(dao::Database& empresa, ClaseIncidencia clase,
                                                const QString& trabajador);
// The worker's incident of the class that begins on the day and, when a type is given, is of that type.
std::optional<FilaIncidencia> IncidenciaDelDia(dao::Database& empresa, ClaseIncidencia clase,
                                               const QString& trabajador, rt::Date inicio,
                                               const std::optional<QString>& tipo = std::nullopt);

// What stands in the way of saving a worker's incident of a class from `inicio` to `fin` (none: open).
enum class Choque {
    Ninguno,         // it may be saved
    CompletaAbierta, // it is the worker's open incident of this class, begun on that day: saved again
    HayAbierta,      // the worker has another incident without its last day, of either class
    Solapa,          // it shares a day with a closed incident of either class (itself included)
};
Choque CompruebaChoques(dao::Database& empresa, ClaseIncidencia clase, const QString& trabajador,
                        rt::Date inicio, std::optional<rt::Date> fin);

// Writes the incident under its key: the row of that worker and first day is rewritten in place, or a new
// row added; an empty text leaves its field Null (the type stays an empty text). One update, so the row is
// written whole or not at all; the first day must be a date (13 otherwise).
void GrabaIncidencia(dao::Recordset& tabla, const FilaIncidencia& fila);
// Removes the incident of the worker and first day; false when there is none.
bool BorraIncidencia(dao::Recordset& tabla, const QString& trabajador, rt::Date inicio);

} // namespace obrant
