/*
 * Fills a payroll company with two employees, hands its session to the agreements module, and then
 * drives the employee agreement window as a user would, by focus, keys and mouse. The constructor
 * adds the company's rows first and assigns the session to the module last. The static helpers
 * take a window and find its controls by name and index, reading the grid and the boxes as shown.
 * The stored-row queries go to the database file instead, so a test can compare what the window
 * shows with what was written.
 */
#include "entorno_convenio_trabajador.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/registry.h"

#include "platform/com/registration.h"
#include "platform/forms/flex_grid.h"

#include <QDir>
#include <QTest>

namespace pactor::prueba {
namespace {

using empresa_nominas::Trabajador;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "4",    "12"};

// Opens the database by its path instead of going through the session's tables, and turns each row
// into one string with its fields separated by a blank. An empty field between two others
// therefore leaves two blanks together, and a query without rows gives an empty list.
QStringList consulta(const QString& ruta, const QString& sql) {
    const auto base = dao::DBEngine::OpenDatabase(ruta);
    const auto filas = base->OpenRecordset(sql, dao::dbOpenSnapshot);
    QStringList todas;
    for (; !filas->Eof(); filas->MoveNext()) {
        QStringList fila;
        for (int c = 0; c < filas->Fields().Count(); ++c) fila << filas->value(c).toString();
        todas << fila.join(u' ');
    }
    return todas;
}

} // namespace

EntornoConvenioTrabajador::EntornoConvenioTrabajador() {
    for (const char* libreria : {"Vistor", "Lookra", "Estadol", "Obrant", "Basteo"})
        com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
    e.centro();
    e.anadeTrabajador(kAna, 1);
    e.anadeTrabajador(kLuis, 2);
    e.lineas("00001", "03", "120000", "500");
    e.lineas("00002", "03", "100000", "500");
    namespace cp = campos::ConTrabajadorPagas;
    e.anade(ranuras::ConTrabajadorPagas, {{cp::campo0, "03"},
                                          {cp::campo1, "00001"},
                                          {cp::campo2, "001"},
                                          {cp::campo51, "03"},
                                          {cp::campo52, "30"}});
    namespace fe = campos::FormulasEmp;
    e.anade(ranuras::FormulasEmp, {{fe::campo0, "01"}, {fe::campo1, "ANTIGUEDAD"}, {fe::campo2, "ANT"}});
    // The member sesion was built from moduloPactor() before this body runs, so the module state
    // is emptied and refilled in place here.
    moduloPactor() = {};
    moduloPactor().sesion = e.sesion;
    // Cleared after the assignment above, which would otherwise bring the fixture's value back.
    moduloPactor().sesion.avisos = nullptr;
}

EntornoConvenioTrabajador::~EntornoConvenioTrabajador() {
    // The tables go before their folder does.
    moduloPactor() = {};
}

std::unique_ptr<MConTrabajador> EntornoConvenioTrabajador::abre() {
    auto ventana = std::make_unique<MConTrabajador>(sesion);
    ventana->Show();
    return ventana;
}

void EntornoConvenioTrabajador::clave(forms::Ventana& v, const QString& mes, const QString& trabajador,
                                      const QString& situacion) {
    testkit::setBox(v, 1, mes);
    testkit::setBox(v, 2, trabajador);
    // Entering box 3 makes the employee box be left, which is what brings up the proposed
    // situation; with no situation given the focus stays here.
    testkit::enterBox(v, 3);
    if (situacion.isEmpty()) return;
    testkit::setBox(v, 3, situacion);
    // Moving on to an entry box leaves the situation box, so its leave steps run on the typed
    // value.
    v.control("Text2", 1).SetFocus();
}

