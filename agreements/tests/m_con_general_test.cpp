#include "entorno_convenio.h"

#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"

#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/keys.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace pactor::prueba {
namespace {

class MConGeneralTest : public EntornoConvenio {};

// The agreements 0000001 and 0000003 on file (see siembra).
class ConveniosGenerales : public EntornoConvenio {
protected:
    ConveniosGenerales() {
        siembra(ranuras::ConGeneralConceptos, ranuras::ConGeneralPagas);
        v = abreGeneral();
    }
    // What the window shows: agreement code and name, category code and name, the concept number, the
    // numbers in the grid, the marked rows and the month of the first pay.
    QStringList vista() {
        QStringList numeros;
        for (const QStringList& fila : rejilla(*v)) numeros << fila[0];
        QStringList filasMarcadas;
        for (int fila : marcadas(*v)) filasMarcadas << QString::number(fila);
        return cajas(*v, 4) + QStringList{texto(*v, "Text2", 1), numeros.join(u' '), filasMarcadas.join(u' '),
                                          texto(*v, "Text3", 1)};
    }
    std::vector<QStringList> generales() { return lineasDe(ranuras::ConGeneralConceptos); }
    std::vector<QStringList> extrasGenerales() { return filas(ranuras::ConGeneralPagas, 2); }
    void clickFila(int fila, bool conCtrl = false) {
        auto& g = v->get<forms::FlexGrid>("Grid1");
        g.SetFocus();
        if (conCtrl) testkit::pressKey(*v, Qt::Key_Control, Qt::ControlModifier);
        g.SetRow(fila);
        g.SetCol(1);
        g.fire(forms::Evento::Click);
    }

