/*
 * Drives the model 11 window as a user would, typing into numbered boxes and pressing buttons,
 * then checks the boxes, the messages and the contract table. A window is opened either directly
 * with abre() or through the library's entry with porLaEntrada(), and both work on the fixture's
 * session, so contratos() sees what either one saves. Typing a worker fills the window from the
 * payroll records; worker, situation and start date together form the key that saving, showing and
 * deleting depend on. Messages pile up in the fixture's recorder during a test, so later checks
 * count the earlier ones too.
 */
#include "contracts/mudral/cls_mudral.h"

#include "entorno_mudral.h"

#include "store/schema/campos.h"
#include "testkit/library_entry.h"
#include "testkit/printers.h"

#include "platform/dao/dao.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace mudral::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

// The boxes are numbered 1 to N, while a kept row counts its fields from 0: box 78 is read back as
// contratos()[0][77].
constexpr int N = 82;

// Contribution accounts as boxes 4 to 6 show them, one string per box. Which of the three a worker
// gets depends on the contract number and the mark of his situation.
const QStringList Formacion{"31", "7654321", "79"};
const QStringList Asimilada{"31", "1111111", "04"};
const QStringList General{"31", "1234567", "76"};

class Mcon11Test : public EntornoMudral {
protected:
    // Model 11 opened as the main program opens it, through the library's entry, and worked by `usuario`.
    void porLaEntrada(const std::function<void(VentanaContrato&)>& usuario) {
        // The entry is given the fixture's tables, which is why contratos() can be called inside
        // `usuario` to see what the window has just saved. A test that replaces tables with
        // tabla() does so before it comes here.
        testkit::LibraryEntry entrada{kClsMudralClassId};
        entrada.MiT = estado().MiT;
        ponSesionDeContratos(*entrada.ObjEstadol);
        // `usuario` runs during the call, while the window is open, and the names of the opened
        // windows come back afterwards. The cast is to a reference, so a window of another type
        // throws instead of handing `usuario` a null.
        const QStringList abiertas =
            entrada.call("MCON11", [&](forms::Ventana& v) { usuario(dynamic_cast<VentanaContrato&>(v)); });
        EXPECT_EQ(abiertas, QStringList{"MCON11"});
    }

    // Workers 00021 on, each with one situation 001 in centre 001 of a contract number and an
    // assimilated-regime mark.
    void trabajadoresConContrato(const std::vector<std::pair<const char*, const char*>>& contratos) {
        testkit::Rows fijos, variables;
        for (std::size_t i = 0; i < contratos.size(); ++i) {
            // Codes are stored with five digits: the entry at index 0 becomes "00021", the one at
            // index 2 "00023". The tests type the same sum, 21 plus the index, to reach a given
            // entry.
            const QString codigo = QString::number(21 + int(i)).rightJustified(5, u'0');
            fijos.push_back(testkit::rowWith({{F::campo0, codigo}, {F::campo1, "SOLA"}, {F::campo3, "EVA"}}));
            variables.push_back(testkit::rowWith({{V::campo0, codigo},
                                                  {V::campo1, "001"},
                                                  {V::campo19, contratos[i].first},
                                                  {V::campo48, contratos[i].second},
                                                  {V::campo49, "001"}}));
        }
        // Both slots get new tables, so the workers of the fixture's payroll records, 00012 among
        // them, are gone for the rest of the test.
        tabla(ranuras::TrabajadoresFijo, fijos);
        tabla(ranuras::TrabajadoresVar, variables);
    }
};

// --- The frame ---------------------------------------------------------------------------------------------

