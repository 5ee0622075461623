#include "contracts/plazen/mcon02.h"
#include "contracts/plazen/mcon14.h"

#include "entorno_plazen.h"


#include "platform/forms/scroll_bar.h"

#include <QApplication>

namespace plazen::prueba {
namespace {

class ContratoTest : public EntornoPlazen {
protected:
    static int arriba(mudral::VentanaContrato& v) { return v.control("Panel3d1").Top(); }
    static int fondo(mudral::VentanaContrato& v) { return v.get<forms::ScrollBar>("VScroll1").Max(); }
};

// One model a test: the library's printer stays the one the first print found.
class CicloTest : public EntornoPlazen, public ::testing::WithParamInterface<CasoModelo> {};

TEST_P(CicloTest, TheModelIsFilledKeptShownAgainAndPrinted) {
    cicloCompleto(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modelos, CicloTest,
                         ::testing::Values(CasoModelo{&MCON02(), "JUAN PEREZ LOPEZ", 82, 47},
                                           CasoModelo{&MCON14(), "JUAN PEREZ LOPEZ", 94, 54}),
                         [](const auto& caso) { return std::string(caso.param.modelo->nombre); });

// Both models write the worker's name given name first with both blanks kept whatever part is missing. The
// workers' list writes it surnames first; picked from the worker box, the fill that follows as the box is
// left writes the model's own form over it.
TEST_F(ContratoTest, BothModelsWriteTheWorkersNameGivenNameFirst) {
    using enum ViaTrabajador;
    nombresSegun({
        {MCON14(), "21", Tecleado, "JUAN PEREZ LOPEZ"},
        {MCON14(), "22", Tecleado, "EVA ROS "},
        {MCON14(), "23", Tecleado, "ANA  "},
        {MCON14(), "00022", ListaDesdeOtraCaja, "ROS , EVA"},
        {MCON14(), "00021", ListaDesdeSuCaja, "JUAN PEREZ LOPEZ"},
        {MCON02(), "21", Tecleado, "JUAN PEREZ LOPEZ"},
        {MCON02(), "22", Tecleado, "EVA ROS "},
        {MCON02(), "00021", ListaDesdeOtraCaja, "PEREZ LOPEZ, JUAN"},
        {MCON02(), "00022", ListaDesdeSuCaja, "EVA ROS "},
    });
}

// The save button comes first in both models: Shift+Tab from the first box reaches it.
TEST_F(ContratoTest, TheSaveButtonComesBeforeTheBoxes) {
    for (const mudral::ModelSpec* modelo : {&MCON14(), &MCON02()}) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abre(*modelo);
        tecleaYDeja(*v, 1, "12");
        testkit::enterBox(*v, 1);
        testkit::pressKey(*v, Qt::Key_Tab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(v->ActiveControl(), &v->control("Grabar"));
    }
}

// In model 14 entering box 60 or any later one glides the document to its foot, box 59 only comes into view;
// in model 02 no box glides it there, not even its last.
TEST_F(ContratoTest, TheBoxesFromWhichTheDocumentGlidesToItsFoot) {
    const struct {
        const mudral::ModelSpec& modelo;
        int caja;
        bool alPie;
    } casos[] = {{MCON14(), 59, false}, {MCON14(), 60, true}, {MCON14(), 72, true}, {MCON02(), 63, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo.nombre) + " " + std::to_string(c.caja));
        auto v = abre(c.modelo);
        tecleaYDeja(*v, 1, "12");
        testkit::enterBox(*v, c.caja);
        EXPECT_EQ(arriba(*v) - fondo(*v) < 250, c.alPie) << arriba(*v) << " " << fondo(*v);
        EXPECT_GE(arriba(*v) + v->PosicionCampo(c.caja), 0);
    }
}

// Escape with the worker and the start date: model 02 trims the situation, so a situation of blanks only
// closes the window; model 14 takes it as there and tries the save, which asks for the situation.
TEST_F(ContratoTest, EscapeWithABlankSituationClosesModel02AndAsksInModel14) {
    const struct {
        const mudral::ModelSpec& modelo;
        bool abierta;
        QStringList avisos;
    } casos[] = {{MCON02(), false, {}}, {MCON14(), true, {"Es preciso introducir la situación"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        forms::ScriptedMessages vistos;
        auto v = abre(c.modelo);
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 3, "010203");
        tecleaYDeja(*v, 2, "");
        EXPECT_EQ(testkit::boxText(*v, 2), " ");
        testkit::enterBox(*v, 13);
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_EQ(v->isLoaded(), c.abierta);
        EXPECT_EQ(vistos.prompts(), c.avisos);
        EXPECT_TRUE(contratos(c.modelo).empty());
    }
}

TEST_F(ContratoTest, DeleteInAnEmptyTableSaysThereIsNoContract) {
    borrarSinContratoLoDice();
}

} // namespace
} // namespace plazen::prueba
