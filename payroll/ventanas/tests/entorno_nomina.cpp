/*
 * Seeds the session's tables with the data one payslip needs, opens the payslip window over that
 * session and drives it through focus, typing and list choices. Rows go in by field position and
 * are read back as text straight from the slot tables, so a test can compare what was stored
 * without relying on what the window shows. The constructor has filled the tables before a test
 * body starts, so a test that needs other data replaces a table before it calls abre.
 */
#include "entorno_nomina.h"

#include "platform/forms/lists.h"
#include "platform/runtime/dates.h"
#include "testkit/schema_tables.h"

namespace rendak::prueba {

// The row is as wide as the highest position named plus one: positions 0 and 5 give six fields, 1
// to 4 Null. An empty map gives no fields, tested first because rbegin has nothing to point at.
testkit::Row fila(const std::map<int, rt::Variant>& campos) {
    testkit::Row valores(campos.empty() ? 0 : campos.rbegin()->first + 1, rt::Variant(rt::Null));
    for (const auto& [posicion, valor] : campos) valores[posicion] = valor;
    return valores;
}

namespace {

rt::Variant fecha(const char* texto) {
    return rt::Variant(rt::DateValue(QString::fromLatin1(texto)));
}

// The history tests rest on these rates: on a base of 1000, 23,60, 6,20, 0,40 and 0,60 give the
// costs 236, 62, 4 and 6, so a change here moves those figures.
testkit::Row tarifa() {
    return fila({{0, "001"},
                 {53, "23,60"},
                 {54, "4,70"},
                 {57, "2,00"},
                 {60, "4,70"},
                 {62, "6,20"},
                 {63, "1,55"},
                 {65, "6,70"},
                 {66, "1,60"},
                 {68, "7,70"},
                 {69, "2,35"},
                 {71, "0,40"},
                 {74, "0,60"},
                 {75, "0,10"}});
}

} // namespace

EntornoNomina::EntornoNomina(const QString& moneda) {
    entorno.setCompany({"00001", "Alfa, S.L.", "02", "01/03/02", "", "166,386"});
    entorno.putTable(ranuras::Empresas, {fila({{0, "00001"}, {4, "B31000003"}, {5, "Alfa, S.L."}})});
    entorno.putTable(ranuras::EmpresasNom, {fila({{0, "00001"}, {14, moneda}})});
    entorno.putTable(ranuras::ConceptosNOM, {{"001", "Salario base", "SALARIO"},
                                             {"005", "Plus transporte", "TRANSP."},
                                             {"175", "Horas complementarias", "H.COMPL."},
                                             {"186", "Embargo", "EMBARGO"}});
    // The history test charges heading 001 at 90 %: 2,50 gives 2,25, and 1,55 gives 1,395, rounded
    // to 1,40.
    entorno.putTable(ranuras::Epigrafes,
                     {{"001", "Oficinas", "2,50", "1,55"}, {"126", "I.T.", "3,00", "2,00"}});
    entorno.putTable(ranuras::TrabajadoresFijo, {fila({{0, "00007"},
                                                       {1, "García"},
                                                       {2, "López"},
                                                       {3, "Ana"},
                                                       {4, "1"},
                                                       {5, "12345678Z"},
                                                       {6, "31"},
                                                       {7, "12345678"},
                                                       {8, "89"},
                                                       {21, "G"}})});
    // The first situation ends the day before the second starts, and a null end date leaves the
    // second open. Its start on 15 March makes the period of a March payslip 17 days.
    const auto situacion = [](const char* codigo, const char* desde, const char* hasta) {
        return fila({{0, "00007"},
                     {1, codigo},
                     {2, "Oficial"},
                     {3, fecha(desde)},
                     {4, hasta ? fecha(hasta) : rt::Variant(rt::Null)},
                     {5, fecha(desde)},
                     {8, fecha("15/03/2002")},
                     {9, "0012"},
                     {10, "0000042"},
                     {13, "OFICIAL 1ª"},
                     {15, "001"},
                     {17, "05"},
                     {19, "100"},
                     {20, "00"},
                     {44, "15"},
                     {49, "001"}});
    };
    entorno.putTable(ranuras::TrabajadoresVar,
                     {situacion("001", "01/01/2001", "14/03/2002"), situacion("002", "15/03/2002", nullptr)});
    entorno.putTable(ranuras::Centros, {fila({{0, "001"},
                                              {1, "Central"},
                                              {2, "C/ Mayor 1"},
                                              {7, "31"},
                                              {8, "1234567"},
                                              {9, "76"},
                                              {10, "31"},
                                              {11, "7654321"},
                                              {12, "79"}})});
    entorno.putTable(ranuras::Cotizacion, {tarifa()});
    entorno.putTable(ranuras::CotizacionEuros, {tarifa()});
    entorno.putTable(ranuras::Contratos, {fila({{0, "100"}, {1, "00"}, {4, "0"}, {16, "1"}})});
    for (ranuras::Ranura r : {ranuras::Nomina, ranuras::Historico, ranuras::HistoricoCon,
                              ranuras::HistoricoTc, ranuras::ConTrabajadorPagas})
        entorno.putTable(r);
}

// Members are destroyed after this body, in reverse order of declaration, so entorno goes last,
// after the window library built on its session.
EntornoNomina::~EntornoNomina() {
    // The tables go before their folder does.
    for (store::Tabla& tabla : sesion().MiT) tabla.reset();
}

std::vector<QStringList> EntornoNomina::filas(ranuras::Ranura ranura, int campos) {
    return testkit::rowsOf(*sesion().tabla(ranura), campos);
}

std::unique_ptr<Nomina> EntornoNomina::abre() {
    // The printing dialogs belong to the printing library, tried with it.
    auto ventana = std::make_unique<Nomina>(ventanas, Nomina::Impresion{[](Nomina&) {}, [](Nomina&) {}});
    ventana->Show();
    return ventana;
}

QString EntornoNomina::lista(const Nomina& v, int i) {
    return v.control("Combo1", i).prop("Text").toString();
}

// The last box keeps the focus, so what the window does on leaving a box has not yet run for it;
// callers follow with leaveBox or move the focus.
void EntornoNomina::escribe(Nomina& v, const std::vector<std::pair<int, QString>>& cajas) {
    for (const auto& [i, texto] : cajas) testkit::setBox(v, i, texto);
}

void EntornoNomina::elige(Nomina& v, int i, const QString& texto) {
    auto& lista = v.get<forms::ComboBox>("Combo1", i);
    lista.SetFocus();
    // Style 0 is the combo whose text can be typed. Other styles need an entry equal to the whole
    // text; when there is none, the choice stays as it was and nothing is reported.
    if (lista.Style() == 0) {
        lista.SetText(texto);
        return;
    }
    for (int k = 0; k < lista.ListCount(); ++k)
        if (lista.List(k) == texto) lista.SetListIndex(k);
}

// The situation comes last because leaving it loads the payslip, and month, type and worker must
// be in place by then. Short texts will do: 3, 7 and 2 end up stored as 03, 00007 and 002.
void EntornoNomina::clave(Nomina& v, const QString& mes, const QString& tipo, const QString& trabajador,
                          const QString& situacion) {
    testkit::setBox(v, 0, mes);
    elige(v, 1, tipo);
    testkit::setBox(v, 2, trabajador);
    testkit::setBox(v, 3, situacion);
    testkit::leaveBox(v);
}

} // namespace rendak::prueba
