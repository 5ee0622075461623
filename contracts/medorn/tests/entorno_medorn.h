#pragma once

#include "contracts/medorn/modulo_medorn.h"
#include "contracts/modelo/ventana_contrato.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace medorn::prueba {

// The library's module state over a temporary program folder whose registry names the library, for company
// 00001 in year 01, with the tables of its three models empty; reset before and after each test.
class EntornoMedorn : public ::testing::Test {
protected:
    EntornoMedorn();
    ~EntornoMedorn() override;

    store::Sesion& estado() { return moduloMedorn().sesion; }
    // Builds a slot's table with its rows and puts it into the slot.
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The rows of a model's table in key order, each field as text (the date as "dd/mm/yy").
    std::vector<QStringList> guardados(const mudral::ModelSpec& modelo);

    // The model's window over the module state, shown.
    std::unique_ptr<mudral::VentanaContrato> abre(const mudral::ModelSpec& modelo);

    testkit::TempRegistry programa{{"Medorn", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Medorn"};
    general::SesionLibreria sesion{moduloMedorn().sesion};
};

} // namespace medorn::prueba
