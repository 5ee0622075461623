#include "formprint/imprimir/tests/modelo_prueba.h"

#include "formprint/impresion/cls_impresion.h"
#include "formprint/imprimir/imprimir.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/com/create_object.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace tipral::prueba {
namespace {

namespace generales = records::datos_generales;

// The stand-in return 110 with its print button, as the tax-forms library's return windows print: a new
// ClsImpresion for each print, handed the window, the caller's handles and tables, periodicity "Trimestral",
// slot 4 and the window's company and period.
class Retorno110 : public ModeloPrueba {
public:
    explicit Retorno110(store::Sesion& s)
        : ModeloPrueba(QStringLiteral("M110Pa01"), s, ranuras::EmpresasModelos, cajasModelo110(),
                       ranuras::M110) {
        add({forms::Tipo::CommandButton, QStringLiteral("Impresora"), -1, 100, 3000, 516, 516});
        // The handler keeps a reference to the session, so the session must outlive this window.
        on("Impresora", forms::Evento::Click, [this, &s](forms::EventArgs&) {
            const auto clase = com::CreateObject<impresion::ClsImpresion>(
                QString::fromLatin1(impresion::kClsImpresionClassId));
            // Boxes 4, 1 and 6 of the return go as company number, company name and period. The
            // call hands over the session's own handles and array, not copies made here.
            clase->Carga_Impresion(this, QStringLiteral("Imprimir"), s.MiBD, s.MiBE, s.MiT,
                                   QStringLiteral("Trimestral"), ranuras::M110, texto(4), texto(1), texto(6));
        });
    }

    QString texto(int caja) const { return control(QStringLiteral("Text1"), caja).prop("Text").toString(); }
};

class ClsImpresionPrueba : public ::testing::Test {
protected:
    ClsImpresionPrueba() {
        // Saved before any print window opens, because the window loads its settings in onLoad and
        // takes the printer and the model's paper from them.
        files::Record registro(generales::Fichero.longitud);
        generales::NombreImpresora.graba(registro, QStringLiteral("Impresora de pruebas"));
        generales::TipoPapelModelo(QStringLiteral("110"))->graba(registro, QStringLiteral("C"));
        records::grabaRegistro(entorno.session.RutaDatos, generales::Fichero, registro);
        store::Sesion& s = entorno.session;
        entorno.putTable(ranuras::Empresas, {{"00001", {}, {}, {}, {}, "UNO, S.A."},
                                             {"00002", {}, {}, {}, {}, "DOS, S.L."},
                                             {"00003", {}, {}, {}, {}, "TRES, S.A."}});
        s.tabla(ranuras::EmpresasModelos) = s.tabla(ranuras::Empresas);
        // The first column is empty until a return has been printed; the range test looks for "I"
        // there.
        entorno.putTable(ranuras::M110, {{"", "00001", "2001", "2T", "100,00"},
                                         {"", "00002", "2001", "2T", "200,00"},
                                         {"", "00003", "2001", "2T", "300,00"}});
        ventana = std::make_unique<Retorno110>(s);
        // Both tables stand on 00002 before AsignaEmpresas is called. Being the middle row, it
        // tells the company of the window apart from a first or last row taken by default.
        s.tablaAbierta(ranuras::EmpresasModelos).Seek(QStringLiteral("="), QStringLiteral("00002"));
        s.tablaAbierta(ranuras::M110)
            .Seek(QStringLiteral("="), QStringLiteral("00002"), QStringLiteral("2T"));
        ventana->callByName(QStringLiteral("AsignaEmpresas"));
        // The print button sends this box as the period.
        ventana->control(QStringLiteral("Text1"), 6).setProp("Text", QStringLiteral("2T"));
    }
    ~ClsImpresionPrueba() override {
        // The body of the destructor runs before the members are destroyed, so the window goes
        // when the slots are already empty.
        for (auto& tabla : entorno.session.MiT) tabla.reset();
    }

    // The print window that opens, handed to `actua`; the windows opened.
    int abre(const std::function<void()>& llamada, const std::function<void(Imprimir&)>& actua) {
        // The cast is to a reference, so a modal window of another type throws std::bad_cast
        // instead of passing for the print window.
        forms::InterceptModal usuario([&](forms::Ventana& v) { actua(dynamic_cast<Imprimir&>(v)); });
        llamada();
        return usuario.count();
    }
    std::shared_ptr<impresion::ClsImpresion> clase() {
        return com::CreateObject<impresion::ClsImpresion>(
            QString::fromLatin1(impresion::kClsImpresionClassId));
    }

