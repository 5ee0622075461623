// The tax forms reached from the "Hacienda" menu with the real tax-forms library, in a company created from
// the menu.
#include "empresa_creada.h"

#include "main/app/menu_table.h"

namespace app::prueba {
namespace {

class MenuHacienda : public ProgramaInstalado {
protected:
    MenuHacienda() : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn"}) {
        creaEmpresa();
        eligeEmpresa();
    }
};

TEST_F(MenuHacienda, TheEntriesReachTheTaxFormsLibrary) {
    for (const char* entrada : {"mnu_anuales_190", "mnu_irpf_110"}) {
        mensajes.answer(forms::vbOK);
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    }
    EXPECT_EQ(mensajes.prompts(), QStringList(2, "Ventana no disponible todavía"));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

} // namespace
} // namespace app::prueba
