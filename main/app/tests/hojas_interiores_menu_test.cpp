// The interior sheets of form 190 reached from the "Hacienda" menu with the real tax-forms library: the payee
// window's print button opens the paper listing window, which prints the company's sheet.
#include "hacienda_instalada.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

namespace app::prueba {
namespace {

class MenuHojasInteriores : public HaciendaInstalada {
protected:
    MenuHojasInteriores()
        : HaciendaInstalada({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn"}) {}
};

// Hacienda › Modelo 190 › the payee window › Impresora: the listing window on the window's company, printed
// on continuous paper.
TEST_F(MenuHojasInteriores, ThePayeeWindowsPrintButtonPrintsTheInteriorSheets) {
    namespace M = campos::Man190;
    anadePerceptora({{M::campo7, "1450,75"}, {M::campo8, "217,61"}});
    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);

    const QStringList vistas = desdeElMenu("mnu_anuales_190", [](forms::Ventana& v) {
        if (v.Name() == u"M190Ma01") {
            testkit::press(v, "Inicio");
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
        } else {
            EXPECT_EQ(v.Caption(), "Relación de Perceptores Hojas Interiores. Modelo 190");
            EXPECT_EQ(testkit::boxText(v, 1), "00007");
            EXPECT_EQ(testkit::boxText(v, 2), "Talleres Zubiri, S.L.");
            testkit::setBox(v, 3, "7");
            testkit::pressKey(v, Qt::Key_Tab);
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
        }
    });
    EXPECT_EQ(vistas, (QStringList{"M190Ma01", "ImprInte"}));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(impresora->documents().size(), 1);
    ASSERT_EQ(impresora->documents()[0].pages.size(), 1);
    const QStringList textos = impresora->documents()[0].pages[0].textList();
    for (const char* texto :
         {"B31000003", "2002", "01", "44444444A", "URIARTE GOÑI, MIREN", "1450,75", "217,61"})
        EXPECT_TRUE(textos.contains(texto)) << texto << " in " << textos.join('|').toStdString();
}

} // namespace
} // namespace app::prueba
