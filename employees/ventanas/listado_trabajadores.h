#pragma once

#include "store/session/sesion.h"

#include <QString>
#include <vector>

// The employee listing: the criteria of the listing window turned into a selection over the workers'
// situations, written into the company's listing table ListadosNOM and described for the listing grid.
namespace obrant {

struct CriteriosListado {
    bool variables = false;    // one line per situation; otherwise one per worker, with the fixed data
    bool enAlta = false;       // with `variables`: only situations not ended before today
    bool porSecciones = false; // first by section, then by centre; otherwise the other way round
    bool porNumero = false;    // then by worker number, then by first surname; otherwise the other way round
    QString centroDesde, centroHasta;   // codes of three digits, both included
    QString seccionDesde, seccionHasta; // "001" to "999" takes every section, none included
};

// ComponeCondiciones: the conditions and the order of the selection over TrabajadoresVar (V) joined with
// TrabajadoresFijo (F), with the values they take, in order.
struct CondicionListado {
    QString texto;
    std::vector<rt::Variant> parametros;
};
CondicionListado ComponeCondiciones(const CriteriosListado& criterios, rt::Date hoy);

// GeneraListado's table: empties ListadosNOM of the company database and writes the listing's lines into it,
// in the order of the selection, in one transaction; how many. A fixed-data line is written for each
// selected situation that starts on the worker's latest start date (EsUltimaSituacion).
int LlenaListadoTrabajadores(store::Sesion& sesion, const CriteriosListado& criterios, rt::Date hoy);

// The column definition the listing grid takes (TYNC): the columns, the title and no order options.
std::vector<rt::Variant> ColumnasListado(bool variables);

// Whether `fecha` is the latest start date among all the worker's situations.
bool EsUltimaSituacion(dao::Database& empresa, const QString& trabajador, const rt::Variant& fecha);

} // namespace obrant
