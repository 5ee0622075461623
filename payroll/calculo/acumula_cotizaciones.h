#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>
#include <QStringList>
#include <vector>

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
    // Earlier situations whose rows do not count.
    QStringList sinSituaciones = {};
};

// A payslip of the history: its year "yy" and its key (kind key, month, worker, situation).
struct NominaHistorico {
    QString anio;
    std::vector<rt::Variant> clave;
};

// Adds up into `acumulado` what the payroll history holds for `de` over the months from `mesDesde` to
// `mesHasta`, both "yyyy/mm", the later first, as the one below does for the payslip being calculated;
// the rows of `salvo`, when it has a key, do not count.
void AcumulaCotizaciones(const store::Sesion& sesion, const CotizacionesDe& de,
                         AcumuladoCotizacion& acumulado, const QString& mesHasta, const QString& mesDesde,
                         const QString& claseNominas, const NominaHistorico& salvo = {});

// Adds up into the state's Acumulado what the payroll history holds for the worker (EmpresaCalculo,
// TrabajadorCalculo, and every situation up to SituacionCalculo) over the months from `mesDesde` to
// `mesHasta`, both "yyyy/mm", the later first, besides the payslip being calculated: what an earlier
// calculation of it stored is about to be replaced, and a payslip calculated again (by the viewer, by
// another run of the month) must come out as it did the first time. Each year's rows are read from that
// year's company-year database, opened on a handle of its own; a year whose database is missing is passed
// over. `claseNominas` "N" takes normal payslips, "A" arrears, "C" both, and any other value every kind; days
// are counted for normal payslips only. Amounts are converted to the company's currency and every member is
// rounded after each addition; a zero member is blank. The rows of the situations `sinSituaciones` do not
// count.
void AcumulaCotizaciones(const store::Sesion& sesion, EstadoCalculo& estado, const QString& mesHasta,
                         const QString& mesDesde, const QString& claseNominas,
                         const QStringList& sinSituaciones = {});

} // namespace rendak