void EntornoConvenioTrabajador::pulsa(forms::Ventana& v, int fila, bool control) {
    auto& g = v.get<forms::FlexGrid>("Grid1");
    // The press gives the grid the focus first, as the mouse does.
    enfoca(v, "Grid1", -1);
    // visualRect is relative to the viewport, so a row scrolled out of sight would give a point
    // outside it and the click would miss; the scroll has to come first.
    g.scrollToItem(g.item(fila, 1));
    const QRect celda = g.visualRect(g.model()->index(fila, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier,
                      celda.center());
}

QStringList EntornoConvenioTrabajador::lineas(const forms::Ventana& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    QStringList numeros;
    // Row 0 is passed over, and rows with a blank number are left out, so a position in the result
    // need not match a grid row.
    for (int f = 1; f < g.Rows(); ++f)
        if (!g.TextMatrix(f, 1).isEmpty()) numeros << g.TextMatrix(f, 1);
    return numeros;
}

QStringList EntornoConvenioTrabajador::marcadas(const forms::Ventana& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    QStringList numeros;
    // The mark is read from the background colour of the number's cell, not from a selection. A
    // marked row without a number would add an empty string, unlike in lineas.
    for (int f = 1; f < g.Rows(); ++f)
        if (g.CellBackColorAt(f, 1) == 0x8000000D) numeros << g.TextMatrix(f, 1);
    return numeros;
}

QString EntornoConvenioTrabajador::entrada(const forms::Ventana& v, int caja) {
    return v.control("Text2", caja).prop("Text").toString();
}

QString EntornoConvenioTrabajador::extra(const forms::Ventana& v, int caja) {
    return v.control("Text3", caja).prop("Text").toString();
}

void EntornoConvenioTrabajador::enfoca(forms::Ventana& v, const QString& nombre, int indice) {
    forms::Control& c = v.control(nombre, indice);
    // The page comes forward first because a control on a hidden page cannot take the focus.
    testkit::showPages(c);
    c.SetFocus();
}

void EntornoConvenioTrabajador::escribe(forms::Ventana& v, const QString& nombre, int indice,
                                        const QString& texto) {
    enfoca(v, nombre, indice);
    v.control(nombre, indice).setProp("Text", QString());
    // The keys go to the widget that holds the focus inside the active control, since the
    // control's outer widget may not be the one that takes text.
    QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), texto);
}

void EntornoConvenioTrabajador::captura(forms::Ventana& v, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    // Without the variable nothing is written, so ordinary runs leave no files.
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    v.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

// The extras record is added after the loop, once per call, so even an empty list leaves extras.
// With 001 and 004 the call gives two lines, worth 150000 and 8000. The number is wrapped in a
// QString for the test against 001, because comparing two char pointers would compare addresses.
void EntornoConvenioTrabajador::convenioEmpresa(std::initializer_list<const char*> numeros) {
    namespace ec = campos::ConEmpresaConceptos;
    for (const char* numero : numeros)
        e.anade(ranuras::ConEmpresaConceptos, {{ec::campo0, "0000001"},
                                               {ec::campo1, "METAL"},
                                               {ec::campo2, "01"},
                                               {ec::campo3, "OFICIAL"},
                                               {ec::campo4, numero},
                                               {ec::campo6, "TM"},
                                               {ec::campo7, "A"},
                                               {ec::campo20, QString(numero) == "001" ? "150000" : "8000"}});
    namespace ep = campos::ConEmpresaPagas;
    e.anade(ranuras::ConEmpresaPagas, {{ep::campo0, "0000001"}, {ep::campo1, "07"}});
}

void EntornoConvenioTrabajador::categoria(const QString& trabajador, const QString& codigo) {
    dao::Recordset& situaciones = *e.sesion.tabla(ranuras::TrabajadoresVar);
    situaciones.setIndex("ICampo0_1");
    // The key is the employee and situation 001, which must already exist because the record found
    // is edited at once. Edit has to precede setValue, and the change is stored by Update.
    situaciones.Seek("=", {trabajador, "001"});
    situaciones.Edit();
    situaciones.setValue(campos::TrabajadoresVar::campo12, codigo);
    situaciones.Update();
}

QString EntornoConvenioTrabajador::anio() const {
    return schema::activeDatabasePath(e.sesion, schema::DatabaseKind::CompanyYear);
}

// The ORDER BY fixes the order of the rows, so a test can compare whole lists whatever order the
// window wrote them in.
QStringList EntornoConvenioTrabajador::lineasGuardadas() const {
    return consulta(anio(),
                    "SELECT campo0, campo1, campo2, campo3, campo5, campo19 FROM ConTrabajadorConceptos "
                    "ORDER BY campo0, campo1, campo2, campo3");
}

QStringList EntornoConvenioTrabajador::pagasGuardadas() const {
    return consulta(anio(),
                    "SELECT campo0, campo1, campo2, campo51, campo52 FROM ConTrabajadorPagas ORDER BY "
                    "campo0, campo1, campo2");
}

} // namespace pactor::prueba
