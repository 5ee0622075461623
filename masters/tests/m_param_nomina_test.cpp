// The official payslip layout editor: the company's layout file written whole from its 200 boxes once every
// coordinate passes, loaded from a shipped default or from another company, the concepts' short texts, the
// test print, and the sheet brought to the band of the box that takes the focus.
#include "entorno_basteo.h"

#include "masters/m_param_nomina.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/files/file_steps.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/scroll_bar.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

#include <QDir>

#include <QTest>
namespace basteo::prueba {
namespace {

using testkit::boxText;

// Blanks, for the layout texts written by hand.
QString b(int n) {
    return QString(n, u' ');
}

// Gives the layout tests two concepts, whose third field is the short text the editor copies into
// a row, and three companies. The editor works on company 00001, whose file is PAR00001.DAT; the
// other two serve as sources to copy a layout from, one with a file and one without.
class MParamNominaTest : public EntornoBasteo {
protected:
    MParamNominaTest() {
        tabla(ranuras::ConceptosNOM, {testkit::rowWith({{0, "001"}, {1, "SALARIO BASE"}, {2, "SAL.BASE"}}),
                                      testkit::rowWith({{0, "002"}, {1, "PLUS CONVENIO"}, {2, "PL.CONV."}})});
        tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"}, {5, "Talleres Zubiri, S.L."}}),
                                  testkit::rowWith({{0, "00002"}, {5, "Aceros Ibarra, S.A."}}),
                                  testkit::rowWith({{0, "00003"}, {5, "Hilaturas Oria, S.A."}})});
    }

    static void dejaEn(MParamNomina& v, int caja, const QString& texto) {
        testkit::setBox(v, caja, texto);
        testkit::leaveBox(v);
    }
};

// Company name at 015,006; row 0: concept 1, its short text at 015,050 and its amount at 100,050; paper 297.
const QString kOficial =
    "015,006" + b(17 * 7) + "    001SAL.BASE015,050100,050" + b(1415 - 155) + "   297" + b(12);
// The old model: the company name at 010,012, no rows, paper 280 and a vertical offset of 2.
const QString kAntiguo = "010,012" + b(1415 - 7) + "   280     2" + b(6);

TEST_F(MParamNominaTest, ALayoutLoadedFromADefaultAndEditedIsWrittenWholeAndPrintedWhereItSays) {
    // Both texts are 1433 characters long: 1415 of positions and concept rows, then paper length,
    // vertical shift and horizontal shift in six characters each. Moving the company name changes
    // only the first seven, so the rest must come back as it was loaded.
    const struct {
        const char* eleccion;
        const char* fichero;
        QString texto;
        // The file once the company name is moved to 020,010, written by hand from the record's layout.
        QString esperado;
    } casos[] = {
        {"Modelo Oficial", "Parametrizacion.DAT", kOficial,
         "020,010" + b(17 * 7) + "    001SAL.BASE015,050100,050" + b(1415 - 155) + "   297" + b(12)},
        {"Modelo Oficial antiguo", "ParAnt.DAT", kAntiguo, "020,010" + b(1415 - 7) + "   280     2" + b(6)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.eleccion);
        // A file saved by the previous case would be loaded by the new window, and box 0 would not
        // start empty.
        QFile::remove(programa.dataFolder() + "PAR00001.DAT");
        escribeDatos(c.fichero, registroParametros(c.texto, 1600));
        auto v = abre<MParamNomina>();
        EXPECT_EQ(boxText(*v, 0), "") << "the company has no layout yet";
        // The button is pressed from inside the helper because the lookup it opens has to be
        // answered before the test can go on.
        const testkit::LookupList lista =
            testkit::pickFromLookup([&] { testkit::press(*v, "Defecto"); }, c.eleccion);
        EXPECT_EQ(lista.trimmedLines(), (QStringList{"Modelo Oficial", "Modelo Oficial antiguo"}));
        EXPECT_TRUE(leeDatos("PAR00001.DAT").isEmpty()) << "nothing is written before a save";
        testkit::typeInto(*v, 0, "020,010");
        testkit::press(*v, "Grabar");
        EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
        // The whole 1600-byte record is compared, so a field lost from a box nobody touched would
        // show here too.
        EXPECT_EQ(leeDatos("PAR00001.DAT"), registroParametros(c.esperado, 1600));
    }

    // The payslip printer puts the company's name where the layout now says.
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn(grabadora);
    // The printer reads the layout file left by the second case. The settings are handed over
    // apart from it: paper 280, vertical shift 2 and horizontal shift 3, the last of which the
    // file leaves blank.
    const rendak::AjustesImpresion ajustes{
        grabadora, "Arial", true, {"280", "2", "3"}, {}, "E", "    ", programa.dataFolder(), "00001"};
    rendak::ImpresoraNominas impresora(
        prn, ajustes, [](const QString&) { return QString(); },
        [](const QString& aviso) { ADD_FAILURE() << aviso.toStdString(); });
    rendak::HojaNomina hoja("E", "166,386");
    hoja.PonTexto(campos::Nomina::campo4, "TALLERES ZUBIRI SL");
    impresora.Imp_Parametros(hoja);
    prn.EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1);
    const QList<printer::RecordedText> textos = grabadora->documents()[0].pages[0].texts;
    const auto nombre = std::find_if(textos.cbegin(), textos.cend(), [](const printer::RecordedText& t) {
        return t.text == "TALLERES ZUBIRI SL";
    });
    ASSERT_NE(nombre, textos.cend());
    // A position is column, then line, in millimetres: 020,010 prints at x = 20 + 3 = 23 and y =
    // 10 + 2 = 12.
    EXPECT_NEAR(nombre->xMm(), 20 + 3, 0.01);
    EXPECT_NEAR(nombre->yMm(), 10 + 2, 0.01);
}

