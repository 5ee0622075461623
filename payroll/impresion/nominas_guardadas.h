#pragma once

#include "payroll/impresion/modelo_nomina.h"

#include "platform/dao/dao.h"

#include <QString>
#include <functional>
#include <memory>

namespace rendak {

// Which stored payslips to print: a range of companies, or one company with a range of work centres and of
// workers; the month and the payslip type. Codes are compared as text, with their leading zeros.
struct SeleccionNominas {
    bool unaEmpresa = false;
    QString empresaDesde;
    QString empresaHasta;
    QString centroDesde;
    QString centroHasta;
    QString trabajadorDesde;
    QString trabajadorHasta;
    QString mes;
    QString tipo; // "N", "A", "P" or "AP"
};

// The stored payslip type of the two option groups: "Normal" or "Paga", paid normally or as arrears.
QString TipoNominaGuardada(bool paga, bool atrasos);

// The company-year database of a company in the year: "N" + code + yy + ".MDB" in the data folder, found
// without regard to case; empty when there is none, or when code or year are not digits.
QString BaseAnioEmpresa(const QString& rutaDatos, const QString& codigo, const QString& anio);

// Cargar_Nomina's filling of the payslip window from the current row of stored payslips: each field into
// the control of its index; the social-security codes with their slashes, the seniority date as
// "dd/mm/yy"; a list keeps its choice for an empty field.
void CargaNominaGuardada(dao::Recordset& nominas, ModeloNomina& modelo);

// Prints every row from the current one: loaded into the window and printed once per copy. An empty
// recordset is told and prints nothing.
void CargarNomina(dao::Recordset& nominas, ModeloNomina& modelo, int copias,
                  const std::function<void(const ModeloNomina&)>& imprime,
                  const std::function<void(const QString&)>& aviso);

// Opens the stored payslips of the selection and hands each recordset to `imprime`, from its first row.
// One company: its payslips of the month and type whose worker and situation have a situation row in the
// company's database with a work centre and a worker in the ranges, by month and worker, once for each such
// row. A range: company by company, the payslips of the month and type by worker; a company without a
// company-year database is passed over, the first one that has no such payslip is told and ends the print.
// The codes and the month are parameters of the queries; a company code names a file only as digits.
void AbreNominasGuardadas(const QString& rutaDatos, const QString& anio, const SeleccionNominas& seleccion,
                          const std::function<void(dao::Recordset&)>& imprime,
                          const std::function<void(const QString&)>& aviso);

// The message of a selection with no payslip.
extern const QString SinNominasSeleccionadas;

} // namespace rendak
