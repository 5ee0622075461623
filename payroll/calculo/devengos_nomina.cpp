/*
 * Works out the accruals of one payslip in a fixed order, where later steps read what earlier ones
 * left. The prorated extra pays come first because the sick-leave bases take them; the extra pay,
 * settlement and vacation steps follow, then the contribution limits, and a scan of the incident
 * rows decides whether calculaIT runs. The steps share `estado`, above all its concept matrix,
 * while `d` gathers the results handed back to the caller. For the two benefit lines, columns 17
 * and 18 serve as accumulators until cierraPrestacion turns them into an accrual.
 */
#include "payroll/calculo/devengos_nomina.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_it.h"
#include "payroll/calculo/complemento_it.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/importe_vacaciones.h"
#include "payroll/calculo/linea_devengo.h"
#include "payroll/calculo/pagas_extra.h"
#include "payroll/calculo/prestacion_enfermedad.h"
#include "payroll/calculo/prestacion_it.h"
#include "payroll/calculo/prorrata_pagas.h"
#include "payroll/calculo/totales_nomina.h"

namespace rendak {
namespace {

constexpr int ConceptoPagaExtra = 170;
constexpr int ConceptoSolicitaPagas = 171;
constexpr int ConceptoEnfermedad = 180;
constexpr int ConceptoAccidente = 181;
constexpr int ConceptoComplemento = 184;

// Adds a sick-leave row's benefit and days into the price and units of its benefit line.
void sumaPrestacion(EstadoCalculo& estado, int concepto, int fila) {
    // Both sums go through sumaImporte, so days are held as formatted text just like amounts. Two
    // rows of 4 and 6 days with benefits of 100 and 150 leave 250 in column 17 and 10 in column
    // 18.
    auto& m = estado.MatrizConceptos;
    estado.sumaImporte(m(concepto, 17), EstadoCalculo::leeImporte(estado.MatrizIncidencias(fila, 7)));
    estado.sumaImporte(m(concepto, 18), LeeDias(estado.MatrizIncidencias(fila, 3)));
}

// A benefit line with an amount goes on the payslip as an accrual with its days and no price; one without
// keeps neither.
void cierraPrestacion(EstadoCalculo& estado, int concepto, const QString& texto) {
    auto& m = estado.MatrizConceptos;
    // Read before column 17 is emptied below: until then that column holds the accumulated
    // benefit, not a unit price.
    const double importe = EstadoCalculo::leeImporte(m(concepto, 17));
    if (importe > 0) {
        PonLineaDevengo(estado, concepto, importe);
        // Set after PonLineaDevengo so that this text is the one that stays in column 2.
        m(concepto, 2) = texto;
    } else {
        m(concepto, 18) = Celda();
    }
    m(concepto, 17) = Celda();
}

// Bases come before benefits, and benefits are added up over all rows before either line is
// closed, so several leaves of one kind end in a single line. Without entitlement the loop does
// not run, but both lines are still closed and the complement is still considered.
void calculaIT(const store::Sesion& sesion, EstadoCalculo& estado, const DatosNomina& datos,
               const PeriodoNomina& periodo, const DevengosNomina& devengos) {
    CalculaBasesIT(sesion, estado, periodo.DiasEfectivos, devengos.ProrrataPagas, datos.GrupoTarifa);
    // Emptied for each payslip with sick leave, because `estado` outlives the payslip and would
    // otherwise carry the previous worker's figures.
    estado.BaseDiariaClaves10y11 = QString();
    estado.BaseDiariaClaves10y11Atrasos = QString();
    for (int fila = 1; fila <= 10 && datos.DerechoPrestaciones; ++fila) {
        // Kinds are compared as exact texts. A row of kind "2" passes EsFilaIT, and so brings the
        // calculation here, yet adds to neither benefit line.
        const QString tipo = estado.MatrizIncidencias(fila, 1).toString();
        if (tipo == QLatin1String("1") || tipo == QLatin1String("4")) {
            CalculaPrestacionEnfermedad(estado, fila);
            sumaPrestacion(estado, ConceptoEnfermedad, fila);
        } else if (tipo == QLatin1String("3") || tipo == QLatin1String("5")) {
            CalculaPrestacionIT(sesion, estado, fila);
            sumaPrestacion(estado, ConceptoAccidente, fila);
        }
        // Strike rows took their days off the contribution days once, when those were counted.
    }
    cierraPrestacion(estado, ConceptoEnfermedad, QStringLiteral("ENFERME."));
    cierraPrestacion(estado, ConceptoAccidente, QStringLiteral("ACCIDEN."));
    if (estado.lineaPresente(ConceptoComplemento)) CalculaComplementoIT(sesion, estado);
}

} // namespace

// Kind "4" is not tested because empiezaNomina has already turned it into "5"; this and EsAtrasos
// give their answer for such a run only after that step.
bool EsPagaExtra(const EstadoCalculo& estado) {
    const QString tipo = estado.TipoCalculo.text();
    return tipo == QLatin1String("2") || tipo == QLatin1String("5");
}

bool EsAtrasos(const EstadoCalculo& estado) {
    const QString tipo = estado.TipoCalculo.text();
    return tipo == QLatin1String("3") || tipo == QLatin1String("5");
}

bool EsFilaIT(const Celda& tipo) {
    // The empty test is needed because leeImporte reads an empty cell as 0, which would pass as 5
    // or below and make every unused row a sick leave.
    return !celdaVacia(tipo) && EstadoCalculo::leeImporte(tipo) <= 5;
}

void CalculaDevengos(const store::Sesion& sesion, EstadoCalculo& estado, const DatosNomina& datos,
                     const PeriodoNomina& periodo, DevengosNomina& d) {
    // Back to default values first, so that a step skipped below leaves no result of an earlier
    // payslip in `d`.
    d = DevengosNomina();
    CalculaTotalesNomina(estado);

    if (!EsPagaExtra(estado)) {
        if (const auto prorrata = CalculaProrrataPagas(sesion, estado, datos.GrupoTarifa, datos.DiasParcial,
                                                       periodo.DiasCotizacion)) {
            // The two figures stay apart: `sinIT` is the one calculaIT later hands to
            // CalculaBasesIT. If no proration is returned, both keep their defaults.
            d.ProrrataPagas = prorrata->sinIT;
            d.ProrrataPagasDias = prorrata->conIT;
        }
    }

    if ((estado.lineaPresente(ConceptoSolicitaPagas) || EsPagaExtra(estado)) && !periodo.BajaEnMes) {
        d.DiasPagaAdelantados =
            CalculaPagaExtra(sesion, estado, datos.GrupoTarifa, datos.DiasParcial, periodo).diasAdelantados;
        d.PagaExtraCalculada = true;
    }
    if (!EsPagaExtra(estado)) {
        if (periodo.BajaEnMes) {
            LiquidaPagasExtra(sesion, estado, datos.GrupoTarifa, datos.DiasParcial, periodo.DiasCotizacion);
            d.PagaExtraCalculada = true;
        } else if (LiquidaPagasPendientes(sesion, estado, datos.GrupoTarifa, datos.DiasParcial,
                                          d.PagaExtraCalculada
                                              ? estado.MatrizConceptos(ConceptoPagaExtra, 17).toString()
                                              : QString())) {
            d.PagaExtraCalculada = true;
        }
        if (periodo.HayVacaciones) CalculaVacaciones(estado);
    }

    d.Topes =
        ObtenerTopesCotizacion(sesion, estado, periodo.DiasCotizacion, datos.GrupoTarifa, datos.HorasParcial);

    // The scan goes on after the first match because UltimaFilaIT must end as the highest
    // sick-leave row: with leaves in rows 2 and 5 it is 5. For the self-employed flag the loop
    // never starts, so HayIT stays at its default and calculaIT is skipped.
    for (int fila = 1; fila <= 10 && !datos.Autonomo; ++fila) {
        if (!EsFilaIT(estado.MatrizIncidencias(fila, 1))) continue;
        d.HayIT = true;
        d.UltimaFilaIT = fila;
    }
    if (d.HayIT) calculaIT(sesion, estado, datos, periodo, d);

    CalculaTotalesNomina(estado);
}

} // namespace rendak
