/*
 * Fills the daily regulatory bases of the sick-leave rows in the state's incident matrix. For each
 * row CalculaBasesIT finds the start date that counts through fechaBase, then tries the history
 * before that date, the history of that date's month, and last the payslip's own amounts, stopping
 * at the first that gives contribution days. basesHistorico works through estado.Acumulado, so
 * whatever that held before is overwritten. TotalesNomina must be filled beforehand, because the
 * last resort reads it.
 */
#include "payroll/calculo/bases_it.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/redondea_multiplo.h"
#include "platform/runtime/error.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace inc = campos::TincidenciasIT;

constexpr int ObjetoNoEstablecido = 91;
constexpr int TotalComunes = 1;

// The start of the period whose month before gives a sick-leave row its bases. A relapse goes back to the
// latest earlier period of its underlying kind and keeps that period's days in column 15.
QString fechaBase(EstadoCalculo& estado, int fila) {
    auto& m = estado.MatrizIncidencias;
    const QString tipo = m(fila, 1).toString();
    const QString inicio = m(fila, 6).toString();
    // Only relapses go past this point, so the other kinds need no open company database and leave
    // column 15 untouched.
    if (tipo != QLatin1String("4") && tipo != QLatin1String("5")) return inicio;

    if (!estado.BDEmpresaCalculo) rt::raise(ObjetoNoEstablecido);
    const rt::Date inicioRecaida = FechaDeTexto(inicio);
    const auto anteriores = estado.BDEmpresaCalculo->OpenRecordset(
        QStringLiteral("SELECT * FROM TIncidenciasIt WHERE Campo0 = ? AND Campo3 < ? AND Campo2 = ? "
                       "ORDER BY Campo3 DESC"),
        dao::dbOpenSnapshot,
        {estado.TrabajadorCalculo.text(), inicioRecaida,
         tipo == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("3")});
    // The query sorts by start date descending, so its first row is the latest earlier period; no
    // row means the relapse stands on its own start.
    if (anteriores->Eof()) {
        m(fila, 15) = 0.0;
        return inicio;
    }
    const QString desde = TextoFecha(anteriores->value(inc::campo3).toDate());
    // A period still open counts up to the relapse.
    const rt::Variant fin = anteriores->value(inc::campo4);
    // For a relapse on 10 May whose earlier period began on 1 March and is still open, the count
    // runs to 9 May: 31 + 30 + 9 = 70 days.
    const QString hasta = general::QuitaNulo(fin).isEmpty() ? TextoFecha(rt::Date{inicioRecaida.serial - 1})
                                                            : TextoFecha(fin.toDate());
    m(fila, 15) = CuentaDiasNaturales(estado, desde, hasta);
    return desde;
}

double numero(const rt::FixedText& miembro) {
    return general::ConvierteNumero(miembro);
}

// The bases of the history of a span of months, when it has contribution days. In arrears the part of them
// that arrears payslips of the span bring goes to columns 16 and 17, over the same days.
bool basesHistorico(const store::Sesion& sesion, EstadoCalculo& estado, int fila, const QString& mesHasta,
                    const QString& mesDesde) {
    const bool atrasos = EsAtrasos(estado);
    double comunAtrasos = 0;
    double profesionalAtrasos = 0;
    // This is a reference to the shared totals, not a copy. The second accumulation blanks them,
    // so the arrears amounts must be taken into locals first.
    const AcumuladoCotizacion& a = estado.Acumulado;
    if (atrasos) {
        AcumulaCotizaciones(sesion, estado, mesHasta, mesDesde, QStringLiteral("A"));
        comunAtrasos = numero(a.BaseClaves00y01);
        profesionalAtrasos = numero(a.BaseClaves00y02) + numero(a.BaseClaves00y02IT);
    }
    AcumulaCotizaciones(sesion, estado, mesHasta, mesDesde, QStringLiteral("C"));
    const double dias = numero(a.DiasCotizados);
    auto& m = estado.MatrizIncidencias;
    // False tells the caller to try the next source. It also avoids the division by zero below.
    if (dias <= 0) {
        m(fila, 9) = QString();
        m(fila, 10) = QString();
        return false;
    }
    // Arrears add to the amounts but not to the days: 3000 of normal base and 300 of arrears over
    // 30 days give 110 in column 9 and, in an arrears payslip, 10 in column 16.
    m(fila, 9) = estado.importe(numero(a.BaseClaves00y01) / dias);
    m(fila, 13) = dias;
    m(fila, 10) = estado.importe((numero(a.BaseClaves00y02) + numero(a.BaseClaves00y02IT)) / dias);
    if (atrasos) {
        m(fila, 16) = estado.importe(comunAtrasos / dias);
        m(fila, 17) = estado.importe(profesionalAtrasos / dias);
    }
    return true;
}

