// The summary window of form 190: its frame, the company box, field entry, the save with the guard against
// other terminals, delete and empty, the totals.
#include "entorno_resumen.h"

#include "taxforms/modulo_fiscarn.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QTest>

namespace fiscarn::prueba {
namespace {

namespace C = campos::C190;
namespace E = campos::Empresas;

using Resumen190 = EntornoResumen;

// The default tax office as the general settings hold it, padded to its fields.
const QStringList Delegacion{QString("BARCELONA").leftJustified(25), QString("SANTS").leftJustified(20),
                             "08601"};

QString modo(const M190Pa01& v) {
    return v.control("Automatico").prop("Caption").toString();
}

TEST_F(Resumen190, OpensAsTheFormWithTheDefaultTaxOffice) {
    abre([&](M190Pa01& v) {
        EXPECT_EQ(v.Width(), 9600);
        EXPECT_EQ(v.Height(), forms::ScreenHeight());
        EXPECT_EQ(v.HelpContextID(), 44005);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        EXPECT_EQ(cajas(v, 1, 5), Delegacion + QStringList({"", ""}));
        EXPECT_EQ(modo(v), "AUTO");
        EXPECT_EQ(moduloFiscarn().Periodicidad, "Anual");
        EXPECT_EQ(moduloFiscarn().TablaModelo, 5);
        EXPECT_FALSE(v.control("Text1", 6).Visible());
        for (const auto& [caja, ancho] :
             {std::pair{1, 25}, {6, 2}, {8, 53}, {18, 10}, {23, 10}, {33, 20}, {37, 15}})
            EXPECT_EQ(v.control("Text1", caja).prop("MaxLength").toInt(), ancho) << caja;
        EXPECT_EQ(v.control("Text1", 5).Tag(), "1,N1[179,072] T01[000] T01[004] T01[008] T01[012]");
        EXPECT_EQ(v.control("Text1", 29).prop("Alignment").toInt(), 1);
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
    });
}

// The company box: a company and its sheet; a company without a sheet, whose totals come from the payee
// records in automatic mode only; a code not on file; zero. Leaving the box unchanged reloads nothing.
TEST_F(Resumen190, TheCompanyBoxShowsTheCompanyAndItsSheetOrANewOne) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        EXPECT_EQ(testkit::boxText(v, 4), "00001");
        EXPECT_EQ(cajas(v, 5, 8), (QStringList{"2001", "", "B12345674", "Construcciones Pérez, S.L."}));
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"3", "4501", "675"})) << "the stored totals";
        EXPECT_EQ(testkit::boxText(v, 33), "15/01/2002");
        EXPECT_EQ(v.control("Label2").prop("Caption").toString(), "Construcciones Pérez, S.L.");
        testkit::typeInto(v, 10, "Otra calle");
        eligeEmpresa(v, "00001");
        EXPECT_EQ(testkit::boxText(v, 10), "Otra calle");

        eligeEmpresa(v, "2");
        EXPECT_EQ(testkit::boxText(v, 8), "Talleres Dos");
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "700", "70"}));
        EXPECT_EQ(testkit::boxText(v, 33), "05/03/2001");
        EXPECT_TRUE(moduloFiscarn().ModeloNuevo);

        testkit::pressKey(v, Qt::Key_F8);
        EXPECT_EQ(modo(v), "MANUAL");
        eligeEmpresa(v, "1");
        EXPECT_EQ(modo(v), "AUTO") << "the mode the sheet keeps";
        testkit::pressKey(v, Qt::Key_F8);
        eligeEmpresa(v, "2");
        EXPECT_EQ(cajas(v, 27, 29), QStringList(3, QString()));
        EXPECT_EQ(testkit::boxText(v, 33), "05/03/2001");
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "700", "70"})) << "the maintenance key, in either mode";

        eligeEmpresa(v, "7");
        EXPECT_EQ(testkit::boxText(v, 4), "00007");
        EXPECT_EQ(cajas(v, 6, 37), QStringList(32, QString()));
        EXPECT_EQ(testkit::boxText(v, 5), "2001") << "the working year, entering the emptied box";
        EXPECT_TRUE(moduloFiscarn().EmpresaNueva);

        eligeEmpresa(v, "1");
        testkit::typeInto(v, 4, "0");
        testkit::enterBox(v, 5);
        EXPECT_EQ(testkit::boxText(v, 4), " ");
        EXPECT_EQ(cajas(v, 6, 37), QStringList(32, QString()));
        EXPECT_EQ(testkit::boxText(v, 5), "2001") << "box 5 keeps its text, or takes the working year";
    });
}