TEST_F(Mcon11Test, OpensAsTallAsTheScreenWithTheWorkerBoxFocusedAndTheDocumentAtItsTop) {
    auto v = abre();
    EXPECT_EQ(v->Caption(), "");
    EXPECT_EQ(v->Width(), 9600);
    EXPECT_EQ(v->Height(), forms::ScreenHeight());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_EQ(v->HelpContextID(), 60001);
    forms::Control& documento = v->control("Panel3d1");
    auto& barra = v->get<forms::ScrollBar>("VScroll1");
    EXPECT_EQ(documento.Left(), -300);
    EXPECT_EQ(documento.Top(), 0);
    EXPECT_EQ(barra.Min(), 0);
    // The range runs downwards from 0, because the bar's value is used directly as the document's
    // Top. With a screen height of 9000 the maximum would be -(35500 - 8600 + 150) = -27050.
    EXPECT_EQ(barra.Max(), -(35500 - (forms::ScreenHeight() - 400) + 150));
    EXPECT_EQ(barra.Left(), 9600 - 180);
    barra.SetValue(-1043);
    EXPECT_EQ(documento.Top(), -1043);
}

TEST_F(Mcon11Test, TheBarButtonsTakeTheirTooltipsAsThePointerPasses) {
    auto v = abre();
    const struct {
        const char* boton;
        const char* ayuda;
    } casos[] = {{"Grabar", " Graba los datos del modelo "},    {"Cancela", " Cancela las modificaciones "},
                 {"Borrar", " Borra el periodo seleccionado "}, {"Impresora", " Impresión del modelo "},
                 {"Salir", " Salir sin grabar los cambios "},   {"cmdClausulas", ""}};
    for (const auto& c : casos) {
        forms::Control& boton = v->control(c.boton);
        // The tooltip is set by the handler of this event, so it has to be fired before the text
        // is read. For cmdClausulas the pointer leaves the text empty; its click, further down,
        // sets it.
        boton.fire(forms::Evento::MouseMove);
        EXPECT_EQ(boton.ToolTipText(), c.ayuda) << c.boton;
    }
    testkit::setBox(*v, 78, "Décima línea");
    testkit::press(*v, "cmdClausulas");
    EXPECT_EQ(v->control("cmdClausulas").ToolTipText(), "Traspasa Cláusulas") << "its click gives it";
}

TEST_F(Mcon11Test, AClickOnAPageOrTheBarGivesTheFocusBackToTheLastBox) {
    auto v = abre();
    v->control("Panel2").fire(forms::Evento::Click);
    EXPECT_TRUE(enfocada(*v, 1)) << "the worker box, where the window opens";
    testkit::leaveBox(*v); // a blank worker keeps the focus the first time
    testkit::enterBox(*v, 33);
    testkit::leaveBox(*v);
    for (const char* fondo : {"Panel1", "barra", "Panel3"}) {
        // Takes the focus off box 33 again, where the previous round's click had put it. Without
        // this the check would hold even if the click did nothing.
        testkit::leaveBox(*v);
        v->control(fondo).fire(forms::Evento::Click);
        EXPECT_TRUE(enfocada(*v, 33)) << fondo;
    }
}

TEST_F(Mcon11Test, ExitClosesWithoutSavingOrAsking) {
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    // With this the key is whole, since typing the worker has already filled in his situation. A
    // save would therefore have gone through, so the empty table below proves that leaving does
    // not store anything.
    tecleaYDeja(*v, 3, "010203");
    testkit::press(*v, "Salir");
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_TRUE(contratos().empty());
}

