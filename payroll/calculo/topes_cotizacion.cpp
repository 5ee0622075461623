/*
 * Works out the lower and upper limits of a payslip's two contribution bases. The overload that
 * takes a session reads the first row of the rate table into a TablaTopes and passes it to the
 * other overload, which does the arithmetic without touching the database. The common limits come
 * from the tariff group's own row and the professional ones from row 12 or 13; part-time hours
 * then replace both lower limits. A training contract returns before the professional rows are
 * used.
 */
#include "payroll/calculo/topes_cotizacion.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/redondea_multiplo.h"
#include "platform/runtime/numbers.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

constexpr int SubindiceFueraDeIntervalo = 9;
constexpr int Inferior = 1;
constexpr int Superior = 2;
constexpr int InferiorHora = 4;
constexpr int FilaProfesionales = 12;
constexpr int FilaProfesionalesGrupo11 = 13;

// Halves round to the even number, so 10.5 gives row 10 and 11.5 gives row 12. The range is
// checked before the number is used as an index into the table; 0 passes and selects the zero row.
int fila(const QString& grupoTarifa) {
    const double grupo = rt::roundHalfEven(general::ConvierteNumero(grupoTarifa));
    if (grupo < 0 || grupo > FilaProfesionalesGrupo11) rt::raise(SubindiceFueraDeIntervalo);
    return static_cast<int>(grupo);
}

} // namespace

TopesCotizacion ObtenerTopesCotizacion(const EstadoCalculo& estado, const std::optional<TablaTopes>& tabla,
                                       double diasMesNomina, const QString& grupoTarifa,
                                       const QString& horasParcial) {
    const TablaTopes t = tabla.value_or(TablaTopes{});
    const auto T = [&](int f, int c) { return t[f][c]; };
    const double d = diasMesNomina;
    const int g = fila(grupoTarifa);
    const double horas = general::ConvierteNumero(horasParcial);
    const auto multiplo = [&](double importe) {
        return RedondeaMultiplo(estado.importe(importe), estado.UnidadRedondeoBases, estado.euros());
    };

    TopesCotizacion topes;
    topes.ExisteCotizacion = tabla.has_value();
    if (estado.ContratoEspecialCalculo) {
        // A monthly lower limit of 1200 gives group 3 a limit of 900 whatever the days; a daily
        // one of 40 gives group 8 over 30 days 40 x 0.75 x 30 = 900.
        topes.BaseMinCC = estado.importe(g >= 8 ? T(g, Inferior) * 0.75 * d : T(g, Inferior) * 0.75);
        topes.BaseMaxCC = topes.BaseMinCC;
    } else {
        if (g >= 8) {
            topes.BaseMinCC = estado.importe(T(g, Inferior) * d);
            topes.BaseMaxCC = estado.importe(T(g, Superior) * d);
        } else {
            topes.BaseMinCC = estado.importe(d * (T(g, Inferior) / 30));
            topes.BaseMaxCC = estado.importe(T(g, Superior) / 30 * d);
            // An upper limit of 3000 over 31 days comes to 3100 and falls back to 3000. The lower
            // limit has no such cap: 1200 over 31 days stays at 1240.
            if (T(g, Superior) < general::ConvierteNumero(topes.BaseMaxCC))
                topes.BaseMaxCC = estado.importe(T(g, Superior));
        }
        // Replaces the lower limit set above, so it has to come after it; the upper one stays. 4
        // hours at 5 an hour over 30 days give 600 before the rounding to the multiple.
        if (horas != 0) topes.BaseMinCC = multiplo(horas * T(g, InferiorHora) * d);
    }

    const int k = g == 11 ? FilaProfesionalesGrupo11 : FilaProfesionales;
    if (estado.ContratoEspecialCalculo) {
        topes.BaseMinATEP = topes.BaseMinCC;
        topes.BaseMaxATEP = topes.BaseMinCC;
        return topes;
    }
    // Caps both professional limits at the monthly value, the lower one included, unlike the
    // common lower limit.
    const auto mensual = [&](int columna) {
        const QString importe = estado.importe(T(k, columna) / 30 * d);
        return T(k, columna) < general::ConvierteNumero(importe) ? estado.importe(T(k, columna)) : importe;
    };
    topes.BaseMinATEP = mensual(Inferior);
    topes.BaseMaxATEP = mensual(Superior);
    if (horas != 0) topes.BaseMinATEP = multiplo(horas * T(k, InferiorHora) * d);
    return topes;
}

TopesCotizacion ObtenerTopesCotizacion(const store::Sesion& sesion, const EstadoCalculo& estado,
                                       double diasMesNomina, const QString& grupoTarifa,
                                       const QString& horasParcial) {
    dao::Recordset& cotizacion = sesion.tablaAbierta(static_cast<ranuras::Ranura>(estado.NtablaCot));
    std::optional<TablaTopes> tabla;
    if (TieneFilas(cotizacion)) {
        cotizacion.MoveFirst();
        // Both rate tables share one layout: 13 rows of 4 values from field 1 on.
        TablaTopes t{};
        // Row f, column c is field campo1 + 4(f - 1) + (c - 1): row 2, column 3 is campo1 + 6, and
        // row 13, column 4 is campo1 + 51.
        for (int fila = 1; fila <= FilaProfesionalesGrupo11; ++fila)
            for (int columna = 1; columna <= InferiorHora; ++columna)
                t[fila][columna] = general::ConvierteNumero(general::QuitaNulo(
                    cotizacion.value(campos::Cotizacion::campo1 + 4 * (fila - 1) + (columna - 1))));
        // Stays unset when the table has no row, which is how ExisteCotizacion becomes false.
        tabla = t;
    }
    return ObtenerTopesCotizacion(estado, tabla, diasMesNomina, grupoTarifa, horasParcial);
}

} // namespace rendak
