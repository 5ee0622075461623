// The withholding certificate printed from the "Hacienda" menu with the real tax-forms library, for a payee
// of company 7 created from the menu.
#include "empresa_creada.h"

#include "main/app/menu_table.h"
#include "store/schema/database_files.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

namespace app::prueba {
namespace {

// Each test starts with the listed libraries handed to the base class and with its company created
// and then chosen; the choice comes second because it needs a company to exist.
class MenuCertificados : public ProgramaInstalado {
protected:
    MenuCertificados() : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn"}) {
        creaEmpresa();
        eligeEmpresa();
    }
};

// Hacienda › "Certificado de Retenciones Anexos", the companies and the payee chosen, the first press opens
// the signature, the second prints the certificate of annex I.
TEST_F(MenuCertificados, TheCertificateIsPrintedFromTheMenu) {
    // Shared ownership lets the test read the recorded documents after the dialog has printed to
    // the same object.
    auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    const auto tributos =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::TaxForms));
    std::map<int, rt::Variant> perceptor{
        {0, "00007"}, {1, "12345678Z"}, {2, "2002"}, {3, "A"}, {4, "01"}, {5, "1"}, {6, "PÉREZ LÓPEZ, ANA"}};
    // Each month takes a block of six fields, of which the first two are filled: January writes 7
    // and 8, December 73 and 74, all inside the row's 101 fields.
    for (int mes = 0; mes < 12; ++mes) {
        perceptor[7 + 6 * mes] = "100000";
        perceptor[8 + 6 * mes] = "15000";
    }
    testkit::addRows(*tributos, "Man190", {testkit::rowWith(101, perceptor)});

    QStringList vistas;
    // Installed before the menu entry runs, since the dialog is worked from inside that call;
    // every window it intercepts adds its name, so an unexpected second one would fail the
    // comparison below.
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        testkit::setBox(v, 1, "7");
        testkit::setBox(v, 3, "7");
        testkit::setBox(v, 5, "12345678Z");
        testkit::setBox(v, 6, "12345678Z");
        testkit::enterBox(v, 1);
        testkit::press(v, "Impresora");
        testkit::setBox(v, 7, "Pamplona");
        testkit::setBox(v, 11, "Ana Ruiz");
        testkit::press(v, "Impresora");
        testkit::press(v, "Salir");
    });
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_varios_certificado_anexos")));
    EXPECT_EQ(vistas, QStringList{"ImprimeCertAnexosNuevos"});
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(mensajes.prompts(), QStringList());
    // A single document also shows that the first press printed nothing.
    ASSERT_EQ(impresora->documents().size(), 1);
    ASSERT_EQ(impresora->documents()[0].pages.size(), 1);
    const QStringList textos = impresora->documents()[0].pages[0].textList();
    // The amounts are the year's sums, 12 x 100000 = 1200000 and 12 x 15000 = 180000; each text
    // must match a whole printed item, not part of one.
    for (const char* texto : {"PÉREZ LÓPEZ, ANA", "Talleres Zubiri, S.L.", "B31000003", "1200000", "180000",
                              "Pamplona", "Ana Ruiz"})
        EXPECT_TRUE(textos.contains(texto)) << texto << " in " << textos.join('|').toStdString();
}

} // namespace
} // namespace app::prueba