TEST_F(Resumen190, DataBoxesWaitForCompanyAndYearAndTakeTheirKeys) {
    // January of the next year, as an adviser files the year before.
    sesion->setFecha(rt::DateSerial(2002, 1, 15));
    abre([&](M190Pa01& v) {
        testkit::enterBox(v, 10);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        eligeEmpresa(v, "2");
        testkit::setBox(v, 5, "");
        testkit::enterBox(v, 10);
        EXPECT_EQ(mensajes.prompts().back(), "Es preciso seleccionar Año");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        EXPECT_EQ(testkit::boxText(v, 5), "2001")
            << "the year of the tax-forms database in use, entering the empty year box";

        testkit::typeInto(v, 19, "x");
        EXPECT_EQ(testkit::boxText(v, 19), "X");
        testkit::typeKeys(v, "X");
        EXPECT_EQ(testkit::boxText(v, 19), "");
        // Typed totals stand in manual mode.
        testkit::pressKey(v, Qt::Key_F8);
        testkit::typeInto(v, 28, "12a.5-");
        EXPECT_EQ(testkit::boxText(v, 28), "12,5");
        mensajes.answer(forms::vbYes); // what the box took of the keys is kept as it is left
        mensajes.answer(forms::vbYes); // and the sheet saved without its signer
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_EQ(fila(ranuras::C190, "00002", 23).value(C::campo12), "12,5") << "Escape saves a company";
    });
}

// In January of the next year the totals are those of the year the sheet names: a year without its tax-forms
// database gives none, and said so, and keeps no sheet; in automatic mode the year typed brings its own
// payees' sums, and in manual mode a sheet whose totals came from another year's payees is not saved (the
// mend: the payees of the database in use made the totals of any year typed).
TEST_F(Resumen190, TheTotalsAreOfTheYearTheSheetNames) {
    sesion->setFecha(rt::DateSerial(2002, 1, 21));
    const QString sinBase = "El ejercicio 2000 no tiene base de datos de Hacienda (" +
                            QDir::toNativeSeparators(datos + "TRIBEL00.MDB") + ")";
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        MiBD->Execute("DELETE * FROM C190 WHERE campo1 = '00002'");
        const qsizetype antes = mensajes.prompts().size();
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "2");
            EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "700", "70"})) << "2001's payees, the year in use";
            if (manual) testkit::pressKey(v, Qt::Key_F8);
            teclea(v, {{5, "2000"}, {36, "Ana Gil"}});
            testkit::press(v, "Grabar");
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{sinBase + ": no se ha grabado nada."});
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
            EXPECT_EQ(fila(ranuras::C190, "00002", 23), QStringList()) << "nothing saved";
            testkit::pressKey(v, Qt::Key_F5);
            EXPECT_EQ(mensajes.prompts().last(),
                      sinBase + ": no se ha extraído nada de los perceptores del Modelo 190 y los totales de "
                                "la hoja resumen quedan vacíos.");
            EXPECT_EQ(cajas(v, 27, 29), QStringList(3, QString()));
            teclea(v, {{5, "2001"}});
            if (manual) {
                testkit::press(v, "Grabar");
                EXPECT_EQ(
                    mensajes.prompts().last(),
                    "Los totales de la hoja resumen son del ejercicio 2000, y la hoja es del ejercicio "
                    "2001: no se ha grabado nada. Pulse F5 para extraerlos del ejercicio 2001, o escriba "
                    "2000 en el ejercicio.");
                testkit::pressKey(v, Qt::Key_F5);
            }
            EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "700", "70"}));
            testkit::press(v, "Grabar");
            EXPECT_EQ(mensajes.prompts().last(), grabada("00002 (Talleres Dos)"));
        });
        EXPECT_EQ(fila(ranuras::C190, "00002", 23).mid(C::campo11, 3), (QStringList{"1", "700", "70"}));
    }
}