// A box's place on the document is its page's top plus its own; the key boxes have no page.
// The contract printer reads the window's own controls: the captions but the screen's own, the boxes at their
// tags, and the tenth clause line four millimetres below the ninth on the back of the sheet.
TEST_F(Mcon11Test, TheContractPrinterPrintsTheWindowTheTenthClauseLineBelowTheNinth) {
    auto v = abre();
    testkit::setBox(*v, 22, "JUAN PEREZ LOPEZ");
    testkit::setBox(*v, 77, "Novena línea");
    testkit::setBox(*v, 78, "Décima línea");
    const QList<printer::RecordedPage> hojas = hojasImpresas(*v);
    ASSERT_EQ(hojas.size(), 2);
    EXPECT_TRUE(hojas[0].textList().contains("MINISTERIO DE TRABAJO"));
    EXPECT_FALSE(hojas[0].textList().contains("Nº de Trabajador"));
    // The front is read with the adjustment worked out for this sheet and window, the back below
    // with AjusteDorso; the expected millimetres hold once the matching adjustment is applied.
    const QPointF nombre = impresoEn(hojas[0], "JUAN PEREZ LOPEZ", ajusteDe(hojas[0], *v));
    EXPECT_NEAR(nombre.x(), 25, 0.001);
    EXPECT_NEAR(nombre.y(), 116, 0.001);
    const QPointF novena = impresoEn(hojas[1], "Novena línea", AjusteDorso);
    const QPointF decima = impresoEn(hojas[1], "Décima línea", AjusteDorso);
    EXPECT_NEAR(novena.y(), 136, 0.001);
    EXPECT_NEAR(decima.x(), 25, 0.001);
    EXPECT_NEAR(decima.y(), 140, 0.001);
}

TEST_F(Mcon11Test, ABoxLiesOnTheDocumentWhereItsPageAndItsOwnTopPutIt) {
    auto v = abre();
    for (int caja : {1, 2, 3}) EXPECT_EQ(v->PosicionCampo(caja), 0);
    // The page of box 4 starts at the top of the document, so nothing is added to the box's own
    // Top. The pages of boxes 40 and 78 start at 9504 and 22896, and PosicionCampo adds that
    // offset.
    EXPECT_EQ(v->PosicionCampo(4), v->control("Text1", 4).Top());
    EXPECT_EQ(v->PosicionCampo(40), 9504 + v->control("Text1", 40).Top());
    EXPECT_EQ(v->PosicionCampo(78), 22896 + v->control("Text1", 78).Top());
}

// --- The fill
// ------------------------------------------------------------------------------------------------

TEST_F(Mcon11Test, AWorkerOnFileFillsTheWindowForHisLatestSituation) {
    porLaEntrada([&](VentanaContrato& v) {
        // Leftovers from before the worker is typed. The list below expects boxes 3 and 13 empty,
        // so the fill has to clear what the records do not supply and not merely write over what
        // they do.
        testkit::setBox(v, 13, "XX");
        testkit::setBox(v, 3, "010101");
        tecleaYDeja(v, 1, "12");
        const QStringList esperadas{"00012",
                                    "002",
                                    "",
                                    "31",
                                    "1234567",
                                    "76",
                                    "Ana Goñi Arrieta",
                                    "15123456J",
                                    "Gerente",
                                    "Talleres Zubiri, S.L.",
                                    "B31000003",
                                    "Metalurgia",
                                    "",
                                    "CL Mayor 12  2 A",
                                    "Pamplona",
                                    "31001",
                                    "",
                                    "Polígono Landaben, calle C 4",
                                    "Pamplona",
                                    "31012",
                                    "",
                                    "JUAN PEREZ LOPEZ",
                                    "311234567889",
                                    "",
                                    "",
                                    "15/04/70",
                                    "12345678Z",
                                    "CL Estafeta 3  1 B",
                                    ""};
        EXPECT_EQ(cajas(v, 1, 29), esperadas);
        // QStringList(n) is a list of n empty strings, used throughout to say that a run of boxes
        // is blank. Here it is 82 - 29 = 53 of them, for boxes 30 to 82.
        EXPECT_EQ(cajas(v, 30, N), QStringList(N - 29));
        EXPECT_EQ(mensajes.prompts(), QStringList());
    });
}