// The steps of the file layer counted, the one numbered `fallo` failing.
int pasos = 0;
int fallo = 0;
// Answering false makes the step fail. The count rises before it is compared, so steps are
// numbered from 1: with fallo at 3, steps 1 and 2 pass and the third fails.
bool cuentaPaso(files::FileStep, const char*) {
    return ++pasos != fallo;
}

TEST_F(MParamNominaTest, ASaveCutShortAtAnyStepLeavesTheFormerLayoutOrTheNewOneWhole) {
    const QByteArray antes = registroParametros(kOficial, 1600);
    const QByteArray despues = registroParametros("020,010" + kOficial.mid(7), 1600);
    // The first round fails step 1, the second step 2, and so on, until a save ends with fewer
    // steps than fallo. That save met no failure, so it must have stored the new layout without a
    // message, and the loop stops. No number of steps is fixed here, so a step added to the save
    // is tried as well.
    for (fallo = 1;; ++fallo) {
        SCOPED_TRACE(fallo);
        // Written anew each round, because a save that failed late may already have put the new
        // layout in place.
        escribeDatos("PAR00001.DAT", antes);
        forms::ScriptedMessages avisos;
        auto v = abre<MParamNomina>();
        testkit::setBox(*v, 0, "020,010");
        pasos = 0;
        // Watched only during the press, so that the test's own writing and reading of the file
        // neither counts as a step nor fails.
        files::setFileStepWatcher(cuentaPaso);
        testkit::press(*v, "Grabar");
        files::setFileStepWatcher(nullptr);
        const QByteArray guardado = leeDatos("PAR00001.DAT");
        EXPECT_EQ(QDir(programa.dataFolder()).entryList(QDir::Files | QDir::Hidden).filter("PAR"),
                  QStringList{"PAR00001.DAT"})
            << "nothing is left beside it";
        if (pasos < fallo) {
            EXPECT_EQ(guardado, despues);
            EXPECT_TRUE(avisos.prompts().isEmpty());
            break;
        }
        // A failure before the rename leaves the old bytes and one after it the new ones, so
        // either is accepted together with the error message, but never a mixture.
        EXPECT_TRUE(guardado == antes || guardado == despues);
        ASSERT_EQ(avisos.prompts().size(), 2);
        EXPECT_EQ(avisos.prompts()[1], "Error Grabación");
        EXPECT_EQ(boxText(*v, 0), "020,010") << "the boxes keep what was typed";
    }
    EXPECT_GE(fallo, 3) << "the copy is flushed, renamed into place and its folder flushed";
}

