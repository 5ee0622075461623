/*
 * Turns the listing criteria into one query over situations joined with their workers, and writes
 * the resulting rows as texts into the listing table. LlenaListadoTrabajadores drives it:
 * ComponeCondiciones supplies the conditions, order and values, and a callback given to
 * rewriteListing builds each line. The variable listing writes every selected situation, while the
 * fixed one asks EsUltimaSituacion about each row and drops those that are not the latest. Lines
 * carry no column names, so their cells must keep the order of the column list of the same kind.
 */
#include "employees/ventanas/listado_trabajadores.h"

#include "general/core/bas_general.h"
#include "lookup/listing_table.h"
#include "platform/runtime/format.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace obrant {
namespace {

namespace L = campos::ListadosNOM;

// These bounds count as no limit only when both match exactly; "001" to "998" is an ordinary range
// and is filtered.
const QString TodasDesde = QStringLiteral("001");
const QString TodasHasta = QStringLiteral("999");

// Eight columns, in the order of the cells of a fixed-data line. A column added or moved here
// needs the same change in the line and, for a new value, in camposFijos.
const std::vector<lookup::GridColumn> columnasFijos = {
    {"NºTrabajador", 0, 1000}, {"Nombre Trabajador", 0, 2300}, {"NºAfil", 1, 1200},  {"Nº ID", 0, 1100},
    {"Domicilio", 0, 1700},    {"Municipio", 0, 800},          {"Telefono", 1, 900}, {"F.Pago", 1, 500},
};

// Nine columns, in the order of the cells of a situation line, under the same rule with
// camposVariables.
const std::vector<lookup::GridColumn> columnasVariables = {
    {"NºTrabajador", 0, 1000}, {"Nombre Trabajador", 0, 2300}, {"F.Alta", 0, 700},    {"F.Baja", 0, 700},
    {"NºMatr", 1, 700},        {"C.Colectivo", 1, 800},        {"Categoria", 1, 800}, {"P.Trabajo", 0, 1500},
    {"G.Tarifa", 1, 1000},
};

// The fields selected for each kind of listing, each under the name the lines read it by.
const QString camposFijos = QStringLiteral(
    "F.campo0 AS Trabajador, F.campo1 AS Apellido1, F.campo2 AS Apellido2, F.campo3 AS Nombre, "
    "F.campo6 AS Provincia, F.campo7 AS Afiliacion, F.campo8 AS Control, F.campo5 AS Documento, "
    "F.campo9 AS TipoVia, F.campo10 AS Via, F.campo11 AS Numero, F.campo12 AS Escalera, F.campo13 AS Piso, "
    "F.campo14 AS Puerta, F.campo15 AS Municipio, F.campo18 AS Telefono, F.campo89 AS FormaPago, "
    "V.campo3 AS Inicio");
// The start date is not selected here, as only the fixed listing has to look for the latest
// situation.
const QString camposVariables = QStringLiteral(
    "V.campo0 AS Trabajador, F.campo1 AS Apellido1, F.campo2 AS Apellido2, F.campo3 AS Nombre, "
    "V.campo5 AS Alta, V.campo6 AS Baja, V.campo9 AS Matricula, V.campo10 AS Convenio, "
    "V.campo12 AS Categoria, V.campo14 AS Puesto, V.campo17 AS Tarifa");

// A missing date gives an empty cell, as for a situation without an end; 5 March 2024 gives
// "05/03/24".
QString fecha(const rt::Variant& valor) {
    return valor.isNull() || valor.isEmpty() ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy"));
}

// The width of the first listing field serves as the limit for every cell, so that joined names
// and addresses do not outgrow their field.
QString cabe(const QString& texto) {
    return texto.left(L::campo0.ancho);
}

} // namespace

// The question marks are filled by position, so each condition must add its values in the order of
// its text. Active situations, centres "001" to "010" and sections "002" to "005" give five
// values: today, "001", "010", "002", "005".
CondicionListado ComponeCondiciones(const CriteriosListado& c, rt::Date hoy) {
    CondicionListado condicion;
    QStringList partes;
    // The active filter works only in the variable listing; with fixed data `enAlta` changes
    // nothing. An end date equal to today still counts as active.
    if (c.variables && c.enAlta) {
        partes << QStringLiteral("(V.campo6 Is Null OR V.campo6 >= ?)");
        condicion.parametros.emplace_back(hoy);
    }
    // Added in every case, so WHERE has at least one condition. A situation with no centre fails
    // it and is left out.
    partes << QStringLiteral("V.campo49 >= ? AND V.campo49 <= ?");
    condicion.parametros.emplace_back(c.centroDesde);
    condicion.parametros.emplace_back(c.centroHasta);
    // A Null section fails any comparison, so the full range is left out of the query instead of
    // being written as a condition; that keeps the situations without a section.
    if (c.seccionDesde != TodasDesde || c.seccionHasta != TodasHasta) {
        partes << QStringLiteral("V.campo51 >= ? AND V.campo51 <= ?");
        condicion.parametros.emplace_back(c.seccionDesde);
        condicion.parametros.emplace_back(c.seccionHasta);
    }
    const QString lugar =
        c.porSecciones ? QStringLiteral("V.campo51, V.campo49") : QStringLiteral("V.campo49, V.campo51");
    // The second key matters: two workers with the same first surname are still told apart by
    // number, which keeps the rows of each one together within a centre and section.
    const QString persona =
        c.porNumero ? QStringLiteral("F.campo0, F.campo1") : QStringLiteral("F.campo1, F.campo0");
    condicion.texto = QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND ")) +
                      QStringLiteral(" ORDER BY ") + lugar + QStringLiteral(", ") + persona;
    return condicion;
}

