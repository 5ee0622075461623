#pragma once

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

// The library's module state over a temporary program folder whose registry names the library: company 00001
// "Talleres Zubiri, S.L." in year 01, with its payroll data, its work centre 001 and its three contribution
// accounts (general 31 1234567 89, training 31 7654321 12, assimilated 31 1111111 33), worker 00012 with
// situations 001 and 002 in centre 001, and an empty table for each model; reset before and after each test.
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

// What a user does on a contract window: types into a box and leaves it for the next one.
void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto);
// Boxes Text1(desde) to Text1(hasta), as shown.
QStringList cajas(const forms::Ventana& v, int desde, int hasta);
bool enfocada(const forms::Ventana& v, int caja);
// The window as the contract printer prints it on continuous paper: its first sheet and its back.
QList<printer::RecordedPage> hojasImpresas(const forms::Ventana& v);
// Where a text printed on a sheet, in the millimetres of the tags; (-1, -1) when it did not print there.
QPointF impresoEn(const printer::RecordedPage& hoja, const QString& texto);

} // namespace mudral::prueba