TEST_F(MParamNominaTest, EveryCoordinateIsCheckedInBoxOrderAgainstThePaperBeforeASave) {
    const struct {
        std::vector<std::pair<int, const char*>> cajas; // box and text; 197 is the paper length
        const char* aviso;                              // none: saved
        int foco;
        const char* titulo;
    } casos[] = {
        {{{197, "297"}, {146, "020,297"}, {0, ""}}, "", -1, ""},
        {{{197, "297"}, {146, "020,300"}},
         "Las coordenadas introducidas exceden el tamaño del papel",
         146,
         "ERROR"},
        {{{197, "297"}, {5, "20,100"}, {3, "0201,00"}}, "Error de Coordenadas", 3, "Basteo"},
        {{{197, ""}, {0, "020,001"}}, "Las coordenadas introducidas exceden el tamaño del papel", 0, "ERROR"},
        // With a negative paper even an empty layout is refused, from its first box.
        {{{197, "-5"}}, "Las coordenadas introducidas exceden el tamaño del papel", 0, "ERROR"},
        // The settings are never checked against the paper: a shift may go backwards.
        {{{197, "297"}, {198, "-5"}}, "", -1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        forms::ScriptedMessages avisos;
        auto v = abre<MParamNomina>();
        // The boxes are filled in the order listed, 5 before 3 in the case with two malformed
        // positions. The error must still name box 3, which shows that the check follows the box
        // numbers and not the order of typing.
        for (const auto& [caja, texto] : c.cajas) testkit::setBox(*v, caja, texto);
        testkit::press(*v, "Grabar");
        if (QString(c.aviso).isEmpty()) {
            EXPECT_TRUE(avisos.prompts().isEmpty()) << avisos.prompts().join(" | ").toStdString();
            EXPECT_EQ(leeDatos("PAR00001.DAT").size(), 1600);
        } else {
            // Text, icon and title are compared together, and exactly one message is expected: the
            // check stops at the first fault.
            const forms::ScriptedMessages::Shown aviso{QString::fromUtf8(c.aviso), forms::vbExclamation,
                                                       c.titulo};
            EXPECT_EQ(avisos.messages(), QList{aviso});
            EXPECT_TRUE(enfocada(*v, c.foco));
            EXPECT_TRUE(leeDatos("PAR00001.DAT").isEmpty());
        }
        // The cases share one file name, so a layout saved by one would be loaded by the next
        // window and would spoil the test that a refused save writes nothing.
        QFile::remove(programa.dataFolder() + "PAR00001.DAT");
    }
}

TEST_F(MParamNominaTest, EscapeSavesAndClosesButARefusedSaveKeepsTheWindowOpen) {
    auto v = abre<MParamNomina>();
    // The second save needs this length: with the box empty, the corrected 015,050 would be
    // refused as beyond the paper.
    testkit::setBox(*v, 197, "297");
    testkit::setBox(*v, 20, "15,50");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Error de Coordenadas"});
    EXPECT_TRUE(v->isLoaded());
    EXPECT_TRUE(enfocada(*v, 20));
    EXPECT_EQ(boxText(*v, 20), "15,50");
    testkit::setBox(*v, 20, "015,050");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
    // The text starts after 2 bytes. Boxes 0 to 17 take 18 * 7 = 126 characters, the row's concept
    // 7 and its short text 8, so box 20 starts at 126 + 7 + 8 = 141.
    EXPECT_EQ(leeDatos("PAR00001.DAT").mid(2 + 141, 7), "015,050");
}

TEST_F(MParamNominaTest, AConceptShowsItsShortTextAndTheLookupFillsItsRow) {
    auto v = abre<MParamNomina>();
    // A number missing from the catalogue, such as 7, is still padded and kept, with no short
    // text. Zero and a refused letter leave the concept blank.
    const struct {
        const char* tecleado;
        const char* codigo;
        const char* texto;
    } casos[] = {{"1", "001", "SAL.BASE"}, {"7", "007", ""}, {"0", " ", ""}, {"x", " ", ""}};
    for (const auto& c : casos) {
        // A marker text, so that an empty box afterwards proves the concept cleared it and not
        // that it was empty all along.
        testkit::setBox(*v, 19, "ANTES");
        testkit::typeInto(*v, 18, c.tecleado);
        if (c.tecleado == std::string("x")) mensajes.answer(forms::vbYes); // the box left empty is kept
        testkit::enterBox(*v, 19);
        EXPECT_EQ(boxText(*v, 18), c.codigo) << c.tecleado;
        EXPECT_EQ(boxText(*v, 19), c.texto) << c.tecleado;
    }
    // A row takes four boxes: concept, short text, text position and amount position. The first
    // starts at 18 and the second at 22. F2 acts on the box with the focus, so the focus goes
    // there first.
    testkit::enterBox(*v, 22);
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "002");
    EXPECT_EQ(lista.title, "Consulta de ConceptosNom");
    // The list starts at box 1, so index 21 is box 22 and the two entries are the second row's
    // concept and short text.
    EXPECT_EQ(cajas(*v, 23).mid(21), (QStringList{"002", "PL.CONV."}));
    EXPECT_TRUE(enfocada(*v, 24)) << "the row's text position is next";
    testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 22); }, QString());
    EXPECT_EQ(cajas(*v, 23).mid(21), (QStringList{"", ""})) << "no choice empties the row's concept";
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"No se ha admitido todo lo tecleado: la casilla admite una cifra "
                          "entera sin signo, y se ha quedado vacía. ¿La deja así?"});
}

