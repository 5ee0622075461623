#pragma once

#include "documents/altavo/modulo_altavo.h"
#include "documents/altavo/ventana_ta2.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace altavo::prueba {

// The library's module state over a temporary program folder whose registry names the library, on 20 March
// 2001: company 00001 "Talleres Zubiri, S.L." in year 01; worker 00012 JUAN PEREZ LOPEZ, born 15/03/1965,
// affiliated 31/1234567/76, of Estafeta 3 in Pamplona, with situations 001, 002 and 010 (the highest, a
// training contract 421 of the general regime, group 07, heading 126, category Aprendiz, in centre 01);
// worker 00005 ANA RUIZ without situations. Centre 01, Calle Mayor 2 in Pamplona (Navarra), insured by Mutua
// Navarra, has the general account 31 1111111 11, the training account 31 2222222 22 and the assimilated one
// 31 3333333 33. No movement is kept.
class EntornoAltavo : public ::testing::Test {
protected:
    EntornoAltavo();
    ~EntornoAltavo() override;

    store::Sesion& estado() { return moduloAltavo().sesion; }
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The kept movements in key order, every field as text (a date as "dd/mm/yy").
    std::vector<QStringList> movimientos();

    // The TA.2 window over the module state, shown.
    std::unique_ptr<VentanaTa2> abre();

    testkit::TempRegistry programa{{"Altavo", "Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Altavo"};
    general::SesionLibreria sesion{moduloAltavo().sesion};
};

// What a user does on the window: types into a box and leaves it for the save button.
void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto);
QString oculto(const forms::Ventana& v, const char* nombre, int indice);
bool enfocada(const forms::Ventana& v, const char* nombre, int indice);
// A click on a check box or an option button.
void marca(forms::Ventana& v, const char* nombre, int indice);

} // namespace altavo::prueba
