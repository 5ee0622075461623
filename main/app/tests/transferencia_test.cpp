// The bank transfers reached from the main program's menu entry "Transferencia", on the payslips of March
// 2001 worked out by the payroll run for two workers paid by two banks: the listing per bank and the summary
// of every bank, then the transfer-order file of each bank with its check listing, on the recording printer.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "main/app/llamada_libreria.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include "platform/com/registration.h"
#include "platform/files/code_page.h"
#include "platform/files/text_file.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using empresa_nominas::Trabajador;
namespace generales = records::datos_generales;

// The first field is the worker's code; the constructor uses it again for the payroll lines and
// the bank account, and liquido finds the March pay by it.
const Trabajador kAna{"00001", "IBAÑEZ", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "",     "12"};

// Sets up a company with a finished March payroll, a folder standing in for the diskette and a
// recording printer, so that the test has just the menu entry left to run. Member order matters:
// disquete is built from e and impresoras from impresora, so those two come first.
class Transferencia : public ::testing::Test {
protected:
    // Each step rests on the ones before it: the workers must exist before cuenta seeks them, and
    // the general data must be complete before the session is copied for the program.
    Transferencia() : e("01", "E") {
        for (const char* libreria : {"Estadol", "Relavo", "Vistor"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kLuis, 2);
        e.lineas("00001", "03", "1200", "5");
        e.lineas("00002", "03", "1000", "5");
        // Each pair is a column number and its value. Column 0 is the code that cuenta writes into
        // the worker's campo89, and columns 2 to 5 come back joined by hyphens in the summary, as
        // 2100-0418-45-0200051332.
        e.anade(ranuras::FPago,
                {{0, "01"}, {1, "CAJA NAVARRA"}, {2, "2100"}, {3, "0418"}, {4, "45"}, {5, "0200051332"}});
        e.anade(ranuras::FPago,
                {{0, "02"}, {1, "BANCO VASCO"}, {2, "3035"}, {3, "0222"}, {4, "61"}, {5, "2220012345"}});
        // The worker's own account is at another entity than the bank that pays: Ana's starts with
        // 0049, yet she is paid through form 01, CAJA NAVARRA. The listing must therefore group by
        // payment form and not by the worker's entity.
        cuenta("00001", "01", "0049", "1500", "05", "1234567890");
        cuenta("00002", "02", "2100", "0001", "11", "0000000001");
        empresa_nominas::DialogoGrabado dialogo;
        e.ejecuta(e.estado("03"), {"00001", "00002"}, dialogo);

        // The initial values go in before the paper length and the printer name, so that the two
        // set here are the ones written to the file and carried into the session.
        generales::aplicaValoresIniciales(e.sesion.RegDatosGenerales);
        generales::LineasPapel.graba(e.sesion.RegDatosGenerales, "66");
        // This must be the name given to the recording printer below, as the general data names
        // its printer by text.
        generales::NombreImpresora.graba(e.sesion.RegDatosGenerales, "Impresora de pruebas");
        records::grabaRegistro(e.sesion.RutaDatos, generales::Fichero, e.sesion.RegDatosGenerales);
        QDir().mkpath(disquete);
        // Drive A is mapped to a folder made just before, where the test later looks for the first
        // bank's file.
        e.carpeta.writeFile("Unidades.ini", "[Unidades]\nA=" + disquete.toUtf8() + "\n");

        // Assigning through the base reference replaces just the store::Sesion part; what
        // SesionPrograma adds keeps its constructed state. The working date is set afterwards so
        // that the assignment cannot overwrite it.
        static_cast<store::Sesion&>(sesion) = e.sesion;
        sesion.FechaTrabajo = rt::DateSerial(2001, 3, 31);
    }
    // Lets go of the tables held in the session's slots before the members are destroyed, keeping
    // the number of slots.
    ~Transferencia() override { sesion.MiT.assign(session::kRecordsetSlots, nullptr); }

    void cuenta(const char* trabajador, const char* formaPago, const char* entidad, const char* oficina,
                const char* control, const char* numero) {
        dao::Recordset& t = *e.sesion.tabla(ranuras::TrabajadoresFijo);
        // The worker must already be in the table, because Edit changes the row this Seek stops
        // at.
        t.Seek("=", QString::fromLatin1(trabajador));
        t.Edit();
        namespace F = campos::TrabajadoresFijo;
        t.setValue(F::campo85, entidad);
        t.setValue(F::campo86, oficina);
        t.setValue(F::campo87, control);
        t.setValue(F::campo88, numero);
        t.setValue(F::campo89, formaPago);
        t.Update();
    }

    // A worker's net pay of March as the run stored it, rounded to cents.
    QString liquido(const QString& trabajador) const {
        // The stored figure may have a decimal comma, while Val reads a point: "1234,567" becomes
        // 1234.567 and then 1234.57. The first row with the worker's code wins.
        for (const QStringList& fila : e.filas("Historico"))
            if (fila.at(2) == trabajador)
                return rt::CStr(rt::Round(rt::Val(QString(fila.at(24)).replace(',', '.')), 2));
        // A worker without a payslip gives an empty text, which the test asserts against before
        // going on.
        return {};
    }

    empresa_nominas::EmpresaNominas e;
    const QString disquete = e.carpeta.programFolder() + "disquete/";
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    printer::PrintersOverride impresoras{{impresora}, 0};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

TEST_F(Transferencia, TheMenuEntryPrintsTheTransfersAndWritesTheDisks) {
    const QString ana = liquido("00001"), luis = liquido("00002");
    ASSERT_FALSE(ana.isEmpty());
    ASSERT_FALSE(luis.isEmpty());
    const QString otra = e.carpeta.programFolder() + "otra";
    QDir().mkpath(otra);
    // The handler must be in place before the entry runs, since it plays the user while the modal
    // window is open. A failed ASSERT inside it leaves the lambda, not the test.
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        ASSERT_EQ(v.Name(), "LisTransferencia");
        testkit::typeInto(v, 2, "1");
        testkit::typeInto(v, 4, "2");
        testkit::typeInto(v, 6, "3");
        testkit::press(v, "Pendientes");
        testkit::press(v, "CrearDisco");
        testkit::typeInto(v, 10, "310301");
        testkit::typeInto(v, 11, "310301");
        // Each file told as written, the check listing, the new disk; the disk not changed, the folder still
        // holding the first file, another folder is chosen for the second file and its listing.
        for (const int respuesta :
             {forms::vbOK, forms::vbYes, forms::vbOK, forms::vbOK, forms::vbOK, forms::vbYes})
            mensajes.answer(respuesta);
        mensajes.chooseFolder(otra);
        // The answers and the folder are queued before this press because the messages come up
        // while it is still running.
        testkit::press(v, "CmdAceptar");
        testkit::press(v, "Salir");
    });
    LlamadaLibreria llamada(sesion, pantalla);
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_transferen")));
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();