    std::unique_ptr<VentanaConvenio> v;
};

// Each page shows whole: every text fits and every control lies in its container. With TOVEL_SMOKE_SHOTS
// naming a folder, each page of both levels is saved there as a picture to look at.
TEST_F(MConGeneralTest, EveryPageOfBothLevelsShowsWhole) {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    for (const bool empresa : {false, true}) {
        auto v = empresa ? abreEmpresa() : abreGeneral();
        auto& paginas = v->get<forms::TabControl>("SSTab1");
        for (int p = 0; p < paginas.Tabs(); ++p) {
            paginas.SetTab(p);
            EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << v->Name().toStdString() << " " << p;
            if (!carpeta.isEmpty())
                v->grab().save(QStringLiteral("%1/%2_%3.png").arg(carpeta, v->Name()).arg(p));
        }
    }
}

// A user keeps agreement 0000001 METAL: category 01 with a monthly line, a formula line chosen in the
// editor and a variable one, category 02 with one line, and the agreement's extras.
TEST_F(MConGeneralTest, AnAgreementIsTypedLineByLineWithItsExtras) {
    auto v = abreGeneral();
    deja(*v, "Text1", 1, "1");
    EXPECT_EQ(texto(*v, "Text1", 1), "0000001");
    deja(*v, "Text1", 2, "METAL");
    deja(*v, "Text1", 3, "1");
    deja(*v, "Text1", 4, "OFICIAL");
    guardaLinea(*v, "1", "TM", "1200,50", {1, 7});
    EXPECT_EQ(rejilla(*v), std::vector<QStringList>({{"001", "S.BASE", "TM", "A", "X", "", "", "", "", "",
                                                      "X", "", "", "", "", "", "1200,50"}}));
    EXPECT_TRUE(enfocada(*v, "Text2", 1));

    // A digit after F chooses the formula.
    deja(*v, "Text2", 1, "10");
    EXPECT_EQ(texto(*v, "Text2", 2), "H.EXTRA");
    testkit::LookupList formulas = testkit::pickFromLookup([&] { teclea(*v, "Combo1", 1, "F3"); }, "03");
    EXPECT_EQ(formulas.title, "Consulta de Formulas Generales");
    EXPECT_EQ(texto(*v, "Combo1", 1), "F03");
    testkit::press(*v, "Command1");
    guardaLinea(*v, "2", "var", "");
    EXPECT_EQ(rejilla(*v).size(), 3u);
    EXPECT_EQ(rejilla(*v)[1][0], "002") << "in concept-number order";
    EXPECT_EQ(rejilla(*v)[2][2], "F03");

    // Grabar stores the line being edited and closes the category.
    deja(*v, "Text1", 3, "2");
    deja(*v, "Text1", 4, "PEON");
    deja(*v, "Text2", 1, "1");
    teclea(*v, "Combo1", 1, "fi");
    teclea(*v, "Text2", 3, "900");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "METAL", "", ""}));
    EXPECT_TRUE(rejilla(*v).empty());
    EXPECT_TRUE(enfocada(*v, "Text1", 3));

    // The extras: a pay, a seniority step and a sick-leave row.
    const std::pair<int, const char*> extras[] = {{1, "6"},  {2, "VERANO"}, {3, "1"},    {4, "1"},
                                                  {5, "a"},  {6, "30"},     {7, "6"},    {8, "c"},
                                                  {65, "3"}, {66, "25,50"}, {85, "125"}, {86, "1"}};
    for (const auto& [caja, tecla] : extras) deja(*v, "Text3", caja, tecla);
    testkit::press(*v, "Grabar");

    EXPECT_EQ(lineasDe(ranuras::ConGeneralConceptos),
              std::vector<QStringList>(
                  {{"0000001", "METAL", "01", "OFICIAL", "001", "S.BASE", "TM", "A", "X", "",       "",
                    "",        "",      "",   "X",       "",    "",       "",   "",  "",  "1200,50"},
                   {"0000001", "METAL", "01", "OFICIAL", "002", "PLUS TR", "VAR", "A", "", "", "",
                    "",        "",      "",   "",        "",    "",        "",    "",  "", ""},
                   {"0000001", "METAL", "01", "OFICIAL", "010", "H.EXTRA", "F03", "A", "", "", "",
                    "",        "",      "",   "",        "",    "",        "",    "",  "", ""},
                   {"0000001", "METAL", "02", "PEON", "001", "S.BASE", "FI", "A", "", "",   "",
                    "",        "",      "",   "",     "",    "",       "",   "",  "", "900"}}));
    const auto pagas = filas(ranuras::ConGeneralPagas, 109);
    ASSERT_EQ(pagas.size(), 1u);
    const std::pair<int, const char*> campos[] = {{0, "0000001"}, {1, "06"},     {2, "VERANO"}, {3, "0101"},
                                                  {4, "A"},       {5, "3006"},   {6, "C"},      {49, "03"},
                                                  {50, "25,50"},  {69, "12500"}, {70, "001"}};
    for (const auto& [campo, valor] : campos) EXPECT_EQ(pagas[0][campo], QString::fromUtf8(valor)) << campo;
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The extras of an agreement that has no line yet are stored only with its first line, which must be
// complete.
TEST_F(MConGeneralTest, TheExtrasOfANewAgreementComeWithItsFirstLine) {
    auto v = abreGeneral();
    deja(*v, "Text1", 1, "5");
    deja(*v, "Text1", 2, "NUEVO");
    deja(*v, "Text3", 1, "7");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(),
              QStringList{
                  "El convenio 0000005 no tiene todavía ninguna línea: antes de grabar sus pagas, introduzca "
                  "en la página Conceptos su categoría y su primer concepto."});
    EXPECT_TRUE(filas(ranuras::ConGeneralPagas, 2).empty());
    EXPECT_TRUE(lineasDe(ranuras::ConGeneralConceptos).empty());

    v->get<forms::TabControl>("SSTab1").SetTab(0);
    deja(*v, "Text1", 3, "1");
    deja(*v, "Text1", 4, "UNICA");
    deja(*v, "Text2", 1, "1");
    teclea(*v, "Combo1", 1, "TM");
    deja(*v, "Text3", 1, "7");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::ConGeneralPagas, 2), std::vector<QStringList>({{"0000005", "07"}}));
    const auto lineas = lineasDe(ranuras::ConGeneralConceptos);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].mid(0, 7), QStringList({"0000005", "NUEVO", "01", "UNICA", "001", "S.BASE", "TM"}));
}

