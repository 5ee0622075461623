/*
 * Checks procedures the tax windows share on a bare window of three text boxes and two buttons:
 * writing a key into a box through CajasVentana, completing a period as it is typed, and choosing
 * a button's tooltip. Each test builds its own window, so nothing carries over between them.
 */
#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/cajas_ventana.h"
#include "taxforms/core/asigna_consultas.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/periodo/caja_periodo.h"

#include "platform/forms/buttons.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <gtest/gtest.h>

namespace fiscarn {
namespace {

// A window of boxes Text1(1) to Text1(3) and two buttons, as the layouts of the tax windows give them.
class VentanaFiscal : public forms::Ventana {
public:
    VentanaFiscal() : Ventana("M110Pa01") {
        // Only box 1 has a limit, of two characters; a MaxLength of 0 means none, as in Visual
        // Basic.
        for (int i = 1; i <= 3; ++i)
            add({forms::Tipo::TextBox, "Text1", i, 100, 400 * i, 1200, 300, {}, {}, {},
                 {{"MaxLength", i == 1 ? 2 : 0}}});
        add({forms::Tipo::CommandButton, "Grabar", -1, 100, 2000, 516, 516});
        add({forms::Tipo::CommandButton, "Laser", -1, 700, 2000, 516, 516});
    }
};

TEST(CajasVentana, TheSharedProceduresWriteTheWindowsBoxesWithinTheirLimits) {
    VentanaFiscal v;
    CajasVentana cajas(v, {.CampoFecha = 3});
    EstadoFiscarn estado;
    estado.DevueltoConsulta = "A Empleados por cuenta ajena en general.";
    // Both boxes receive just the first two characters of the answer, so the cut does not depend
    // on the limit, which box 2 lacks.
    AsignaClave(estado, cajas, 1);
    AsignaClave(estado, cajas, 2);
    EXPECT_EQ(v.get<forms::TextBox>("Text1", 1).Text(), "A ");
    EXPECT_EQ(cajas.Text1(2), "A ");
    EXPECT_EQ(cajas.MaxLength(1), 2);
    EXPECT_EQ(cajas.Indices().CampoFecha, 3);
}

TEST(CajasVentana, ThePeriodFilterRewritesTheBox) {
    VentanaFiscal v;
    auto& periodo = v.get<forms::TextBox>("Text1", 3);
    int tecla = '3';
    // The key is passed by reference and comes back as 0, which keeps the box from adding the 3
    // after the 3T already written.
    FiltraTeclaPeriodo(periodo, tecla, "Trimestral");
    EXPECT_EQ(periodo.Text(), "3T");
    EXPECT_EQ(tecla, 0);
}

TEST(AsignaToolTipModelo, TheCallersTextOrTheFixedTextOfTheButtonsName) {
    VentanaFiscal v;
    auto& grabar = v.control("Grabar");
    auto& laser = v.control("Laser");
    laser.SetToolTipText(" Impresión láser ");
    float y = 0;
    // With an empty text the button's name decides; y starts at 0 to show that the call sets it to
    // the button's Top.
    AsignaToolTipModelo({}, y, grabar);
    EXPECT_EQ(grabar.ToolTipText(), " Graba los datos del modelo ");
    EXPECT_EQ(y, float(grabar.Top()));
    AsignaToolTipModelo(" Salir ", y, grabar);
    EXPECT_EQ(grabar.ToolTipText(), " Salir ");
    AsignaToolTipModelo({}, y, laser);
    EXPECT_EQ(laser.ToolTipText(), " Impresión láser ") << "a name without a fixed text keeps its tooltip";
}

} // namespace
} // namespace fiscarn
