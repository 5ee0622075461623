#pragma once

// A company for the payroll benchmarks: its data folder with the shipped templates, workers with their
// concept lines and extra pays, and the selection of a month's run over all of them.

#include "payroll/calculo/calcula_nomina.h"
#include "store/session/sesion.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace bench_nominas {

extern const QString kEmpresa;
extern const QString kAnio;
extern const QString kMes;
// Payslips committed together, as the run commits them; each in a savepoint of its own.
inline constexpr int NominasPorGrupo = 64;

// A worker's code: "00001".
QString codigo(int trabajador);

// Resident memory of the process, in kilobytes.
double residente();

class Avisos : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override;
};

// A run's dialog that shows every payslip on a viewer that keeps nothing; given a printing, it prints every
// payslip through it instead, once, on blank paper.
class DialogoMudo : public rendak::DialogoCalculo,
                    rendak::VisorNomina,
                    rendak::RejillaNomina,
                    rendak::ImpresionNomina {
public:
    explicit DialogoMudo(rendak::ImpresionNomina* impresion = nullptr) : impresion_(impresion) {}

    bool Imprimir() const override { return impresion_ != nullptr; }
    bool RangoTrabajadores() const override { return false; }
    QString FechaRecibo() const override { return QStringLiteral("31/03/02"); }
    void Aviso(const QString&) override {}
    bool Pregunta(const QString&, bool) override { return true; }
    rendak::VisorNomina& Visor() override { return *this; }
    rendak::ImpresionNomina& Impresion() override { return impresion_ ? *impresion_ : *this; }

private:
    void PonTexto(int, const QString&) override {}
    void LimpiaRejilla() override {}
    rendak::RejillaNomina& Rejilla() override { return *this; }
    void SetRowHeight(int, int) override {}
    void SetRow(int) override {}
    void SetCol(int) override {}
    void SetColWidth(int, int) override {}
    void SetColAlignment(int, int) override {}
    void SetText(const QString&) override {}
    void SetRows(int) override {}
    void Refresh() override {}
    void PonCasilla(int, const QString&) override {}
    QString NumeroCopias() const override { return QStringLiteral("1"); }
    bool PapelEnBlanco() const override { return true; }
    void Asignar_Matriz() override {}
    void Blanco() override {}
    void Imp_Parametros() override {}

    rendak::ImpresionNomina* impresion_;
};

// A euro company of year 2002 with `trabajadores` full-time office workers, each with a base salary, a
// transport allowance per working day and two extra pays prorated into the bases in each of the months
// given ("03"), and the run's selection of all of them in those months.
class EmpresaMes {
public:
    explicit EmpresaMes(int trabajadores, const QStringList& meses = {kMes});

    // The normal run of the selection, on a working state of its own or the one given.
    void ejecuta();
    void ejecuta(rendak::EstadoCalculo& estado, rendak::DialogoCalculo& visor);

    // The company-year database, where the run writes the history.
    QString anioEmpresa() const;

    QTemporaryDir dir;
    Avisos avisos;
    store::Sesion s;
    DialogoMudo dialogo;
    std::shared_ptr<dao::Recordset> seleccion;

private:
    // A worker's rows of one table (its records, concept lines, extra pays, selection) in each month.
    void anadeFichas(const QString& t, const QStringList& meses);
    void anadeConceptos(const QString& t, const QStringList& meses);
    void anadePagas(const QString& t, const QStringList& meses);
    void anadeSeleccion(const QString& t, const QStringList& meses);
};

} // namespace bench_nominas
