#include "contracts/modelo/validador_modelo.h"
#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/mcon21.h"
#include "contracts/perlant/mcon21a.h"
#include "contracts/perlant/mcon21b.h"
#include "contracts/perlant/modelos_perlant.h"

#include "entorno_perlant.h"

#include "platform/forms/scroll_bar.h"

namespace perlant::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    ASSERT_EQ(modelosPerlant().size(), 4u);
    for (const mudral::ModelSpec* modelo : modelosPerlant())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

using ModelosTest = EntornoPerlant;

// Where each model puts its pages on the document, how tall the document and the button bar are, and where
// the bar's buttons and banner area stand.
TEST_F(ModelosTest, EachModelHasItsOwnFrame) {
    const struct {
        const mudral::ModelSpec& modelo;
        int paginas[3];
        int documento;
        int barra;
        int izquierdaGrabar;
        int izquierdaBanner;
        bool marcoBanner;
        const char* cajas; // the name the boxes' array bears, which every reader finds as Text1
    } casos[] = {
        {MCON01(), {0, 10080, 17208}, 26124, 1092, 120, 2880, true, "Text1"},
        {MCON21(), {0, 9576, 16560}, 27500, 1092, 120, 2880, true, "Text1"},
        {MCON21a(), {0, 10140, 26280}, 36000, 1092, 360, 3024, false, "Text1"},
        {MCON21b(), {144, 10728, 23760}, 33000, 1212, 192, 3000, true, "text1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        auto v = abre(c.modelo);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(v->control(QString("Panel%1").arg(p + 1)).Top(), c.paginas[p]);
        EXPECT_EQ(v->control("Panel3d1").Height(), c.documento);
        // Within a pixel: the bar stands on the screen in whole pixels.
        EXPECT_NEAR(v->control("barra").Height(), c.barra, 15);
        EXPECT_EQ(v->control("Grabar").Left(), c.izquierdaGrabar);
        EXPECT_EQ(v->control("SSPanel1", 25).Left(), c.izquierdaBanner);
        EXPECT_EQ(v->findControl("Shape5") != nullptr, c.marcoBanner);
        EXPECT_EQ(v->control("Text1", 1).Name(), c.cajas);
        // The document opens at the top of the window, the scroll bar's top end 200 twips above it.
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        EXPECT_EQ(barra.Min(), 200);
        EXPECT_EQ(barra.Value(), 0);
        EXPECT_EQ(v->control("Panel3d1").Top(), 0);
        EXPECT_EQ(v->HelpContextID(), 60001);
    }
}

// Model 01's exit button reads "SALIR" until the pointer first passes over it; the clause button of 01 and
// 21b never has a tooltip, that of 21 and 21a takes its own as the pointer passes.
TEST_F(ModelosTest, TheBarButtonsTakeTheirModelsTooltips) {
    const struct {
        const mudral::ModelSpec& modelo;
        const char* salirAlAbrir;
        const char* clausulas;
    } casos[] = {
        {MCON01(), "SALIR", ""},
        {MCON21(), "", "Traspasa Cláusulas"},
        {MCON21a(), "", "Traspasa Cláusulas"},
        {MCON21b(), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        auto v = abre(c.modelo);
        forms::Control& salir = v->control("Salir");
        EXPECT_EQ(salir.ToolTipText(), c.salirAlAbrir);
        salir.fire(forms::Evento::MouseMove);
        EXPECT_EQ(salir.ToolTipText(), " Salir sin grabar los cambios ");
        forms::Control& clausulas = v->control("cmdClausulas");
        clausulas.fire(forms::Evento::MouseMove);
        EXPECT_EQ(clausulas.ToolTipText(), QString::fromUtf8(c.clausulas));
        v->control("Grabar").fire(forms::Evento::MouseMove);
        EXPECT_EQ(v->control("Grabar").ToolTipText(), " Graba los datos del modelo ");
    }
}

// Each sheet of every print of each model reads whole, printed for a company in euros: no text over another,
// no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at a back's
// top edge.
TEST_F(ModelosTest, EverySheetReadsWhole) {
    cadaHojaSeLee();
}

TEST_F(ModelosTest, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace perlant::prueba
