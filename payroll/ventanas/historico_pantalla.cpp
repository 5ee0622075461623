/*
 * Turns the boxes of a payslip into its payroll history, and finds or deletes that history.
 * GuardaHistorico fills a calculation state and a set of values from the record, gathers concept
 * lines, sick-leave periods and totals, and hands it all to HistoricoNomina to write. The history
 * key differs from the payslip's: it starts with a code made of a kind digit and a second
 * character, so saving, searching and deleting all go through TipoHistorico to rebuild it.
 */
#include "payroll/ventanas/historico_pantalla.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/core/importes.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/historico_nomina.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "platform/runtime/error.h"

namespace rendak {
namespace {

using general::ConvierteNumero;

// Advances and the withholding on payments in kind have amount boxes but no code box, so they
// enter the history under these fixed concept codes.
constexpr int ConceptoAnticipos = 151;
constexpr int ConceptoEspecie = 195;
const QString ConceptoHorasComplementarias = QStringLiteral("175");
// The sequence takes one character of the key code, 0 to 9, hence ten.
constexpr int SecuenciasAtrasos = 10;
// The error a save of arrears raises when the month, worker and situation hold ten sets already.
constexpr int ErrorSinSecuencia = 5;

bool esAtrasos(int tipo) {
    return tipo == 3 || tipo == 5;
}

// The key code of the history rows: the kind digit and a blank for normal and extra pays; for arrears the
// digit and the next sequence number after the highest that any of the three tables holds.
QString codigoHistorico(dao::Database& base, int tipo, const RegistroNomina& r) {
    // A normal payslip gives "1 ", the same code at each save. Arrears with "31" as the highest
    // code in one table and "33" in another give "34"; with none stored, "30".
    const QString digito = QString::number(tipo);
    if (!esAtrasos(tipo)) return digito + u' ';
    int siguiente = 0;
    // The three tables are asked separately because a set need not have rows in each of them: a
    // payslip whose lines have no amounts yields no concept lines, for instance.
    for (const char* tabla : {"Historico", "HistoricoCon", "HistoricoTc"}) {
        const auto mayor = base.OpenRecordset(
            QStringLiteral("SELECT Max(campo0) FROM %1 WHERE Mid(campo0, 1, 1) = ? AND "
                           "campo1 = ? AND campo2 = ? AND campo3 = ?")
                .arg(QLatin1String(tabla)),
            dao::dbOpenSnapshot, {digito, r[caja::Mes], r[caja::Trabajador], r[caja::Situacion]});
        // Max over no rows still returns one row, holding Null, so the empty text and not Eof is
        // the usual sign that a table has none.
        const QString codigo = mayor->Eof() ? QString() : general::QuitaNulo(mayor->value(0));
        if (codigo.isEmpty()) continue;
        // A second character that is no digit counts as 0.
        const QChar secuencia = codigo.size() > 1 ? codigo.at(1) : QChar(u'0');
        siguiente = std::max(siguiente, (secuencia.isDigit() ? secuencia.digitValue() : 0) + 1);
    }
    // After "39" the next number would be 10, which does not fit in one character; raising here
    // stops the save before anything of this history is written.
    if (siguiente >= SecuenciasAtrasos)
        throw rt::Error(
            ErrorSinSecuencia,
            QStringLiteral("Este trabajador tiene ya diez nóminas de atrasos de este tipo en el mes %1 "
                           "y su situación: no caben más en el histórico.")
                .arg(r[caja::Mes]));
    return digito + QString::number(siguiente);
}

// The running sum of amount boxes, rounded after each addition as the payslip's currency rounds.
QString suma(const RegistroNomina& r, std::initializer_list<int> cajas, const QString& formato) {
    // The total passes through formatted text at each step, so a later addition starts from the
    // rounded figure and not from the exact one.
    QString total;
    for (int caja : cajas)
        total = general::FormateaImporte(kAnchoImporte, ConvierteNumero(total) + ConvierteNumero(r[caja]),
                                         formato);
    return total;
}

// The lines the screen's GuardaHistoricoConceptos stores: each line of the payslip with an amount, that
// amount in the three amount fields.
std::vector<LineaConceptoHistorico> conceptos(const RegistroNomina& r) {
    std::vector<LineaConceptoHistorico> lineas;
    const auto linea = [&](const QString& concepto, const QString& importe) {
        // A line whose amount is zero is dropped even if it has a concept code.
        if (ConvierteNumero(importe) != 0) lineas.push_back({concepto, importe, importe, importe});
    };
    // Each line takes three boxes, with the code at `i` and the amount at `i + 2`: the first is 22
    // and 24, the last 115 and 117. The bound is the last code box, so the loop does not run into
    // the totals that follow.
    for (int i = caja::PrimeraLinea; i <= caja::UltimaLinea; i += caja::CajasPorLinea) linea(r[i], r[i + 2]);
    linea(QString::number(ConceptoAnticipos), r[caja::Anticipos]);
    linea(QString::number(ConceptoEspecie), r[caja::RetencionEspecie]);
    for (int i = caja::PrimeraDeduccion; i <= caja::UltimaDeduccion; i += caja::CajasPorLinea)
        linea(r[i], r[i + 2]);
    return lineas;
}

// The sick-leave rows that show a type, as the contribution document lists them.
std::vector<PeriodoITHistorico> periodosIT(const RegistroNomina& r) {
    std::vector<PeriodoITHistorico> periodos;
    for (int fila = 0; fila < caja::FilasIT; ++fila) {
        // Each row is six boxes after the one before: the types are in 157, 163 and 169.
        const int desplazamiento = fila * caja::CajasPorFilaIT;
        const QString tipo = r[caja::TipoIT + desplazamiento];
        // A row counts by its type alone, so one with dates or amounts but no type from 1 to 3 is
        // skipped.
        if (tipo != QLatin1String("1") && tipo != QLatin1String("2") && tipo != QLatin1String("3")) continue;
        // The type is stored with a leading zero: "2" becomes "02".
        periodos.push_back(
            {QLatin1Char('0') + tipo, ConvierteNumero(r[caja::DiasCotizacionIT + desplazamiento]),
             r[caja::BaseIT + desplazamiento], ConvierteNumero(r[caja::DiasPrestacionIT + desplazamiento]),
             r[caja::ImporteIT + desplazamiento], r[caja::FechaIT + desplazamiento]});
    }
    return periodos;
}

// The payslip's values as the history writer takes them: the bases, days and amounts of the record.
void valores(const RegistroNomina& r, const EstadoCalculo& estado, ValoresNomina& v) {
    const QString formato = estado.formatoImporte();
    v.bases.TotalDevengado = r[caja::TotalDevengado];
    v.bases.BaseComunes = r[caja::BaseComunes];
    // The unemployment base stands for the professional one; the training base is used when that
    // box is empty.
    v.bases.BaseProfesionales =
        r[caja::BaseDesempleo].isEmpty() ? r[caja::BaseFormacion] : r[caja::BaseDesempleo];
    v.basesIT.BaseITProfesionalesAcum = suma(r, {caja::BaseIT, caja::BaseIT + 6, caja::BaseIT + 12}, formato);
    // Takes the sick-leave bases out of the professional base: 1000 with sick-leave bases of 200
    // and 100 leaves 700.
    v.bases.BaseProfesionalesSinIT = general::FormateaImporte(
        kAnchoImporte,
        ConvierteNumero(v.bases.BaseProfesionales) - ConvierteNumero(v.basesIT.BaseITProfesionalesAcum),
        formato);
    // Adds the bases of the rows of type 2 only, and stays empty when there is no such row. The
    // same sum serves as the common and the professional maternity base.
    QString maternidad;
    for (int fila = 0; fila < caja::FilasIT; ++fila)
        if (r[caja::TipoIT + fila * caja::CajasPorFilaIT] == QLatin1String("2"))
            maternidad = general::FormateaImporte(
                kAnchoImporte,
                ConvierteNumero(maternidad) + ConvierteNumero(r[caja::BaseIT + fila * caja::CajasPorFilaIT]),
                formato);
    v.basesIT.BaseMaternidadComunes = maternidad;
    v.basesIT.BaseMaternidadProfesionales = maternidad;
    const double dias = ConvierteNumero(r[caja::TotalDias]);
    double diasIT = 0;
    for (int fila = 0; fila < caja::FilasIT; ++fila)
        diasIT += ConvierteNumero(r[caja::DiasCotizacionIT + fila * caja::CajasPorFilaIT]);
    v.periodo.DiasCotizacion = dias;
    // With 30 days in all and 12 of sick leave, 18 are effective; if the rows add up to more than
    // the total, the result stops at 0.
    v.periodo.DiasEfectivos = std::max(0.0, dias - diasIT);
    v.devengos.ProrrataPagas = r[caja::ProrrataPagas];
    v.cuotas.HorasHE.Base = r[caja::BaseHorasEstructurales];
    v.cuotas.HorasHNE.Base = r[caja::BaseHorasNoEstructurales];
    v.cuotas.TotalCuotasTrabajador = r[caja::TotalAportaciones];
    v.liquido.BaseIRPF = r[caja::BaseIRPF];
    v.liquido.PorcentajeIRPF = r[caja::PorcentajeIRPF];
    v.liquido.RetencionIRPF = r[caja::RetencionIRPF];
    v.liquido.BaseEspecie = r[caja::BaseEspecie];
    v.liquido.RetencionEspecie = r[caja::RetencionEspecie];
    v.liquido.Liquido = r[caja::Liquido];
}

// The amount of the last accrual line of the complementary hours that holds one.
QString complementarias(const RegistroNomina& r) {
    // A later line replaces an earlier one, so amounts are not added up; lines of zero are passed
    // over and cannot clear an amount already found.
    QString importe;
    for (int i = caja::PrimeraLinea; i <= caja::UltimaLinea; i += caja::CajasPorLinea)
        if (r[i] == ConceptoHorasComplementarias && ConvierteNumero(r[i + 2]) != 0) importe = r[i + 2];
    return importe;
}

} // namespace

// The kind digit that opens the history code. The match is exact, including case, and any other
// text gives 0, which is handled as a kind without sequence numbers.
int TipoHistorico(const QString& tipo) {
    if (tipo == QLatin1String("N")) return 1;
    if (tipo == QLatin1String("P")) return 2;
    if (tipo == QLatin1String("A")) return 3;
    if (tipo == QLatin1String("AP")) return 5;
    return 0;
}

// The order matters: the state gets its company, month and worker before LeeDatosNomina receives
// it, and its currency before `valores` rounds with it.
void GuardaHistorico(const store::Sesion& sesion, const RegistroNomina& r, const QString& moneda) {
    const store::EmpresaActiva empresa = sesion.empresa();
    const int tipo = TipoHistorico(r[caja::Tipo]);
    EstadoCalculo estado;
    estado.EmpresaCalculo = empresa.codigo;
    estado.AnioCalculo = empresa.anio;
    estado.MesCalculo = r[caja::Mes];
    estado.TrabajadorCalculo = r[caja::Trabajador];
    estado.SituacionCalculo = r[caja::Situacion];
    estado.TipoCalculo = QString::number(tipo);
    ValoresNomina v;
    LeeDatosNomina(sesion, estado, v.datos);
    // The screen's currency, read as it opened, rules its amounts.
    estado.fijaMoneda(moneda);
    valores(r, estado, v);
    const store::Tabla& tarifa = sesion.tabla(static_cast<ranuras::Ranura>(estado.NtablaCot));
    // False both when the slot has no table and when the table is empty.
    v.devengos.Topes.ExisteCotizacion = tarifa && tarifa->RecordCount() > 0;

    HistoricoNomina historico;
    // Has to come before `base()` is used to work out the key code.
    historico.abre(sesion, empresa.codigo, empresa.anio);
    HistoriaNomina h;
    // The history key runs code, month, worker, situation, unlike the payslip key, which has the
    // type in second place.
    h.clave = {codigoHistorico(historico.base(), tipo, r), r[caja::Mes], r[caja::Trabajador],
               r[caja::Situacion]};
    h.conceptos = conceptos(r);
    h.moneda = moneda;
    // Arrears leave the record's year and month unset.
    if (!esAtrasos(tipo)) {
        h.anio = general::AnioConSiglo(empresa.anio);
        h.mes = r[caja::Mes];
    }
    h.anticipos = r[caja::Anticipos];
    // The amounts of the four deduction lines, boxes 144, 147, 150 and 153.
    const QString otras = suma(r,
                               {caja::PrimeraDeduccion + 2, caja::PrimeraDeduccion + 5,
                                caja::PrimeraDeduccion + 8, caja::PrimeraDeduccion + 11},
                               estado.formatoImporte());
    // A negative sum is stored as the empty text.
    h.otrasDeducciones = ConvierteNumero(otras) >= 0 ? otras : QString();
    h.complementarias = complementarias(r);
    h.periodosIT = periodosIT(r);
    // Extra pays (2) and their arrears (5) are written without cost.
    h.conCoste = tipo != 2 && tipo != 5;
    h.reglas = ReglasCostePantalla(estado);
    h.NtablaCot = estado.NtablaCot;
    historico.Graba(sesion, h, v);
}

// Only the kind digit is compared, so arrears are found whatever their sequence number. `clave` is
// the payslip key: month, type, worker, situation.
bool HayHistorico(const store::Sesion& sesion, const std::vector<rt::Variant>& clave) {
    const store::EmpresaActiva empresa = sesion.empresa();
    HistoricoNomina historico;
    historico.abre(sesion, empresa.codigo, empresa.anio);
    const auto filas = historico.base().OpenRecordset(
        QStringLiteral("SELECT campo0 FROM Historico WHERE Mid(campo0, 1, 1) = ? AND campo1 = ? AND "
                       "campo2 = ? AND campo3 = ?"),
        dao::dbOpenSnapshot,
        {QString::number(TipoHistorico(clave[1].toString())), clave[0], clave[2], clave[3]});
    return !filas->Eof();
}

void BorraHistorico(const store::Sesion& sesion, const std::vector<rt::Variant>& clave) {
    const store::EmpresaActiva empresa = sesion.empresa();
    const int tipo = TipoHistorico(clave[1].toString());
    HistoricoNomina historico;
    historico.abre(sesion, empresa.codigo, empresa.anio);
    const QString digito = QString::number(tipo);
    // The payslip key does not tell which sequence number its arrears took, so all ten codes are
    // deleted, "30" to "39" for kind 3; the other kinds have a single code.
    const int secuencias = esAtrasos(tipo) ? SecuenciasAtrasos : 1;
    for (int n = 0; n < secuencias; ++n)
        historico.Borra(
            {esAtrasos(tipo) ? digito + QString::number(n) : digito + u' ', clave[0], clave[2], clave[3]});
}

} // namespace rendak
