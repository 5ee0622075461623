#include "employees/ventanas/trabajadores.h"

#include "empresa_obrant.h"

#include "employees/datos/aplica_tipo_irpf.h"
#include "store/schema/campos.h"

#include "platform/forms/containers.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace obrant::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;

class TrabajadoresBotonesTest : public EmpresaObrant {
protected:
    std::vector<QStringList> situaciones() { return filas(ranuras::TrabajadoresVar, "ICampo0_1", 5); }
};

TEST_F(TrabajadoresBotonesTest, TheBarBrowsesTheWorkersInNumberOrder) {
    auto v = abre();
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "no worker, nothing shown";
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    for (const char* numero : {"8", "3", "5"})
        altaTrabajador(*v, numero, QString("Apellido") + numero, "010101");
    const struct {
        const char* boton;
        const char* muestra;
    } pasos[] = {{"Inicio", "00003"}, {"Anterior", "00003"},  {"Siguiente", "00005"},
                 {"Fin", "00008"},    {"Siguiente", "00008"}, {"Anterior", "00005"}};
    for (const auto& p : pasos) {
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 1), p.muestra) << p.boton;
        EXPECT_EQ(testkit::boxText(*v, 2), QString("Apellido") + QString(p.muestra).right(1)) << p.boton;
        EXPECT_EQ(testkit::boxText(*v, 94), "01/01/01") << p.boton;
    }
    testkit::pressKey(*v, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "00008") << "Alt+End is the last worker";
}

TEST_F(TrabajadoresBotonesTest, SituationsAreAddedNumberedAfterTheHighestAndDeletedButNotTheLast) {
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    teclea(*v, 1, "5");
    teclea(*v, 95, "310501");
    testkit::press(*v, "Grabar");

    // A new situation copied from the one shown.
    teclea(*v, 1, "5");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CmdNuevo");
    EXPECT_EQ(mensajes.prompts().last(),
              "¿Desea copiar los datos de la situación actual en la nueva situacion");
    EXPECT_EQ(testkit::boxText(*v, 92), "002");
    EXPECT_EQ(testkit::boxText(*v, 94), "");
    EXPECT_EQ(testkit::boxText(*v, 140), "001") << "the data of the situation shown stay";
    EXPECT_EQ(v->ResNo, forms::vbYes);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 94));
    v->control("Text1", 94).setProp("Text", "010601");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(v->ResNo, 0);
    EXPECT_EQ(situaciones(), (std::vector<QStringList>{{"00005", "001", "", "01/01/01", "31/05/01"},
                                                       {"00005", "002", "", "01/06/01", ""}}));

    // The worker is shown with the situation that starts last; a number the worker has not goes back to it.
    teclea(*v, 1, "5");
    EXPECT_EQ(testkit::boxText(*v, 92), "002");
    teclea(*v, 92, "1");
    EXPECT_EQ(testkit::boxText(*v, 94), "01/01/01");
    teclea(*v, 92, "7");
    EXPECT_EQ(mensajes.prompts().last(), "La situación seleccionada no existe");
    EXPECT_EQ(testkit::boxText(*v, 92), "002");
    EXPECT_EQ(testkit::boxText(*v, 94), "01/06/01");

    // Not copied: the new number stays and the situation's boxes are emptied, the benefits mark kept.
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "CmdNuevo");
    EXPECT_EQ(testkit::boxText(*v, 92), "003");
    for (int i : {93, 94, 101, 110, 140}) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
    EXPECT_EQ(v->control("Check1", 144).prop("Value").toInt(), 1);

    // Deleting asks first, and the worker's last situation stays.
    testkit::press(*v, "Cancela");
    teclea(*v, 1, "5");
    EXPECT_EQ(testkit::boxText(*v, 92), "002");
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "CmdBorrar");
    EXPECT_EQ(situaciones().size(), 2u);
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CmdBorrar");
    EXPECT_EQ(situaciones().size(), 1u);
    EXPECT_EQ(testkit::boxText(*v, 92), "");
    teclea(*v, 92, "1");
    const qsizetype vistos = mensajes.prompts().size();
    testkit::press(*v, "CmdBorrar");
    EXPECT_EQ(mensajes.prompts().mid(vistos),
              QStringList{"El trabajador debe tener registrada al menos una situación."});
    EXPECT_EQ(situaciones().size(), 1u);
}

