#pragma once

#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/matriz.h"
#include "payroll/calculo/tablas_calculo.h"
#include "platform/dao/dao.h"
#include "platform/runtime/fixed_text.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace rendak {

// Rows and columns of the concept matrix: one row per concept number 0 to 250, columns 0 to 24 (1 number,
// 2 text, 3 kind, 4 "A"/"D", 5 to 16 the marks, 17 price, 18 units, 19 to 24 amounts and amounts paid).
inline constexpr int kFilasConceptos = 251;
inline constexpr int kColumnasConceptos = 25;

// Width every amount of the calculation is formatted to.
inline constexpr int kAnchoImporte = 9;

// The calculation's amount format: "112 N" in euros (two decimals), "100 N" in pesetas (whole units).
QString formatoImporte(bool euros);

// Day counts and sums of the contribution history over a span of months; only the latest accumulation.
struct AcumuladoCotizacion {
    rt::FixedText DiasCotizados{4};
    rt::FixedText DiasITClave01{4};
    rt::FixedText DiasITClave03{4};
    rt::FixedText DiasITClave02{4};
    rt::FixedText BaseClaves00y01{12};
    rt::FixedText BaseClaves00y02{12};
    rt::FixedText BaseClaves00y02IT{12};
    rt::FixedText BaseClave10{12};
    rt::FixedText BaseClave11{12};
    rt::FixedText ProrrataSinIT{12};
    rt::FixedText ProrrataConIT{12};
};

// The working state of one payroll calculation, shared by the routines that compute a payslip instead of
// being passed between them. One object per calculation; the run fills the run settings once, the run loop
// the run key of each payslip, and the payslip is then rebuilt in this order:
//   1. empiezaNomina; the company's tables opened for EmpresaCalculo and AnioCalculo;
//   2. fijaSituacion and the formula variables of the situation (rows 7 to 12);
//   3. fijaEmpresa (currency, rounding units, rate table);
//   4. the calendars, 5. the incidents, 6. the concept lines, 7. totals, extra pays, bases, history, cost:
//      each routine clears what it rebuilds. CalendarioDias and Acumulado keep what their last use left.
//
// Amounts are texts: formatted at width 9 with the company's code ("112 N" euros, "100 N" pesetas), the
// empty text for zero, read back with ConvierteNumero. Formatting is how every amount is rounded.
class EstadoCalculo {
public:
    // Run key, from the selection row, and run settings, from the run dialog.
    rt::FixedText EmpresaCalculo{5};
    rt::FixedText TrabajadorCalculo{5};
    rt::FixedText SituacionCalculo{3};
    rt::FixedText AnioCalculo{2}; // "yy": chooses the company-year database
    rt::FixedText MesCalculo{2};
    rt::FixedText TipoCalculo{
        1}; // "1" normal, "2" extra pay, "3" arrears, "4" (then "5") arrears of extra pay
    rt::FixedText ModoAtrasos{1}; // "1" month by month, "2" global
    rt::FixedText AnioConvenioRef{2};
    rt::FixedText MesConvenioRef{2};
    std::shared_ptr<dao::Recordset> SeleccionCalculo;

    // Currency of the company and the units that follow from it.
    rt::FixedText IndicadorEurosCalculo{1};
    std::int16_t UnidadRedondeo = 0;
    double UnidadRedondeoBases = 0;
    int NtablaCot = 0; // slot of the contribution-rate table of the currency

    // Flags of the worker's situation and of the company; the day the situation began (nothing when it has
    // none).
    PartesFecha InicioSituacionCalculo;
    bool TiempoParcialCalculo = false;
    bool ContratoEspecialCalculo = false;
    bool RegimenAsimiladoCalculo = false;
    // The company option that days on sick leave earn no extra pay: DescontarDiasIT of the payslip's
    // calculation, DescontarIT as LiquidaPagasExtra takes it.
    bool DescuentaITPagas = false;

    Matriz<kFilasConceptos, kColumnasConceptos> MatrizConceptos;
    // Calendars: first index the weekday (CalendarioDias) or the kind of day 1 to 7, second index 1 for the
    // worker's days and 2 for the whole month.
    Matriz<8, 3> CalendarioDias;
    Matriz<8, 3> CalendarioPeriodo;
    Matriz<8, 3> CalendarioMensual;
    Matriz<8, 3> CalendarioIncidencias;
    // Rows 1 to 10, one incident each. In an arrears payslip, columns 16 and 17 hold the part of a sick-leave
    // row's daily bases (columns 9 and 10) that arrears bring: the arrears payslips of the span the bases
    // come from, over its days; the rest was contributed with the month's normal payslip.
    Matriz<11, 18> MatrizIncidencias;
    Matriz<15, 3> VariablesFormula; // rows 1 to 14: N L LV LS FIN D IRP BON HTP PS HC ANT DIT DVA
    Matriz<13> TotalesNomina;       // 1 to 11 the marked sums, 12 the net
    AcumuladoCotizacion Acumulado;
    rt::FixedText BaseDiariaClaves10y11{9};
    rt::FixedText BaseDiariaClaves10y11Atrasos{9}; // the arrears payslips' part of it, in arrears

    std::shared_ptr<dao::Database> BDEmpresaCalculo;
    // The databases and tables the routines read beside the session's slots, kept open from one payslip to
    // the next; the routines that only read the state open them too.
    mutable TablasCalculo Tablas;

    // Step 1: clears the concept lines and the formula variables; arrears of an extra pay run as "5".
    void empiezaNomina();
    // Step 2, from the situation record it is positioned on: part time (days given, or daily hours above
    // 0), the special contracts "085", "097" and "421", the assimilated scheme.
    void fijaSituacion(dao::Recordset& situacion);
    // Step 3, from the company's payroll record it is positioned on: the currency and whether sick-leave days
    // come off the extra pays.
    void fijaEmpresa(dao::Recordset& empresa);
    // The currency's part of step 3: "E" euros; anything else, lower-case "e" included, pesetas.
    void fijaMoneda(const QString& indicadorEuros);

    bool euros() const { return IndicadorEurosCalculo.text() == QLatin1String("E"); }
    QString formatoImporte() const { return rendak::formatoImporte(euros()); }
    // An amount as the calculation holds it: rounded by formatting, the empty text for zero.
    QString importe(double valor) const;
    // A cell read as an amount: empty reads as 0.
    static double leeImporte(const Celda& celda);
    // A running sum: the cell plus the amount, rounded again.
    void sumaImporte(Celda& celda, double valor) const;

    // The row of a concept number text: its numeric value ("001" and "1" are both row 1); 9 outside 0 to 250.
    static int filaConcepto(const QString& numero);
    // A line is on the payslip when its column 1 holds a number text.
    bool lineaPresente(int fila) const { return !celdaVacia(MatrizConceptos(fila, 1)); }
};

} // namespace rendak
