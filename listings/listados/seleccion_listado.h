#pragma once

#include "listings/transferencias/condicion_transferencia.h"
#include "listings/transferencias/seleccion_transferencia.h"

#include "platform/runtime/dates.h"

#include <QString>
#include <array>

namespace relavo {

// The payroll listings by their kind, as the main program's menu chooses them.
enum class TipoListado { Ninguno = 0, BasesSS = 1, IT = 2, IRPF = 3, FinContrato = 4, Costes = 5 };

// What the user chose in the payroll listing window, as its boxes hold them once filled with zeros.
struct SeleccionListado {
    QString empresa; // five digits
    QString centroDesde, centroHasta;
    QString seccionDesde, seccionHasta;
    QString mesDesde, mesHasta; // "01" to "12"
    QString trabajadorDesde, trabajadorHasta;
    QString mesAnio; // end of contract: "mm/yy"
    SubtipoNomina subtipo = SubtipoNomina::Normal;
    bool paga = false;         // type "Paga" (extra pay) rather than "Normal"
    bool porSecciones = false; // sections, then centres within them, rather than the reverse
    bool porMes = false;       // grouped by month rather than by worker
};

// Positions of the listing query's columns that every history listing shares: the groups name them.
namespace posicion {
inline constexpr int Mes = 1;
inline constexpr int Trabajador = 2;
inline constexpr int Centro = 10;
inline constexpr int Seccion = 12;
} // namespace posicion

// The listing window's form variables: set by the filters, read by the listing of the same print.
struct EstadoListado {
    QString BaseEmpresa; // "Nom" + company code + ".MDB", in the data folder
    CondicionListado condicion;
    // The positions of the query's columns that group the rows, innermost first: the worker or the month,
    // then the section and the centre (or the centre and the section).
    std::array<int, 3> OrdenListado{posicion::Trabajador, posicion::Seccion, posicion::Centro};
    QString MonedaEmpresa;               // "P" pesetas or "E" euros, of the company chosen
    rt::Date FechaDesde{}, FechaHasta{}; // end of contract: the month's first and last day
};

} // namespace relavo