// The account a situation takes: training for contract numbers 85, 87 and 97 and for 421 without the
// assimilated-regime mark, the assimilated regime's for the mark, the general one otherwise.
TEST_F(Mcon11Test, TheContributionAccountIsTheOneTheSituationsContractCallsFor) {
    // Contract 085 with the mark set still takes the training account, so those numbers win over
    // the mark. For 421 the mark decides: "0" gives training and "1" the assimilated regime. For
    // 402 the mark chooses between the assimilated and the general account.
    const struct {
        const char* contrato;
        const char* marca;
        QStringList cuenta;
    } casos[] = {
        {"085", "1", Formacion}, {"097", "", Formacion}, {"421", "0", Formacion},
        {"421", "1", Asimilada}, {"402", "", General},   {"402", "1", Asimilada},
    };
    std::vector<std::pair<const char*, const char*>> contratosDe;
    for (const auto& c : casos) contratosDe.emplace_back(c.contrato, c.marca);
    trabajadoresConContrato(contratosDe);
    porLaEntrada([&](VentanaContrato& v) {
        for (std::size_t i = 0; i < std::size(casos); ++i) {
            SCOPED_TRACE(std::string(casos[i].contrato) + " " + casos[i].marca);
            // Case i belongs to worker 21 + i, in the order trabajadoresConContrato() created
            // them: i = 2 types 23, which reaches 00023 with contract 421 and mark "0".
            tecleaYDeja(v, 1, QString::number(21 + int(i)));
            EXPECT_EQ(cajas(v, 4, 6), casos[i].cuenta);
            EXPECT_EQ(cajas(v, 18, 20), QStringList({"Polígono Landaben, calle C 4", "Pamplona", "31012"}));
        }
    });
}

// The situation typed fills the window for itself and stays as typed.
TEST_F(Mcon11Test, ASituationTypedFillsTheWindowForThatSituation) {
    // The two situations carry contracts that lead to different accounts, so boxes 4 to 6 reveal
    // which one the window was filled for: 001 gives Formacion, 002 gives General.
    tabla(ranuras::TrabajadoresVar,
          {testkit::rowWith(
               {{V::campo0, "00012"}, {V::campo1, "001"}, {V::campo19, "085"}, {V::campo49, "001"}}),
           testkit::rowWith(
               {{V::campo0, "00012"}, {V::campo1, "002"}, {V::campo19, "100"}, {V::campo49, "001"}})});
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(cajas(*v, 2, 6), QStringList({"002", ""}) + General);
    // A foreign text in a box that the fill writes. Its return to the worker's name shows that
    // typing a situation fills the window again, not just the account.
    testkit::setBox(*v, 7, "Otro");
    tecleaYDeja(*v, 2, "1");
    EXPECT_EQ(cajas(*v, 2, 7), QStringList({"001", ""}) + Formacion + QStringList{"Ana Goñi Arrieta"});
}

// A situation without a work centre is said once; the worker, the representative and the company are still
// filled. A centre number that no centre has says nothing.
TEST_F(Mcon11Test, ASituationWithoutACentreIsSaidAndTheRestIsFilled) {
    for (const auto& [centro, avisos] :
         {std::pair{"", QStringList{"Debe asociar un centro a este trabajador y situación"}},
          std::pair{"009", QStringList{}}}) {
        SCOPED_TRACE(centro);
        // A recorder for this round alone, so that the message from the blank centre is not
        // counted when centre 009 is tried.
        forms::ScriptedMessages vistos;
        tabla(ranuras::TrabajadoresVar,
              {testkit::rowWith({{V::campo0, "00012"}, {V::campo1, "001"}, {V::campo49, centro}})});
        auto v = abre();
        tecleaYDeja(*v, 1, "12");
        EXPECT_EQ(vistos.prompts(), avisos);
        // The account and the workplace address both come from the centre, so without one these
        // boxes stay blank while the others are filled.
        EXPECT_EQ(cajas(*v, 4, 6), QStringList(3));
        EXPECT_EQ(cajas(*v, 18, 20), QStringList(3));
        EXPECT_EQ(testkit::boxText(*v, 7), "Ana Goñi Arrieta");
        EXPECT_EQ(testkit::boxText(*v, 10), "Talleres Zubiri, S.L.");
        EXPECT_EQ(testkit::boxText(*v, 22), "JUAN PEREZ LOPEZ");
    }
}

