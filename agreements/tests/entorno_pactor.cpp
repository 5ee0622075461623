/*
 * Builds the module's session from nothing over a temporary folder and clears it again afterwards,
 * so that tests share no state through the global module. Tables are put into their slots by tabla
 * and read back by filas, while listado opens the database file itself to see the scratch listing
 * rows. The two free functions read focus and box texts from a window.
 */
#include "entorno_pactor.h"

#include "store/schema/database_files.h"

#include "platform/forms/ventana.h"

namespace pactor::prueba {

EntornoPactor::EntornoPactor() {
    moduloPactor() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "05/03/01",
                                   .imputacion = "N",
                                   .cambioEuro = "166,386"});
    // A test that wants rows in one of these slots puts another table in its place with tabla.
    for (ranuras::Ranura r :
         {ranuras::ConceptosNOM, ranuras::FormulasGen, ranuras::ConGeneralConceptos, ranuras::FormulasEmp,
          ranuras::ConEmpresaConceptos, ranuras::Listados, ranuras::ListadosNOM})
        tabla(r, {});
}

EntornoPactor::~EntornoPactor() {
    // The tables go before their folder does.
    moduloPactor() = {};
}

void EntornoPactor::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoPactor::filas(ranuras::Ranura ranura, int campos) {
    return testkit::rowsOf(*estado().tabla(ranura), campos);
}

std::vector<QStringList> EntornoPactor::listado(schema::DatabaseKind base) {
    // The path follows the session's active company, and a base other than General is taken to
    // hold ListadosNOM.
    auto bd = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), base));
    auto tabla = bd->OpenRecordset(base == schema::DatabaseKind::General ? "Listados" : "ListadosNOM",
                                   dao::dbOpenTable);
    tabla->setIndex("ICampo0_1");
    return testkit::rowsOf(*tabla, 3);
}

bool enfocada(const forms::Ventana& v, const QString& nombre, int indice) {
    return v.ActiveControl() == v.findControl(nombre, indice);
}

QStringList cajas(const forms::Ventana& v, int n) {
    QStringList textos;
    for (int i = 1; i <= n; ++i) textos << testkit::boxText(v, i);
    return textos;
}

} // namespace pactor::prueba
