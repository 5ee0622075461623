#include "contracts/modelo/tests/lectura_hojas.h"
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
        {MCON14(), "00024", ListaDesdeOtraCaja, "ALVAREZ DE TOLEDO RUIZ, ANA BELEN"},
        {MCON02(), "21", Tecleado, "JUAN PEREZ LOPEZ"},
        {MCON02(), "22", Tecleado, "EVA ROS "},
        {MCON02(), "00021", ListaDesdeOtraCaja, "PEREZ LOPEZ, JUAN"},
        {MCON02(), "00022", ListaDesdeSuCaja, "EVA ROS "},
        {MCON02(), "24", Tecleado, "ANA BELEN ALVAREZ DE TOLEDO RUIZ"},
        {MCON02(), "00024", ListaDesdeOtraCaja, "ALVAREZ DE TOLEDO RUIZ, ANA BELEN"},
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

// Model 14 is the one form for contract codes 14, 15 and 16: the three kinds print with their code digits on
// the first sheet, and the purpose marked in clause SEXTA prints with what it names, the work or service
// (14), the circumstances of production (15) or the worker replaced (16) on the first sheet, the selection
// process (16) at the top of the second.
TEST_F(ContratoTest, Model14PrintsTheThreeCodesAndThePurposeMarked) {
    auto v = abre(MCON14());
    // Each mark a letter of its own, to tell where each prints.
    const struct {
        int marca;
        const char* letra;
        int caja;
        const char* texto;
        int hoja;
    } casos[] = {{46, "A", 47, "Reforma de la nave", 0},
                 {48, "B", 49, "Campaña", 0},
                 {50, "C", 51, "PEREZ LOPEZ, JUAN", 0},
                 {55, "D", 56, "Encargado de almacén", 1}};
    for (const auto& c : casos) {
        testkit::setBox(*v, c.marca, c.letra);
        testkit::setBox(*v, c.caja, QString::fromUtf8(c.texto));
    }
    const QList<printer::RecordedPage> hojas = hojasImpresas(*v);
    ASSERT_EQ(hojas.size(), 2);
    for (int i = 10; i <= 21; ++i) {
        const forms::Control& rotulo = v->control("Label1", i);
        EXPECT_EQ(hojaDe(hojas, rotulo, rotulo.prop("Caption").toString()), 0) << i;
    }
    for (const auto& c : casos) {
        EXPECT_EQ(hojaDe(hojas, v->control("Text1", c.marca), c.letra), c.hoja) << c.marca;
        EXPECT_EQ(hojaDe(hojas, v->control("Text1", c.caja), QString::fromUtf8(c.texto)), c.hoja) << c.caja;
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The three contract codes stand above the company's frame: its top line runs through no text of the sheet.
TEST_F(ContratoTest, Model14sFramesRunThroughNoText) {
    auto v = abre(MCON14());
    tecleaYDeja(*v, 1, "12");
    const QList<printer::RecordedPage> hojas = hojasImpresas(*v);
    ASSERT_EQ(hojas.size(), 2);
    EXPECT_EQ(atravesados(hojas[0]), QStringList());
}

TEST_F(ContratoTest, DeleteInAnEmptyTableSaysThereIsNoContract) {
    borrarSinContratoLoDice();
}

} // namespace
} // namespace plazen::prueba
