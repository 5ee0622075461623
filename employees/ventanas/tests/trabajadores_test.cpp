/*
 * The worker window is taken through a whole life cycle here: defaults, entry, save, reload,
 * refused save, listing and deletion, with the stored rows read back after the steps that write or
 * must not write. The steps of that first test build on one another, each relying on the worker
 * and the window state left by the one before, so they cannot be reordered freely. A second test
 * walks the tab pages and checks the layout of each.
 */
#include "employees/ventanas/trabajadores.h"

#include "empresa_obrant.h"

#include "store/schema/campos.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace obrant::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

// The two readers return stored rows as string lists indexed by the campo constants, so a test can
// compare what reached the tables and not just what the window shows.
class TrabajadoresTest : public EmpresaObrant {
protected:
    std::vector<QStringList> trabajadores() { return filas(ranuras::TrabajadoresFijo, "ICampo0", 91); }
    std::vector<QStringList> situaciones() { return filas(ranuras::TrabajadoresVar, "ICampo0_1", 54); }
    static int pagina(const Trabajadores& v, const char* tab) { return v.get<forms::TabControl>(tab).Tab(); }
};

TEST_F(TrabajadoresTest, AWorkerIsCreatedWithASituationChangedListedAndDeleted) {
    auto v = abre();
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1)) << "the window opens on the worker number";
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    EXPECT_EQ(testkit::boxText(*v, 92), "001");
    EXPECT_EQ(testkit::boxText(*v, 101), "0000042") << "the company's agreement";
    // These are the entries a fresh window starts with, by combo number; combo 23 starts with
    // none.
    for (const auto& [lista, entrada] :
         std::vector<std::pair<int, QString>>{{5, "1"}, {21, "A"}, {22, "G"}, {25, "0"}, {23, ""}})
        EXPECT_EQ(v->control("Combo1", lista).prop("Text").toString(), entrada) << lista;
    EXPECT_EQ(v->control("Check1", 144).prop("Value").toInt(), 1);
    EXPECT_EQ(v->control("lbDescripcion").prop("Caption").toString(), "N.I.F");

    teclea(*v, 1, "7");
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    testkit::setBox(*v, 2, "Etxeberria");
    v->control("Text1", 3).SetFocus();
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "Garcia");
    EXPECT_EQ(testkit::boxText(*v, 3), "Garcia") << "typed key by key";
    testkit::setBox(*v, 4, "Ane");
    testkit::setBox(*v, 6, "44556677L");
    teclea(*v, 94, "010301");
    EXPECT_EQ(testkit::boxText(*v, 94), "01/03/01");
    EXPECT_EQ(testkit::boxText(*v, 96), "01/03/01") << "the start goes on into the date of joining";
    // The start date travels one box at a time. Leaving 94 fills 96, but 99 stays empty until 96
    // itself is entered and left, which is what the two focus moves below do.
    EXPECT_EQ(testkit::boxText(*v, 99), "");
    v->control("Text1", 96).SetFocus();
    v->control("Grabar").SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 99), "01/03/01") << "the date of joining goes on into the seniority date";
    teclea(*v, 106, "1");
    EXPECT_EQ(testkit::boxText(*v, 107), "AGRICULTURA, GANADERIA Y SILVICULTURA EN GENERAL");
    teclea(*v, 110, "100");
    teclea(*v, 111, "0");
    // Codes are padded to their width on leaving the box, so 0 becomes 00 here just as 7 became
    // 00007 above.
    EXPECT_EQ(testkit::boxText(*v, 111), "00");
    EXPECT_EQ(testkit::boxText(*v, 112), "INDEFINIDO ORDINARIO T.COMPLETO");
    teclea(*v, 140, "1");
    EXPECT_EQ(testkit::boxText(*v, 141), "Taller");
    teclea(*v, 142, "1");
    EXPECT_EQ(testkit::boxText(*v, 143), "Montaje");
    auto& hijos = v->get<forms::FlexGrid>("Grid1", 0);
    testkit::showPages(hijos);
    hijos.SetFocus();
    // The year goes into column 2 of the first row, and Return moves on so that the "s" lands in
    // the next cell. That letter is never confirmed with Return, yet the save must still take it,
    // stored as a capital S.
    hijos.SetRow(1);
    hijos.SetCol(2);
    QTest::keyClicks(&hijos, "1998");
    QTest::keyClick(&hijos, Qt::Key_Return);
    QTest::keyClicks(&hijos, "s");
    testkit::press(*v, "Grabar");

    // The prompts are joined into the failure text so that an unexpected message can be read
    // straight from the test output.
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    auto fijos = trabajadores();
    ASSERT_EQ(fijos.size(), 1u);
    EXPECT_EQ(fijos[0].mid(0, 6), (QStringList{"00007", "Etxeberria", "Garcia", "Ane", "1", "44556677L"}));
    // Three neighbouring fields are read from campo25 on: the year, the S and a 0 for which
    // nothing was typed.
    EXPECT_EQ(fijos[0].mid(F::campo25, 3), (QStringList{"1998", "S", "0"}));
    EXPECT_EQ(fijos[0][F::campo20], "A");
    auto vars = situaciones();
    ASSERT_EQ(vars.size(), 1u);
    EXPECT_EQ(vars[0].mid(0, 6), (QStringList{"00007", "001", "", "01/03/01", "", "01/03/01"}));
    EXPECT_EQ(vars[0][V::campo10], "0000042");
    EXPECT_EQ(vars[0][V::campo21], "INDEFINIDO ORDINARIO T.COMPLETO");
    EXPECT_EQ(vars[0][V::campo49], "001");
    EXPECT_EQ(vars[0][V::campo50], "Taller");
    EXPECT_EQ(vars[0][V::campo53], "1");
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "a save clears the window for the next worker";
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(hijos.TextMatrix(1, 2), "");
    // Clearing brings the defaults back and does not blank everything: the agreement is filled in
    // again while the worker number and names are empty.
    EXPECT_EQ(testkit::boxText(*v, 101), "0000042");

    // A stored number loads the worker; the change is saved in place.
    teclea(*v, 1, "7");
    EXPECT_EQ(testkit::boxText(*v, 2), "Etxeberria");
    EXPECT_EQ(testkit::boxText(*v, 94), "01/03/01");
    EXPECT_EQ(hijos.TextMatrix(1, 2), "1998");
    testkit::setBox(*v, 4, "Miren");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(trabajadores().at(0)[F::campo3], "Miren");
    // Still one row, so saving a loaded worker rewrites its situation and adds no second one.
    EXPECT_EQ(situaciones().size(), 1u);

    // A save refused by a check writes nothing.
    teclea(*v, 1, "7");
    testkit::setBox(*v, 4, "Otra");
    // The name is changed as well as the work centre emptied, so that a save which wrote the
    // worker before checking the situation would show up as "Otra" in the stored row.
    teclea(*v, 140, "");
    EXPECT_EQ(testkit::boxText(*v, 141), "") << "an empty code empties its description";
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Debe introducir el centro de trabajo");
    // The refusal turns both tab controls to the page holding the box at fault and then puts the
    // focus in it.
    EXPECT_EQ(pagina(*v, "Tab1"), 4);
    EXPECT_EQ(pagina(*v, "Tab2"), 4);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 140));
    EXPECT_EQ(trabajadores().at(0)[F::campo3], "Miren");
    EXPECT_EQ(situaciones().at(0)[V::campo49], "001");
    EXPECT_EQ(testkit::boxText(*v, 4), "Otra") << "what was typed stays";

    // The listing shows the worker.
    std::vector<QStringList> listado;
    // The windows open one inside the other, so the interceptors are nested too: the outer handles
    // the window opened by Pendientes and, while that one is up, the inner handles the grid opened
    // by Impresora. Both fill listado by reference, which is why it is declared outside them.
    forms::InterceptModal usuario([&](forms::Ventana& w) {
        forms::InterceptModal rejilla([&](forms::Ventana& g) {
            auto& grid = g.get<forms::DataGrid>("DBGrid1");
            for (int r = 0; r < grid.RowCount(); ++r)
                listado.push_back({grid.CellText(r, 0), grid.CellText(r, 1)});
        });
        testkit::press(w, "Impresora");
    });
    testkit::press(*v, "Pendientes");
    // The name is Miren, from the last accepted save, and not the "Otra" still standing in the
    // window.
    EXPECT_EQ(listado, (std::vector<QStringList>{{"00007", "Etxeberria Garcia Miren"}}));

    // Deleting asks first; No keeps the worker.
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(trabajadores().size(), 1u);
    mensajes.answer(forms::vbYes);
    // No retyping is needed between the two presses because refusing the deletion leaves the
    // worker loaded. Yes removes the fixed row and its situation together.
    testkit::press(*v, "Borrar");
    EXPECT_TRUE(trabajadores().empty());
    EXPECT_TRUE(situaciones().empty());
    EXPECT_EQ(testkit::boxText(*v, 1), "");
}

