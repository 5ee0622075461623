#include "advertising/core/destino_pagina.h"
#include "advertising/core/primera_linea.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "testkit/raised_error.h"

namespace publicidad {
namespace {

class DestinoPaginaPrueba : public PruebaPublicidad {};

// A page of the banner folder shows here, a web address on the desktop; a page name the folder lacks is a
// page that did not arrive and opens nothing.
TEST_F(DestinoPaginaPrueba, PagesOfTheBannerFolderShowHereWebAddressesOnTheDesktop) {
    escribe("oferta.htm", "<html></html>");
    carpeta.writeFile("fuera.htm", "<html></html>");
    const QUrl local = QUrl::fromLocalFile(QFileInfo(ruta("oferta.htm")).canonicalFilePath());
    using T = DestinoPagina::Tipo;
    const struct {
        QString direccion;
        T tipo;
        QUrl url;
    } casos[] = {
        {"  ", T::Ninguno, {}},
        {"oferta.htm", T::Local, local},
        {"OFERTA.HTM  ", T::Local, local},
        {ruta("oferta.htm"), T::Local, local},
        {local.toString(), T::Local, local},
        {carpeta.path("fuera.htm"), T::Ninguno, {}},
        {ruta("../fuera.htm"), T::Ninguno, {}},
        {"file://" + carpeta.path("fuera.htm"), T::Ninguno, {}},
        {"www.vantrel.es/serviciotecnico/", T::Web, QUrl("http://www.vantrel.es/serviciotecnico/")},
        {"WWW.Vantrel.ES", T::Web, QUrl("http://WWW.Vantrel.ES")},
        {"ausente.htm", T::Ninguno, {}},
        {"ofertas/ausente.htm", T::Ninguno, {}},
        {"otro.example/pagina", T::Ninguno, {}},
        {"www.vantrel.es.otro.example/pagina", T::Ninguno, {}},
        {"http://otro.example/pagina", T::Web, QUrl("http://otro.example/pagina")},
        {"https://ofertas.example/enero?x=1", T::Web, QUrl("https://ofertas.example/enero?x=1")},
        {"javascript:alert(1)", T::Ninguno, {}},
        {"mailto:soporte@vantrel.es", T::Ninguno, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direccion.toStdString());
        const DestinoPagina d = DestinoDe(estado, c.direccion);
        EXPECT_EQ(d.tipo, c.tipo);
        EXPECT_EQ(d.url, c.url);
    }
    estado.CarpetaBanner.clear();
    EXPECT_EQ(DestinoDe(estado, "oferta.htm").tipo, T::Ninguno) << "before the start no page is local";
}

TEST_F(DestinoPaginaPrueba, TheFirstLineOfAScrambledFile) {
    escribeCifrado("public05.dat", {"%%__%%__", "02otra linea"});
    EXPECT_EQ(PrimeraLinea(estado, ruta("public05.dat")), kPublicidadApagada);
    escribe("public05.dat", QByteArray(5000, 'x'));
    EXPECT_EQ(PrimeraLinea(estado, ruta("public05.dat")).size(), 5000)
        << "a file without line end is its line";
    escribe("public05.dat", "");
    EXPECT_EQ(testkit::raisedError([&] { PrimeraLinea(estado, ruta("public05.dat")); }), 62);

    EXPECT_EQ(TextoDistribuidor(estado), "");
    escribe("distribuidor05.dat", "");
    EXPECT_EQ(TextoDistribuidor(estado), "");
    escribeCifrado("distribuidor05.dat", {"Distribuido por Asesoría Pérez"});
    EXPECT_EQ(TextoDistribuidor(estado), "Distribuido por Asesoría Pérez");
}

} // namespace
} // namespace publicidad
