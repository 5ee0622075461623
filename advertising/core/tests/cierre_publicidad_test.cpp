#include "advertising/core/cierre_publicidad.h"
#include "advertising/core/linea_publicidad.h"
#include "advertising/core/tests/prueba_publicidad.h"

namespace publicidad {
namespace {

class CierrePublicidad : public PruebaPublicidad {
protected:
    CierrePublicidad() {
        ahora = {QDate(2001, 3, 6), QTime(18, 30)};
        estado.datos.FechaInicio = "050301";
        estado.datos.HoraInicio = "0907";
    }
    void banners(std::initializer_list<std::pair<const char*, const char*>> imagenYModo) {
        for (const auto& [imagen, modo] : imagenYModo) {
            LineaPublicidad l;
            l.Imagen = QString(imagen).leftJustified(50);
            l.Modo = modo;
            estado.datos.TablaBanners.push_back(l);
        }
        estado.datos.HayBanners = true;
    }
};

TEST_F(CierrePublicidad, ACloseOnARotatingBannerKeepsItsPictureAndLogsTheRun) {
    banners({{"fijo.gif", "f"}, {"oferta.gif", "R"}, {"otra.gif", "r"}});
    estado.rotacion.IndiceBanner = 2; // oferta.gif on show
    GrabaCierre(estado, "1");
    EXPECT_EQ(estado.rotacion.IndiceBanner, 1);
    EXPECT_EQ(lee("ULTIMO05.DAT"), Esperado("ULTIMO05.DAT"));
    EXPECT_EQ(lee("EJECUC05.DAT"), Esperado("EJECUC05.DAT"));
    GrabaCierre(estado, "0");
    EXPECT_EQ(lee("EJECUC05.DAT"), Esperado("EJECUC05.DAT") + Esperado("EJECUC05.DAT")) << "one line a close";
}

TEST_F(CierrePublicidad, TheLastBannerFileFollowsWhatStandsAtTheClose) {
    const struct {
        const char* caso;
        int indice;
        const char* tag;
        bool hayBanners;
        int indiceDespues;
        QByteArray ultimo; // empty: no file
    } casos[] = {
        {"a fixed banner on show", 1, "1", true, 0, {}},
        {"the first entry on show, the last one next", 0, "1", true, 2, "otra.gif       "},
        {"the blank picture after oferta", 2, "0", true, 2, "otra.gif       "},
        {"before the first banner", 1, "", true, 1, "anterior.gif   "},
        {"no banners", 2, "1", false, 1, "anterior.gif   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estado.datos = {};
        banners({{"fijo.gif", "f"}, {"oferta.gif", "r"}, {"otra.gif", "r"}});
        estado.datos.HayBanners = c.hayBanners;
        estado.datos.UltimoBanner = "anterior.gif   ";
        escribe("ULTIMO05.DAT", "anterior.gif   ");
        estado.rotacion.IndiceBanner = c.indice;
        GrabaCierre(estado, c.tag);
        EXPECT_EQ(estado.rotacion.IndiceBanner, c.indiceDespues);
        EXPECT_EQ(existe("ULTIMO05.DAT"), !c.ultimo.isEmpty());
        if (!c.ultimo.isEmpty()) {
            EXPECT_EQ(lee("ULTIMO05.DAT"), c.ultimo);
        }
    }
}

TEST_F(CierrePublicidad, WhatCannotBeWrittenIsPassedOver) {
    banners({{"oferta.gif", "r"}});
    estado.CarpetaBanner = carpeta.path("no_existe/");
    GrabaCierre(estado, "1");
    EXPECT_FALSE(carpeta.exists("no_existe"));
}

} // namespace
} // namespace publicidad
