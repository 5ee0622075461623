#pragma once

#include "payroll/calculo/coste_empresa.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/historico_conceptos.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// A sick-leave period of a payslip as the contribution document lists it: a line at heading "126" over its
// contribution days and base and, with it, the compensation its kind carries: "01" illness and "03"
// accident with the benefit paid, "02" maternity with the maternity reduction of the worker's
// contributions.
struct PeriodoITHistorico {
    QString clave;
    double diasCotizacion = 0;
    QString base;
    double diasPrestacion = 0;
    QString importe;
    QString fecha; // the period's first day, day first
};

// What a payslip's history is written from besides its values: its key in the history tables and what its
// writer gives of its own. The run builds it from its state (HistoriaCalculo); the payslip screen from the
// payslip it stores.
struct HistoriaNomina {
    std::vector<rt::Variant> clave; // kind key, month, worker, situation
    std::vector<LineaConceptoHistorico> conceptos;
    QString moneda;                             // "E" euros, "P" pesetas
    QString anio;                               // the record's year with its century
    QString mes;                                // and its month
    QString anticipos;                          // the advances
    QString otrasDeducciones;                   // the other deductions, empty below 0
    QString complementarias;                    // the complementary hours' amount (line "09")
    std::vector<PeriodoITHistorico> periodosIT; // in order
    bool conCoste = true;                       // the company cost is worked out (not for extra pays)
    ReglasCoste reglas;                         // and how
    int NtablaCot = 0;                          // slot of the rate table of the currency
};

// The run's history of the payslip being calculated.
HistoriaNomina HistoriaCalculo(const EstadoCalculo& estado);

// The payroll history of payslips, kept in each payslip's own company-year database (the run key's year,
// also for arrears against another year's agreement). Its tables stay open from one payslip to the next of
// the same company and year.
class HistoricoNomina {
public:
    // Takes the company-year database of a company and a two-digit year; the state's, for the run.
    void abre(const store::Sesion& sesion, const QString& empresa, const QString& anio);
    void abre(const store::Sesion& sesion, const EstadoCalculo& estado);
    dao::Database& base() const { return *base_; }

    // The withholding percentage of the payslip: the one stored with the normal payslip ("1 ") of the
    // month, worker and situation, else the situation's (formula variable IRP).
    QString PorcentajeRetencion(const EstadoCalculo& estado);

    // Replaces the payslip's concept lines (HistoricoCon), its record (Historico) with the company's
    // social-security cost, and its contribution-document lines (HistoricoTc; none for a self-employed
    // worker). All of it in one transaction, inside the caller's when it has one: the old rows go and the
    // new land together, so a run stopped at any point leaves each payslip whole with its history or as it
    // was.
    void Graba(const store::Sesion& sesion, const HistoriaNomina& historia, const ValoresNomina& valores);
    void Graba(const store::Sesion& sesion, const EstadoCalculo& estado, const ValoresNomina& valores);

    // Whether a payslip of the key (kind key, month, worker, situation) is stored.
    bool Guardada(const std::vector<rt::Variant>& clave);

    // Removes the payslip's rows of a key from the three tables, in one transaction: a payslip recalculated
    // without anything to store keeps nothing of an earlier calculation.
    void Borra(const std::vector<rt::Variant>& clave);
    void Borra(const EstadoCalculo& estado);

private:
    QString ruta_;
    std::shared_ptr<dao::Database> base_;
    std::shared_ptr<dao::Recordset> conceptos_;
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
std::vector<LineaTC> LineasTC(const HistoriaNomina& historia, const ValoresNomina& valores,
                              const ResultadoCoste& coste);
std::vector<LineaTC> LineasTC(const EstadoCalculo& estado, const ValoresNomina& valores,
                              const ResultadoCoste& coste);

} // namespace rendak
