// The monthly income-tax listing: one row per payslip.
#include "listings/listados/definicion_listado.h"

namespace relavo {
namespace {

enum Posicion {
    // Positions in the definition's field list. Campo10 of CHistorico is selected twice, at 6 and
    // at 14, and the code reads it at 14. The entry at 6 still counts, because it keeps the names
    // at 7 to 9 and the centre and section at 10 and 12, where the shared positions expect them.
    Integra = 3,
    Retencion = 4,
    Especie = 5,
    Apellido1 = 7,
    Apellido2 = 8,
    NombrePila = 9,
    IngresoEfectuado = 14,
    IngresoRepercutido = 15,
    Devengado = 16,
};

// The income subject to withholding, the withholding, the income in kind and its payments on account, each a
// plain number; then the gross pay less the two incomes.
void irpf(const Registro& r, ImportesFila& fila) {
    int columna = 4;
    // Fills columns 4 to 8 in the order of the list, each amount converted first.
    for (Posicion p : {Integra, Retencion, Especie, IngresoEfectuado, IngresoRepercutido})
        fila.ponNumero(columna++, fila.convertido(r[p]));
    // Reads back columns 4 and 6, the income subject to withholding and the income in kind, so the
    // loop above has to run first. With 1200 and 50 against a gross pay of 1300, the sum is 1250
    // and column 9 receives 50.
    const double rentas = fila.conversion().redondea(fila.numero(4) + fila.numero(6));
    fila.ponImporte(9, fila.convertido(r[Devengado]) - rentas);
}

} // namespace

const DefinicionListado& ListadoIRPF() {
    // Built once, on the first call. Position 17 is Campo29, the payslip's currency, and the
    // totals' range covers all six amount columns, 4 to 9.
    static const DefinicionListado d{
        .historicos = {QStringLiteral("Historico")},
        .origen = QStringLiteral("CHistorico"),
        .campos = {QStringLiteral("CHistorico.Campo0"), QStringLiteral("CHistorico.Campo1"),
                   QStringLiteral("CHistorico.Campo2"), QStringLiteral("CHistorico.Campo7"),
                   QStringLiteral("CHistorico.Campo8"), QStringLiteral("CHistorico.Campo9"),
                   QStringLiteral("CHistorico.Campo10"), QStringLiteral("TrabajadoresFijo.Campo1"),
                   QStringLiteral("TrabajadoresFijo.Campo2"), QStringLiteral("TrabajadoresFijo.Campo3"),
                   QStringLiteral("TrabajadoresVar.Campo49"), QStringLiteral("TrabajadoresVar.Campo50"),
                   QStringLiteral("TrabajadoresVar.Campo51"), QStringLiteral("TrabajadoresVar.Campo52"),
                   QStringLiteral("CHistorico.Campo10"), QStringLiteral("CHistorico.Campo11"),
                   QStringLiteral("CHistorico.Campo23"), QStringLiteral("CHistorico.Campo29")},
        .moneda = 17,
        .nombreCentro = 11,
        .nombreSeccion = 13,
        .nombrePorTrabajador = {NombrePila, Apellido1, Apellido2},
        .nombrePorMes = {Apellido1, Apellido2, NombrePila},
        .uneLineas = false,
        .tipo = TextoTipo::Nominas,
        .primeraTotal = 4,
        .ultimaTotal = 9,
        .importes = irpf,
        .columnas = {{"NºTrabajador", 1, 500},
                     {"Nombre Trabajador", 0, 2500},
                     {"Mes", 1, 400},
                     {"Tipo", 0, 700},
                     {"Per.Integra", 1, 800},
                     {"Retenc.Pract", 1, 900},
                     {"P.Especie", 1, 700},
                     {"I.a.C.Efectuados", 1, 900},
                     {"I.a.C.Repercutido", 1, 900},
                     {"B.sin retención", 1, 900}},
        .tituloTrabajador = QStringLiteral("Listado de I.R.P.F. Mensual (Trabajador)"),
        .tituloMes = QStringLiteral("Listado de I.R.P.F. Mensual (Mes)"),
    };
    return d;
}

} // namespace relavo
