#pragma once

#include "company/m_historico.h"

#include "empresa_nominas.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace firmex::prueba {

// The payroll fixture's peseta company of 2001 at work centre 001, whose March payslips of Ana (00001,
// full-time) and Luis (00002, part-time, 4 hours a day) the payroll run wrote into the three history
// tables, seen by the company-data library as the main program hands it its tables; the lookup dialog is
// registered.
class EntornoHistorico : public ::testing::Test {
protected:
    EntornoHistorico();
    ~EntornoHistorico() override;

    std::unique_ptr<MHistorico> abre();
    // A payslip's key typed in: month and worker, each box left for the next, which proposes the worker's
    // latest situation and loads its payslip; then, when given, the situation typed over it and left.
    static void clave(MHistorico& v, const QString& mes, const QString& trabajador, const QString& situacion);
    // A click on a line of the grid, with Control held or not, as the mouse gives it.
    static void pulsa(MHistorico& v, int fila, bool control = false);
    // The line numbers the grid shows.
    static QStringList lineas(const MHistorico& v);
    // The grid lines shown marked.
    static QStringList marcadas(const MHistorico& v);
    // Every row of a history table, whole, in key order.
    std::vector<QStringList> filas(const QString& tabla) const { return e.filas(tabla); }
    // The company-year database's file.
    QString anio() const;
    // The three history tables.
    std::vector<std::vector<QStringList>> historia() const;
    // A Historico row of a kind for a worker's March, its gross pay given, written as the payroll run
    // writes a row.
    void pago(const QString& tipo, const QString& mes, const QString& trabajador, const QString& bruto);

    empresa_nominas::EmpresaNominas e{"01", "P"};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Firmex"};
    SesionFirmex sesion{moduloFirmex()};
};

} // namespace firmex::prueba
