/*
 * Validates a worker's record before it is saved. CompruebaDatos runs the checks in a fixed order:
 * required boxes, family grids, work centre, contract dates and finally the overlap with the
 * worker's stored situations. The first failure ends the run and comes back with its message,
 * icon, pages and the box to focus; an empty optional means that the record passed. The later
 * checks rely on the earlier ones, since the date comparisons need boxes already known to be
 * filled.
 */
#include "employees/ventanas/comprueba_trabajador.h"

#include "employees/datos/datos_retencion.h"
#include "employees/ventanas/rejillas_familia.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"

namespace obrant {
namespace {

// The required boxes in the order they are checked, with the page that holds each.
struct Requerida {
    int caja;
    const char* mensaje;
    // Here and in paginaSituacion, -1 stands where the entry names no page.
    int pagina;
    int paginaSituacion;
};

// The order decides which message the user sees first when several boxes are empty.
constexpr Requerida requeridasTrabajador[] = {
    {1, "Debe introducir el número de trabajador", -1, -1},
    {5, "Debe seleccionar el tipo de identificacion", 0, -1},
    {6, "Debe introducir el número de identificación", 0, -1},
    {92, "Debe introducir número de la situación", 4, 0},
    {94, "Debe introducir fecha de inicio de la situación", 4, 0},
    {96, "Debe introducir la fecha de alta en la empresa", 4, 0},
    {101, "Debe introducir el código de Convenio Colectivo", 4, 0},
    {106, "Debe introducir el Epigrafe", 4, 0},
    {110, "Debe introducir el numero de contrato", 4, 1},
    {111, "Debe introducir el tipo de contrato", 4, 1},
};
// Kept out of the table because it is checked after the family grids.
constexpr Requerida requeridoCentro{140, "Debe introducir el centro de trabajo", 4, 4};

// The bonus dates of the three contracts, start and end of each, in order.
constexpr int fechasContrato[] = {115, 116, 121, 122, 127, 128};

FalloComprobacion falta(const Requerida& r) {
    return {QString::fromUtf8(r.mensaje), forms::vbExclamation, r.pagina, r.paginaSituacion, r.caja};
}

// Blanks alone count as empty.
bool vacia(const RegistroTrabajador& registro, int caja) {
    return rt::Trim(registro[caja]).isEmpty();
}

// The headings of the empty cells of one row of a family grid, and how many cells the row has.
std::pair<QStringList, int> celdasVacias(const RegistroTrabajador& registro, Control rejilla, int fila) {
    QStringList vacias;
    int total = 0;
    for (const CajaTrabajador& caja : MapaTrabajador())
        if (caja.control == rejilla && caja.fila == fila) {
            ++total;
            if (registro[caja.indice].isEmpty())
                vacias << TituloColumnaRejilla(rejilla == Control::Hijos, caja.columna);
        }
    return {vacias, total};
}

// "falta la columna 'A'", or "faltan las columnas 'A' y 'B'".
QString columnasQueFaltan(const QStringList& columnas) {
    // Needs at least one heading, as takeLast cannot work on an empty list. Three headings give
    // "faltan las columnas 'A', 'B' y 'C'".
    QStringList citadas;
    for (const QString& c : columnas) citadas << u'\'' + c + u'\'';
    if (citadas.size() == 1) return QStringLiteral("falta la columna ") + citadas.front();
    const QString ultima = citadas.takeLast();
    return QStringLiteral("faltan las columnas ") + citadas.join(QStringLiteral(", ")) +
           QStringLiteral(" y ") + ultima;
}

// Dates become day serials, so they can be subtracted and compared as numbers.
double dia(const QString& texto) {
    return rt::DateValue(rt::Trim(texto)).serial;
}

double dia(const rt::Variant& valor) {
    return valor.toDate().serial;
}

// A stored situation has no end when the value is null, unset or a blank text.
bool abierta(const rt::Variant& fin) {
    return fin.isNull() || fin.isEmpty() || (fin.isString() && rt::Trim(fin.toString()).isEmpty());
}

FalloComprobacion enSituacion(const char* mensaje, const QString& numero, int foco) {
    return {QString::fromUtf8(mensaje) + numero, forms::vbExclamation, -1, -1, foco};
}

FalloComprobacion sinFinalizar(const char* mensaje, const QString& numero) {
    return {QString::fromUtf8(mensaje) + numero + QStringLiteral(" no esta finalizada"), forms::vbInformation,
            -1, -1, 0};
}

} // namespace

std::optional<FalloComprobacion> CompruebaGrids(const RegistroTrabajador& registro) {
    const struct {
        Control rejilla;
        const char* nombre;
    } rejillas[] = {{Control::Hijos, "Hijos"}, {Control::Ascendientes, "Ascendientes"}};
    for (const auto& r : rejillas)
        for (int fila = 1; fila <= kFilasFamilia; ++fila) {
            const auto [vacias, total] = celdasVacias(registro, r.rejilla, fila);
            // A row may be wholly empty or wholly filled; a partly filled one fails. With four
            // cells, one to three empty ones are an error, while four mean an unused row.
            if (!vacias.isEmpty() && vacias.size() < total)
                return FalloComprobacion{QStringLiteral("Error en el grid '%1' en la fila %2: %3")
                                             .arg(QString::fromLatin1(r.nombre))
                                             .arg(fila)
                                             .arg(columnasQueFaltan(vacias)),
                                         forms::vbExclamation, 1, -1, 0};
        }
    return std::nullopt;
}

std::optional<FalloComprobacion> CompruebaContratos(const RegistroTrabajador& registro) {
    const int n = int(std::size(fechasContrato));
    // The filled dates must form an unbroken run from the first one. With 116 empty and 121
    // filled, the second contract would start before the first has an end, so it is refused. The
    // last date has nothing after it and needs no turn.
    for (int i = 0; i + 1 < n; ++i) {
        if (!vacia(registro, fechasContrato[i])) continue;
        for (int j = i + 1; j < n; ++j)
            if (!vacia(registro, fechasContrato[j]))
                return FalloComprobacion{
                    QStringLiteral("No se puede registrar un nuevo contrato hasta que el "
                                   "anterior ha finalizado"),
                    forms::vbExclamation, -1, -1, 0};
    }
    // Neighbouring dates are compared across contracts too, so an end is also checked against the
    // next start. Each must be at least a day later than the one before: an end and a next start
    // on the same day differ by 0 and fail, while the following day gives 1 and passes.
    for (int i = 0; i + 1 < n; ++i) {
        const int desde = fechasContrato[i], hasta = fechasContrato[i + 1];
        if (vacia(registro, desde) || vacia(registro, hasta)) continue;
        if (dia(registro[hasta]) - dia(registro[desde]) <= 0)
            return FalloComprobacion{
                QStringLiteral("Las fechas de inicio y fin del intervalo no se pueden solapar entre si"),
                forms::vbExclamation, 4, 1, 0};
    }
    return std::nullopt;
}

std::optional<FalloComprobacion> CompruebaSituaciones(const RegistroTrabajador& registro,
                                                      const std::vector<SituacionGuardada>& guardadas) {
    const QString numero = registro.situacion();
    // Box 94 must already be filled; CompruebaDatos makes sure of it through the required boxes.
    const double inicio = dia(registro[94]);
    const bool hayFin = !vacia(registro, 95);
    const double fin = hayFin ? dia(registro[95]) : 0;
    for (const SituacionGuardada& g : guardadas) {
        const double gInicio = dia(g.inicio);
        // Passes over the stored copy of the situation being edited, and also one that starts on
        // the same day.
        if (g.numero == numero || gInicio == inicio) continue;
        if (!abierta(g.fin)) {
            const double gFin = dia(g.fin);
            // Both ends of the stored interval belong to it. Against a stored 10 to 20, a start on
            // day 15 or on day 20 itself is refused.
            if (gInicio <= inicio && inicio <= gFin)
                return enSituacion(
                    "La fecha de inicio de la situación no es valida, ya que estaria dentro del "
                    "intervalo correspondiente a la situación ",
                    g.numero, 94);
            // The start lies outside by now, so this catches an interval that runs into the stored
            // one, such as 5 to 12 against 10 to 20.
            if (hayFin && gInicio <= fin && fin <= gFin)
                return enSituacion("La fecha de fin de la situación no es valida, ya que estaria dentro del "
                                   "intervalo correspondiente a la situación ",
                                   g.numero, 95);
            // Neither end lies inside, yet the new interval can still enclose the stored one, as 5
            // to 25 does with 10 to 20.
            if (hayFin && inicio <= gInicio && gFin <= fin)
                return enSituacion("El intervalo de la situación no es valido ya que abarcaria al intervalo "
                                   "correspondiente a la situación ",
                                   g.numero, 94);
        } else if (gInicio <= inicio) {
            // An unfinished situation that began earlier has to be closed first, whether or not
            // the new one has an end.
            return sinFinalizar("No se puede registrar la nueva situacion, la situación ", g.numero);
        } else if (hayFin && gInicio <= fin) {
            // The unfinished one begins later here, so it clashes just when the new interval
            // reaches its start. Starting on day 10, it blocks 5 to 12 but not 5 to 8.
            return sinFinalizar("No se puede registrar una nueva situacion, la situación ", g.numero);
        }
    }
    return std::nullopt;
}

std::optional<FalloComprobacion> CompruebaDatos(const RegistroTrabajador& registro, store::Sesion& sesion) {
    for (const Requerida& r : requeridasTrabajador)
        if (vacia(registro, r.caja)) return falta(r);
    // The start date in 115 is required just when box 114 has content.
    if (!vacia(registro, 114) && vacia(registro, 115))
        return FalloComprobacion{QStringLiteral("Debe introducir la fecha de inicio de la bonificación"),
                                 forms::vbExclamation, 4, 1, 115};
    if (auto fallo = CompruebaGrids(registro)) return fallo;
    if (vacia(registro, requeridoCentro.caja)) return falta(requeridoCentro);
    if (auto fallo = CompruebaContratos(registro)) return fallo;
    // Comes last because it loads the stored situations, which is not worth doing for a record
    // that fails on its own boxes.
    return CompruebaSituaciones(registro, SituacionesDe(sesion, registro.trabajador()));
}

} // namespace obrant