// A worker without situations, and fields without a value, fill as empty boxes and the fill goes on.
TEST_F(Mcon11Test, AWorkerWithoutSituationsOrValuesFillsWhatThereIs) {
    tabla(ranuras::TrabajadoresFijo, {testkit::rowWith({{F::campo0, "00030"}, {F::campo1, "ROS"}})});
    auto v = abre();
    tecleaYDeja(*v, 1, "30");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(cajas(*v, 1, 2), QStringList({"00030", ""}));
    // The separators remain when the parts around them are blank. The name is joined from three
    // parts, of which only ROS has a value, giving " ROS ", and the address from six, whose five
    // spaces are all that is left.
    EXPECT_EQ(cajas(*v, 22, 28), QStringList({" ROS ", "", "", "", "", "", "     "}));
    EXPECT_EQ(testkit::boxText(*v, 10), "Talleres Zubiri, S.L.");
}

// What the records hold beyond a box comes cut to it, and the contract saves with it.
TEST_F(Mcon11Test, ATextLongerThanItsBoxArrivesCutAndSaves) {
    // The name has 51 characters and is padded with dots to 53. Box 10 takes the first 28,
    // "Talleres y Construcciones Me", and the kept row holds that same cut text.
    const QString nombre =
        QString("Talleres y Construcciones Metálicas Zubiri Hermanos").leftJustified(53, u'.');
    tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"}, {5, nombre}})});
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 10), nombre.left(28));
    tecleaYDeja(*v, 3, "010203");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(contratos().size(), 1u);
    EXPECT_EQ(contratos()[0][9], nombre.left(28));
}

// --- Leaving the worker box ------------------------------------------------------------------------------

TEST_F(Mcon11Test, AWorkerNotOnFileIsSaidEachTimeAndEmptiesTheWindow) {
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    for (int vez = 1; vez <= 2; ++vez) {
        tecleaYDeja(*v, 1, "99");
        // The recorder is not emptied between rounds, so round `vez` expects `vez` copies of the
        // message. Saying it only for the first attempt would fail in the second round.
        EXPECT_EQ(mensajes.prompts(), QStringList(vez, "No existe trabajador con ese código"));
        EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
        EXPECT_TRUE(enfocada(*v, 1));
    }
    // The same worker that filled the window before the failed attempts. He must fill it again, so
    // the window may not go on treating him as the one already shown.
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 22), "JUAN PEREZ LOPEZ");
}

TEST_F(Mcon11Test, ABlankWorkerKeepsTheFocusOnceAndLetsItGoTheNextTime) {
    auto v = abre();
    testkit::enterBox(*v, 1);
    v->control("Text1", 2).SetFocus();
    EXPECT_TRUE(enfocada(*v, 1));
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    v->control("Text1", 2).SetFocus();
    EXPECT_TRUE(enfocada(*v, 2));
    // The second attempt lets the focus go and leaves a single space in the box, the same form
    // that a blank or zero code takes in the other code boxes.
    EXPECT_EQ(testkit::boxText(*v, 1), " ");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(Mcon11Test, CodesAndTheAccountTakeTheirFixedForm) {
    auto v = abre();
    // Codes are padded with zeros to the width of their box: three digits in box 2, two in box 4,
    // seven in box 5 and five in box 1. A zero or an empty entry becomes a single space instead of
    // a row of zeros.
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
    } casos[] = {{2, "7", "007"}, {2, "0", " "}, {4, "5", "05"},    {5, "123", "0000123"},
                 {5, "", " "},    {6, "0", " "}, {1, "12", "00012"}};
    testkit::leaveBox(*v); // the window opens in the worker box, which a blank worker keeps once
    for (const auto& c : casos) {
        tecleaYDeja(*v, c.caja, c.tecleado);
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda) << c.caja << " " << c.tecleado;
    }
}