TEST_F(TrabajadoresBotonesTest, LeavingWithANewSituationUnsavedAsksToSaveIt) {
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    teclea(*v, 1, "5");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CmdNuevo");
    mensajes.answer(forms::vbNo);
    testkit::typeInto(*v, 93, "Segunda");
    testkit::press(*v, "Salir");
    EXPECT_EQ(mensajes.prompts().last(), "No ha guardado la ultima situación añadida, ¿Desea hacerlo ahora?");
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(situaciones().size(), 1u);
}

// A worker changed and not saved is asked about as the window closes; the answer Yes saves the worker with
// the window's checks, and an unsaved new situation's own question asks nothing more.
TEST_F(TrabajadoresBotonesTest, ClosingWithAChangedWorkerAsksToSaveIt) {
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    teclea(*v, 1, "5");
    testkit::typeInto(*v, 2, "Otaegui");
    mensajes.answer(forms::vbYes);
    const qsizetype vistos = mensajes.prompts().size();
    testkit::press(*v, "Salir");
    EXPECT_EQ(mensajes.prompts().mid(vistos), QStringList{"¿Desea grabar los cambios?"});
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", 2).at(0)[1], "Otaegui");
}

TEST_F(TrabajadoresBotonesTest, EscapeSavesAWorkerWhoseMainBoxesAreFilledAndLeavesOtherwise) {
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    teclea(*v, 1, "5");
    testkit::setBox(*v, 2, "Otaegui");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", 2).at(0)[1], "Otaegui");
    EXPECT_EQ(testkit::boxText(*v, 1), "") << "saved, the window is cleared";
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
}

TEST_F(TrabajadoresBotonesTest, TheKeyboardGoesOnFromTheLastBoxOfAPageToTheNextPage) {
    auto v = abre();
    const struct {
        int caja;
        const char* control;
        int siguiente;
        int pagina;
        int paginaSituacion;
    } pasos[] = {{20, "Combo1", 21, 1, 0},
                 {91, "Text1", 92, 4, 0},
                 {109, "Text1", 110, 4, 1},
                 {116, "Text1", 129, 4, 2},
                 {134, "Text1", 135, 4, 3}};
    for (const auto& p : pasos) {
        testkit::showPages(v->control("Text1", p.caja));
        v->control("Text1", p.caja).SetFocus();
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(v->ActiveControl(), &v->control(p.control, p.siguiente)) << p.caja;
        EXPECT_EQ(v->get<forms::TabControl>("Tab1").Tab(), p.pagina) << p.caja;
        if (p.pagina == 4) {
            EXPECT_EQ(v->get<forms::TabControl>("Tab2").Tab(), p.paginaSituacion) << p.caja;
        }
    }
    // A page picked takes the focus to its first box.
    v->get<forms::TabControl>("Tab1").SetTab(3);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 86));

    // A tab clicked from the last box of a page shows that page, and no other.
    auto& principal = v->get<forms::TabControl>("Tab1");
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get())) << "focus changes reach an active window only";
    principal.SetTab(0);
    v->control("Text1", 20).SetFocus();
    QTabBar* pestanas = principal.tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(4).center());
    EXPECT_EQ(principal.Tab(), 4);
    for (int p = 0; p < principal.Tabs(); ++p) EXPECT_EQ(principal.Page(p)->isVisible(), p == 4) << p;
    EXPECT_TRUE(principal.Page(4)->isAncestorOf(v->ActiveControl()->widget()));
}

// What a user does with the mouse and the keys alone: a tab clicked on its bar, a box clicked, keys typed
// where the focus is.
void pulsaPestana(forms::TabControl& pestanas, int pagina) {
    QTabBar* barra = pestanas.tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}
