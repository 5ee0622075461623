#pragma once

#include "payroll/ventanas_calculo/m_calculo_nomina.h"

#include "empresa_nominas.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace rendak::prueba {

// The payroll fixture's company 00001 "TALLERES DE PRUEBA, S.L." (pesetas in 2001, euros in 2002) with work
// centre 001 and three workers of it, 00001 Ana, 00002 Luis and 00003 Eva, each in situation 001 since
// 01/01/2000 (joined that day, still open), with their agreement lines for March; the lookup dialog is
// registered, the working date is 31/03 of the year, and the run dialog opens over the session.
class EntornoCalculo : public ::testing::Test {
protected:
    explicit EntornoCalculo(const QString& anio = QStringLiteral("01"),
                            const QString& moneda = QStringLiteral("P"));
    ~EntornoCalculo() override;

    store::Sesion& sesion() { return e.sesion; }
    QString anio() const { return e.anio; }

    // Another company in Empresas; with `datos`, its databases of the year built as the main program builds
    // them, with work centre 001 and the given workers. The session is left on company 00001.
    void otraEmpresa(const QString& codigo, const QString& nombre, bool datos,
                     const std::vector<empresa_nominas::Trabajador>& trabajadores = {});
    // The company's databases of another year.
    void otroAnio(const QString& anio);
    // Runs SQL on the company database of 00001 (or another company).
    void ejecutaEnEmpresa(const QString& sql, const std::vector<rt::Variant>& parametros,
                          const QString& empresa = QStringLiteral("00001"));
    // A situation's start and end, and the worker's joining and leaving dates ("dd/mm/yyyy", empty for none).
    void fechas(const QString& trabajador, const QString& situacion, const QString& inicio,
                const QString& fin, const QString& alta, const QString& baja);
    // A situation of its own for a worker, in centre 001, dated as `fechas` says.
    void situacion(const QString& trabajador, const QString& codigo, const QString& inicio,
                   const QString& fin);
    // Work centre `codigo`, and the section of a worker's situation with its row of Secciones.
    void centro(const QString& codigo, const QString& nombre);
    void seccion(const QString& trabajador, const QString& centro, const QString& codigo,
                 const QString& nombre, bool enSecciones = true);

    std::unique_ptr<MCalculoNomina> abre(MCalculoNomina::DialogoImpresion impresion = [](MCalculoNomina&) {});
    static QString etiqueta(const forms::Ventana& v, int fila);
    static bool visible(const forms::Ventana& v, int i);
    // The rows of the run's selection table, as text: worker, situation, year, month, company.
    std::vector<QStringList> listados();
    // With TOVEL_SMOKE_SHOTS naming a folder, the window's picture goes there as <nombre>.png.
    static void captura(forms::Ventana& v, const QString& nombre);

    empresa_nominas::EmpresaNominas e;
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{QStringLiteral("Rendak")};
    general::SesionLibreria ventanas{e.sesion};
};

} // namespace rendak::prueba
