// The listings of the further tax forms in the on-screen listing window, one for each record window of
// forms 349, 415, 347, 193, 194 and 180 (none of which this system has: they reach it by name).
#include "taxforms/impr_mant.h"
#include "taxforms/listados/listado_modelos.h"
#include "taxforms/modulo_fiscarn.h"

namespace fiscarn {
namespace {

// Supplies generaListado with the title, the columns and the fill callback of each further form.
// The callbacks differ mainly in the boxes they pass on: company and period for 349; company and
// key for 415, 347MA01 and 193; company alone for 347MA02 and 194; company, key and months for
// 180. generaListado runs the callback inside its transaction, after emptying the work table, and
// reads a false result as no rows to show. Boxes are read when the callback runs, not when it is
// created.
constexpr int Izquierda = 0;
constexpr int Derecha = 1;
// These repeat the box indexes of impr_mant.cpp, which are private to that file; a change to the
// Text1 array has to reach both.
constexpr int CajaEmpresa = 1;
constexpr int CajaClave = 3;
constexpr int CajaPeriodo = 4;

const QString NombreRazon = QStringLiteral("APELLIDOS Y  NOMBRE O RAZON SOCIAL");
const QString PerceptorNombre = QStringLiteral("APELLIDOS NOMBRE O RAZON SOCIAL");

} // namespace

// The model number of the titles of forms 415 and 347: characters 2 to 4 of the calling window's name.
QString ImprMant::numeroModelo() const {
    // The position counts from 0, so "M347MA01" gives "347". Without a calling window the title
    // simply ends after "Modelo ".
    return modulo_.FormularioListado ? modulo_.FormularioListado->Name().mid(1, 3) : QString();
}

// Three columns share the caption PE, so position alone tells them apart. Column 4, the name,
// takes the spare width.
void ImprMant::Genera349(DbGridPendientes& grid) {
    generaListado(grid, QStringLiteral("Entregas intracomunitarias, Modelo 349"),
                  {{QStringLiteral("PE"), 300, Izquierda},
                   {QStringLiteral("CL"), 300, Izquierda},
                   {QStringLiteral("PE"), 300, Izquierda},
                   {QStringLiteral("NIF"), 1200, Izquierda},
                   {NombreRazon, 1800, Izquierda},
                   {QStringLiteral("BASE IMP."), 1200, Derecha},
                   {QStringLiteral("SG"), 300, Izquierda},
                   {QStringLiteral("EJ"), 300, Izquierda},
                   {QStringLiteral("PE"), 300, Izquierda},
                   {QStringLiteral("TR"), 300, Izquierda}},
                  4, [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
                      // The period goes on as typed, without mesesDelPeriodo, so this listing
                      // never shows that method's message about a wrong period.
                      return listados::Suma349(modelo, pendientes, texto(CajaEmpresa), texto(CajaPeriodo));
                  });
}

namespace {

// The columns of form 415 and of the form-347 third parties.
std::vector<lookup::ListingColumn> columnasTerceros() {
    // Built anew for each call, so each listing owns the list it hands over.
    return {{QStringLiteral("NIF"), 1300, Izquierda},
            {NombreRazon, 1800, Izquierda},
            {QStringLiteral("TOTALES"), 1200, Izquierda},
            {QStringLiteral("IMPORTE OPERACION"), 1500, Derecha}};
}

} // namespace

void ImprMant::Genera415(DbGridPendientes& grid) {
    generaListado(grid,
                  QStringLiteral("Relación Anual de operaciones con terceros, Modelo ") + numeroModelo(),
                  columnasTerceros(), 1, [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
                      return listados::Suma415(modelo, pendientes, texto(CajaEmpresa), texto(CajaClave));
                  });
}

// Shares layout and title text with form 415; the fill function and the number taken from the
// window's name make the difference.
void ImprMant::Genera347MA01(DbGridPendientes& grid) {
    generaListado(grid,
                  QStringLiteral("Relación Anual de operaciones con terceros, Modelo ") + numeroModelo(),
                  columnasTerceros(), 1, [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
                      return listados::Suma347MA01(modelo, pendientes, texto(CajaEmpresa), texto(CajaClave));
                  });
}

void ImprMant::Genera347MA02(DbGridPendientes& grid) {
    generaListado(grid, QStringLiteral("Relación de inmuebles, Modelo ") + numeroModelo(),
                  {{QStringLiteral("NUMERO"), 1000, Izquierda},
                   {NombreRazon, 1800, Izquierda},
                   {QStringLiteral("NIF"), 1300, Izquierda},
                   {QStringLiteral("IMPORTE OPERACION"), 1500, Derecha}},
                  1, [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
                      // Only the company is passed, in line with this window's branch, which has
                      // no key list and no period rule.
                      return listados::Suma347MA02(modelo, pendientes, texto(CajaEmpresa));
                  });
}

// The payees of forms 193 and 194 in the order of their first two columns.
void ImprMant::Genera193(DbGridPendientes& grid) {
    // The index orders the rows as the grid walks them, so the order in which Copia193 writes them
    // does not show. No previo is given, and generaListado then goes straight to the fill.
    generaListado(
        grid, QStringLiteral("Relación de Perceptores. Modelo 193"),
        {{QStringLiteral("OPER."), 600, Izquierda},
         {QStringLiteral("DEST."), 600, Izquierda},
         {QStringLiteral("NIF PERCEPTOR"), 1300, Izquierda},
         {PerceptorNombre, 1800, Izquierda},
         {QStringLiteral("C.POSTAL"), 1200, Izquierda},
         {QStringLiteral("% APORTAC."), 1200, Izquierda}},
        3,
        [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
            return listados::Copia193(modelo, pendientes, texto(CajaEmpresa), texto(CajaClave));
        },
        QStringLiteral("ICampo0_1"));
}

// The postal code, not the name, takes the rest of the width.
void ImprMant::Genera194(DbGridPendientes& grid) {
    // There is no DEST. column here, so column 3 is the postal code, whereas in Genera193 the same
    // number is the name. The name keeps its fixed 3800.
    generaListado(
        grid, QStringLiteral("Relación de Perceptores. Modelo 194"),
        {{QStringLiteral("OPER."), 600, Izquierda},
         {QStringLiteral("NIF PERCEPTOR"), 1300, Izquierda},
         {PerceptorNombre, 3800, Izquierda},
         {QStringLiteral("C.POSTAL"), 1200, Izquierda},
         {QStringLiteral("% APORTAC."), 1200, Izquierda}},
        3,
        [this](dao::Recordset& modelo, dao::Recordset& pendientes) {
            return listados::Copia194(modelo, pendientes, texto(CajaEmpresa));
        },
        QStringLiteral("ICampo0_1"));
}

void ImprMant::Genera180(DbGridPendientes& grid) {
    // Filled by the previo callback and read by the fill callback, so it has to live outside both.
    std::optional<listados::Meses> meses;
    generaListado(
        grid, QStringLiteral("Relación de Perceptores. Modelo 180"),
        {{QStringLiteral("NIF"), 1300, Izquierda},
         {QStringLiteral("AÑO"), 450, Izquierda},
         {QStringLiteral("NOMBRE O RAZON SOCIAL"), 3600, Izquierda},
         {QStringLiteral("TOTALES"), 1200, Izquierda},
         {QStringLiteral("BASE"), 1200, Derecha},
         {QStringLiteral("CUOTA"), 1200, Derecha}},
        2,
        [&](dao::Recordset& modelo, dao::Recordset& pendientes) {
            // The dereference relies on previo having returned true; generaListado does not reach
            // the fill otherwise.
            return listados::Suma180(modelo, pendientes, texto(CajaEmpresa), texto(CajaClave), *meses,
                                     modulo_);
        },
        {}, [&] { return (meses = mesesDelPeriodo()).has_value(); });
}

} // namespace fiscarn