// Each page and each page of the situation shows whole: every text fits and every control lies in its
// container. With TOVEL_SMOKE_SHOTS naming a folder, each page is saved there as a picture to look at.
TEST_F(TrabajadoresTest, EveryPageShowsWhole) {
    sesion().CodigoPrograma.clear(); // the incident buttons shown too
    auto v = abre();
    // A check box and a list that had the focus keep their look.
    for (forms::Control* c :
         {&v->control("Check1", 81), &v->control("Combo1", 21), &v->control("Text1", 1)}) {
        // The page is shown first so that the focus goes to a control that is visible.
        testkit::showPages(*c);
        c->SetFocus();
    }
    auto& principal = v->get<forms::TabControl>("Tab1");
    auto& situacion = v->get<forms::TabControl>("Tab2");
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    // Only page 4 contains the inner tab control, so the inner pages are walked there and every
    // other page gets a single pass with q at 0.
    for (int p = 0; p < principal.Tabs(); ++p)
        for (int q = 0; q < (p == 4 ? situacion.Tabs() : 1); ++q) {
            principal.SetTab(p);
            situacion.SetTab(q);
            // Each page is measured with the Regularizacion control hidden and then shown, as
            // either state could push something out of place. The state ends the picture's name:
            // trabajadores_4_2_1.png is page 4, inner page 2, control shown.
            for (const bool regularizando : {false, true}) {
                v->control("Regularizacion").SetVisible(regularizando);
                EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << p << " " << q;
                // An unset variable reads as empty, so an ordinary run checks the layout and
                // writes no pictures.
                if (!carpeta.isEmpty())
                    v->grab().save(QStringLiteral("%1/trabajadores_%2_%3_%4.png")
                                       .arg(carpeta)
                                       .arg(p)
                                       .arg(q)
                                       .arg(regularizando));
            }
        }
}

} // namespace
} // namespace obrant::prueba
