// Form 190 reached from the "Hacienda" menu with the real libraries, in a company created from the menu: the
// transfer of the payroll history to the payees, then the payee window over what it wrote.
#include "hacienda_instalada.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "general/core/estado_general.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"

#include "platform/dao/recordset.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDir>
#include <QFile>

namespace app::prueba {
namespace {

// Runs form 190 from its menu entry to the stored payees, the summary sheet and the diskette file.
// The tests hand desdeElMenu a handler that plays the user in each window opened, then compare the
// window names it returns, in order, so a window that fails to open or opens unasked shows up
// there. The messages told, the tables and the files written are checked afterwards.
class Hacienda190 : public HaciendaInstalada {
protected:
    // Hacienda190Disco loads Obrant besides these libraries; a test that goes through the employee
    // window belongs in that fixture, not here.
    Hacienda190()
        : HaciendaInstalada({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn", "Consultas",
                             "Retenz", "Impresion"}) {}
};

// One worker paid in one month gives one payee of one company, the counts the transfer's message
// must carry.
TEST_F(Hacienda190, TheTransferFillsThePayeesThatThePayeeWindowShows) {
    anadeTrabajadoraPagada({{"02", "92,12"}});
    EXPECT_EQ(traspasa(), QStringList{"Traspaso190"});
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(
        mensajes.prompts()[0].startsWith("Traspaso terminado.\nSe ha escrito 1 perceptor de 1 empresa"))
        << mensajes.prompts()[0].toStdString();

    EXPECT_EQ(desdeElMenu("mnu_anuales_190",
                          [](forms::Ventana& v) {
                              // The transfer wrote a single payee, so the first record is the one
                              // expected.
                              testkit::press(v, "Inicio");
                              EXPECT_EQ(testkit::boxText(v, 1), "00007");
                              EXPECT_EQ(v.control("Text2").prop("Text").toString(), "Talleres Zubiri, S.L.");
                              EXPECT_EQ(testkit::boxText(v, 7), "URIARTE GOÑI, MIREN");
                              EXPECT_EQ(testkit::boxText(v, 14), "1450,75");
                              EXPECT_EQ(testkit::boxText(v, 15), "217,61");
                              // Box numbers are not field numbers: box 98 is kept in campo92 and
                              // box 14 in campo13, as the reads after the save show. Tab leaves
                              // the box as a user would before the save.
                              testkit::setBox(v, 98, "300");
                              testkit::pressKey(v, Qt::Key_Tab);
                              testkit::press(v, "Grabar");
                              testkit::press(v, "Salir");
                          }),
              QStringList{"M190Ma01"});
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    // The recordset is the session's own, which the windows use too, so it is placed on a record
    // before it is read.
    dao::Recordset& perceptores = *sesion.tabla(ranuras::Man190);
    perceptores.MoveFirst();
    EXPECT_EQ(perceptores.value(campos::Man190::campo1).toString(), "44444444A");
    EXPECT_EQ(perceptores.value(campos::Man190::campo13).toString(), "1450,75");
    EXPECT_EQ(perceptores.value(campos::Man190::campo92).toString(), "300");
    // Nothing was typed over this figure: it is the 92,12 given to the worker, kept in whole
    // units, and the window's save must not lose it.
    EXPECT_EQ(perceptores.value(campos::Man190::campo93).toString(), "92") << "the year's social security";
}

// The payees of the company summed over the year, from the payee window's pending button, shown and printed.
TEST_F(Hacienda190, ThePendingButtonListsTheCompanysPayeesOnScreen) {
    namespace M = campos::Man190;
    // Both amounts count towards the perception listed: 1450,75 + 1450,75 = 2901,50, which the
    // listing shows rounded as 2902.
    anadePerceptora({{M::campo7, "1450,75"}, {M::campo13, "1450,75"}});
    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    // The override is a local object, so it has to outlive the menu call during which the printing
    // happens.
    const printer::PrintersOverride impresoras({impresora}, 0);
    QStringList filas;
    EXPECT_EQ(desdeElMenu("mnu_anuales_190",
                          [&](forms::Ventana& v) {
                              // The handler is entered again for each window that a press opens,
                              // so it tells them apart by name. The last branch takes whatever is
                              // neither of the first two; the list of names compared below proves
                              // that it was the pending grid.
                              if (v.Name() == u"M190Ma01") {
                                  testkit::press(v, "Inicio");
                                  testkit::press(v, "Pendientes");
                                  testkit::press(v, "Salir");
                              } else if (v.Name() == u"ImprMant") {
                                  testkit::typeKeys(v, "0");
                                  testkit::press(v, "Impresora");
                                  testkit::press(v, "Salir");
                              } else {
                                  testkit::press(v, "Impresora");
                                  testkit::press(v, "Salir");
                              }
                          }),
              (QStringList{"M190Ma01", "ImprMant", "DbGridPendientes"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
    // A fatal check, because back() and front() below must not be called on empty lists.
    ASSERT_EQ(impresora->documents().size(), 1);
    const QStringList textos = impresora->documents().back().pages.front().textList();
    EXPECT_TRUE(textos.contains("EMPRESA: 00007 Talleres Zubiri, S.L.  PERIODO: 0A"))
        << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("URIARTE GOÑI, MIREN"));
    // With one payee the total equals the payee's own line, hence the same figure twice.
    EXPECT_EQ(textos.count("2902"), 2) << "the payee's and the total's perception";
}

// Hacienda › Modelo 190 › Carátula: the summary sheet of the company made from the menu over the payee typed
// in the payee window, and each button of its bar; the sheet printed on the official form to a PDF file. With
// TOVEL_PDF_190 naming a folder, the file is kept there as m190pa01.pdf. The working date is in January of
// the next year, as an adviser files form 190: the sheet and the agency's input are of the year in use. The
// installation has no folder IPDF2000 for the agency's printing program until the laser print makes it.
TEST_F(Hacienda190, TheCoverSheetOpensTheSummarySheetAndItsBarWorks) {
    sesion.FechaTrabajo = rt::DateSerial(2003, 1, 20);
    const QString pdf = programa.path("pdf");
    QDir().mkpath(pdf);
    printer::setPdfFolder(pdf);
    files::Record generales(general::LongitudRegDatosGenerales);
    records::datos_generales::NombreImpresora.graba(generales, printer::Printers().last()->deviceName());
    records::datos_generales::NombreFuente.graba(generales, "Arial");
    records::datos_generales::TipoPapelModelo("190")->graba(generales, "C");
    disqueteEnA(generales);
    // The command "true" does nothing and ends with success, so the buttons that start the
    // agency's programs or the calculator run without any of them installed.
    for (const auto programa :
         {sys::Programa::Modelo190, sys::Programa::Validacion190, sys::Programa::Calculadora})
        sys::setProgramCommand(programa, "true");
    // Plays the user in the summary sheet. The figures expected at first, 1 payee, 1000 and 150,
    // come from the payee that the handler below saves before it opens this window.
    const auto hoja = [&](forms::Ventana& v) {
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        EXPECT_EQ(testkit::boxText(v, 5), "2002");
        EXPECT_EQ(testkit::boxText(v, 8), "Talleres Zubiri, S.L.");
        EXPECT_EQ(testkit::boxText(v, 27), "1");
        EXPECT_EQ(testkit::boxText(v, 28), "1000");
        EXPECT_EQ(testkit::boxText(v, 29), "150");
        EXPECT_EQ(testkit::boxText(v, 33), "20/01/2003") << "signed on the working date";
        testkit::typeInto(v, 36, "Inaki Zubiri");
        for (const char* boton : {"Mantenimiento", "Automatico", "Automatico", "Grabar"})
            testkit::press(v, boton);
        // Saving empties the sheet, so the company has to be typed again, and box 5 entered,
        // before the next buttons have a sheet to work on.
        EXPECT_EQ(testkit::boxText(v, 4), "");
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        // Left unsaved on purpose of the check after the print, which looks for this same text in
        // the box.
        testkit::typeInto(v, 37, "Gerente");
        {
            QStringList abiertas;
            // While this block lasts its own handler takes the dialogs, so the grid and the print
            // dialog are noted in abiertas and not in vistas. The block must end before "Disco" is
            // pressed below, since ModDisco is expected by the outer handler.
            forms::InterceptModal dialogos([&](forms::Ventana& d) {
                abiertas << d.Name();
                if (d.Name() == QLatin1String("Imprimir")) testkit::press(d, "Impresora");
            });
            testkit::press(v, "Pendientes");
            testkit::press(v, "Impresora");
            EXPECT_EQ(abiertas, QStringList({"DbGridPendientes", "Imprimir"}));
        }
        EXPECT_EQ(testkit::boxText(v, 37), "Gerente") << "the sheet shown again after its print";
        testkit::press(v, "Laser");
        EXPECT_EQ(testkit::boxText(v, 4), "") << "printed without errors";
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        // The order matters: "Borrar" comes after the buttons that use the sheet, because it
        // deletes the record, and "Salir" closes the window last.
        for (const char* boton : {"ValidacionDisco", "VerErrorDisco", "VerErrorLaser", "Importa", "Disco",
                                  "Calculadora", "Borrar", "Cancela", "Salir"})
            testkit::press(v, boton);
    };
    const QStringList vistas = desdeElMenu("mnu_anuales_190", [&](forms::Ventana& v) {
        if (v.Name() == QLatin1String("M190PA01")) return hoja(v);
        if (v.Name() == QLatin1String("ModDisco")) return testkit::press(v, "Salir");
        // The first element names std::pair so that the element type can be deduced; the bare
        // braces after it convert to that type. Box 7, which holds the payee's name, is not typed.
        for (const auto& [caja, texto] : {std::pair{1, "7"},
                                          {2, "44444444A"},
                                          {3, "2002"},
                                          {4, "A"},
                                          {5, "00"},
                                          {6, "1"},
                                          {8, "1000"},
                                          {9, "150"}}) {
            testkit::setBox(v, caja, texto);
            testkit::pressKey(v, Qt::Key_Tab);
        }
        // The payee is saved before the sheet is opened, as the sheet adds up the stored payees.
        testkit::press(v, "Grabar");
        testkit::press(v, "Caratula");
        testkit::press(v, "Salir");
    });
    // The PDF folder is a global setting, put back before the fatal check below, which could leave
    // the test early.
    printer::setPdfFolder({});
    EXPECT_EQ(vistas, QStringList({"M190Ma01", "M190PA01", "ModDisco"}));
    // The diskette window is only closed in this test, so RT2002 is never generated and reading it
    // gives error 53, file not found.
    const QString errorSinDisco = "53 No se ha encontrado el archivo " + programa.path("disqueteA/RT2002");
    const QString grabadaHoja =
        grabada("la hoja resumen del Modelo 190 de la empresa 00007 (Talleres Zubiri, S.L.), ejercicio 2002");
    // The sheet's message comes three times though "Grabar" is pressed on it once: other buttons
    // of the bar save it too.
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList({"Se ha grabado el perceptor 44444444A de la empresa 00007, ejercicio de devengo 2002, "
                     "clave A, subclave 00, tipo de relación 1, en " +
                         QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL02.MDB") + ".",
                     grabadaHoja, grabadaHoja, grabadaHoja, "No Existen Errores en el Disco ",
                     "No Existen Errores en la Impresión en Laser ", errorSinDisco}));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(sesion.tabla(ranuras::C190)->RecordCount(), 0) << "the sheet printed, then deleted";
    EXPECT_TRUE(QFile::exists(programa.path("IPDF2000/TP2002")));
    const QStringList hechos = QDir(pdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(hechos.size(), 1);
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_190");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        // QFile::copy does not overwrite, so a PDF kept by an earlier run is removed first.
        QFile::remove(QDir(guardar).filePath("m190pa01.pdf"));
        QFile::copy(QDir(pdf).filePath(hechos.first()), QDir(guardar).filePath("m190pa01.pdf"));
    }
}

// Hacienda › Modelo 190 › Carátula › Disco: the company's diskette file generated, printed and left.
TEST_F(Hacienda190, TheDiskButtonWritesTheFileAndPrintsIt) {
    namespace M = campos::Man190;
    files::Record generales(general::LongitudRegDatosGenerales);
    records::datos_generales::LineasPapel.graba(generales, "66");
    disqueteEnA(generales);
    // The sheet is put straight into its table, with only company and year, so the diskette window
    // finds it without a save from the summary sheet.
    anade(ranuras::C190, {{campos::C190::campo1, "00007"}, {campos::C190::campo2, "2002"}});
    anadePerceptora({{M::campo7, "1450,75"}});
    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    EXPECT_EQ(desdeElMenu("mnu_anuales_190",
                          [&](forms::Ventana& v) {
                              if (v.Name() == u"M190Ma01") {
                                  testkit::press(v, "Caratula");
                                  testkit::press(v, "Salir");
                              } else if (v.Name() == u"M190PA01") {
                                  testkit::press(v, "Disco");
                                  testkit::press(v, "Salir");
                              } else {
                                  testkit::typeInto(v, 1, "7");
                                  testkit::enterBox(v, 5);
                                  testkit::typeInto(v, 5, "2002");
                                  // "Genera" goes before "Impresora", which prints the contents of
                                  // the file just written.
                                  for (const char* boton : {"Genera", "Impresora", "Salir"})
                                      testkit::press(v, boton);
                              }
                          }),
              (QStringList{"M190Ma01", "M190PA01", "ModDisco"}));
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " +
                                              QDir::toNativeSeparators(programa.path("disqueteA/RT2002"))});
    QFile fichero(programa.path("disqueteA/RT2002"));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    // Two records of 252 bytes, the declarant's and then the payee's, which therefore starts at
    // byte 252.
    ASSERT_EQ(bytes.size(), 2 * 252);
    // The name starts at offset 35 of the payee's record. Ñ is written as byte A5, its code in the
    // DOS code pages, and the comma becomes a space, hence two spaces before MIREN. The escape
    // ends at the I, which is no hexadecimal digit.
    EXPECT_TRUE(bytes.mid(252 + 35, 40).startsWith("URIARTE GO\xa5I  MIREN"));
    ASSERT_EQ(impresora->documents().size(), 1);
    const QStringList textos = impresora->documents().back().pages.front().textList();
    EXPECT_EQ(textos.mid(0, 2),
              QStringList({"IMPRESION DEL CONTENIDO DEL DISCO DEL 190", "EJERCICIO.:2002"}));
}

} // namespace
} // namespace app::prueba