// A new company and its sheet: the company row gets the sixteen fields of the window and no other, the
// sheet its boxes and the mode; the window is emptied. A sheet saved in manual mode opens in it.
TEST_F(Resumen190, TheSaveWritesTheCompanyAndTheSheetAndEmptiesTheWindow) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        teclea(v, {{5, "2001"}, {7, "B77777779"}, {8, "Nueva, S.A."}, {16, "Reus"}, {18, "977000000"}});
        testkit::typeInto(v, 24, "X");
        testkit::pressKey(v, Qt::Key_F8);
        teclea(v, {{27, "5"}, {28, "1000"}, {36, "Ana Gil"}});
        testkit::press(v, "Grabar");
        ASSERT_EQ(mensajes.prompts(), QStringList{grabada("00042 (Nueva, S.A.)")});
        EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
        EXPECT_EQ(cajas(v, 4, 37), QStringList(34, QString()));
        EXPECT_EQ(cajas(v, 1, 3), Delegacion);
    });
    const QStringList empresa = fila(ranuras::EmpresasModelos, "00042", 41);
    EXPECT_EQ(empresa.mid(0, 16), QStringList({"00042"}) + Delegacion +
                                      QStringList({"B77777779", "Nueva, S.A.", "", "", "", "", "", "", "",
                                                   "Reus", "", "977000000"}));
    EXPECT_EQ(empresa.mid(16), QStringList(25, QString()));
    const QStringList hoja = fila(ranuras::C190, "00042", 23);
    EXPECT_EQ(hoja[C::campo0], "");
    EXPECT_EQ(hoja[C::campo2], "2001");
    EXPECT_EQ(hoja[C::campo8], "X");
    EXPECT_EQ(hoja[C::campo11], "5");
    EXPECT_EQ(hoja[C::campo20], "Ana Gil");
    EXPECT_EQ(hoja[C::campo22], "M");
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        EXPECT_EQ(modo(v), "MANUAL");
        EXPECT_EQ(testkit::boxText(v, 28), "1000");
    });
}

// Another terminal, on its own connection, stores the company this window took for new, or the sheet.
TEST_F(Resumen190, TwoTerminalsGetBothConflictMessages) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        teclea(v, {{8, "Mía, S.L."}, {36, "Yo"}});
        otroTerminal(rutaEmpresas(), "INSERT INTO Empresas (campo0, campo5) VALUES ('00042', 'Otra, S.L.')");
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"Otro terminal ha grabado la empresa:  OTRA, S.L.  con su mismo "
                              "código. Por favor cambielo."});
        EXPECT_EQ(v.control("Text1", 4).ForeColor(), 0x0000FFu);
        EXPECT_EQ(testkit::boxText(v, 8), "Mía, S.L.");
        EXPECT_EQ(fila(ranuras::C190, "00042", 23), QStringList());
        EXPECT_EQ(fila(ranuras::EmpresasModelos, "00042", 6).value(E::campo5), "Otra, S.L.");
        // While the code is taken, a company on file is named and not taken; a free code takes what was
        // typed.
        eligeEmpresa(v, "1");
        EXPECT_EQ(mensajes.prompts().back(), "00001 Construcciones Pérez, S.L.\rCodigo Existente");
        EXPECT_EQ(testkit::boxText(v, 8), "Mía, S.L.");
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 4); }, "Talleres Dos");
        EXPECT_EQ(testkit::boxText(v, 8), "Mía, S.L.") << "nor from the lookup";
        eligeEmpresa(v, "43");
        EXPECT_EQ(v.control("Text1", 4).ForeColor(), 0u);
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().back(), grabada("00043 (Mía, S.L.)"));
        EXPECT_EQ(fila(ranuras::EmpresasModelos, "00043", 6).value(E::campo5), "Mía, S.L.");

        eligeEmpresa(v, "2");
        testkit::enterBox(v, 5);
        teclea(v, {{16, "Lleida"}, {36, "Yo"}});
        otroTerminal(rutaTribel(),
                     "INSERT INTO C190 (campo1, campo2, campo20) VALUES ('00002', '2001', 'Él')");
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().back(),
                  "Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios");
        EXPECT_EQ(testkit::boxText(v, 4), "");
    });
    EXPECT_EQ(fila(ranuras::EmpresasModelos, "00002", 16).value(E::campo13), "Lleida")
        << "the company is saved";
    EXPECT_EQ(fila(ranuras::C190, "00002", 23).value(C::campo20), "Él") << "the sheet is not";
}