// Looks at all the worker's situations, not just those selected. A worker whose latest situation
// lies outside the chosen centres thus gets no fixed-data line, even if an older one lies inside.
// Two situations starting on that same latest day both pass.
bool EsUltimaSituacion(dao::Database& empresa, const QString& trabajador, const rt::Variant& fecha) {
    const auto ultima = empresa.OpenRecordset(
        QStringLiteral("SELECT Max(campo3) AS Ultima FROM TrabajadoresVar WHERE campo0 = ?"),
        dao::dbOpenSnapshot, {trabajador});
    if (ultima->Eof()) return false;
    const rt::Variant mayor = ultima->value(QStringLiteral("Ultima"));
    // Max over no rows gives Null, and a situation may lack its date; both are turned away before
    // the conversion to a date.
    if (mayor.isNull() || fecha.isNull() || mayor.isEmpty() || fecha.isEmpty()) return false;
    return mayor.toDate().serial == fecha.toDate().serial;
}

int LlenaListadoTrabajadores(store::Sesion& sesion, const CriteriosListado& criterios, rt::Date hoy) {
    sesion.MiBD =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    // The reference points into the database held by MiBD, so MiBD must not be reassigned until
    // the listing is written.
    dao::Database& base = *sesion.MiBD;
    const CondicionListado condicion = ComponeCondiciones(criterios, hoy);
    const auto filas = base.OpenRecordset(
        QStringLiteral("SELECT ") + (criterios.variables ? camposVariables : camposFijos) +
            QStringLiteral(
                " FROM TrabajadoresVar AS V INNER JOIN TrabajadoresFijo AS F ON V.campo0 = F.campo0") +
            condicion.texto,
        dao::dbOpenSnapshot, condicion.parametros);
    return int(
        lookup::rewriteListing(base, QStringLiteral("ListadosNOM"), [&](const lookup::WriteRow& escribe) {
            QString anterior;
            // `anterior` starts empty, so without this flag a first row with an empty worker
            // number would be taken for a repeat.
            bool primera = true;
            for (; !filas->Eof(); filas->MoveNext()) {
                const auto v = [&filas](const char* columna) { return filas->value(QLatin1String(columna)); };
                const auto t = [&v](const char* columna) { return general::QuitaNulo(v(columna)); };
                const QString trabajador = t("Trabajador");
                const QString nombre = cabe(t("Apellido1") + u' ' + t("Apellido2") + u' ' + t("Nombre"));
                QStringList linea;
                if (criterios.variables) {
                    // Number and name appear only where the worker changes: rows of workers 12, 12
                    // and 7 show 12, blank, 7. As the order begins with centre and section, a
                    // worker with situations in several places can be named again further down.
                    const bool nuevo = primera || trabajador != anterior;
                    anterior = trabajador;
                    linea = {nuevo ? trabajador : QString(),
                             nuevo ? nombre : QString(),
                             fecha(v("Alta")),
                             fecha(v("Baja")),
                             t("Matricula"),
                             t("Convenio"),
                             t("Categoria"),
                             t("Puesto"),
                             t("Tarifa")};
                } else {
                    // A skipped row writes nothing and so does not count in the total that decides
                    // whether the grid opens.
                    if (!EsUltimaSituacion(base, trabajador, v("Inicio"))) continue;
                    linea = {trabajador,
                             nombre,
                             t("Provincia") + u' ' + t("Afiliacion") + u' ' + t("Control"),
                             t("Documento"),
                             cabe(t("TipoVia") + u' ' + t("Via") + u' ' + t("Numero") + QStringLiteral("  ") +
                                  t("Escalera") + QStringLiteral("  ") + t("Piso") + u' ' + t("Puerta")),
                             t("Municipio"),
                             t("Telefono"),
                             t("FormaPago")};
                }
                lookup::ListingRow fila;
                // The cut is repeated for every cell, since most reach this point straight from
                // their field.
                for (const QString& texto : linea) fila.emplace_back(cabe(texto));
                escribe(fila);
                primera = false;
            }
        }));
}

// `variables` must be the value the table was filled with, or the titles will not fit the cells.
std::vector<rt::Variant> ColumnasListado(bool variables) {
    return lookup::gridDescription(variables ? columnasVariables : columnasFijos,
                                   variables ? QStringLiteral("Listado de Trabajadores (Variables)")
                                             : QStringLiteral("Listado de Trabajadores (Fijos)"),
                                   false);
}

} // namespace obrant
