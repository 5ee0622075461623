#pragma once

#include "payroll/calculo/calcula_nomina.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/ventanas_calculo/consulta_guardada.h"

#include <QString>
#include <functional>

namespace rendak {

// What a payroll run is to compute, as the run dialog's boxes and options give it.
struct PeticionCalculo {
    QString empresaDesde; // EmpresaDesde and EmpresaHasta: the run walks the company codes between them
    QString empresaHasta;
    QString anio;         // the active two-digit year
    bool paga = false;    // "Tipo Nómina": an extra pay instead of the month's payslip
    bool atrasos = false; // "Tipo Abono": arrears
    bool porMes = true;   // "Nómina Atrasos": arrears month by month, not global
    QString mes;      // the month: "mm" (or "mm/yy" as the receipt date gives it); arrears: the first "mm/yy"
    QString mesHasta; // arrears: the last month, "mm/yy"
    QString mesConvenio; // arrears: the month of the reference agreement, "mm/yy"
};

// A message box with an OK button.
using AvisoSeleccion = std::function<void(const QString&)>;

// The selection of a payroll run (HazSeleccion): one row of Listados (worker, situation, year "yy", month
// "mm", company) for each situation of each company of the range, and each month of the run in which the
// situation is open; the run values of the state and its SeleccionCalculo, the rows ordered by worker,
// situation, year and month. A company is read through its saved worker query, reset to every worker when
// it has no row; its situations are those that began by the end of the month (in arrears: the worker joined
// by the end of the reference agreement's month) and had not ended before its start, an open end included.
// Arrears run month after month from the first to the last, across a year's end too; a year without the
// company's database for it is told and left out; a selection without any row is told and starts no run.
// Listados is replaced in one transaction, so a selection that fails leaves the one before.
class SelectorNominas {
public:
    SelectorNominas(store::Sesion& sesion, schema::AperturaTablas& apertura, ConsultaGuardada& consulta,
                    AvisoSeleccion aviso);

    // False after telling why no run can start. `empresaAbierta` ends on the last company whose tables were
    // opened. Raises what the databases raise, a company's tables that do not open among them.
    bool Selecciona(const PeticionCalculo& peticion, EstadoCalculo& estado, QString& empresaAbierta);

    // The handle on EMPRESAS.MDB that holds Listados and the selection's rows.
    const store::BaseDatos& BDEmpresas() const { return bdEmpresas_; }

private:
    struct Fila {
        QString trabajador;
        QString situacion;
        QString anio;
        QString mes;
        QString empresa;
    };
    struct Periodo {
        int primero = 0; // year * 12 + month - 1
        int ultimo = 0;
    };

    bool periodo(const PeticionCalculo& peticion, Periodo& p) const;
    void seleccionaEmpresa(const PeticionCalculo& peticion, const Periodo& p, const QString& empresa,
                           std::vector<Fila>& filas);
    void escribe(const std::vector<Fila>& filas);

    store::Sesion& s_;
    schema::AperturaTablas& apertura_;
    ConsultaGuardada& consulta_;
    AvisoSeleccion aviso_;
    store::BaseDatos bdEmpresas_;
};

// Takes the rows a run left without a payslip out of Listados, in one transaction, so that the viewer pages
// only the payslips the run calculated.
void QuitaSinCalcular(dao::Database& bdEmpresas, const std::vector<NominaSinCalcular>& sinCalcular);

} // namespace rendak