// --- Keeping the contract ----------------------------------------------------------------------------------

// A contract typed and saved lands field by field, the tenth clause line included; the same key typed again
// shows it.
TEST_F(Mcon11Test, ASavedContractIsKeptFieldByFieldAndShownAgainByItsKey) {
    porLaEntrada([&](VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        for (const auto& [caja, texto] :
             {std::pair{13, "24"}, std::pair{32, "Navarra"}, std::pair{35, "X"}, std::pair{68, "Pamplona"},
              std::pair{69, "Primera línea de la cláusula"}, std::pair{77, "Novena línea"},
              std::pair{78, "Décima línea"}, std::pair{82, "03"}})
            testkit::setBox(v, caja, QString::fromUtf8(texto));
        // Taken before the save, because saving empties the window. The copy serves twice: against
        // the kept row and against the window when the contract is shown again.
        const QStringList enPantalla = cajas(v, 1, N);
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        EXPECT_EQ(cajas(v, 1, N), QStringList(N));
        ASSERT_EQ(contratos().size(), 1u);
        EXPECT_EQ(contratos()[0], enPantalla);
        EXPECT_EQ(contratos()[0][77], "Décima línea");

        // After a save the window holds no worker: the same one fills it again.
        tecleaYDeja(v, 1, "12");
        EXPECT_EQ(testkit::boxText(v, 22), "JUAN PEREZ LOPEZ");
        // Situation and date complete the key after the worker has filled the window. Leaving the
        // date box brings up the kept contract, including boxes that the payroll records do not
        // fill.
        tecleaYDeja(v, 2, "2");
        tecleaYDeja(v, 3, "010203");
        EXPECT_EQ(cajas(v, 1, N), enPantalla);
    });
}

// The start date is kept as the date its two-digit year means, and found again under the same text.
TEST_F(Mcon11Test, AStartDateIsKeptAndFoundUnderTheSameCentury) {
    auto v = abre();
    // The two years fall on either side of the century: 03 is read as 2003 and 75 as 1975.
    const struct {
        const char* tecleada;
        rt::Date guardada;
    } casos[] = {{"010203", rt::DateSerial(2003, 2, 1)}, {"311275", rt::DateSerial(1975, 12, 31)}};
    for (const auto& c : casos) {
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 2, "2");
        tecleaYDeja(*v, 3, c.tecleada);
        // Passing through the date again keeps it.
        testkit::enterBox(*v, 3);
        // On entering the box the date goes back to the six digits as typed; on leaving it is
        // shown with slashes, as "01/02/03". The round trip must not alter the value.
        EXPECT_EQ(testkit::boxText(*v, 3), c.tecleada);
        testkit::enterBox(*v, 4);
        // Marks the contract with its own typed date, so that the second loop can tell which of
        // the two has come back.
        testkit::setBox(*v, 32, c.tecleada);
        testkit::press(*v, "Grabar");
        dao::Recordset& t = *estado().tabla(ranuras::CON110200);
        // Seeks with a full date rather than text, so a contract kept in the wrong century, 2075
        // instead of 1975, would not be found.
        t.Seek("=", "00012", "002", c.guardada);
        EXPECT_FALSE(t.NoMatch()) << c.tecleada;
    }
    for (const auto& c : casos) {
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 2, "2");
        tecleaYDeja(*v, 3, c.tecleada);
        EXPECT_EQ(testkit::boxText(*v, 32), c.tecleada);
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(Mcon11Test, ASaveOverAKeptContractReplacesItWhole) {
    auto v = abre();
    // The first round saves "24" in box 13 and the second saves it blank under the same key. A
    // single row with that field empty shows that the old value was overwritten, not kept or
    // merged.
    for (const char* ae : {"24", ""}) {
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 2, "2");
        tecleaYDeja(*v, 3, "010203");
        testkit::setBox(*v, 13, ae);
        testkit::press(*v, "Grabar");
    }
    ASSERT_EQ(contratos().size(), 1u);
    EXPECT_EQ(contratos()[0][12], "");
    EXPECT_EQ(contratos()[0][21], "JUAN PEREZ LOPEZ");
}

