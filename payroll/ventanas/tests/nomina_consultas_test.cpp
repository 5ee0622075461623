/*
 * Exercises the lookups of the payslip window, opened by a function key or by a click on the
 * picture beside a box, and the keys its sick-leave list accepts. pickFromLookup takes the action
 * that opens the list and the text of the line to choose, and hands back the title and lines
 * shown, so a test can check both the list and what landed in the boxes.
 */
#include "entorno_nomina.h"

#include "payroll/ventanas/cajas_nomina.h"
#include "testkit/lookup_pick.h"

#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace rendak::prueba {
namespace {

using testkit::LookupList;
using testkit::pickFromLookup;

class NominaConsultas : public EntornoNomina {
protected:
    // The key goes to the child widget that holds the focus inside the control, since that may not
    // be the control's own outer widget.
    static void tecla(Nomina& v, forms::Control& control, Qt::Key tecla) {
        control.SetFocus();
        QTest::keyClick(v.ActiveControl()->widget()->focusWidget(), tecla);
    }
    static void clic(Nomina& v, const QString& imagen, int indice) {
        QTest::mouseClick(v.control(imagen, indice).widget(), Qt::LeftButton);
    }
};

TEST_F(NominaConsultas, TheKeyIsChosenFromItsLists) {
    auto v = abre();
    // The space after A keeps the choice off the line of AP, which starts with the same letter.
    LookupList vista = pickFromLookup([&] { tecla(*v, v->control("Combo1", caja::Tipo), Qt::Key_F2); }, "A ");
    EXPECT_EQ(vista.title, "Consulta de Tipo de Nómina");
    EXPECT_EQ(vista.trimmedLines(),
              (QStringList{"N   - Normal", "P   - Pagas", "A   - Atrasos", "AP  - Atrasos de paga"}));
    EXPECT_EQ(lista(*v, caja::Tipo), "A");

    vista = pickFromLookup([&] { clic(*v, "Image1", caja::Trabajador); }, "García");
    EXPECT_EQ(vista.title, "Consulta de TrabajadoresFijo");
    ASSERT_EQ(vista.lines.size(), 1);
    EXPECT_TRUE(vista.lines[0].endsWith("00007"));
    EXPECT_EQ(testkit::boxText(*v, caja::Trabajador), "00007");

    vista = pickFromLookup([&] { tecla(*v, v->control("Text1", caja::Situacion), Qt::Key_F2); }, "15/03/02");
    EXPECT_EQ(vista.title, "Consulta de Situaciones");
    EXPECT_EQ(vista.lines.size(), 2);
    EXPECT_EQ(testkit::boxText(*v, caja::Situacion), "002");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Situacion));
}

TEST_F(NominaConsultas, AConceptLineTakesCodeAndReducedTextOrNothing) {
    auto v = abre();
    const LookupList vista = pickFromLookup([&] { tecla(*v, v->control("Text1", 25), Qt::Key_F2); }, "005");
    EXPECT_EQ(vista.title, "Consulta de ConceptosNom");
    EXPECT_EQ(vista.lines.size(), 4);
    EXPECT_EQ(testkit::boxText(*v, 25), "005");
    EXPECT_EQ(testkit::boxText(*v, 26), "TRANSP.");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 25));

    pickFromLookup([&] { clic(*v, "Image1", 25); }, QString());
    EXPECT_EQ(testkit::boxText(*v, 25), "")
        << "a lookup left without a choice empties the line's code and text";
    EXPECT_EQ(testkit::boxText(*v, 26), "");

    // The picture has the index of the box it serves, here the type in the second sick-leave row.
    pickFromLookup([&] { clic(*v, "Image1", caja::TipoIT + caja::CajasPorFilaIT); }, "2");
    EXPECT_EQ(lista(*v, caja::TipoIT + caja::CajasPorFilaIT), "2");
}

// F3 in the month box, or the picture beside the situation, lists the payslips stored for the worker and
// situation; the one chosen is shown.
TEST_F(NominaConsultas, TheWorkersStoredPayslipsAreListedAndTheOneChosenShown) {
    auto v = abre();
    // The amount is the month's own number, so box 24 tells later which payslip was loaded: 4 for
    // April.
    for (const char* mes : {"3", "4"}) {
        clave(*v, mes, "N");
        escribe(*v, {{22, "1"}, {24, mes}});
        testkit::leaveBox(*v);
        ASSERT_TRUE(v->Grabar());
    }
    // The saves have emptied the screen, so worker and situation are typed again before F3; the
    // month is left for the choice to fill in.
    escribe(*v, {{caja::Trabajador, "7"}, {caja::Situacion, "2"}});
    const LookupList vista =
        pickFromLookup([&] { tecla(*v, v->control("Text1", caja::Mes), Qt::Key_F3); }, "04");
    EXPECT_EQ(vista.title, "Consulta de Nóminas del trabajador");
    EXPECT_EQ(vista.trimmedLines(), (QStringList{"03  002  N", "04  002  N"}));
    EXPECT_EQ(testkit::boxText(*v, caja::Mes), "04");
    EXPECT_EQ(testkit::boxText(*v, 24), "4");
}

TEST_F(NominaConsultas, ALookupOverAnEmptyTableSaysSo) {
    // Replaces the seeded workers with an empty table before the window opens. No list appears, so
    // the text to choose plays no part.
    entorno.putTable(ranuras::TrabajadoresFijo);
    auto v = abre();
    const LookupList vista = pickFromLookup([&] { clic(*v, "Image1", caja::Trabajador); }, "x");
    EXPECT_TRUE(!vista.opened);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No hay datos para la consulta de TrabajadoresFijo."});
}

// The sick-leave type lists take only "1", "2" or "3", each in place of what they show.
TEST_F(NominaConsultas, TheSickLeaveTypeTakesOneOfItsThreeDigits) {
    auto v = abre();
    forms::Control& tipo = v->control("Combo1", caja::TipoIT);
    // The refused 4 comes first, while the list is still empty, so a digit wrongly accepted would
    // show at once.
    tecla(*v, tipo, Qt::Key_4);
    EXPECT_EQ(lista(*v, caja::TipoIT), "");
    tecla(*v, tipo, Qt::Key_1);
    tecla(*v, tipo, Qt::Key_2);
    EXPECT_EQ(lista(*v, caja::TipoIT), "2");
    tecla(*v, tipo, Qt::Key_Backspace);
    EXPECT_EQ(lista(*v, caja::TipoIT), "");
}

} // namespace
} // namespace rendak::prueba
