#pragma once

#include "payroll/calculo/coste_empresa.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The payroll history of the payslips of a run, kept in each payslip's own company-year database (the run
// key's year, also for arrears against another year's agreement). Its tables stay open from one payslip to
// the next of the same company and year.
class HistoricoNomina {
public:
    // Takes the company-year database of the state's run key.
    void abre(const store::Sesion& sesion, const EstadoCalculo& estado);

    // The withholding percentage of the payslip: the one stored with the normal payslip ("1 ") of the
    // month, worker and situation, else the situation's (formula variable IRP).
    QString PorcentajeRetencion(const EstadoCalculo& estado);

    // Replaces the payslip's concept lines (HistoricoCon), its record (Historico) with the company's
    // social-security cost, and its contribution-document lines (HistoricoTc; none for a self-employed
    // worker). All of it in one transaction: the old rows go and the new land together, so a run stopped at
    // any point leaves each payslip whole with its history or as it was.
    void Graba(const store::Sesion& sesion, const EstadoCalculo& estado, const ValoresNomina& valores);

    // Removes the payslip's rows from the three tables, in one transaction: a payslip recalculated without
    // anything to store keeps nothing of an earlier calculation.
    void Borra(const EstadoCalculo& estado);

private:
    void borraRegistro(const EstadoCalculo& estado);
    void borraLineas(const EstadoCalculo& estado);

    QString ruta_;
    std::shared_ptr<dao::Database> base_;
    std::shared_ptr<dao::Recordset> historico_;
    std::shared_ptr<dao::Recordset> lineas_;
};

// The contribution-document lines of a payslip, in order: the main line of both bases ("00") or of the
// common base ("01") with its rebates, the professional base at the worker's heading ("02"), one line per
// sick-leave period at heading "126" that carries a compensation, complementary hours ("09") and overtime
// ("10", "11"). Each is the values of fields 8 to 18 of HistoricoTc.
struct LineaTC {
    QString Epigrafe;
    QString Dias;
    QString Clave;
    QString Importe;
    QString SituacionEspecial;
    QString Contrato;
    QString DiasCompensacion;
    QString ClaveCompensacion;
    QString ImporteCompensacion;
    rt::Variant Fecha; // a date or Null
    QString Horas;
};
std::vector<LineaTC> LineasTC(const EstadoCalculo& estado, const ValoresNomina& valores,
                              const ResultadoCoste& coste);

} // namespace rendak