TEST_F(MParamNominaTest, DefaultsAndOtherCompaniesLayoutsReplaceTheBoxesOrSayTheyAreMissing) {
    // The file is found although its name is not in the capitals the editor uses when it saves.
    escribeDatos("Par00002.DAT", registroParametros(kAntiguo, 1600));
    auto v = abre<MParamNomina>();
    testkit::setBox(*v, 0, "030,030");
    // Neither default file has been written in this test, so both choices must end in a message
    // and leave the boxes alone.
    for (const char* eleccion : {"Modelo Oficial", "Modelo Oficial antiguo"})
        testkit::pickFromLookup([&] { testkit::press(*v, "Defecto"); }, eleccion);
    // Closing either lookup without a choice changes nothing here, whereas in a concept row it
    // empties the concept.
    testkit::pickFromLookup([&] { testkit::press(*v, "Defecto"); }, QString());
    testkit::pickFromLookup([&] { testkit::press(*v, "cmdTraspasar"); }, QString());
    EXPECT_EQ(boxText(*v, 0), "030,030") << "nothing chosen, nothing changed";
    const testkit::LookupList empresas =
        testkit::pickFromLookup([&] { testkit::press(*v, "cmdTraspasar"); }, "00003");
    EXPECT_EQ(empresas.title, "Consulta de Empresas");
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"No existe el fichero de parametrización del modelo oficial",
                           "No existe el fichero de parametrización del modelo oficial antiguo",
                           "No existe un fichero de parametrización para la empresa 00003"}));
    EXPECT_EQ(boxText(*v, 0), "030,030");

    testkit::pickFromLookup([&] { testkit::press(*v, "cmdTraspasar"); }, "00002");
    EXPECT_EQ(boxText(*v, 0), "010,012");
    EXPECT_EQ(boxText(*v, 197), "280");
    // Copying another company's layout only fills the boxes; the company's own file waits for a
    // save.
    EXPECT_TRUE(leeDatos("PAR00001.DAT").isEmpty());
    testkit::press(*v, "Cancela");
    EXPECT_EQ(boxText(*v, 0), "");
    EXPECT_EQ(boxText(*v, 199), "");
}