    const auto textos = [&](int documento, int pagina) {
        return impresora->documents().at(documento).pages.at(pagina).textList();
    };
    // What a page prints after its heading's last text.
    const auto tras = [&](int documento, int pagina, const char* ultimo) {
        // If the heading text is not on the page, indexOf gives -1 and the whole page is returned,
        // so the comparison fails and shows everything that was printed.
        const QStringList t = textos(documento, pagina);
        return t.mid(t.indexOf(ultimo) + 1);
    };
    // Stops the test here if a document is missing, as the checks below reach documents 0 to 3 by
    // position.
    ASSERT_EQ(impresora->documents().size(), 4) << "listing, summary and two check listings";
    // Each bank has its own page, and with one worker per bank the total repeats that worker's
    // amount.
    EXPECT_EQ(tras(0, 0, "Importe"), (QStringList{"0001", "11111111H", "IBAÑEZ LOPEZ ANA",
                                                  "0049-1500-05-1234567890", ana, "Total Banco:", ana}));
    EXPECT_EQ(tras(0, 1, "Importe"), (QStringList{"0002", "22222222J", "SANCHEZ RUIZ LUIS",
                                                  "2100-0001-11-0000000001", luis, "Total Banco:", luis}));
    // The sum of two binary fractions can carry a tail, as 0.1 + 0.2 does, so the total is rounded
    // to cents again before it is compared as text.
    const double total = rt::Val(QString(ana).replace(',', '.')) + rt::Val(QString(luis).replace(',', '.'));
    EXPECT_EQ(tras(1, 0, "IMPORTE"),
              (QStringList{"CAJA NAVARRA", "2100-0418-45-0200051332", ana, "BANCO VASCO",
                           "3035-0222-61-2220012345", luis, "Total Bancos:", rt::CStr(rt::Round(total, 2))}));
    // Amounts in the check listing are cents padded to twelve digits: "1234,56" gives 123456 and
    // then "000000123456". Rounding to a whole number absorbs a product that falls just beside it.
    const auto centimos = [](const QString& importe) {
        return QString::number(qRound64(rt::Val(QString(importe).replace(',', '.')) * 100))
            .rightJustified(12, '0');
    };
    for (const auto& [documento, importe, nombre] :
         {std::tuple{2, ana, "IBAÑEZ LOPEZ ANA"}, std::tuple{3, luis, "SANCHEZ RUIZ LUIS"}}) {
        const QStringList listado = textos(documento, 0);
        EXPECT_TRUE(listado.contains(centimos(importe))) << listado.join(" | ").toStdString();
        EXPECT_TRUE(listado.contains(nombre)) << listado.join(" | ").toStdString();
        EXPECT_TRUE(listado.contains("31/03/01"));
    }
    // The variable otra has no closing slash and disquete has one, hence the slash added here. A
    // count of one per folder shows that the second file did not go to the first folder again.
    for (const QString& carpeta : {disquete, otra + "/"})
        EXPECT_EQ(mensajes.prompts().count("Se ha grabado el fichero " + carpeta + "CSB34.DAT"), 1)
            << mensajes.prompts().join(" | ").toStdString();
    // That is 888 bytes, the same for both files, as each bank pays a single worker.
    EXPECT_EQ(QFile(disquete + "CSB34.DAT").size(), 12 * 74) << "the first bank's file";
    EXPECT_EQ(QFile(otra + "/CSB34.DAT").size(), 12 * 74) << "the second bank's file";
    // The height follows from the 66 lines per page that the constructor stored in the general
    // data.
    EXPECT_EQ(impresora->documents().at(0).pages.at(0).setup.paperHeight, 15364) << "66 lines of paper";
}

} // namespace
} // namespace app::prueba
