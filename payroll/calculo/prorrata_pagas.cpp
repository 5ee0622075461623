/*
 * Turns the yearly extra pays into a monthly share: the pays are summed, multiplied by the month's
 * days and divided by the days of the year counted in the same manner. One overload reads the
 * payment months from the worker's row and hands them to the other, which does the calculation.
 * Concept 172 receives only the pays marked as prorated, while the returned shares cover them all.
 */
#include "payroll/calculo/prorrata_pagas.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/carga_incidencias.h"
#include "payroll/calculo/pagas_trabajador.h"
#include "store/schema/campos.h"

#include <cmath>

namespace rendak {
namespace {

constexpr int ConceptoProrrata = 172;
constexpr int TotalPagas = 10; // whole-month amounts of the lines marked for extra pays

double numero(const Celda& celda) {
    return EstadoCalculo::leeImporte(celda);
}

// Ten days a month as a part-time number give 120. The weekday form overwrites CalendarioDias in
// the state with the counts of the whole year.
double divisorAnual(EstadoCalculo& estado, const QString& grupoTarifa, const QString& diasParcial) {
    const QString anio = estado.AnioCalculo.text();
    double divisor = 360;
    if (general::ConvierteNumero(grupoTarifa) > 7)
        divisor = std::fmod(general::ConvierteNumero(anio), 4) == 0 ? 366 : 365;

    switch (LeeFormaDiasParcial(diasParcial)) {
    case FormaDiasParcial::Estandar:
        break;
    case FormaDiasParcial::Numero:
        divisor = general::ConvierteNumero(diasParcial) * 12;
        break;
    case FormaDiasParcial::Semana: {
        CuentaDiasSemana("01/01/" + anio, "31/12/" + anio, {}, estado.CalendarioDias);
        const double dias = DiasSemanaMarcadosPeriodo(diasParcial, estado.CalendarioDias);
        // With no marked day counted, the tariff group's divisor stays, so the division never
        // meets this zero.
        if (dias != 0) divisor = dias;
        break;
    }
    }
    return divisor;
}

// A concept counts as being on the payslip when column 1 of its row holds a number other than 0.
bool enNomina(const EstadoCalculo& estado, int concepto) {
    return numero(estado.MatrizConceptos(concepto, 1)) != 0;
}

} // namespace

ProrrataPagas CalculaProrrataPagas(EstadoCalculo& estado, const MesesPagas& meses, const QString& grupoTarifa,
                                   const QString& diasParcial, double diasMesNomina) {
    const double divisor = divisorAnual(estado, grupoTarifa, diasParcial);
    const double incapacidad = DiasIncapacidadMes(estado);
    const double diasSinIT = LeeDias(estado.CalendarioPeriodo(1, 1));
    // Leave days are taken off concept 172 only when DescuentaITPagas asks for it.
    double dias = estado.DescuentaITPagas && incapacidad != 0 ? diasSinIT : diasMesNomina;
    if (dias < 0) dias = 0;

    Celda total;
    Celda prorrateadas;
    int pagas = 0;
    for (const QString& mes : meses) {
        if (general::ConvierteNumero(mes) == 0) continue;
        // Counts paying blocks, not positions: with months 6, 0 and 12, the third block is the
        // second pay and uses concepts 202 and 162.
        ++pagas;
        const double importe = enNomina(estado, 200 + pagas) ? numero(estado.MatrizConceptos(200 + pagas, 19))
                                                             : numero(estado.TotalesNomina(TotalPagas));
        estado.sumaImporte(total, importe);
        if (enNomina(estado, 160 + pagas)) estado.sumaImporte(prorrateadas, importe);
    }

    auto& m = estado.MatrizConceptos;
    m(ConceptoProrrata, 1) = QStringLiteral("172");
    m(ConceptoProrrata, 4) = QStringLiteral("A");
    // For 30 days, prorated pays of 2400 and a divisor of 360 this adds 200; 50 in column 20 then
    // leaves 150. A negative result is blanked before the copies to the other columns.
    estado.sumaImporte(m(ConceptoProrrata, 19), dias * numero(prorrateadas) / divisor);
    estado.sumaImporte(m(ConceptoProrrata, 19), -numero(m(ConceptoProrrata, 20)));
    if (numero(m(ConceptoProrrata, 19)) < 0) m(ConceptoProrrata, 19) = QString();
    for (const int columna : {17, 21, 23}) m(ConceptoProrrata, columna) = m(ConceptoProrrata, 19);

    // Unlike the days used for concept 172, these leave out sick leave whatever DescuentaITPagas
    // says.
    const double diasPagas = incapacidad != 0 ? diasSinIT : diasMesNomina;
    return {estado.importe(diasPagas * numero(total) / divisor),
            estado.importe(diasMesNomina * numero(total) / divisor)};
}

std::optional<ProrrataPagas> CalculaProrrataPagas(const store::Sesion& sesion, EstadoCalculo& estado,
                                                  const QString& grupoTarifa, const QString& diasParcial,
                                                  double diasMesNomina) {
    dao::Recordset* pagas = BuscaPagasTrabajador(sesion, estado);
    if (!pagas) return std::nullopt;
    // Eight blocks of six fields, the payment month first.
    namespace p = campos::ConTrabajadorPagas;
    MesesPagas meses;
    for (int k = 0; k < static_cast<int>(meses.size()); ++k)
        meses[k] = general::QuitaNulo(pagas->value(p::campo3 + 6 * k));
    return CalculaProrrataPagas(estado, meses, grupoTarifa, diasParcial, diasMesNomina);
}

} // namespace rendak
