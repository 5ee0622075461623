#pragma once

#include "contracts/modelo/tests/entorno_contratos.h"
#include "contracts/modelo/ventana_contrato.h"
#include "contracts/mudral/mcon11.h"
#include "contracts/mudral/modulo_mudral.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace mudral::prueba {

// The library's module state over a temporary program folder whose registry names the library: the payroll
// records of ponEmpresaDeContratos and an empty table for each model; reset before and after each test.
class EntornoMudral : public ::testing::Test {
protected:
    EntornoMudral();
    ~EntornoMudral() override;

    store::Sesion& estado() { return moduloMudral().sesion; }
    // Builds a slot's table with its rows and puts it into the slot.
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The contracts of a model in key order, every field (the date as "dd/mm/yy").
    std::vector<QStringList> contratos(const ModelSpec& modelo = MCON11());

    // A model's window over the module state, shown.
    std::unique_ptr<VentanaContrato> abre(const ModelSpec& modelo = MCON11());
    // The same with worker 00012 typed and the window filled for him, the focus on the situation.
    std::unique_ptr<VentanaContrato> abreConTrabajador(const ModelSpec& modelo);

    testkit::TempRegistry programa{{"Mudral", "Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Mudral"};
    general::SesionLibreria sesion{moduloMudral().sesion};
};

} // namespace mudral::prueba
