#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// A month of a history span, "yyyy/mm"; a month before January or after December runs into the year
// before or after (the month before January 2002 is 2001/12).
QString MesHistorico(int anio, int mes);

// Whose contribution history an accumulation adds up, and in which currency.
struct CotizacionesDe {
    QString empresa;
    QString trabajador;
    QString situacion; // this situation and every earlier one count
    bool euros;        // amounts converted to euros, else to pesetas
};

// Adds up into `acumulado` what the payroll history holds for `de` over the months from `mesDesde` to
// `mesHasta`, both "yyyy/mm", the later first, as the one below does for the payslip being calculated.
void AcumulaCotizaciones(const store::Sesion& sesion, const CotizacionesDe& de,
                         AcumuladoCotizacion& acumulado, const QString& mesHasta, const QString& mesDesde,
                         const QString& claseNominas);

// Adds up into the state's Acumulado what the payroll history holds for the worker (EmpresaCalculo,
// TrabajadorCalculo, and every situation up to SituacionCalculo) over the months from `mesDesde` to
// `mesHasta`, both "yyyy/mm", the later first. Each year's rows are read from that year's company-year
// database, opened on a handle of its own; a year whose database is missing is passed over. `claseNominas`
// "N" takes normal payslips, "A" arrears, "C" both, and any other value every kind; days are counted for
// normal payslips only. Amounts are converted to the company's currency and every member is rounded after
// each addition; a zero member is blank.
void AcumulaCotizaciones(const store::Sesion& sesion, EstadoCalculo& estado, const QString& mesHasta,
                         const QString& mesDesde, const QString& claseNominas);

} // namespace rendak