// Nothing is kept under a key that lacks a part: the message names it and its box takes the focus.
TEST_F(Mcon11Test, ASaveWithoutTheWholeKeyIsRefusedAndKeepsTheWindow) {
    // Worker 00030 has no situation on file, so typing him leaves box 2 blank, whereas 00012 gets
    // his situation and lacks only the date. The key is checked in order and stops at the first
    // gap: with no worker all three parts are missing, yet only the worker is named.
    tabla(ranuras::TrabajadoresFijo, {testkit::rowWith({{F::campo0, "00012"}, {F::campo1, "PEREZ"}}),
                                      testkit::rowWith({{F::campo0, "00030"}, {F::campo1, "ROS"}})});
    const struct {
        const char* trabajador;
        const char* aviso;
        int foco;
    } casos[] = {{"", "Es preciso introducir el Trabajador", 1},
                 {"30", "Es preciso introducir la situación", 2},
                 {"12", "Es preciso introducir la fecha de inicio", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        forms::ScriptedMessages vistos;
        auto v = abre();
        // The empty string stands for typing nothing, so the worker box is left untouched in that
        // case.
        if (*c.trabajador) tecleaYDeja(*v, 1, c.trabajador);
        testkit::setBox(*v, 40, "123");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(vistos.prompts(), QStringList{c.aviso});
        EXPECT_TRUE(enfocada(*v, c.foco));
        EXPECT_EQ(testkit::boxText(*v, 40), "123");
        EXPECT_TRUE(contratos().empty());
    }
}

TEST_F(Mcon11Test, EscapeSavesAWholeKeyAndOtherwiseCloses) {
    // The order matters for the count below. The round with a date saves one contract and leaves
    // the window open; the round without one closes it and adds nothing, so both end with one row.
    for (const bool fecha : {true, false}) {
        auto v = abre();
        tecleaYDeja(*v, 1, "12");
        if (fecha) tecleaYDeja(*v, 3, "010203");
        testkit::enterBox(*v, 13);
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_EQ(v->isLoaded(), fecha);
        EXPECT_EQ(contratos().size(), 1u);
    }
}

// A kept contract goes at once, without a question, and the window empties; a key that keeps none is said;
// an empty table says nothing.
TEST_F(Mcon11Test, DeleteRemovesTheContractOnScreenOrSaysItIsNotKept) {
    porLaEntrada([&](VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        // The table is still empty here, so deleting says nothing and leaves the window filled,
        // with the date still in box 3. The save that follows uses that same window.
        testkit::press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        EXPECT_EQ(testkit::boxText(v, 3), "01/02/03");
        testkit::press(v, "Grabar");

        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 2, "2");
        // One day after the kept contract, so the key is whole but matches no row. As the table
        // now has a row, deleting gives the message, and neither the window nor the kept contract
        // changes.
        tecleaYDeja(v, 3, "020203");
        testkit::setBox(v, 13, "24");
        testkit::press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
        EXPECT_TRUE(enfocada(v, 13));
        EXPECT_EQ(testkit::boxText(v, 13), "24");
        EXPECT_EQ(contratos().size(), 1u);

        tecleaYDeja(v, 3, "010203");
        testkit::press(v, "Borrar");
        // Still the one message from the failed attempt above: the successful delete adds none.
        EXPECT_EQ(mensajes.prompts().size(), 1);
        EXPECT_TRUE(contratos().empty());
        EXPECT_EQ(cajas(v, 1, N), QStringList(N));
    });
}

