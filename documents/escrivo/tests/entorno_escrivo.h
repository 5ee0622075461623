#pragma once

#include "contracts/modelo/ventana_contrato.h"
#include "documents/escrivo/modulo_escrivo.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace escrivo::prueba {

// The library's module state over a temporary program folder whose registry names the library, on 20 March
// 2001: company 00001 "Talleres Zubiri, S.L." of Pamplona in year 01; worker 00012 JUAN PEREZ LOPEZ, of
// Estafeta in Pamplona, with situation 001 (started 01/01/99) and situation 002 (started 01/06/00,
// registered 01/06/00, ended 15/03/01 at the end of a work contract, contract 402 "Obra o servicio
// determinado"), and situation 003 (started 10/05/98, contract 100 "Indefinido") listed last; no work centre,
// no payroll data of the company; both documents' tables empty. The company's year databases hold no payslip.
class EntornoEscrivo : public ::testing::Test {
protected:
    EntornoEscrivo();
    ~EntornoEscrivo() override;

    store::Sesion& estado() { return moduloEscrivo().sesion; }
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The payslips of the company's database of a year ("yy"), in its payroll history.
    void nominas(const QString& anio, const testkit::Rows& filas);
    // The rows of a document's table in key order, every field as text (a date as "dd/mm/yy").
    std::vector<QStringList> filas(ranuras::Ranura ranura);

    // A document's window over the module state, shown.
    std::unique_ptr<mudral::VentanaContrato> abre(const mudral::ModelSpec& modelo);

    testkit::TempRegistry programa{{"Escrivo", "Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Escrivo"};
    general::SesionLibreria sesion{moduloEscrivo().sesion};
};

// A normal payslip ("1 ") of a month of worker 00012's situation 002, its net pay and currency flag.
testkit::Row nomina(const char* mes, const char* neto, const char* moneda, const char* tipo = "1 ");

// What a user does on a document: types into a box and leaves it for the next one.
void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto);
// Boxes Text1(desde) to Text1(hasta), as shown.
QStringList cajas(const forms::Ventana& v, int desde, int hasta);
bool enfocada(const forms::Ventana& v, int caja);
// The window printed as a user prints it: the print button, and in the print dialog one copy on the printer
// given.
void imprime(forms::Ventana& v, const printer::DevicePtr& impresora);

} // namespace escrivo::prueba
