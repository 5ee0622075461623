#include "contracts/medorn/mcon03.h"
#include "contracts/medorn/mcon04.h"
#include "contracts/medorn/mconanexo.h"

#include "entorno_medorn.h"

#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/units.h"

namespace medorn::prueba {
namespace {

using MarcoTest = EntornoMedorn;

// Each model's frame: its pages on the document, the button bar and its buttons, the document's top 200
// twips below the window's and its foot above the bar; every page shows whole as the bar scrolls it.
TEST_F(MarcoTest, EachModelShowsItsPagesInItsOwnFrame) {
    const struct {
        const mudral::ModelSpec& modelo;
        std::vector<int> paginas;
        int documento;
        int barra;
        std::vector<int> botones;
    } casos[] = {
        {MCON03(), {0, 9432, 25416}, 36000, 1056, {120, 624, 1128, 1630, 2140, 8900}},
        {MCON04(), {0, 9360, 24840}, 35800, 1092, {120, 624, 1128, 1632, 2140, 8900}},
        {MCONANEXO(), {0}, 15000, 1092, {120, 620, 1120, 1620, -1, 8900}},
    };
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        auto v = abre(c.modelo);
        EXPECT_TRUE(v->ActiveControl() == &v->control("Text1", 1));
        for (std::size_t p = 0; p < c.paginas.size(); ++p)
            EXPECT_EQ(v->control(QStringLiteral("Panel%1").arg(p + 1)).Top(), c.paginas[p]);
        EXPECT_EQ(v->findControl("Panel" + QString::number(c.paginas.size() + 1)), nullptr);
        EXPECT_EQ(v->control("Panel3d1").Height(), c.documento);
        EXPECT_NEAR(v->control("barra").Height(), c.barra, forms::kTwipsPerPixel);
        int i = 0;
        for (const char* boton : {"Grabar", "Cancela", "Borrar", "Impresora", "cmdClausulas", "Salir"}) {
            const forms::Control* b = v->findControl(boton);
            EXPECT_EQ(b ? b->Left() : -1, c.botones[std::size_t(i++)]) << boton;
        }
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        EXPECT_EQ(barra.Min(), 200);
        EXPECT_EQ(barra.Max(), -(c.documento - (forms::ScreenHeight() - 400) + 150));
        for (int vista = 0;; ++vista) {
            EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << vista;
            if (!carpeta.isEmpty())
                v->grab().save(QStringLiteral("%1/%2_%3.png").arg(carpeta, c.modelo.nombre).arg(vista));
            // The document's last steps lift its foot behind the button bar, where nothing of it shows.
            const int pie = barra.Max() + 1000;
            if (barra.Value() <= pie) break;
            barra.SetValue(std::max(pie, barra.Value() - 6500));
        }
    }
}

// The last box of 03 and 04 glides the document to its foot; the annex's last box only comes into view, its
// glide limit lying beyond its boxes.
TEST_F(MarcoTest, OnlyTheContractsLastBoxGlidesTheDocumentToItsFoot) {
    const struct {
        const mudral::ModelSpec& modelo;
        bool alPie;
    } casos[] = {{MCON03(), true}, {MCON04(), true}, {MCONANEXO(), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        auto v = abre(c.modelo);
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        testkit::enterBox(*v, c.modelo.cajas);
        EXPECT_EQ(barra.Value() - barra.Max() < 250, c.alPie) << barra.Value() << " " << barra.Max();
        EXPECT_LE(v->control("Panel3d1").Top() + v->PosicionCampo(c.modelo.cajas),
                  forms::ScreenHeight() - 400 - v->control("barra").Height());
    }
}

} // namespace
} // namespace medorn::prueba