    // Declared before `ventana`: members are destroyed in reverse order, and the window refers to
    // this session.
    testkit::SessionFixture<> entorno{"01", {"Impresion", "Consultas"}};
    forms::ScriptedMessages mensajes;
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    std::unique_ptr<Retorno110> ventana;
};

// The road: the return window's print button opens the print window over it; the range prints, each return
// marked, and the window comes back holding the last company printed.
TEST_F(ClsImpresionPrueba, TheReturnWindowPrintsARangeThroughTheClass) {
    // Kept in a named variable so that it lasts for the whole test, the opening of the window and
    // the print run included.
    printer::PrintersOverride impresoras({grabadora});
    const int abiertas = abre([&] { testkit::press(*ventana, QStringLiteral("Impresora")); },
                              [](Imprimir& v) {
                                  EXPECT_EQ(testkit::boxText(v, 1), u"00002");
                                  EXPECT_EQ(testkit::boxText(v, 2), u"DOS, S.L.");
                                  EXPECT_EQ(testkit::boxText(v, 5), u"2T");
                                  // The window opens with 00002 at both ends; typing 1 and 3
                                  // widens the range to the three companies, which gives the three
                                  // pages expected below.
                                  testkit::setBox(v, 1, QStringLiteral("1"));
                                  testkit::setBox(v, 3, QStringLiteral("3"));
                                  testkit::press(v, QStringLiteral("Impresora"));
                              });
    EXPECT_EQ(abiertas, 1);
    ASSERT_EQ(grabadora->documents().size(), 1);
    EXPECT_EQ(grabadora->documents().first().pages.size(), 3);
    EXPECT_EQ(ventana->texto(1), u"TRES, S.A.") << "the last company printed";
    dao::Recordset& m110 = entorno.session.tablaAbierta(ranuras::M110);
    for (const QStringList& fila : testkit::rowsOf(m110, 1)) EXPECT_EQ(fila.first(), u"I");
    // The run must end without having asked or told the user anything.
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Only the name "Imprimir", in any case, opens the window; the job is kept from call to call, a multi-page
// call's pages and date included.
TEST_F(ClsImpresionPrueba, TheJobIsKeptFromCallToCall) {
    printer::PrintersOverride impresoras({grabadora});
    store::Sesion& s = entorno.session;
    // Gives the number of windows opened, 1 or 0. The action is empty because the opening itself
    // is what is tested.
    const auto llama = [&](const QString& nombre, const QString& periodicidad) {
        return abre(
            [&] {
                clase()->Carga_Impresion(ventana.get(), nombre, s.MiBD, s.MiBE, s.MiT, periodicidad,
                                         ranuras::M110, QStringLiteral("00001"), QStringLiteral("UNO, S.A."),
                                         QStringLiteral("3T"));
            },
            [](Imprimir&) {});
    };
    EXPECT_EQ(llama(QStringLiteral("imprimir"), QStringLiteral("Trimestral")), 1);
    // The blank at the end is enough to miss the name, since it is compared without trimming.
    EXPECT_EQ(llama(QStringLiteral("Imprimir "), QStringLiteral("Trimestral")), 0);

    ModeloPrueba p1(QStringLiteral("M110Pa01"), s, ranuras::EmpresasModelos, {}, ranuras::M110);
    ModeloPrueba p2(QStringLiteral("M110Pa02"), s, ranuras::EmpresasModelos, {}, ranuras::M110);
    ModeloPrueba p3(QStringLiteral("M110Pa03"), s, ranuras::EmpresasModelos, {}, ranuras::M110);
    QString fecha, paginas, periodo;
    // The boxes are copied out while the window is open, for the checks made after it has closed.
    // The pages are joined as from and to, such as "1-3".
    const auto mira = [&](Imprimir& v) {
        fecha = testkit::boxText(v, 6);
        paginas = testkit::boxText(v, 7) + u'-' + testkit::boxText(v, 8);
        periodo = testkit::boxText(v, 5);
    };
    abre(
        [&] {
            // Element 0 is a real window here, not a null, to show that it is left out: three
            // pages are taken after the placeholder, and the last page is 4 - 1 = 3.
            clase()->Carga_Impresion_MultiPagina(
                ventana.get(), {&p3, &p1, &p2, &p3}, QStringLiteral("IMPRIMIR"), s.MiBD, s.MiBE, s.MiT,
                QStringLiteral("AnualFecha"), ranuras::M110, QStringLiteral("M110"), QStringLiteral("00001"),
                QStringLiteral("UNO, S.A."), QStringLiteral("31/12/2000"));
        },
        mira);
    EXPECT_EQ(fecha, u"31/12/00");
    EXPECT_EQ(paginas, u"1-3") << "elements 1 to 3; element 0 is not taken";
    // The "3T" stored by the calls above is gone, because the multi-page call clears the period.
    EXPECT_EQ(periodo, u"");
    abre(
        [&] {
            // Two pages after three: the list is replaced, not added to, so the last page is 2 and
            // not 5.
            clase()->Carga_Impresion_MultiPagina(
                ventana.get(), {nullptr, &p1, &p2}, QStringLiteral("Imprimir"), s.MiBD, s.MiBE, s.MiT,
                QStringLiteral("AnualFecha"), ranuras::M110, {}, QStringLiteral("00001"), {}, QString());
        },
        mira);
    EXPECT_EQ(fecha, u"31/12/00") << "an empty date keeps the earlier one";
    EXPECT_EQ(paginas, u"1-2");
    abre(
        [&] {
            // This periodicity shows the page boxes, but the call has no pages to give, so the
            // window counts those still in the job.
            clase()->Carga_Impresion(ventana.get(), QStringLiteral("Imprimir"), s.MiBD, s.MiBE, s.MiT,
                                     QStringLiteral("AnualMultiPagina"), ranuras::M110,
                                     QStringLiteral("00001"), {}, QStringLiteral("2T"));
        },
        mira);
    EXPECT_EQ(paginas, u"1-2") << "the pages of the earlier call";
    // The date box is hidden for this periodicity, yet onLoad fills it from the job all the same,
    // so its text can still be read.
    EXPECT_EQ(fecha, u"31/12/00");
}

// Slots 1 to 300 of the caller's array are taken; a return table beyond them is none to the library.
TEST_F(ClsImpresionPrueba, OnlySlotsUpTo300AreTaken) {
    printer::PrintersOverride impresoras({grabadora});
    store::Sesion& s = entorno.session;
    // The slot gets a table that is good in the caller's session, so the failure comes from the
    // copy stopping at 300 and not from the table.
    s.MiT[301] = s.MiT[ranuras::M110];
    abre(
        [&] {
            clase()->Carga_Impresion(ventana.get(), QStringLiteral("Imprimir"), s.MiBD, s.MiBE, s.MiT,
                                     QStringLiteral("Trimestral"), 301, QStringLiteral("00001"), {},
                                     QStringLiteral("2T"));
        },
        [](Imprimir& v) { testkit::press(v, QStringLiteral("Impresora")); });
    EXPECT_TRUE(grabadora->documents().isEmpty());
    ASSERT_EQ(mensajes.messages().size(), 1);
    // 91 is the Visual Basic error for an object variable that is not set: slot 301 was not copied
    // to the library. The error is shown as a message and nothing is printed.
    EXPECT_TRUE(mensajes.prompts().first().startsWith(QStringLiteral("91")))
        << mensajes.prompts().first().toStdString();
}

// The stand-in return printed on the PDF printer of the system's list. With TOVEL_PDF_IMPRESION naming a
// folder the file is kept there as m110pa01.pdf, and a picture of its page beside it, to be looked at.
TEST_F(ClsImpresionPrueba, TheReturnPrintsToPdf) {
    const QString carpeta = entorno.folder.path(QStringLiteral("pdf"));
    QDir().mkpath(carpeta);
    printer::setPdfFolder(carpeta);
    // Relies on the PDF printer being the last in the list.
    const QString pdf = printer::Printers().last()->deviceName();
    // A new record takes the place of the one the fixture saved, and must be on disk before the
    // button is pressed, since the print window reads it as it opens.
    files::Record registro(generales::Fichero.longitud);
    generales::NombreImpresora.graba(registro, pdf);
    generales::NombreFuente.graba(registro, QStringLiteral("Arial"));
    generales::TipoPapelModelo(QStringLiteral("110"))->graba(registro, QStringLiteral("C"));
    records::grabaRegistro(entorno.session.RutaDatos, generales::Fichero, registro);
    abre([&] { testkit::press(*ventana, QStringLiteral("Impresora")); },
         [&](Imprimir& v) {
             // The stored printer must come out chosen in the list, or the run would go to another
             // one.
             EXPECT_EQ(v.get<forms::ListBox>("List1", 0).Text(), pdf);
             testkit::press(v, QStringLiteral("Impresora"));
         });
    printer::setPdfFolder({});
    const QStringList hechos = QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // One press of the button for one company gives one document, and so one file.
    ASSERT_EQ(hechos.size(), 1);
    QFile fichero(QDir(carpeta).filePath(hechos.first()));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    // "%PDF" opens every PDF file; the check goes no further into the content.
    EXPECT_TRUE(fichero.readAll().startsWith("%PDF"));
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_IMPRESION");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        const QString destino = QDir(guardar).filePath(QStringLiteral("m110pa01.pdf"));
        // QFile::copy does not overwrite, so a file kept from an earlier run has to be removed
        // first.
        QFile::remove(destino);
        QFile::copy(fichero.fileName(), destino);
    }
}

} // namespace
} // namespace tipral::prueba
