/*
 * Values one accident row by averaging past overtime per contribution day and adding it to the
 * row's own daily base. The history sums arrive in the state's shared accumulator, so the order of
 * the two accumulation passes matters.
 */
#include "payroll/calculo/prestacion_it.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"

namespace rendak {

namespace {

double horasExtra(const AcumuladoCotizacion& a) {
    return general::ConvierteNumero(a.BaseClave10) + general::ConvierteNumero(a.BaseClave11);
}

} // namespace

void CalculaPrestacionIT(const store::Sesion& sesion, EstadoCalculo& estado, int fila) {
    auto& incidencia = estado.MatrizIncidencias;
    const PartesFecha inicio = LeePartesFecha(incidencia(fila, 6).toString());
    // For a start in May 1999 the span runs from May 1998 to April 1999, leaving out the month of
    // the start.
    const QString hasta = MesHistorico(inicio.anio, inicio.mes - 1);
    const QString desde = MesHistorico(inicio.anio - 1, inicio.mes);
    const AcumuladoCotizacion& a = estado.Acumulado;
    // In arrears, what the span's arrears payslips add to the overtime is kept apart for the period bases.
    double horasAtrasos = 0;
    if (EsAtrasos(estado)) {
        // The accumulator is read through a reference, so the arrears overtime must be taken out
        // before the next pass writes there. The days used below come from that second pass.
        AcumulaCotizaciones(sesion, estado, hasta, desde, QStringLiteral("A"));
        horasAtrasos = horasExtra(a);
    }
    AcumulaCotizaciones(sesion, estado, hasta, desde, QStringLiteral("C"));

    const double diasCotizados = general::ConvierteNumero(a.DiasCotizados);
    estado.BaseDiariaClaves10y11 =
        diasCotizados > 0 ? estado.importe(horasExtra(a) / diasCotizados) : QString();
    estado.BaseDiariaClaves10y11Atrasos =
        diasCotizados > 0 ? estado.importe(horasAtrasos / diasCotizados) : QString();

    const QString baseDiaria = estado.importe(EstadoCalculo::leeImporte(incidencia(fila, 10)) +
                                              general::ConvierteNumero(estado.BaseDiariaClaves10y11));
    // Rounding before multiplying shows in the result: in euros, a base of 33.35 gives 25.0125,
    // kept as 25.01, so ten days pay 250.10.
    const QString prestacionDiaria = estado.importe(general::ConvierteNumero(baseDiaria) * 0.75);
    const QString importe =
        estado.importe(LeeDias(incidencia(fila, 3)) * general::ConvierteNumero(prestacionDiaria));
    incidencia(fila, 7) = importe;
    incidencia(fila, 8) = importe;
}

} // namespace rendak