TEST_F(MParamNominaTest, TheTestPrintPutsItsLineTenMillimetresFromTheCornerAfterTheOffsets) {
    // The general settings name the second of two printers.
    QByteArray generales(300, ' ');
    generales.replace(records::datos_generales::NombreImpresora.posicion, 4, "Otra");
    escribeDatos("IMPM0999.DAT", generales);
    auto otra = std::make_shared<printer::RecordingPrinter>("Otra");
    // The stored printer is second in this list, so finding it first in the window proves that the
    // setting was read and not just the first printer taken. The list has to be replaced before
    // the window opens.
    const printer::PrintersOverride impresoras({std::make_shared<printer::RecordingPrinter>(), otra});
    auto v = abre<MParamNomina>();
    EXPECT_EQ(v->get<forms::ListBox>("List1", 0).Text(), "Otra") << "the stored printer first";
    EXPECT_EQ(v->get<forms::ListBox>("List1", 1).ListIndex(), 0);
    testkit::setBox(*v, 197, "297");
    // The paper length alone is not enough: with both shifts empty the test print is refused and
    // nothing reaches the printer.
    testkit::press(*v, "Prueba");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Introducir coordenadas para la Prueba de Impresión"});
    EXPECT_TRUE(otra->documents().isEmpty());

    testkit::setBox(*v, 198, "5");
    testkit::setBox(*v, 199, "2,5");
    testkit::press(*v, "Prueba");
    ASSERT_EQ(otra->documents().size(), 1);
    const printer::RecordedPage& pagina = otra->documents()[0].pages[0];
    // 297 * 56.71 = 16842.87, rounded to 16843.
    EXPECT_EQ(pagina.setup.paperHeight, 16843) << "56.71 twips a millimetre";
    EXPECT_EQ(pagina.setup.paperWidth, 11512);
    ASSERT_EQ(pagina.texts.size(), 1);
    EXPECT_EQ(pagina.texts[0].text, "* Vantrel (Línea = 10; Columna = 10), en mm.");
    // Box 199 shifts the column and box 198 the line: 10 + 2,5 = 12,5 across and 10 + 5 = 15 down.
    // The decimal comma must be understood, or the half millimetre would be lost.
    EXPECT_NEAR(pagina.texts[0].xMm(), 12.5, 0.01);
    EXPECT_NEAR(pagina.texts[0].yMm(), 15, 0.01);
    EXPECT_EQ(pagina.texts[0].font.name, v->get<forms::ListBox>("List1", 1).Text());
    EXPECT_EQ(pagina.texts[0].font.size, 9);
    EXPECT_EQ(impresoraBasteo().DeviceName(), "Otra") << "the library goes on printing there";
}

TEST_F(MParamNominaTest, TheBoxTakingTheFocusBringsItsBandIntoView) {
    auto v = abre<MParamNomina>();
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    EXPECT_TRUE(enfocada(*v, 0)) << "the window opens on the sheet's first box";
    const auto& barra = v->get<forms::ScrollBar>("VScroll1");
    // The offsets are the sheet's top inside its frame, so they are zero or negative, and the
    // scroll bar must hold the same value. The cases jump both ways, as from 146 at -8559 back to
    // 18 at -4148, and end at the top.
    const struct {
        int caja;
        int arriba;
    } casos[] = {{113, -4148},  {146, -8559},  {18, -4148}, {183, -12529},
                 {191, -17004}, {195, -18200}, {17, 0}};
    for (const auto& c : casos) {
        testkit::enterBox(*v, c.caja);
        EXPECT_EQ(barra.Value(), c.arriba) << c.caja;
        EXPECT_EQ(v->control("PctNomina").Top(), c.arriba) << c.caja;
    }
    // A box the table does not name brings the sheet just far enough to show it.
    testkit::enterBox(*v, 196);
    const forms::Control& tipo = v->control("Text1", 196);
    // The box's top is measured on the sheet and the sheet's top in the frame, so their sum is
    // where the box appears. It must not be above the frame, nor its lower edge below it.
    EXPECT_GE(tipo.Top() + v->control("PctNomina").Top(), 0);
    EXPECT_LE(tipo.Top() + tipo.Height() + v->control("PctNomina").Top(), v->control("FrameHoja").Height());
}

} // namespace
} // namespace basteo::prueba
