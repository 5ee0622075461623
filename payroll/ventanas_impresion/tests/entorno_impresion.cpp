/*
 * Sets up the data the printing tests share. The constructor makes 00001 the active company and
 * fills three tables of the session. It writes no layout file: a test that needs one calls
 * parametros first, and a test that does not runs without a layout.
 */
#include "entorno_impresion.h"

#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/texto_registro.h"

#include "platform/forms/control.h"

#include <gtest/gtest.h>

namespace rendak::prueba {

testkit::Row fila(const std::map<int, rt::Variant>& campos) {
    // The map is ordered, so its last key is the highest position: naming fields 0 and 14 asks for
    // a row of 15. An empty map has no last key to read, hence the separate case of 0 fields.
    return testkit::rowWith(campos.empty() ? 0 : campos.rbegin()->first + 1, campos);
}

EntornoImpresion::EntornoImpresion() {
    entorno.setCompany({"00001", "Alfa, S.L.", "02", "15/03/02", "", "166,386"});
    entorno.putTable(ranuras::Empresas,
                     {fila({{0, "00001"}, {5, "Alfa, S.L."}}), fila({{0, "00002"}, {5, "Beta, S.A."}})});
    entorno.putTable(ranuras::EmpresasNom, {fila({{0, "00001"}, {14, "E"}})});
    entorno.putTable(ranuras::ConceptosNOM,
                     {{"001", "SALARIO BASE", "SAL.BASE"}, {"004", "PLUS TRANSPORTE", "PL.TRANS"}});
}

EntornoImpresion::~EntornoImpresion() {
    // The tables go before their folder does.
    for (store::Tabla& tabla : sesion().MiT) tabla.reset();
}

void EntornoImpresion::abiertaComoSeVe(const forms::Ventana& v) {
    EXPECT_FALSE(v.windowTitle().trimmed().isEmpty()) << v.Name().toStdString();
    ASSERT_NE(v.ActiveControl(), nullptr) << v.Name().toStdString();
    EXPECT_TRUE(v.ActiveControl()->canTakeFocus()) << v.Name().toStdString();
}

void EntornoImpresion::captura(forms::Ventana& v, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    if (!carpeta.isEmpty()) v.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

void EntornoImpresion::parametros(const char* defecto, const char* fichero, int longitud) {
    // The layout is built from the .rec source that bears the default's name, not from a .DAT.
    grabaTextoRegistro(sesion().RutaDatos + fichero, longitud,
                       textoDefecto(QStringLiteral(TOVEL_PARAMETRIZACION_SOURCES "/") +
                                    QString::fromLatin1(defecto).replace(".DAT", ".rec")));
}

} // namespace rendak::prueba