// Escape saves once agreement, category, concept number and type are given, and the window stays open; it
// closes the window otherwise, saving nothing.
TEST_F(MConGeneralTest, EscapeSavesACompleteLineAndClosesOtherwise) {
    auto v = abreGeneral();
    deja(*v, "Text1", 1, "1");
    deja(*v, "Text1", 2, "METAL");
    deja(*v, "Text1", 3, "1");
    deja(*v, "Text1", 4, "OFICIAL");
    deja(*v, "Text2", 1, "1");
    teclea(*v, "Combo1", 1, "t");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(mensajes.prompts(), QStringList{"                 Tipo Incorrecto"});
    EXPECT_EQ(texto(*v, "Combo1", 1), "");
    teclea(*v, "Combo1", 1, "lv");
    EXPECT_EQ(texto(*v, "Combo1", 1), "LV");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(lineasDe(ranuras::ConGeneralConceptos).size(), 1u);
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
}

// Page 0 pages through the agreement and category pairs in order, each shown from its first line with the
// grid in concept-number order; the extras pages through the extras records. First goes to the first pair
// whatever index a search left on the table.
TEST_F(ConveniosGenerales, TheMovesPageThroughPairsAndThroughExtras) {
    const QStringList oficial = {"0000001", "METAL", "01", "OFICIAL", "001", "001 002 010", "1", "06"};
    const QStringList peon = {"0000001", "METAL", "02", "PEON", "001", "001", "1", "06"};
    const QStringList camarero = {"0000003", "HOSTELERIA", "01", "CAMARERO", "001", "001", "1", "12"};
    const std::pair<const char*, QStringList> pasos[] = {
        {"Inicio", oficial},     {"Siguiente", peon}, {"Siguiente", camarero},
        {"Siguiente", camarero}, {"Anterior", peon},  {"Anterior", oficial},
        {"Anterior", oficial},   {"Fin", camarero},   {"Inicio", oficial},
    };
    for (const auto& [boton, vista] : pasos) {
        testkit::press(*v, boton);
        EXPECT_EQ(this->vista(), vista) << boton;
    }
    testkit::pressKey(*v, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(vista(), camarero) << "Alt+End";

    v->get<forms::TabControl>("SSTab1").SetTab(1);
    const std::pair<const char*, QStringList> extras[] = {{"Inicio", {"0000001", "METAL"}},
                                                          {"Siguiente", {"0000003", "HOSTELERIA"}},
                                                          {"Siguiente", {"0000003", "HOSTELERIA"}},
                                                          {"Anterior", {"0000001", "METAL"}}};
    for (const auto& [boton, convenio] : extras) {
        testkit::press(*v, boton);
        EXPECT_EQ(cajas(*v, 2), convenio) << boton;
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Previous and Next step from the line the last move reached; once it is deleted they start afresh, as
// when no move has been made: Previous to the first pair, Next to the last.
TEST_F(ConveniosGenerales, AStepFromALineDeletedMeanwhileStartsAfresh) {
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(cajas(*v, 3), QStringList({"0000003", "HOSTELERIA", "01"})) << "no move made yet";
    testkit::press(*v, "Anterior");
    EXPECT_EQ(cajas(*v, 3), QStringList({"0000001", "METAL", "02"}));
    auto& lineas = *estado().tabla(ranuras::ConGeneralConceptos);
    lineas.setIndex("ICampo0_2_4");
    lineas.Seek("=", "0000001", "02", "001");
    lineas.Delete();
    testkit::press(*v, "Anterior");
    EXPECT_EQ(cajas(*v, 3), QStringList({"0000001", "METAL", "01"}));
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(cajas(*v, 3), QStringList({"0000003", "HOSTELERIA", "01"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Leaving the agreement code shows an agreement on file with its extras, or starts a new one on page 0;
// elsewhere a code not on file is refused. Leaving the category shows its lines, or empties them for a new
// one.
TEST_F(ConveniosGenerales, TheHeaderLoadsWhatItsCodesName) {
    deja(*v, "Text1", 1, "3");
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000003", "HOSTELERIA", "", ""}));
    EXPECT_EQ(texto(*v, "Text3", 1), "12");
    EXPECT_EQ(v->control("Text1", 2).prop("Alignment").toInt(), 2) << "a stored name is centred";
    deja(*v, "Text1", 3, "1");
    EXPECT_EQ(vista(), QStringList({"0000003", "HOSTELERIA", "01", "CAMARERO", "", "001", "", "12"}));
    deja(*v, "Text1", 3, "5");
    EXPECT_EQ(vista(), QStringList({"0000003", "HOSTELERIA", "05", "", "", "", "", "12"}));
    EXPECT_TRUE(enfocada(*v, "Text1", 4));
    deja(*v, "Text1", 1, "9");
    EXPECT_EQ(vista(), QStringList({"0000009", "", "", "", "", "", "", "12"})) << "a new agreement";
    deja(*v, "Text1", 1, "");
    EXPECT_EQ(texto(*v, "Text1", 1), " ");
    EXPECT_TRUE(enfocada(*v, "Text1", 1)) << "no agreement keeps the focus";
    EXPECT_TRUE(mensajes.prompts().isEmpty());

    deja(*v, "Text3", 1, "");
    deja(*v, "Text1", 1, "8");
    EXPECT_EQ(mensajes.prompts(), QStringList{"       Ese Convenio no Existe"});
    EXPECT_EQ(cajas(*v, 2), QStringList({"", ""}));
}

TEST_F(ConveniosGenerales, TheLookupsFillTheHeader) {
    testkit::LookupList convenios =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "HOSTELERIA");
    EXPECT_EQ(convenios.title, "Consulta de ConGeneralConceptos");
    EXPECT_EQ(convenios.trimmedLines(),
              QStringList({"METAL                      0000001", "HOSTELERIA                 0000003"}));
    EXPECT_EQ(cajas(*v, 2), QStringList({"0000003", "HOSTELERIA"}));
    EXPECT_EQ(texto(*v, "Text3", 1), "12");
    testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 3); }, "CAMARERO");
    EXPECT_EQ(vista(), QStringList({"0000003", "HOSTELERIA", "01", "CAMARERO", "", "001", "", "12"}));
    EXPECT_TRUE(enfocada(*v, "Text2", 1));
}

// A click marks its row alone and loads its line; Ctrl in the grid makes the next click add or take one
// row's mark; Delete deletes the marked lines in one go, or none when one cannot go.
TEST_F(ConveniosGenerales, TheGridMarksLinesAndDeletesTheMarkedOnes) {
    testkit::press(*v, "Inicio");
    EXPECT_EQ(marcadas(*v), std::vector<int>{1});
    clickFila(2);
    EXPECT_EQ(texto(*v, "Text2", 1), "002");
    EXPECT_EQ(marcadas(*v), std::vector<int>{2});
    clickFila(3, true);
    EXPECT_EQ(texto(*v, "Text2", 1), "010");
    EXPECT_EQ(marcadas(*v), std::vector<int>({2, 3}));
    clickFila(3);
    EXPECT_TRUE(marcadas(*v).empty()) << "a click on a marked row takes every mark";
    testkit::pressKey(*v, Qt::Key_Delete);
    EXPECT_EQ(generales().size(), 5u) << "nothing marked, nothing deleted";

    clickFila(2);
    clickFila(3, true);
    {
        testkit::FailingTable falla(schema::activeDatabasePath(estado(), schema::DatabaseKind::General),
                                    "ConGeneralConceptos", "DELETE", "OLD.campo4 = '010'");
        v->get<forms::FlexGrid>("Grid1").SetFocus();
        testkit::pressKey(*v, Qt::Key_Delete);
    }
    EXPECT_EQ(mensajes.prompts().size(), 1) << "the error box";
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(generales().size(), 5u);
    v->get<forms::FlexGrid>("Grid1").SetFocus();
    testkit::pressKey(*v, Qt::Key_Delete);
    EXPECT_EQ(vista(), QStringList({"0000001", "METAL", "01", "OFICIAL", "010", "001", "", "06"}));
    EXPECT_EQ(generales().size(), 3u);
}

// A line saved under a changed agreement or category name renames the agreement's or the category's lines.
TEST_F(ConveniosGenerales, ANameChangedOnALineRenamesTheOtherLines) {
    testkit::press(*v, "Inicio");
    teclea(*v, "Text1", 2, "METAL 2001");
    testkit::press(*v, "Command1");
    deja(*v, "Text2", 1, "2");
    EXPECT_EQ(texto(*v, "Combo1", 1), "VAR") << "the line on file";
    teclea(*v, "Text1", 4, "OFICIAL 1");
    testkit::press(*v, "Command1");
    QStringList nombres;
    for (const QStringList& l : generales()) nombres << l[1] + "/" + l[3];
    EXPECT_EQ(nombres, QStringList({"METAL 2001/OFICIAL 1", "METAL 2001/OFICIAL 1", "METAL 2001/OFICIAL 1",
                                    "METAL 2001/PEON", "HOSTELERIA/CAMARERO"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(ConveniosGenerales, ALineACategoryAndTheExtrasAreDeleted) {
    testkit::press(*v, "Inicio");
    deja(*v, "Text2", 1, "2");
    testkit::press(*v, "Command2");
    EXPECT_EQ(vista(), QStringList({"0000001", "METAL", "01", "OFICIAL", "", "001 010", "", "06"}));

    testkit::press(*v, "Borrar");
    EXPECT_EQ(vista(), QStringList({"", "", "", "", "", "", "", "06"}));
    EXPECT_EQ(generales().size(), 2u) << "category 02 and agreement 0000003 stay";
    EXPECT_EQ(extrasGenerales().size(), 2u);

    testkit::press(*v, "Fin");
    {
        testkit::FailingTable falla(schema::activeDatabasePath(estado(), schema::DatabaseKind::General),
                                    "ConGeneralPagas", "DELETE");
        testkit::press(*v, "Borrar");
    }
    EXPECT_EQ(mensajes.prompts().size(), 1) << "the error box";
    EXPECT_EQ(generales().size(), 2u) << "the lines stay with the extras";
    EXPECT_EQ(cajas(*v, 3), QStringList({"0000003", "HOSTELERIA", "01"}));
    testkit::press(*v, "Borrar");
    EXPECT_EQ(generales().size(), 1u);
    EXPECT_EQ(extrasGenerales(), std::vector<QStringList>({{"0000001", "06"}})) << "its last category";

    deja(*v, "Text1", 1, "1");
    deja(*v, "Text1", 3, "7");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().last(), "No existe la Categoría que se pretende borrar");

    deja(*v, "Text1", 1, "1");
    v->get<forms::TabControl>("SSTab1").SetTab(1);
    testkit::press(*v, "Borrar");
    EXPECT_TRUE(extrasGenerales().empty());
    EXPECT_EQ(generales().size(), 1u);
    EXPECT_EQ(texto(*v, "Text1", 1), "");
}

// The listing button opens the listing-criteria dialog on the general agreements, which it lists.
TEST_F(ConveniosGenerales, TheListingButtonListsTheGeneralAgreements) {
    testkit::buildCompanyTables(estado(), schema::DatabaseKind::CompanyYear, "01",
                                {{"ConTrabajadorConceptos", {}}});
    QStringList vistas;
    QString titulo;
    forms::InterceptModal usuario([&](forms::Ventana& w) {
        vistas << w.Name();
        if (w.Name() == QLatin1String("Imprgast")) {
            testkit::typeInto(w, 1, "1");
            testkit::pressKey(w, Qt::Key_Tab);
            testkit::press(w, "Impresora");
        } else {
            titulo = w.get<forms::Panel>("Titulo").Caption();
        }
    });
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(vistas, QStringList({"Imprgast", "DbGridListaPen"}));
    EXPECT_TRUE(titulo.startsWith("Listados de Conceptos Generales")) << titulo.toStdString();
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Every line of a category shows, however many, in concept-number order.
TEST_F(ConveniosGenerales, EveryLineOfACategoryShows) {
    testkit::Rows lineas;
    for (int n = 250; n >= 1; --n) {
        testkit::Row l = linea("0000004", "GRANDE", "01", "TODOS", "001", "TM");
        l[4] = QString::number(n).rightJustified(3, u'0');
        lineas.push_back(l);
    }
    tabla(ranuras::ConGeneralConceptos, lineas);
    deja(*v, "Text1", 1, "4");
    deja(*v, "Text1", 3, "1");
    const auto filas = rejilla(*v);
    ASSERT_EQ(filas.size(), 250u);
    EXPECT_EQ(filas.front()[0], "001");
    EXPECT_EQ(filas[199][0], "200");
    EXPECT_EQ(filas.back()[0], "250");
}

// Cancel writes nothing: on page 0 it empties the header, the line editor, the grid and the extras; on an
// extras page the agreement and the editor but its number stay.
TEST_F(ConveniosGenerales, CancelEmptiesWhatThePageHolds) {
    testkit::press(*v, "Inicio");
    testkit::press(*v, "Cancela");
    EXPECT_EQ(vista(), QStringList({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(texto(*v, "Combo1", 2), "A");
    testkit::press(*v, "Inicio");
    v->get<forms::TabControl>("SSTab1").SetTab(1);
    testkit::press(*v, "Cancela");
    EXPECT_EQ(vista(), QStringList({"0000001", "METAL", "01", "OFICIAL", "", "", "", ""}));
    EXPECT_EQ(texto(*v, "Combo1", 1), "TM");
    EXPECT_EQ(generales().size(), 5u);
}

// The extras pages hide the category and the buttons of the lines; an extras value out of its column's order
// is refused with ten beeps, the box emptied and the focus kept in it.
TEST_F(ConveniosGenerales, TheExtrasPagesHideTheCategoryAndKeepTheirColumnsInOrder) {
    auto& paginas = v->get<forms::TabControl>("SSTab1");
    const char* deLineas[] = {"Pendientes", "ConsultaNomina", "ConsultaFormula"};
    paginas.SetTab(2);
    for (const char* boton : deLineas) EXPECT_FALSE(v->control(boton).Visible()) << boton;
    EXPECT_FALSE(v->control("Text1", 3).Visible());
    EXPECT_TRUE(v->control("Borrar").Visible()) << "it deletes the extras here";
    paginas.SetTab(0);
    for (const char* boton : deLineas) EXPECT_TRUE(v->control(boton).Visible()) << boton;
    EXPECT_TRUE(v->control("Text1", 3).Visible());

    testkit::press(*v, "Inicio");
    deja(*v, "Text3", 9, "6");
    deja(*v, "Text3", 17, "3");
    EXPECT_EQ(mensajes.beeps(), 10);
    EXPECT_EQ(texto(*v, "Text3", 17), " ");
    EXPECT_TRUE(enfocada(*v, "Text3", 17));
    deja(*v, "Text3", 64, "c");
    EXPECT_EQ(texto(*v, "Text3", 64), "C");
    EXPECT_EQ(paginas.Tab(), 2) << "Tab from the last pay reaches the seniority page";
    EXPECT_TRUE(enfocada(*v, "Text3", 65));

    // A percentage with a sign is no figure of its box: it is told and kept, the focus with it, rather than
    // kept as another figure.
    v->control("Text3", 85).SetFocus();
    v->control("Text3", 85).setProp("Text", "-12,5");
    testkit::pressKey(*v, Qt::Key_Tab);
    ASSERT_FALSE(mensajes.prompts().isEmpty());
    EXPECT_TRUE(mensajes.prompts().last().startsWith("«-12,5» no es una cifra de esta casilla"));
    EXPECT_EQ(texto(*v, "Text3", 85), "-12,5");
    EXPECT_TRUE(enfocada(*v, "Text3", 85));
}

// The pages belong to the agreement typed above them: a tab clicked before it is typed shows nothing new and
// leaves the keys in the agreement box, where they show; once it is typed, the tab clicked brings its page
// and the next keys go into the page's first box.
TEST_F(ConveniosGenerales, ATabClickedBeforeTheAgreementLeavesTheKeysWhereTheyShow) {
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get())) << "focus changes reach an active window only";
    auto& paginas = v->get<forms::TabControl>("SSTab1");
    QTabBar* barra = paginas.tabBar();
    const auto pulsaPagina = [&](int pagina) {
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    };
    ASSERT_TRUE(enfocada(*v, "Text1", 1));
    pulsaPagina(1);
    EXPECT_EQ(paginas.Tab(), 0);
    EXPECT_TRUE(paginas.Page(0)->isVisible());
    EXPECT_TRUE(v->control("Text1", 3).Visible()) << "the page of the lines, as it was";
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(texto(*v, "Text1", 1), "1");

    pulsaPagina(1);
    EXPECT_EQ(paginas.Tab(), 1);
    EXPECT_TRUE(paginas.Page(1)->isVisible());
    EXPECT_FALSE(v->control("Text1", 3).Visible()) << "the extras belong to the agreement alone";
    EXPECT_EQ(texto(*v, "Text1", 2), "METAL");
    EXPECT_TRUE(enfocada(*v, "Text3", 1));
    EXPECT_TRUE(v->control("Text3", 1).widget()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The buttons beside the bar open the concept catalogue and the level's formulas; the type list fills the
// type.
TEST_F(ConveniosGenerales, TheCatalogueTheFormulasAndTheTypeListOpenFromTheLineEditor) {
    QStringList vistas;
    {
        forms::InterceptModal usuario([&](forms::Ventana& w) { vistas << w.Name(); });
        testkit::press(*v, "ConsultaNomina");
        testkit::press(*v, "ConsultaFormula");
    }
    EXPECT_EQ(vistas, QStringList({"MConceptosNom", "MFormulasGEN"}));
    testkit::press(*v, "Inicio");
    testkit::LookupList tipos = testkit::pickFromLookup([&] { testkit::press(*v, "Image3"); }, "FIN");
    EXPECT_EQ(tipos.title, "Consulta de Tipo de Concepto");
    EXPECT_EQ(tipos.lines.size(), 10);
    EXPECT_EQ(texto(*v, "Combo1", 1), "FIN");
    testkit::pickFromLookup([&] { testkit::press(*v, "Image3"); }, {});
    EXPECT_EQ(texto(*v, "Combo1", 1), "") << "a list closed without a choice empties the type";
}

// A Null extras field shows as an empty box: the pages show the record moved to, whole.
TEST_F(ConveniosGenerales, AnExtrasRecordWithNullFieldsShowsWhole) {
    testkit::Row navidad = pagas("0000003", "12");
    navidad[2] = "NAVIDAD";
    navidad[69] = "05000";
    tabla(ranuras::ConGeneralPagas, {testkit::rowWith({{0, "0000001"}, {1, "06"}}), navidad});
    v->get<forms::TabControl>("SSTab1").SetTab(1);
    testkit::press(*v, "Fin");
    EXPECT_EQ(texto(*v, "Text3", 2), "NAVIDAD");
    EXPECT_EQ(texto(*v, "Text3", 85), "05,000");
    testkit::press(*v, "Anterior");
    EXPECT_EQ(texto(*v, "Text3", 1), "06");
    EXPECT_EQ(texto(*v, "Text3", 2), "");
    EXPECT_EQ(texto(*v, "Text3", 85), "");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The amount takes the keys of an amount, as the payroll reads it, with two decimals at most and no sign (the
// line's kind says whether it adds or takes off); what is stored shows as it is.
TEST_F(ConveniosGenerales, TheAmountTakesTheKeysOfAnAmount) {
    testkit::press(*v, "Inicio");
    EXPECT_EQ(texto(*v, "Text2", 3), "1200,50");
    teclea(*v, "Text2", 3, "-12a.5,67");
    EXPECT_EQ(texto(*v, "Text2", 3), "12,56");
}

// A percentage below 1 keeps its decimals; Escape saves the extras from the box being edited, formatted.
TEST_F(ConveniosGenerales, APercentageBelowOneKeepsItsDecimals) {
    testkit::press(*v, "Inicio");
    deja(*v, "Text3", 85, "005");
    EXPECT_EQ(texto(*v, "Text3", 85), "00,500");
    teclea(*v, "Text3", 105, "125");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    const auto pagas = filas(ranuras::ConGeneralPagas, 109);
    EXPECT_EQ(pagas[0][69], "00500");
    EXPECT_EQ(pagas[0][89], "12500");
}

} // namespace
} // namespace pactor::prueba
