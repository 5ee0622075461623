// The tax forms reached from the "Hacienda" menu with the real tax-forms library, in a company created from
// the menu.
#include "empresa_creada.h"

#include "main/app/menu_table.h"
#include "store/schema/ranuras.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/muestra_pendientes.h"
#include "taxforms/ventanas_fiscarn.h"
#include "testkit/window_actions.h"

#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

namespace app::prueba {
namespace {

class MenuHacienda : public ProgramaInstalado {
protected:
    MenuHacienda()
        : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn", "Consultas"}) {
        creaEmpresa();
        eligeEmpresa();
    }
};

TEST_F(MenuHacienda, TheEntriesReachTheTaxFormsLibrary) {
    for (const char* entrada : {"mnu_irpf_111", "mnu_irpf_110"}) {
        mensajes.answer(forms::vbOK);
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    }
    EXPECT_EQ(mensajes.prompts(), QStringList(2, "Ventana no disponible todavía"));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

// Until the form-190 windows are built, a stand-in for the payee window offers the summary's pending button:
// "Modelo 190", the pending list, and its print button's range window.
TEST_F(MenuHacienda, TheForm190EntryReachesThePendingListAndItsRangeWindow) {
    const fiscarn::SustituyeVentana m190("M190MA01", [](fiscarn::ModuloFiscarn& m) {
        forms::Ventana suplente("M190PA01");
        suplente.add({forms::Tipo::CommandButton, "Pendientes", -1, 100, 100, 516, 516});
        suplente.on("Pendientes", forms::Evento::Click, [&](forms::EventArgs&) {
            m.Periodicidad = "Anual";
            m.FormularioModelo = &suplente;
            fiscarn::MuestraPendientes(m, ranuras::C190);
        });
        forms::showModal(suplente);
    });
    dao::Recordset& resumenes = *sesion.tabla(ranuras::C190);
    resumenes.AddNew();
    resumenes.setValue(1, "00007");
    resumenes.Update();
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        if (v.Name() == "M190PA01") return testkit::press(v, "Pendientes");
        if (v.Name() == "DbGridPendientes") return testkit::press(v, "Impresora");
        EXPECT_EQ(testkit::boxText(v, 1), "");
    });
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_anuales_190")));
    EXPECT_EQ(vistas, (QStringList{"M190PA01", "DbGridPendientes", "Relaciones"}));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace app::prueba