// The daily base of the payslip's own amounts, for a leave without any history.
QString baseNomina(const EstadoCalculo& estado, double diasNomina, const QString& prorrataNomina,
                   const QString& grupoTarifa) {
    const double mes = general::ConvierteNumero(prorrataNomina) +
                       EstadoCalculo::leeImporte(estado.TotalesNomina(TotalComunes));
    const auto porDia = [&](double importe) { return diasNomina > 0 ? importe / diasNomina : 0.0; };
    double base = 0;
    // The order of rounding and division differs. Here the monthly amount becomes a multiple of
    // the unit and the daily figure need not be one; in the other branch the daily figure itself
    // is rounded to the multiple.
    if (general::ConvierteNumero(grupoTarifa) <= UltimoGrupoMensual || estado.TiempoParcialCalculo) {
        const QString redondeado =
            RedondeaMultiplo(estado.importe(mes), estado.UnidadRedondeoBases, estado.euros());
        base = porDia(general::ConvierteNumero(redondeado));
    } else {
        base = general::ConvierteNumero(
            RedondeaMultiplo(estado.importe(porDia(mes)), estado.UnidadRedondeo, estado.euros()));
    }
    return estado.importe(base);
}

} // namespace

double CuentaDiasNaturales(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta) {
    return CuentaDiasSemana(fechaDesde, fechaHasta, {}, estado.CalendarioDias).Naturales;
}

void CalculaBasesIT(const store::Sesion& sesion, EstadoCalculo& estado, double diasNomina,
                    const QString& prorrataNomina, const QString& grupoTarifa) {
    auto& m = estado.MatrizIncidencias;
    for (int fila = 1; fila <= 10; ++fila) {
        const QString tipo = m(fila, 1).toString();
        // Blank rows and other kinds of incident are skipped; the length test keeps longer texts
        // such as "12" from passing the text comparison.
        if (tipo.size() != 1 || tipo < QLatin1String("1") || tipo > QLatin1String("5")) continue;

        const PartesFecha base = LeePartesFecha(fechaBase(estado, fila));
        // For a start in March 2002 the span is 2002/02 alone, or 2001/12 to 2002/02 in part-time
        // work. MesHistorico takes care of months at or below 0.
        const QString mesAnterior = MesHistorico(base.anio, base.mes - 1);
        const QString desde =
            estado.TiempoParcialCalculo ? MesHistorico(base.anio, base.mes - 3) : mesAnterior;
        if (basesHistorico(sesion, estado, fila, mesAnterior, desde)) continue;
        // For a relapse this is the month in which the earlier period began, not that of the
        // relapse.
        const QString mesPropio = MesHistorico(base.anio, base.mes);
        if (basesHistorico(sesion, estado, fila, mesPropio, mesPropio)) continue;

        // Both bases get the same figure here, since the payslip's own amounts are not split into
        // common and professional.
        m(fila, 9) = baseNomina(estado, diasNomina, prorrataNomina, grupoTarifa);
        m(fila, 10) = m(fila, 9);
        m(fila, 13) = diasNomina;
        // An arrears payslip's own amounts are its differences already.
        m(fila, 16) = m(fila, 9);
        m(fila, 17) = m(fila, 9);
    }
}

} // namespace rendak
