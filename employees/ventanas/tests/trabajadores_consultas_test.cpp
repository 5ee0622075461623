/*
 * These tests drive the worker window through its lookup pictures, the ones clicked to open a list
 * of choices. A click on a picture runs inside pickFromLookup, which picks the entry matching a
 * text and hands back the lines that were offered, and the test then reads the window's boxes to
 * see what the choice wrote. Workers have to be stored before the worker list can open, and a
 * situation list needs a worker loaded first.
 */
#include "employees/ventanas/trabajadores.h"

#include "empresa_obrant.h"

#include "testkit/lookup_pick.h"

#include "platform/forms/lists.h"

#include <QTest>

namespace obrant::prueba {
namespace {

using testkit::LookupList;
using testkit::pickFromLookup;

class TrabajadoresConsultasTest : public EmpresaObrant {
protected:
    // Pictures lie on different pages of the window, so the pages holding this one are brought
    // forward before the mouse click is sent to its widget.
    static void clic(forms::Ventana& v, int imagen) {
        testkit::showPages(v.control("Image1", imagen));
        QTest::mouseClick(v.control("Image1", imagen).widget(), Qt::LeftButton);
    }
};

TEST_F(TrabajadoresConsultasTest, TheWorkerAndSituationListsLoadWhatIsChosen) {
    auto v = abre();
    EXPECT_FALSE(pickFromLookup([&] { clic(*v, 1); }, "Arana").opened) << "no worker, no list";
    altaTrabajador(*v, "4", "Zubia", "010101");
    altaTrabajador(*v, "9", "Arana", "010201");
    // Zubia (4) is expected ahead of Arana (9), so the order cannot be alphabetical.
    const LookupList trabajadores = pickFromLookup([&] { clic(*v, 1); }, "Arana");
    EXPECT_EQ(
        trabajadores.lines,
        (QStringList{QString("Zubia").leftJustified(44) + QString("Ane").leftJustified(15) + "  00004",
                     QString("Arana").leftJustified(44) + QString("Ane").leftJustified(15) + "  00009"}))
        << "surnames first, by worker number";
    EXPECT_EQ(testkit::boxText(*v, 1), "00009");
    EXPECT_EQ(testkit::boxText(*v, 2), "Arana") << "the worker chosen is loaded";

    teclea(*v, 95, "300601");
    testkit::press(*v, "Grabar");
    teclea(*v, 1, "9");
    // The answer is set before the press because the question comes up while the press is still
    // running.
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CmdNuevo");
    v->control("Text1", 94).setProp("Text", "010701");
    testkit::press(*v, "Grabar");
    teclea(*v, 1, "9");
    testkit::showPages(v->control("Text1", 94));
    v->control("Text1", 94).SetFocus();
    // The question answered earlier may already be among the prompts, so the count is taken here
    // and compared at the end to show that the choice and the change of focus raised no message.
    const qsizetype vistos = mensajes.prompts().size();
    const LookupList situaciones = pickFromLookup([&] { clic(*v, 92); }, "01/02/01");
    ASSERT_EQ(situaciones.lines.size(), 2);
    EXPECT_TRUE(situaciones.lines[0].startsWith("01/07/01  002")) << "newest first";
    EXPECT_EQ(testkit::boxText(*v, 92), "001");
    EXPECT_EQ(testkit::boxText(*v, 95), "30/06/01") << "the situation chosen is loaded";
    v->control("Grabar").SetFocus();
    // Moving the focus makes box 94 run its leaving step on the text the list wrote there,
    // 01/02/01, which must come through unchanged.
    EXPECT_EQ(testkit::boxText(*v, 94), "01/02/01")
        << "the start written into the box with the focus stays a date";
    EXPECT_EQ(mensajes.prompts().size(), vistos);
}

TEST_F(TrabajadoresConsultasTest, CodeListsFillTheCodeAndItsDescription) {
    auto v = abre();
    // Each row names the picture to click, the text to pick, the box that gets the code and the
    // box that gets the description. Picking "Metal" at 101, for instance, puts 0000042 in box 101
    // and Metal in box 102. An otra of 0 means that no second box is checked.
    const struct {
        int indice;
        const char* elegida;
        int caja;
        const char* codigo;
        int otra;
        const char* descripcion;
    } casos[] = {
        {90, "01", 90, "01", 91, "Transferencia"},
        {101, "Metal", 101, "0000042", 102, "Metal"},
        {103, "02", 103, "02", 104, "Peon"},
        {106, "016", 106, "016", 107, "GANADERIA"},
        {110, "INDEFINIDO FOMENTO T.COMPLETO", 110, "109", 111, "00"},
        {140, "001", 140, "001", 141, "Taller"},
        {142, "002", 142, "002", 143, "Pintura"},
        {108, "02", 108, "02", 109, "Ingenieros Técnicos, Peritos y Ayu"},
        {10, "AV", 10, "AV", 0, ""},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(pickFromLookup([&] { clic(*v, c.indice); }, QString::fromUtf8(c.elegida)).opened)
            << c.indice;
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.codigo) << c.indice;
        if (c.otra) {
            EXPECT_EQ(testkit::boxText(*v, c.otra), QString::fromUtf8(c.descripcion)) << c.indice;
        }
    }
    EXPECT_EQ(pickFromLookup([&] { clic(*v, 103); }, QString()).lines.size(), 2)
        << "each category of the agreement once";
    // The 02 was left by the row for picture 103 in the loop above, since the same window stays
    // open throughout.
    EXPECT_EQ(testkit::boxText(*v, 103), "02") << "a list left without a choice changes nothing";
}

TEST_F(TrabajadoresConsultasTest, TypeListsChooseTheirEntry) {
    auto v = abre();
    EXPECT_EQ(pickFromLookup([&] { clic(*v, 5); }, "6 -").lines.size(), 6);
    // The list offers "6 -" and its text, but the combo keeps the bare code, and the caption
    // beside it follows the choice.
    EXPECT_EQ(v->control("Combo1", 5).prop("Text").toString(), "6");
    EXPECT_EQ(v->control("lbDescripcion").prop("Caption").toString(), "N.I.E");
    pickFromLookup([&] { clic(*v, 23); }, "2 -");
    EXPECT_EQ(v->control("Combo1", 23).prop("Text").toString(), "2");
    // An empty text picks nothing, so the 2 chosen just before has to survive a second opening of
    // the list.
    pickFromLookup([&] { clic(*v, 23); }, QString());
    EXPECT_EQ(v->control("Combo1", 23).prop("Text").toString(), "2") << "Escape leaves the entry";
}

} // namespace
} // namespace obrant::prueba
