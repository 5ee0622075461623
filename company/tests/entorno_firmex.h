#pragma once

#include "company/emp_ma01.h"
#include "company/modulo_firmex.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace firmex::prueba {

// A company row of Empresas: code, delegation, NIF and name; the other fields empty.
testkit::Row empresa(const QString& codigo, const QString& nombre, const QString& nif = {},
                     const QString& delegacion = {});
// A payroll row of EmpresasNom: code, identification type, agreement code and currency.
testkit::Row nominas(const QString& codigo, const QString& moneda, const QString& tipo = "1",
                     const QString& convenio = {});

// The library's module state over a temporary program folder whose registry names the lookup dialog and the
// listing grid, with the companies tables in their slots; reset before and after each test.
class EntornoFirmex : public ::testing::Test {
protected:
    EntornoFirmex();
    ~EntornoFirmex() override;

    store::Sesion& estado() { return moduloFirmex().sesion; }
    // Builds a slot's table of the companies database with its rows and puts it into the slot.
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The session's active company and year.
    void activa(const QString& codigo, const QString& anio);
    // Every row of a slot's table, its first `campos` fields, in its current order.
    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos);
    // Creates an empty file in the data folder.
    void fichero(const QString& nombre);
    // The company files of the data folder (databases, layout files), by name.
    QStringList datos() const;

    testkit::TempRegistry programa{{"Firmex", "Vistor", "Lookra", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Firmex"};
};

// The company window over the module state, with three companies on file (00003 Gamma in euros, 00012 Doce
// in pesetas, 00020 Veinte without payroll data) and one NIF registry row.
class EntornoVentana : public EntornoFirmex {
protected:
    EntornoVentana();

    std::unique_ptr<EmpMa01> abre();
    static bool opcion(const EmpMa01& v, const QString& nombre, int indice);
    // The codes of a slot's rows, in its current order.
    QStringList codigos(ranuras::Ranura ranura);

    SesionFirmex sesion{moduloFirmex()};
};

} // namespace firmex::prueba
