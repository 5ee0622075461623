#pragma once

#include "contracts/medorn/modulo_medorn.h"
#include "contracts/modelo/tests/entorno_contratos.h"
#include "contracts/modelo/ventana_contrato.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace medorn::prueba {

// The library's module state over a temporary program folder whose registry names the library, the lookup
// library and the conversion-contract library (whose state this one must leave alone), for company
// 00001 in year 01, with its payroll tables and the tables of the three models empty; reset before and after
// each test.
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

    testkit::TempRegistry programa{{"Medorn", "Mudral", "Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Medorn"};
    general::SesionLibreria sesion{moduloMedorn().sesion};
};

using mudral::prueba::cajas;
using mudral::prueba::enfocada;
using mudral::prueba::hojasImpresas;
using mudral::prueba::ponEmpresaDeContratos;
using mudral::prueba::ponSesionDeContratos;
using mudral::prueba::tecleaYDeja;
// Where a text prints on a sheet, in whole millimetres as the tags give them (the sheet printed `ajuste` mm
// higher); (-1, -1) when it does not.
QPoint impresoEn(const printer::RecordedPage& hoja, const QString& texto,
                 double ajuste = mudral::AjusteVerticalContratos);
// The font a text prints in; the default font when it does not print.
printer::Font fuenteDe(const printer::RecordedPage& hoja, const QString& texto);

} // namespace medorn::prueba