// A save that fails keeps what was typed, says why and writes neither row; it can be made again.
TEST_F(Resumen190, AFailedSaveKeepsTheBoxesAndCanBeMadeAgain) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        teclea(v, {{8, "Nueva, S.A."}, {36, "Ana"}});
        {
            const testkit::FailingTable falla(rutaTribel(), "C190", "INSERT");
            testkit::press(v, "Grabar");
        }
        ASSERT_EQ(mensajes.prompts().size(), 1u);
        EXPECT_TRUE(mensajes.prompts()[0].startsWith("3000  ")) << mensajes.prompts()[0].toStdString();
        EXPECT_EQ(testkit::boxText(v, 4), "00042");
        EXPECT_EQ(testkit::boxText(v, 36), "Ana");
        EXPECT_EQ(fila(ranuras::EmpresasModelos, "00042", 6), QStringList()) << "nor the company written";
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(1), QStringList{grabada("00042 (Nueva, S.A.)")})
            << "no other terminal";
        EXPECT_EQ(testkit::boxText(v, 4), "");
    });
    EXPECT_EQ(fila(ranuras::C190, "00042", 23).value(C::campo20), "Ana");
}

// The lookups fill their boxes: a tax office, its administrations, a company, whose sheet the year box then
// finds, and a street type by F2, a cancelled list leaving it. The lookup pictures and the program buttons
// tell what they do; Page Down waits for company and year.
TEST_F(Resumen190, TheLookupsFillTheirBoxesAndTheBarTellsWhatItDoes) {
    abre([&](M190Pa01& v) {
        for (const auto& [nombre, indice, ayuda] :
             {std::tuple{"Image1", 1, " Consulta de Delegaciones "},
              {"Image1", 2, " Consulta de Administraciones "},
              {"Image1", 4, " Consulta de Empresas "},
              {"Image1", 9, " Consulta de Calles "},
              {"Laser", -1, " Impresión en láser "},
              {"ValidacionDisco", -1, " Validación del Disco e Impresión Caratula "},
              {"VerErrorDisco", -1, " Visualizar Fichero de Errores del Disco "},
              {"VerErrorLaser", -1, " Visualizar Fichero de Errores de la Impresión en Laser "},
              {"Importa", -1, " Importa datos del disco para generar caratula colectiva "},
              {"Disco", -1, " Genera el 190 en disco "},
              {"Grabar", -1, " Graba los datos del modelo "}}) {
            forms::Control& control = indice < 0 ? v.control(nombre) : v.control(nombre, indice);
            control.fire(forms::Evento::MouseMove);
            EXPECT_EQ(control.ToolTipText(), ayuda) << nombre << indice;
        }
        testkit::pressKey(v, Qt::Key_PageDown);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_EQ(v.control("Panel3d1").Top(), 0);

        const testkit::LookupList delegaciones =
            testkit::pickFromLookup([&] { testkit::press(v, "Image1", 1); }, "MADRID");
        EXPECT_EQ(delegaciones.trimmedLines().size(), 2) << "the offices alone";
        EXPECT_EQ(cajas(v, 1, 3), (QStringList{QString("MADRID").leftJustified(25), "", "28600"}));
        const testkit::LookupList administraciones =
            testkit::pickFromLookup([&] { testkit::press(v, "Image1", 2); }, "CENTRO");
        EXPECT_EQ(administraciones.trimmedLines().size(), 2) << "those of the office in box 3";
        EXPECT_EQ(cajas(v, 2, 3), (QStringList{QString("CENTRO").leftJustified(20), "28601"}));

        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 4); }, "Talleres Dos");
        EXPECT_EQ(cajas(v, 4, 5), (QStringList{"00002", "2001"}));
        EXPECT_EQ(testkit::boxText(v, 8), "Talleres Dos");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "700", "70"})) << "the new sheet's totals";

        testkit::enterBox(v, 9);
        testkit::pickFromLookup([&] { testkit::pressKey(v, Qt::Key_F2); }, "PLAZA");
        EXPECT_EQ(testkit::boxText(v, 9), "PZ ");
        testkit::pickFromLookup([&] { testkit::pressKey(v, Qt::Key_F2); }, "");
        EXPECT_EQ(testkit::boxText(v, 9), "PZ ");

        testkit::enterBox(v, 7);
        testkit::pressKey(v, Qt::Key_PageDown);
        EXPECT_LT(v.control("Panel3d1").Top(), 0);
        EXPECT_EQ(mensajes.prompts().size(), 1u);
    });
}

// Delete takes the sheet at once and keeps the company; a sheet never saved is said.
TEST_F(Resumen190, DeleteTakesTheSheetAndKeepsTheCompany) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "2");
        testkit::press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
        eligeEmpresa(v, "1");
        testkit::press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts().size(), 1u);
        EXPECT_EQ(cajas(v, 4, 37), QStringList(34, QString()));
        testkit::typeInto(v, 10, "x");
        testkit::press(v, "Cancela");
        EXPECT_EQ(cajas(v, 1, 5), Delegacion + QStringList({"", ""}));
    });
    EXPECT_EQ(fila(ranuras::C190, "00001", 23), QStringList());
    EXPECT_EQ(fila(ranuras::EmpresasModelos, "00001", 6).value(E::campo5), "Construcciones Pérez, S.L.");
}

