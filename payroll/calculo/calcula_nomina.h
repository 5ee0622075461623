#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/historico_nomina.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/schema/apertura_tablas.h"
#include "store/session/sesion.h"

#include <set>

namespace rendak {

// A row of a run's selection that got no payslip, and the line that tells the user why.
struct NominaSinCalcular {
    QString empresa;
    QString trabajador;
    QString situacion;
    QString anio;
    QString mes;
    QString motivo;
    // The payslip was calculated and presented but not stored (a net pay of 0 or less): the viewer still
    // pages it, for the user to see why.
    bool calculada = false;
};

// The payroll calculation of the payroll library: its run loop over a run's selection and the calculation
// of one payslip, over the library's session (its tables), the calculation's working state (run settings
// and run key) and the window that started it. A payslip that a worker's data make fail is
// told at the run's end and the run goes on; any other failing step ends the run and reaches the caller,
// which shows it; payslips calculated before stay stored, and the failing one keeps its history as it was.
class CalculoNominas {
public:
    CalculoNominas(store::Sesion& sesion, EstadoCalculo& estado, DialogoCalculo& dialogo);

    // Whether a calculation stores its payslip. A run stores every payslip it calculates; the viewer's
    // recalculation of the payslip it shows (paging, the screen run's first payslip once more) only
    // presents it.
    enum class Historia { Graba, SoloPresenta };

    // Calculates and stores the payslip of every row of the state's selection (SeleccionCalculo: worker,
    // situation, year "yy", month, company), from its first row. Nothing at all when the selection is
    // empty, or when the dialog shows its range of workers and `consultaTrabajadores` (the workers with a
    // situation in the run's period) has no row. An extra-pay run over extra pays already stored asks first
    // whether to replace them, No the default: No keeps those and calculates the rest. A run that leaves rows
    // without a payslip says which and why (the extra pays kept among them), and one whose extra pays counted
    // days of a month not yet in the history says which days, in one message at its end. Tables that do not
    // open end the run with their error, the payslips before them stored.
    void CalculaSeleccion(dao::Recordset* consultaTrabajadores);

    // The rows of the last run that got no payslip, in the run's order.
    const std::vector<NominaSinCalcular>& SinCalcular() const { return sinCalcular_; }
    // Calculates the payslip of the state's run key: opens the company's and year's tables (unless the
    // payslip before left them open), reads the
    // worker, situation, contract type, centre and company, counts the period and its incidents, values the
    // concept lines, extra pays and sick leave, works out the bases, contributions, withholding and net pay,
    // presents it (not the arrears of a global arrears run) and, when asked, replaces its history: when the
    // net pay is above 0 or the month holds a maternity period, else the history of an earlier calculation
    // is removed. A row without concept lines gets no payslip, nor does an extra pay in a month in which no
    // pay of the worker's agreement falls due; a run that stores its payslips notes why. Arrears against a
    // year without a company-year database end the run after this row, with a message.
    void CalculaNomina(Historia historia);

    // The values of the payslip calculated last.
    const ValoresNomina& valores() const { return valores_; }

private:
    // Whether the slots hold the tables of the run key's company and year.
    bool tablasAbiertas() const;
    // A failure to open them raises its error.
    void abreTablas();
    // The payslip of the run key, stored; a worker's data that no calculation takes leave him without one, as
    // a row of the run that says why, and the run goes on.
    void calculaOSeSalta();
    bool hayConceptos(Historia historia);
    bool lineasDelMes(Historia historia);
    void saltaTrabajador(Historia historia, const QString& motivo);
    // Notes the run key's row as one without a payslip, for `motivo` said of the worker.
    void sinNomina(Historia historia, const QString& motivo, bool calculada = false);
    // The worker of the run key as the run's messages name him.
    QString trabajador() const;
    // The rows of an extra-pay run's selection whose extra pays stay as stored: none when none is stored or
    // the user answers that they are calculated again, else those stored.
    std::set<QStringList> pagasMantenidas(dao::Recordset& seleccion);
    // A row of the selection as its key (company, worker, situation, year, month) and as the run names it.
    static QStringList claveSeleccion(dao::Recordset& seleccion);
    static QString pagaGuardada(dao::Recordset& seleccion);

    store::Sesion& sesion_;
    EstadoCalculo& estado_;
    DialogoCalculo& dialogo_;
    schema::AperturaTablas apertura_;
    // The company and year whose tables the slots hold; empty when they may hold others.
    QString abiertas_;
    HistoricoNomina historico_;
    ValoresNomina valores_;
    std::vector<NominaSinCalcular> sinCalcular_;
    // The rows of the run whose stored extra pays the user kept.
    std::set<QStringList> mantenidas_;
    // The extra pays that counted days ahead of the history, as the end message says them.
    QStringList adelantadas_;
};

// What a run tells of the rows it left without a payslip: one line for each worker and reason, those not
// calculated first, then those calculated and not stored.
QString AvisoSinCalcular(const std::vector<NominaSinCalcular>& sinCalcular);
// What a run tells of the extra pays that counted days of their month ahead of its normal payslip.
QString AvisoDiasAdelantados(const QStringList& adelantadas);

// Copies the current row of a run's selection (worker, situation, year "yy", month, company) into the
// state's run key, as the run loop and the viewer's paging do before each payslip.
void TomaClaveSeleccion(EstadoCalculo& estado, dao::Recordset& seleccion);

} // namespace rendak
