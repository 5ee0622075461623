/*
 * Builds the world the document tests run in and drives the windows as a user would. The
 * constructor resets the shared module state, fixes the clock and fills the tables; a test may
 * then replace rows, open a window with abre, type with tecleaYDeja, print with imprime and read
 * the results back with cajas or filas. Everything works on the one module state, so the
 * destructor empties it again for the next test.
 */
#include "entorno_escrivo.h"

#include "store/schema/campos.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/dates.h"

namespace escrivo::prueba {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;

EntornoEscrivo::EntornoEscrivo() {
    // The state is a static that outlives each test, so leftovers of an earlier test are cleared
    // before anything is set. Assigning in place keeps references to it valid.
    moduloEscrivo() = {};
    // A fixed moment keeps results that depend on today's date the same on whatever day the tests
    // run.
    rt::setClock([] { return QDateTime(QDate(2001, 3, 20), QTime(10, 0)); });
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 20);
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "20/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    // Fields 6 to 11 are the parts of the address. MNOTIFIN joins them with blanks, so the empty
    // field 9 leaves two blanks between "12" and "2".
    tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"},
                                                {5, "Talleres Zubiri, S.L."},
                                                {6, "CL"},
                                                {7, "Mayor"},
                                                {8, "12"},
                                                {9, ""},
                                                {10, "2"},
                                                {11, "A"},
                                                {12, "31001"},
                                                {13, "Pamplona"}})});
    tabla(ranuras::TrabajadoresFijo, {testkit::rowWith({{F::campo0, "00012"},
                                                        {F::campo1, "PEREZ"},
                                                        {F::campo2, "LOPEZ"},
                                                        {F::campo3, "JUAN"},
                                                        {F::campo10, "Estafeta 3"},
                                                        {F::campo15, "Pamplona"}})});
    // The latest start, 01/06/00, stands on the middle row: taking the first row, the last row or
    // the highest number would not give situation 002, which ordering by campo3 does.
    tabla(ranuras::TrabajadoresVar, {testkit::rowWith({{V::campo0, "00012"},
                                                       {V::campo1, "001"},
                                                       {V::campo3, rt::DateSerial(1999, 1, 1)},
                                                       {V::campo5, rt::DateSerial(1999, 1, 1)},
                                                       {V::campo6, rt::DateSerial(1999, 12, 31)},
                                                       {V::campo7, "Fin de contrato"},
                                                       {V::campo19, "401"},
                                                       {V::campo21, "Eventual por circunstancias"}}),
                                     testkit::rowWith({{V::campo0, "00012"},
                                                       {V::campo1, "002"},
                                                       {V::campo3, rt::DateSerial(2000, 6, 1)},
                                                       {V::campo5, rt::DateSerial(2000, 6, 1)},
                                                       {V::campo6, rt::DateSerial(2001, 3, 15)},
                                                       {V::campo7, "Fin de la obra contratada"},
                                                       {V::campo19, "402"},
                                                       {V::campo21, "Obra o servicio determinado"}}),
                                     testkit::rowWith({{V::campo0, "00012"},
                                                       {V::campo1, "003"},
                                                       {V::campo3, rt::DateSerial(1998, 5, 10)},
                                                       {V::campo5, rt::DateSerial(1998, 5, 10)},
                                                       {V::campo19, "100"},
                                                       {V::campo21, "Indefinido"}})});
    // Empty tables, not empty slots: tablaAbierta raises on an empty slot, while a table without
    // rows just yields nothing.
    tabla(ranuras::Centros, {});
    tabla(ranuras::EmpresasNom, {});
    tabla(ranuras::MNOTFINCON, {});
    tabla(ranuras::MFINIQUITO, {});
    // Only year 01 gets a database here, without payslips; a test that needs some calls nominas
    // again with its rows.
    nominas(QStringLiteral("01"), {});
}

// This body runs before the members are destroyed, so the temporary folder of programa still
// exists while the state lets go of its tables.
EntornoEscrivo::~EntornoEscrivo() {
    // The tables go before their folder does.
    moduloEscrivo() = {};
    // Otherwise the fixed clock would stay set for tests that run after this fixture.
    rt::setClock({});
}

void EntornoEscrivo::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

void EntornoEscrivo::nominas(const QString& anio, const testkit::Rows& filas) {
    testkit::buildCompanyTables(estado(), schema::DatabaseKind::CompanyYear, anio,
                                {{QStringLiteral("Historico"), filas}});
}

std::vector<QStringList> EntornoEscrivo::filas(ranuras::Ranura ranura) {
    dao::Recordset& t = *estado().tabla(ranura);
    // The index gives the key order. It is set on the slot's own recordset, not on a copy, so
    // other users of that table see the change too.
    t.setIndex(QStringLiteral("ICampo0_1"));
    return testkit::rowsOf(t, t.Fields().Count(), QStringLiteral("dd/mm/yy"));
}

// The window shares the module's print state, so a printer chosen in one window carries over to
// the next until a test resets imprContrato.
std::unique_ptr<mudral::VentanaContrato> EntornoEscrivo::abre(const mudral::ModelSpec& modelo) {
    auto ventana = std::make_unique<mudral::VentanaContrato>(modelo, sesion, moduloEscrivo().imprContrato);
    ventana->Show();
    return ventana;
}

// The arguments do not follow the field order: nomina("02", "154321", "P") stores "1 " in campo0,
// "02" in campo1, the net pay in campo24 and "P" in campo29. Situation 002 is the one
// proponSituacion picks for this worker.
testkit::Row nomina(const char* mes, const char* neto, const char* moneda, const char* tipo) {
    return testkit::rowWith({{H::campo0, tipo},
                             {H::campo1, mes},
                             {H::campo2, "00012"},
                             {H::campo3, "002"},
                             {H::campo24, neto},
                             {H::campo29, moneda}});
}

void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    testkit::leaveBox(v);
}

// Both ends are included; a desde above hasta gives an empty list.
QStringList cajas(const forms::Ventana& v, int desde, int hasta) {
    QStringList textos;
    for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
    return textos;
}

// Compares the controls' addresses, so another box holding the same text does not count as
// focused.
bool enfocada(const forms::Ventana& v, int caja) {
    return v.ActiveControl() == &v.control(QStringLiteral("Text1"), caja);
}

void imprime(forms::Ventana& v, const printer::DevicePtr& impresora) {
    const printer::PrintersOverride impresoras({impresora}, 0);
    // Set up before the button is pressed, because the dialog opens and is answered while that
    // press is still running.
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        testkit::setBox(d, 1, "1");
        // The certificate's dialog asks for the basic copy as well.
        if (d.control("Text1", 2).Visible()) d.control("Text1", 2).setProp("Text", "N");
        testkit::press(d, "Impresora");
    });
    testkit::press(v, "Impresora");
    // Fails both when the button opened no dialog and when it opened more than one.
    EXPECT_EQ(dialogo.count(), 1);
}

} // namespace escrivo::prueba
