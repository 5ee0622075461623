#pragma once

#include "contracts/modelo/tests/entorno_contratos.h"
#include "contracts/modelo/ventana_contrato.h"
#include "contracts/perlant/modulo_perlant.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace perlant::prueba {

using namespace mudral::prueba;

// The library's module state over a temporary program folder whose registry names the library: the payroll
// records of ponEmpresaDeContratos and the empty tables of the four models; reset before and after each test.
class EntornoPerlant : public ::testing::Test {
protected:
    EntornoPerlant();
    ~EntornoPerlant() override;

    store::Sesion& estado() { return moduloPerlant().sesion; }
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The contracts a model keeps, in key order, every field (the date as "dd/mm/yy").
    std::vector<QStringList> contratos(const mudral::ModelSpec& modelo);

    // The model's window over the module state, shown.
    std::unique_ptr<mudral::VentanaContrato> abre(const mudral::ModelSpec& modelo);
    // The model opened as the main program opens it, through the library's entry, and worked by `usuario`.
    void porLaEntrada(const mudral::ModelSpec& modelo,
                      const std::function<void(mudral::VentanaContrato&)>& usuario);

    testkit::TempRegistry programa{{"Perlant", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Perlant"};
    general::SesionLibreria sesion{moduloPerlant().sesion};
};

// A window opens with the focus in the worker box, which keeps it the first time it is left blank; leaving it
// so once lets the user go on elsewhere.
void dejaElTrabajadorEnBlanco(forms::Ventana& v);

} // namespace perlant::prueba