void tecleaDondeElFoco(const QString& texto) {
    QTest::keyClicks(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}
void pulsaYTeclea(forms::Control& caja, const QString& texto) {
    QTest::mouseClick(caja.widget(), Qt::LeftButton);
    tecleaDondeElFoco(texto);
}

// A new worker's situation typed as a user types it, every page reached by clicking its tab and every box by
// clicking it: nothing typed on one page is lost on another, and the centre typed last is the centre kept.
TEST_F(TrabajadoresBotonesTest, WhatIsTypedOnEachPageOfTheSituationStaysTyped) {
    auto v = abre();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get())) << "focus changes reach an active window only";
    auto& principal = v->get<forms::TabControl>("Tab1");
    auto& situacion = v->get<forms::TabControl>("Tab2");
    // The window saved a worker on the situation's last page; the new number is left by a click on a tab.
    altaTrabajador(*v, "4", "Iriarte", "010101");
    QTest::mouseClick(v->control("Text1", 1).widget(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    pulsaPestana(principal, 4);
    EXPECT_EQ(situacion.Tab(), 0) << "the situation opens on its first page";
    const struct {
        int pagina;
        int caja;
        const char* texto;
        const char* queda;
    } pasos[] = {{0, 93, "Temporada", "Temporada"},
                 {0, 94, "010102", "01/01/02"},
                 {0, 101, "42", "0000042"},
                 {0, 103, "1", "01"},
                 {1, 110, "100", "100"},
                 {3, 135, "12", "12"},
                 {4, 140, "1", "001"}};
    for (const auto& p : pasos) {
        ASSERT_EQ(principal.Tab(), 4);
        pulsaPestana(situacion, p.pagina);
        pulsaYTeclea(v->control("Text1", p.caja), p.texto);
    }
    for (const auto& p : pasos) EXPECT_EQ(testkit::boxText(*v, p.caja), p.queda) << p.caja;
    EXPECT_EQ(testkit::boxText(*v, 1), "00005");
    EXPECT_EQ(testkit::boxText(*v, 141), "Taller");
    EXPECT_EQ(testkit::boxText(*v, 142), "") << "nothing typed into the section";
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Ctrl+Tab and Ctrl+Shift+Tab from a box of the situation turn its page as a click on its tab does: the keys
// go into the first box of the page brought forward; from a situation number that refused a key, the question
// is asked first, and No keeps the page with the keys in the number, Yes turns it. The keys are never left on
// the tab bar, and what is typed next is the box's.
TEST_F(TrabajadoresBotonesTest, APageTurnedByItsKeysSendsTheKeysWhereAClickWould) {
    auto v = abre();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get())) << "focus changes reach an active window only";
    auto& situacion = v->get<forms::TabControl>("Tab2");
    altaTrabajador(*v, "4", "Iriarte", "010101");
    teclea(*v, 1, "4");
    pulsaPestana(v->get<forms::TabControl>("Tab1"), 4);
    ASSERT_EQ(v->ActiveControl(), &v->control("Text1", 92));
    const struct {
        const char* tecleado; // into the box with the focus first
        bool atras;
        int respuesta; // to the question a refused key asks, 0 for none
        int pagina;
        int caja;
    } pasos[] = {
        {"", false, 0, 1, 110}, {"", false, 0, 2, 129}, {"", true, 0, 1, 110}, {"", true, 0, 0, 92},
        {"x", false, forms::vbNo, 0, 92}, {"", false, forms::vbYes, 1, 110},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(testing::Message() << p.pagina << " " << p.caja);
        QTest::keyClicks(QApplication::focusWidget(), p.tecleado);
        const qsizetype antes = mensajes.prompts().size();
        if (p.respuesta) mensajes.answer(p.respuesta);
        QTest::keyClick(QApplication::focusWidget(), p.atras ? Qt::Key_Backtab : Qt::Key_Tab,
                        p.atras ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        EXPECT_EQ(mensajes.prompts().size(), antes + (p.respuesta ? 1 : 0));
        EXPECT_EQ(situacion.Tab(), p.pagina);
        forms::Control& caja = v->control("Text1", p.caja);
        EXPECT_EQ(v->ActiveControl(), &caja);
        const QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(foco && (foco == caja.widget() || caja.widget()->isAncestorOf(foco)))
            << "the keys in the box, not on the tab bar";
    }
    QTest::keyClicks(QApplication::focusWidget(), "200");
    EXPECT_EQ(testkit::boxText(*v, 110), "200");
}

// The rate computed and accepted goes into its box and into the stored situation; a worker not stored yet,
// even the company's first, takes it into the box and stores it with his save, and nothing but the question
// is asked.
TEST_F(TrabajadoresBotonesTest, TheWithholdingRateIsComputedAndAppliedToTheStoredSituation) {
    auto v = abre();
    const auto calcula = [&] {
        mensajes.answer(forms::vbYes);
        const qsizetype vistos = mensajes.prompts().size();
        testkit::press(*v, "CmdCalcular", 0);
        EXPECT_EQ(mensajes.prompts().size(), vistos + 1) << "the question and no more";
        const auto pregunta = mensajes.messages().last();
        EXPECT_EQ(pregunta.title, "Tipo de IRPF");
        EXPECT_EQ(pregunta.style, forms::vbQuestion + forms::vbYesNo + forms::vbDefaultButton2);
        EXPECT_TRUE(pregunta.prompt.startsWith("El Tipo Calculado es "));
        return pregunta.prompt.mid(21).section('\n', 0, 0);
    };

    teclea(*v, 1, "5");
    teclea(*v, 76, "30000");
    const QString nuevo = calcula();
    EXPECT_NE(nuevo, "0") << "a withholding on 30000 euros";
    EXPECT_EQ(testkit::boxText(*v, 135), nuevo);
    altaTrabajador(*v, "5", "Iriarte", "010101");
    EXPECT_EQ(filas(ranuras::TrabajadoresVar, "ICampo0_1", 45).at(0)[V::campo44], nuevo);

    teclea(*v, 1, "5");
    teclea(*v, 76, "20000");
    const QString tipo = calcula();
    EXPECT_NE(tipo, nuevo);
    EXPECT_EQ(testkit::boxText(*v, 135), tipo);
    EXPECT_EQ(filas(ranuras::TrabajadoresVar, "ICampo0_1", 45).at(0)[V::campo44], tipo);
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", 76).at(0)[F::campo75], "30000")
        << "the annual pay waits for the window's save";
}

// The personal minimum follows from the birth date the window shows: a worker born in 1929, his year typed
// with two digits in the year after the company's, is 72 in 2001 and takes the older worker's minimum, as he
// does typed with four; a worker of 31 does not.
TEST_F(TrabajadoresBotonesTest, AWorkerBornInTheTwentiesTakesTheOlderWorkersMinimum) {
    sesion().FechaTrabajo = rt::DateSerial(2002, 1, 15);
    auto v = abre();
    teclea(*v, 1, "5");
    teclea(*v, 76, "20000");
    const auto tipo = [&](const char* nacimiento) {
        teclea(*v, 20, QString::fromLatin1(nacimiento));
        mensajes.answer(forms::vbNo);
        testkit::press(*v, "CmdCalcular", 0);
        return mensajes.prompts().last().section('\n', 0, 0);
    };
    const QString joven = tipo("100570");
    EXPECT_NE(tipo("100529"), joven);
    EXPECT_EQ(tipo("100529"), tipo("10051929"));
}

TEST_F(TrabajadoresBotonesTest, TheRegularisationTakesTheYearsPayslipsAndStoresWhatIsAccepted) {
    const auto nomina = [this](const char* tipo, const char* mes, const char* trabajador, const char* pago,
                               const char* retencion, const char* especie, const char* moneda) {
        anade(ranuras::Historico, {{H::campo0, tipo},
                                   {H::campo1, mes},
                                   {H::campo2, trabajador},
                                   {H::campo3, "001"},
                                   {H::campo7, pago},
                                   {H::campo8, retencion},
                                   {H::campo9, especie},
                                   {H::campo29, moneda}});
    };
    nomina("1", "01", "00005", "1000,50", "150,25", "166,386", "E");
    nomina("3", "01", "00005", "200", "30", "", "E");
    nomina("4", "02", "00005", "999", "99", "", "E"); // a complementary payroll does not count
    nomina("1", "01", "00006", "777", "77", "", "E"); // another worker
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    teclea(*v, 1, "5");
    teclea(*v, 76, "30000");
    testkit::press(*v, "Regulariza");
    const auto regula = [&v](int k) { return v->control("Text2", k).prop("Text").toString(); };
    EXPECT_TRUE(v->control("Regularizacion").Visible());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text2", 1));
    EXPECT_EQ(regula(1), "30000");
    EXPECT_EQ(regula(4), "1201,50") << "pay in kind of a euro payslip divided by the euro rate";
    EXPECT_EQ(regula(5), "180,25");

    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CalcularRegula");
    EXPECT_FALSE(v->control("Regularizacion").Visible());
    EXPECT_EQ(v->ActiveControl(), &v->control("Regulariza"));
    const QStringList fijo = filas(ranuras::TrabajadoresFijo, "ICampo0", 83).at(0);
    EXPECT_EQ(fijo.mid(F::campo75, 1), QStringList{"30000"});
    EXPECT_EQ(fijo.mid(F::campo81, 2), (QStringList{"1201,50", "180,25"}));
    EXPECT_EQ(testkit::boxText(*v, 82), "1201,50");
    EXPECT_EQ(testkit::boxText(*v, 83), "180,25");
    EXPECT_EQ(filas(ranuras::TrabajadoresVar, "ICampo0_1", 45).at(0)[V::campo44], testkit::boxText(*v, 135));
}

// A regularisation accepted for a worker not stored yet goes into his boxes, which his save stores; nothing
// but the question is asked.
TEST_F(TrabajadoresBotonesTest, ARegularisationOfAWorkerNotStoredWaitsForHisSave) {
    auto v = abre();
    teclea(*v, 1, "5");
    testkit::press(*v, "Regulariza");
    testkit::typeInto(*v, "Text2", 1, "30000");
    testkit::typeInto(*v, "Text2", 4, "1000");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "CalcularRegula");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("El Tipo Calculado es "));
    EXPECT_EQ(testkit::boxText(*v, 76), "30000");
    EXPECT_EQ(testkit::boxText(*v, 82), "1000");
    const QString tipo = testkit::boxText(*v, 135);
    EXPECT_FALSE(tipo.isEmpty());
    altaTrabajador(*v, "5", "Iriarte", "010101");
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", 83).at(0).mid(F::campo75, 1), QStringList{"30000"});
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", 83).at(0)[F::campo81], "1000");
    EXPECT_EQ(filas(ranuras::TrabajadoresVar, "ICampo0_1", 45).at(0)[V::campo44], tipo);
}