// In January of the next year, with the next year's database there, each year's sheet of a company lies in
// its own year's database: 2001's sheet with 2002 typed over its year is neither saved nor printed with
// 2001's totals kept in manual mode; with 2002's totals it is saved in 2002's database beside 2001's, and
// each comes back with its own year, and goes alone (the mend: the sheet was stored as 2002's with 2001's
// totals over 2001's sheet, and every year's sheet of a company was one row of the database in use).
TEST_F(Resumen190, EachYearsSheetLiesInItsOwnYearsDatabase) {
    sesion->setFecha(rt::DateSerial(2002, 1, 21));
    baseDe2002();
    const QString aviso =
        "Los totales de la hoja resumen son del ejercicio 2001, y la hoja es del ejercicio 2002: "
        "no se ha grabado nada. Pulse F5 para extraerlos del ejercicio 2002, o escriba 2001 en "
        "el ejercicio.";
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::pressKey(v, Qt::Key_F8);
        teclea(v, {{5, "2002"}});
        testkit::press(v, "Grabar");
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts(), (QStringList{aviso, aviso})) << "neither saved nor printed";
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"3", "4501", "675"}));
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "4000", "600"}));
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().last(), grabada("00001 (Construcciones Pérez, S.L.)", "2002"));

        eligeEmpresa(v, "1");
        EXPECT_EQ(testkit::boxText(v, 5), "2001");
        EXPECT_EQ(testkit::boxText(v, 28), "4501");
        teclea(v, {{5, "2002"}});
        EXPECT_EQ(testkit::boxText(v, 28), "4000") << "2002's sheet, as leaving the year box finds it";
        {
            forms::InterceptModal dialogo([](forms::Ventana& d) { testkit::press(d, "Impresora"); });
            testkit::press(v, "Impresora");
        }
        EXPECT_EQ(testkit::boxText(v, 5), "2002") << "shown again after its print";
        EXPECT_EQ(filasDe(rutaTribel02(), "C190", 1), std::vector<QStringList>{{"I"}}) << "2002's marked";
        EXPECT_EQ(fila(ranuras::C190, "00001", 23).value(C::campo0), "");
        testkit::press(v, "Borrar");
    });
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).mid(C::campo2, 1), QStringList{"2001"});
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).mid(C::campo11, 3), (QStringList{"3", "4501", "675"}));
    EXPECT_TRUE(filasDe(rutaTribel02(), "C190", 23).empty()) << "2002's sheet deleted alone";
}

// A sheet of a company without payees in the year says so, on a new sheet and on F5, as the returns do; a
// sheet without its signer is saved only when the user says so, and No, the default, keeps everything with
// the focus on the signer's box (the mend: empty totals and a sheet without its signer, without a word).
TEST_F(Resumen190, ASheetWithoutPayeesOrWithoutItsSignerSaysSo) {
    MiBE->Execute("INSERT INTO Empresas (campo0, campo5) VALUES ('00003', 'Sin Perceptores')");
    const QString sinPerceptores =
        "La empresa 00003 no tiene perceptores del Modelo 190 en el ejercicio 2001: los totales de la hoja "
        "resumen "
        "quedan vacíos. Los perceptores se toman de las nóminas con Hacienda › \"Traspaso de Datos a Modelo "
        "I.R.P.F.\"; después, F5 extrae de nuevo los datos.";
    const QString sinFirmante =
        "La hoja resumen no lleva el nombre de quien la firma (Fdo.), que el fichero del "
        "modelo 190 lleva en el registro del declarante. ¿Desea grabarla sin firmante?";
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "3");
        EXPECT_EQ(cajas(v, 27, 29), QStringList(3, QString()));
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(mensajes.prompts(), (QStringList{sinPerceptores, sinPerceptores}));
        eligeEmpresa(v, "2");
        teclea(v, {{37, "Gerente"}});
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().last(), sinFirmante);
        EXPECT_EQ(mensajes.messages().last().style,
                  forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 36));
        EXPECT_EQ(testkit::boxText(v, 37), "Gerente");
        EXPECT_EQ(fila(ranuras::C190, "00002", 23), QStringList()) << "nothing saved";
        mensajes.answer(forms::vbYes);
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(3), (QStringList{sinFirmante, grabada("00002 (Talleres Dos)")}));
    });
    EXPECT_EQ(fila(ranuras::C190, "00002", 23).value(C::campo21), "Gerente");
}

