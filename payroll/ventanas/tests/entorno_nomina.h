#pragma once

#include "payroll/ventanas/nomina.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace rendak::prueba {

// A row of a shipped table given by field position; the fields not named are Null.
testkit::Row fila(const std::map<int, rt::Variant>& campos);

// Company 00001 "Alfa, S.L." in year 02 (euros, or pesetas at 166,386 to the euro) with one worker, 00007
// Ana García López, in situation 002: joined on 15/03/02, accident-rate heading 001, contract type 100 of
// unemployment class 1, work centre 001, withholding 15 %. The concept catalogue holds 001 SALARIO, 005
// TRANSP., 175 H.COMPL. and 186 EMBARGO; the rate tables give the worker 4,7 % common, 1,55 + 0,1 %
// unemployment and 0,1 % training.
class EntornoNomina : public ::testing::Test {
protected:
    explicit EntornoNomina(const QString& moneda = QStringLiteral("E"));
    ~EntornoNomina() override;

    store::Sesion& sesion() { return entorno.session; }
    // Every row of a slot's table in its current order, its first `campos` fields as text.
    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos);

    std::unique_ptr<Nomina> abre();
    static QString lista(const Nomina& v, int i);
    // The focus into each box in turn and its text replaced, as typing it would leave it.
    static void escribe(Nomina& v, const std::vector<std::pair<int, QString>>& cajas);
    // A choice of a list.
    static void elige(Nomina& v, int i, const QString& texto);
    // The key of a payslip typed in: month, type, worker and situation; leaving the situation loads it.
    static void clave(Nomina& v, const QString& mes, const QString& tipo, const QString& trabajador = "7",
                      const QString& situacion = "2");

    testkit::SessionFixture<> entorno{"02", {"Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Rendak"};
    general::SesionLibreria ventanas{entorno.session};
};

} // namespace rendak::prueba
