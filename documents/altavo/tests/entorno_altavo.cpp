/*
 * Sets up the state the TA.2 window tests run on, and the helpers that act on the window as a user
 * would. The constructor clears the shared module state, fixes the clock and the working date, and
 * fills the tables; the destructor undoes this while the temporary folder still exists. Tests then
 * open a window with abre(), type or click, and read the kept rows back through movimientos().
 */
#include "entorno_altavo.h"

#include "store/schema/campos.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/runtime/dates.h"

#include <QTest>

namespace altavo::prueba {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;

namespace {

// Only the situation number and the contract code vary; every row belongs to worker 00012 and
// centre 01.
testkit::Row situacion(const char* numero, const char* contrato) {
    return testkit::rowWith({{V::campo0, "00012"},
                             {V::campo1, numero},
                             {V::campo3, rt::DateSerial(2000, 1, 1)},
                             {V::campo13, "Aprendiz"},
                             {V::campo15, "126"},
                             {V::campo17, "07"},
                             {V::campo19, contrato},
                             {V::campo48, "0"},
                             {V::campo49, "01"}});
}

} // namespace

EntornoAltavo::EntornoAltavo() {
    // The module state is static and outlives each test, so it is cleared before anything is put
    // in it.
    moduloAltavo() = {};
    // The clock and FechaTrabajo below name the same day, so a date taken from either one agrees.
    rt::setClock([] { return QDateTime(QDate(2001, 3, 20), QTime(10, 0)); });
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 20);
    // The exchange rate is text with a decimal comma, 166,386 pesetas to the euro.
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "20/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    // Worker 00005 has just a code, one surname and a name, which gives the tests a record with
    // its other fields left out. It is listed after 00012, so the rows are not in code order.
    tabla(ranuras::TrabajadoresFijo,
          {testkit::rowWith({{F::campo0, "00012"},
                             {F::campo1, "PEREZ"},
                             {F::campo2, "LOPEZ"},
                             {F::campo3, "JUAN"},
                             {F::campo5, "15123456J"},
                             {F::campo6, "31"},
                             {F::campo7, "1234567"},
                             {F::campo8, "76"},
                             {F::campo9, "CL"},
                             {F::campo10, "Estafeta"},
                             {F::campo11, "3"},
                             {F::campo15, "Pamplona"},
                             {F::campo16, "Navarra"},
                             {F::campo17, "31001"},
                             {F::campo19, rt::DateSerial(1965, 3, 15)}}),
           testkit::rowWith({{F::campo0, "00005"}, {F::campo1, "RUIZ"}, {F::campo3, "ANA"}})});
    // The highest situation, 010, is put in the middle on purpose of order: taking the last row
    // given would yield 002 instead.
    tabla(ranuras::TrabajadoresVar,
          {situacion("001", "100"), situacion("010", "421"), situacion("002", "100")});
    // Each account number repeats a digit of its own, so a test can tell from the number alone
    // which account was used.
    tabla(ranuras::Centros, {testkit::rowWith({{C::campo0, "01"},
                                               {C::campo2, "Calle Mayor 2"},
                                               {C::campo3, "Pamplona"},
                                               {C::campo5, "Navarra"},
                                               {C::campo7, "31"},
                                               {C::campo8, "1111111"},
                                               {C::campo9, "04"},
                                               {C::campo10, "31"},
                                               {C::campo11, "2222222"},
                                               {C::campo12, "77"},
                                               {C::campo13, "31"},
                                               {C::campo14, "3333333"},
                                               {C::campo15, "53"},
                                               {C::campo17, "Mutua Navarra"}})});
    // The table has to exist even with no rows, because movimientos() dereferences it without a
    // check.
    tabla(ranuras::Mta2, {});
}

// The body of a destructor runs before the members are destroyed, so programa still holds its
// folder here.
EntornoAltavo::~EntornoAltavo() {
    // The tables go before their folder does.
    moduloAltavo() = {};
    // The fixed clock is set outside this object and would otherwise outlast the test.
    rt::setClock({});
}

void EntornoAltavo::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

// The index fixes the order of the rows, so expected results do not depend on the order of saving.
// It stays set on the recordset afterwards, which is the one in the module state.
std::vector<QStringList> EntornoAltavo::movimientos() {
    dao::Recordset& t = *estado().tabla(ranuras::Mta2);
    t.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
    return testkit::rowsOf(t, t.Fields().Count(), QStringLiteral("dd/mm/yy"));
}

// Tables are read from the module state, so a test that needs other rows calls tabla() before
// this. The caller owns the window.
std::unique_ptr<VentanaTa2> EntornoAltavo::abre() {
    auto ventana = std::make_unique<VentanaTa2>(sesion, moduloAltavo().imprContrato);
    ventana->Show();
    return ventana;
}

void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    testkit::leaveBox(v);
}

// Takes a control by name and index, so it also reaches texts that are not among the numbered
// boxes.
QString oculto(const forms::Ventana& v, const char* nombre, int indice) {
    return v.control(QString::fromLatin1(nombre), indice).prop("Text").toString();
}

// Compares addresses: it must be that very control, not one with equal contents.
bool enfocada(const forms::Ventana& v, const char* nombre, int indice) {
    return v.ActiveControl() == &v.control(QString::fromLatin1(nombre), indice);
}

// Sends a mouse click instead of setting a property, so the control reacts as it does to a user.
// The point lies 6 pixels in from the top left corner; without it QTest would click the centre of
// the widget.
void marca(forms::Ventana& v, const char* nombre, int indice) {
    QTest::mouseClick(v.control(QString::fromLatin1(nombre), indice).widget(), Qt::LeftButton, {},
                      QPoint(6, 6));
}

} // namespace altavo::prueba
