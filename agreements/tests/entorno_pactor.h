#pragma once

#include "agreements/modulo_pactor.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace pactor::prueba {

// The library's module state over a temporary program folder whose registry names the lookup dialog and the
// listing grid: company 00001 of year 01 active, and the library's tables empty in their slots (the concept
// catalogue, the general formulas and agreement lines, the company's formulas and agreement lines). Reset
// before and after each test.
class EntornoPactor : public ::testing::Test {
protected:
    EntornoPactor();
    ~EntornoPactor() override;

    store::Sesion& estado() { return moduloPactor().sesion; }
    // Builds a slot's table with its rows and puts it into the slot.
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // Every row of a slot's table, its first `campos` fields, in its current order.
    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos);
    // Every row of a scratch listing table of the companies (General) or the company's database, its first
    // three fields, by the first two.
    std::vector<QStringList> listado(schema::DatabaseKind base);

    // A window of the library, shown.
    template <class V> std::unique_ptr<V> abre() {
        auto ventana = std::make_unique<V>(sesion);
        ventana->Show();
        return ventana;
    }

    testkit::TempRegistry programa{{"Pactor", "Vistor", "Lookra", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Pellindo"};
    SesionPactor sesion{moduloPactor()};
};

// Whether the control has the focus.
bool enfocada(const forms::Ventana& v, const QString& nombre, int indice = -1);
// The texts of the boxes Text1(1) to Text1(n).
QStringList cajas(const forms::Ventana& v, int n);

} // namespace pactor::prueba
