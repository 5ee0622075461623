/*
 * Works out which stretch of the month a payslip covers and how many days count in it.
 * FijaPeriodoNomina must run first: it sets the period's dates and MesIncompleto, from which
 * CuentaDiasNomina builds the calendars and derives the contribution, incident and effective days.
 * That second step also leaves day counts in VariablesFormula, and it changes the calendars and
 * incidents held in the shared state.
 */
#include "payroll/calculo/periodo_nomina.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/carga_incidencias.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/festivos_centro.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace rendak {
namespace {

constexpr int FilaDIT = 13;
constexpr int FilaDVA = 14;
constexpr double Huelga = 12;
constexpr double Vacaciones = 11;

// Whether one day-first date text is earlier than another, compared as dates.
bool anterior(const QString& a, const QString& b) {
    // Compared as plain text, "05/03" would come before "28/02" although it is the later day.
    return FechaDeTexto(a).serial < FechaDeTexto(b).serial;
}

// Reads by position, so the date needs a two-digit day and month: the month starts at character 3.
void ponTextos(const QString& fecha, QString& dia, QString& mesNombre, QString& anio) {
    dia = fecha.left(2);
    mesNombre = general::NombreMes(static_cast<int>(general::ConvierteNumero(fecha.mid(3, 2))));
    anio = QString::number(LeePartesFecha(fecha).anio);
}

bool esBaja(const QString& tipo) {
    return tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
           tipo == QLatin1String("4") || tipo == QLatin1String("5");
}

} // namespace

QString TextoDias(double dias) {
    // Trim drops the blank that Str puts in the sign's place, so 30 gives "30".
    return rt::Trim(rt::Str(dias));
}

void FijaPeriodoNomina(const EstadoCalculo& estado, const DatosNomina& datos, PeriodoNomina& p) {
    const QString mes = estado.MesCalculo.text();
    const QString anio = estado.AnioCalculo.text();
    p.MesIncompleto = false;
    p.FechaInicioMes = "01/" + mes + "/" + anio;
    p.FechaFinMes = general::DiasMes(mes, anio) + "/" + mes + "/" + anio;

    // A situation without a start runs from the month's first day.
    p.FechaInicioPeriodo = p.FechaInicioMes;
    // The comparison is strict: a start on the 1st leaves the month whole, while one on the 10th
    // moves the period's start there and marks the month incomplete.
    if (!datos.FechaInicioSituacion.isEmpty() && anterior(p.FechaInicioMes, datos.FechaInicioSituacion)) {
        p.FechaInicioPeriodo = datos.FechaInicioSituacion;
        p.MesIncompleto = true;
    }
    p.FechaFinPeriodo = p.FechaFinMes;
    // Likewise, a situation ending on the month's last day does not make it incomplete.
    if (!datos.FechaFinSituacion.isEmpty() && anterior(datos.FechaFinSituacion, p.FechaFinMes)) {
        p.FechaFinPeriodo = datos.FechaFinSituacion;
        p.MesIncompleto = true;
    }
    p.BajaEnMes = !datos.FechaBaja.isEmpty() && !anterior(p.FechaFinMes, datos.FechaBaja);
    ponTextos(p.FechaInicioPeriodo, p.DiaInicioPeriodo, p.MesInicioPeriodoNombre, p.AnioInicioPeriodo);
    ponTextos(p.FechaFinPeriodo, p.DiaFinPeriodo, p.MesFinPeriodoNombre, p.AnioFinPeriodo);
}

void CuentaDiasNomina(const store::Sesion& sesion, EstadoCalculo& estado, const DatosNomina& datos,
                      PeriodoNomina& p) {
    const Festivos festivos = FestivosCentro(sesion, datos.CentroTrabajo, estado.AnioCalculo.text());
    CalendarioTrabajador(estado, p.FechaInicioPeriodo, p.FechaFinPeriodo, datos.DiasParcial, festivos,
                         estado.CalendarioPeriodo);
    CalendarioMes(estado, datos.DiasParcial, festivos, estado.CalendarioMensual);
    // Before the incident loader reuses the month's calendar as its work array.
    for (int k = 1; k <= 7; ++k) estado.CalendarioPeriodo(k, 2) = estado.CalendarioMensual(k, 2);

    const bool mesEntero =
        datos.DiasParcial.isEmpty() && general::ConvierteNumero(datos.GrupoTarifa) <= 7 && !p.MesIncompleto;
    // Full-time work in tariff groups up to 7 counts 30 days for a whole month, whatever its
    // length; otherwise the days come from row 1 of the period's calendar.
    p.DiasCotizacion = mesEntero ? 30 : LeeDias(estado.CalendarioPeriodo(1, 1));
    p.DiasCotizacionTexto = TextoDias(p.DiasCotizacion);

    CargaIncidencias(sesion, estado, datos.FechaInicioSituacion, datos.FechaFinSituacion, datos.DiasParcial,
                     festivos);
    // From here column 1 holds the days left once incidents are taken out, which is why
    // DiasCotizacion was read from it earlier. Column 2 keeps the whole month's.
    for (int k = 1; k <= 7; ++k)
        estado.CalendarioPeriodo(k, 1) =
            LeeDias(estado.CalendarioPeriodo(k, 1)) - LeeDias(estado.CalendarioIncidencias(k, 1));

    // N L LV LS FIN D from the kinds 1 to 4, 6 and 7: the worker's days and the whole month's.
    constexpr int filas[] = {1, 2, 3, 4, 6, 7};
    // Kind 5 is skipped, so variable 5 takes row 6 and variable 6 takes row 7.
    for (int variable = 1; variable <= 6; ++variable)
        for (int columna = 1; columna <= 2; ++columna)
            estado.VariablesFormula(variable, columna) =
                estado.CalendarioPeriodo(filas[variable - 1], columna);

    auto& incidencias = estado.MatrizIncidencias;
    // Strike days lower the contribution days themselves, so this must come before the incident
    // and effective days are derived from them.
    for (int fila = 1; fila <= 10; ++fila)
        if (EstadoCalculo::leeImporte(incidencias(fila, 1)) == Huelga)
            p.DiasCotizacion -= LeeDias(incidencias(fila, 4));

    // With 30 contribution days and 25 left in row 1, 5 are incident days and 25 effective. In a
    // 31-day month without incidents the difference is -1, which the floor turns into 0, leaving
    // 30 effective days.
    p.DiasIncidencia = std::max(0.0, p.DiasCotizacion - LeeDias(estado.CalendarioPeriodo(1, 1)));
    p.DiasEfectivos = p.DiasCotizacion - p.DiasIncidencia;

    p.HayVacaciones = false;
    double dit = 0;
    double dva = 0;
    for (int fila = 1; fila <= 10; ++fila) {
        const Celda& tipo = incidencias(fila, 1);
        if (esBaja(tipo.toString())) {
            dit += LeeDias(incidencias(fila, 4));
        } else if (EstadoCalculo::leeImporte(tipo) == Vacaciones) {
            dva += LeeDias(incidencias(fila, 4));
            // Set by the row's presence, even if it carries no days.
            p.HayVacaciones = true;
        }
    }
    // Both columns get the same figure, unlike variables 1 to 6, whose columns tell the worker's
    // days from the month's.
    for (int columna = 1; columna <= 2; ++columna) {
        estado.VariablesFormula(FilaDIT, columna) = dit;
        estado.VariablesFormula(FilaDVA, columna) = dva;
    }
}

} // namespace rendak