// What the user clicks stays under the pointer: the sheet scrolled by its bar until the signature shows, a
// click into the date box moves nothing, and the next click, where "Fdo." was seen, lands in it, so that the
// name typed goes there and no mark box is ticked; so too when that click is the one that makes the window
// the active one, whose focus then comes as the window's activation (the mend: the click into a box of the
// foot glided the sheet to its end, and the click aimed at "Fdo." went into another box). Tab into the foot
// still glides it.
TEST_F(Resumen190, AClickedBoxStaysWhereTheUserSawIt) {
    const auto clicaEn = [](QWidget& ventana, QPoint punto) {
        QWidget* bajo = ventana.childAt(punto);
        ASSERT_TRUE(bajo);
        QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&ventana, punto));
    };
    for (const bool activa : {true, false}) {
        SCOPED_TRACE(activa ? "in the active window" : "activating the window");
        abre([&](M190Pa01& v) {
            if (activa) {
                v.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
            }
            ASSERT_EQ(v.isActiveWindow(), activa);
            eligeEmpresa(v, "1");
            teclea(v, {{36, ""}});
            auto& barra = v.get<forms::ScrollBar>("VScroll1");
            forms::Control& documento = v.control("Panel3d1");
            // Box 36 a little above the bar, the sheet short of its end.
            const int visible = v.control("barra").Top();
            barra.SetValue(visible - 600 - v.PosicionCampo(36));
            ASSERT_GT(documento.Top(), barra.Max()) << "the sheet is short of its end";
            const int arriba = documento.Top();
            const QPoint fdo = v.control("Text1", 36).widget()->mapTo(&v, QPoint(4, 4));
            QWidget& fecha = *v.control("Text1", 33).widget();
            clicaEn(v, fecha.mapTo(&v, QPoint(4, 4)));
            if (!activa) {
                v.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
            }
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 33));
            EXPECT_EQ(documento.Top(), arriba) << "nothing moved under the pointer";
            clicaEn(v, fdo);
            ASSERT_EQ(v.ActiveControl(), &v.control("Text1", 36));
            testkit::typeKeys(v, "Ana");
            EXPECT_EQ(cajas(v, 34, 36), (QStringList{"", "", "Ana"}));
            barra.SetValue(arriba);
            testkit::enterBox(v, 31);
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 32));
            EXPECT_LT(documento.Top(), arriba) << "Tab into the foot glides the sheet towards its end";
        });
    }
}

// The print dialog over the sheets of 2001's database, one of which an older build saved there as 2002's,
// with totals no year's payees give: nothing of the range is printed nor marked, and the dialog says why and
// what to do, with the words the diskette says it (the mend: it was printed as it stood and marked printed
// without a word).
TEST_F(Resumen190, ASheetOfAnotherYearIsNotPrintedByTheRangeAndSaysWhy) {
    MiBD->Execute("UPDATE C190 SET campo2 = '2002', campo11 = '9', campo12 = '9999', campo13 = '999' "
                  "WHERE campo1 = '00001'");
    const QStringList antes = fila(ranuras::C190, "00001", 23);
    abre([&](M190Pa01& v) {
        forms::InterceptModal dialogo([](forms::Ventana& d) {
            testkit::typeInto(d, 1, "1");
            testkit::typeInto(d, 3, "2");
            testkit::press(d, "Impresora");
        });
        testkit::press(v, "Impresora");
    });
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), "
                    "ejercicio 2002, se había grabado en " +
                    QDir::toNativeSeparators(rutaTribel()) +
                    ", la base de datos de Hacienda del ejercicio 2001. No se ha impreso nada. Escriba de "
                    "nuevo su clave en la ventana \"Resumen anual. Modelo 190\", que ofrece darle el "
                    "ejercicio 2001, el de la base de datos que lo guarda, pasarlo a la base de datos de "
                    "su propio ejercicio cuando la tenga, o sustituir con él el registro de esa clave que "
                    "esta guarde; Borrar lo borra."});
    EXPECT_EQ(fila(ranuras::C190, "00001", 23), antes) << "neither marked nor squared";
    for (const auto& documento : impresora->documents())
        for (const auto& pagina : documento.pages)
            EXPECT_EQ(pagina.textList(), QStringList()) << "nothing printed";
}

} // namespace
} // namespace fiscarn::prueba
