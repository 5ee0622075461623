#pragma once

#include "agreements/m_con_trabajador.h"

#include "empresa_nominas.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pactor::prueba {

// The payroll fixture's peseta company of 2001 as the agreements library sees it: Ana (00001) and Luis
// (00002) at work centre 001 with their March lines (base salary 001 and transport 004), Ana's March extras
// record with a seniority step of 3 years worth 30, and company formula 01 "ANT" (the seniority amount); the
// lookup dialog, the listing grid and the employees library are registered.
class EntornoConvenioTrabajador : public ::testing::Test {
protected:
    EntornoConvenioTrabajador();
    ~EntornoConvenioTrabajador() override;

    std::unique_ptr<MConTrabajador> abre();
    // Month, employee and situation typed, each box left for the next, as a user keys them; the situation
    // only when given (leaving the employee proposes his latest one).
    static void clave(forms::Ventana& v, const QString& mes, const QString& trabajador,
                      const QString& situacion = {});
    // A click on a row of the grid, which takes the focus, with Ctrl held or not.
    static void pulsa(forms::Ventana& v, int fila, bool control = false);
    // The concept numbers the grid shows, and those shown marked.
    static QStringList lineas(const forms::Ventana& v);
    static QStringList marcadas(const forms::Ventana& v);
    // The text of an entry box Text2(i) and of an extras box Text3(i).
    static QString entrada(const forms::Ventana& v, int caja);
    static QString extra(const forms::Ventana& v, int caja);
    // The focus into a control (its tab shown first), the control emptied and the text typed key by key.
    static void escribe(forms::Ventana& v, const QString& nombre, int indice, const QString& texto);
    // The focus into a control, its tab shown first.
    static void enfoca(forms::Ventana& v, const QString& nombre, int indice);
    // A picture of the window when TOVEL_SMOKE_SHOTS names a folder.
    static void captura(forms::Ventana& v, const QString& nombre);

    // Agreement 0000001 of the company, category 01 OFICIAL, with a line of kind TM for each number given
    // (001 worth 150000, any other 8000), and its extras with a first pay in July.
    void convenioEmpresa(std::initializer_list<const char*> numeros);
    // The category of the employee's situation 001.
    void categoria(const QString& trabajador, const QString& codigo);

    // The company-year database's file.
    QString anio() const;
    // Every stored line as "month worker situation number kind amount", and every extras record as
    // "month worker situation" and its first seniority step's years and value.
    QStringList lineasGuardadas() const;
    QStringList pagasGuardadas() const;

    empresa_nominas::EmpresaNominas e{"01", "P"};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Pellindo"};
    SesionPactor sesion{moduloPactor()};
};

} // namespace pactor::prueba