TEST_F(TrabajadoresBotonesTest, TheIncidentButtonsWantAStoredWorker) {
    sesion().CodigoPrograma.clear();
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    const struct {
        const char* trabajador;
        const char* boton;
        const char* mensaje;
    } casos[] = {
        {"", "CmdIncidenciasIT", "Debe seleccionar antes un trabajador"},
        {"9", "CmdIncidenciasESP", "El trabajador seleccionado no esta registrado"},
        {"9", "CmdIncidenciasVar", "El trabajador seleccionado no esta registrado"},
    };
    for (const auto& c : casos) {
        forms::ScriptedMessages propios;
        teclea(*v, 1, c.trabajador);
        testkit::press(*v, c.boton);
        EXPECT_EQ(propios.prompts(), QStringList{c.mensaje}) << c.boton;
    }

    // A stored worker's incidents open with the worker's number in them.
    teclea(*v, 1, "5");
    const struct {
        const char* boton;
        const char* ventana;
        int cajaTrabajador;
    } ventanas[] = {{"CmdIncidenciasIT", "MIncidencias", 1},
                    {"CmdIncidenciasESP", "MIncidenciasESP", 1},
                    {"CmdIncidenciasVar", "MIncidenciasVAR", 2}};
    for (const auto& c : ventanas) {
        QString abierta, trabajador;
        forms::InterceptModal usuario([&](forms::Ventana& w) {
            abierta = w.Name();
            trabajador = testkit::boxText(w, c.cajaTrabajador);
        });
        testkit::press(*v, c.boton);
        EXPECT_EQ(abierta, c.ventana);
        EXPECT_EQ(trabajador, "00005") << c.ventana;
    }
}

} // namespace
} // namespace obrant::prueba