TEST_F(Mcon11Test, CancelEmptiesTheWindowAndChangesNothingKept) {
    porLaEntrada([&](VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        testkit::press(v, "Grabar");
        tecleaYDeja(v, 2, "2");
        tecleaYDeja(v, 3, "010203");
        testkit::setBox(v, 13, "99");
        testkit::press(v, "Cancela");
        EXPECT_EQ(cajas(v, 1, N), QStringList(N));
        ASSERT_EQ(contratos().size(), 1u);
        // Box 13 was blank when the contract was saved, so a blank field here shows that the "99"
        // typed before cancelling never reached the table.
        EXPECT_EQ(contratos()[0][12], "");
    });
}

// A blank start date is no key: it shows nothing and deletes nothing, and says nothing but that.
TEST_F(Mcon11Test, ABlankStartDateSeeksNothing) {
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010203");
    testkit::press(*v, "Grabar");
    tecleaYDeja(*v, 2, "2");
    tecleaYDeja(*v, 3, "");
    EXPECT_EQ(testkit::boxText(*v, 13), "");
    testkit::press(*v, "Borrar");
    // One contract is kept at this point, so the table is not empty and the silence reserved for
    // an empty table does not apply.
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
    EXPECT_EQ(contratos().size(), 1u);
}

// Escape saves, or tries to, when the key is there as the model's rule wants it; otherwise it closes.
TEST_F(Mcon11Test, EscapeFollowsTheModelsRule) {
    // Untrimmed, three spaces count as a situation; trimmed, they do not, and an empty text does
    // not count even untrimmed. With the date taken by number "ab" is no date, while otherwise any
    // text that is not blank will do.
    const struct {
        bool situacionRecortada;
        bool fechaPorNumero;
        const char* situacion;
        const char* fecha;
        bool guarda;
    } casos[] = {
        {false, true, "   ", "01/02/03", true}, {true, true, "   ", "01/02/03", false},
        {false, true, "002", "ab", false},      {false, false, "002", "ab", true},
        {false, false, "002", "  ", false},     {false, true, "", "01/02/03", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacion) + "|" + c.fecha);
        // Declared before the window and therefore destroyed after it, so the altered model is
        // there for as long as the window that was opened on it.
        ModelSpec otro = MCON11();
        otro.escape = {c.situacionRecortada, c.fechaPorNumero};
        auto v = abre(otro);
        tecleaYDeja(*v, 1, "12");
        testkit::enterBox(*v, 13);
        // Written straight into the property while the focus is in box 13. Typing and leaving the
        // box would put the text into its fixed form, and values such as three spaces or "ab"
        // would not reach the rule as they are.
        v->control("Text1", 2).setProp("Text", c.situacion);
        v->control("Text1", 3).setProp("Text", c.fecha);
        testkit::pressKey(*v, Qt::Key_Escape);
        // Only whether the window is open is checked, because a refused save leaves it open as
        // well; closing means that the rule found no key.
        EXPECT_EQ(v->isLoaded(), c.guarda);
    }
}

// --- What a model may set otherwise
// ---------------------------------------------------------------------------

TEST_F(Mcon11Test, AModelMaySendTheFocusToTheKeyPlaceSaveLastAndSayAnEmptyTableHasNothingToDelete) {
    ModelSpec otro = MCON11();
    otro.activacionBuscaClave = true;
    otro.grabar = LugarGrabar::TrasLaUltimaCaja;
    otro.borrarCallaSinFilas = false;
    auto v = abre(otro);
    EXPECT_TRUE(enfocada(*v, 1));
    tecleaYDeja(*v, 1, "12");
    testkit::enterBox(*v, N);
    v->tabToNext(false);
    // Box N is the last one, and with this setting the save button comes next in the tab order.
    EXPECT_EQ(v->ActiveControl(), &v->control("Grabar"));
    testkit::press(*v, "Borrar");
    // Nothing has been saved in this test, so the table is empty. Model 11 as it stands is silent
    // in that case; with borrarCallaSinFilas off the message appears.
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
}

} // namespace
} // namespace mudral::prueba
