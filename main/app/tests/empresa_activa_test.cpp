// A company created in the company window, reached from the main program's menu as the user reaches it, can
// then be chosen as the active company: the session and the working year's databases follow it.
#include "empresa_creada.h"

#include "testkit/printers.h"
#include "testkit/window_actions.h"

#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

namespace app::prueba {
namespace {

class EmpresaActiva : public ProgramaInstalado {
protected:
    EmpresaActiva() : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra"}) {}
};

TEST_F(EmpresaActiva, ACompanyCreatedInTheWindowBecomesTheActiveCompany) {
    creaEmpresa();
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    const QString anio = sesion.AnioTrabajo;

    eligeEmpresa();
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(sesion.empresa().codigo, "00007");
    EXPECT_TRUE(sesion.empresaActiva());
    EXPECT_EQ(sesion.IndicadorEuros, "E");
    for (const char* base : {"NOM00007.MDB", "DOC00007.MDB"})
        EXPECT_TRUE(programa.exists(QString("DATOS/") + base)) << base;
    EXPECT_TRUE(programa.exists("DATOS/N00007" + anio + ".MDB"));
    EXPECT_NE(sesion.tabla(ranuras::Centros), nullptr) << "the company's year tables are open";
    EXPECT_NE(sesion.tabla(ranuras::TrabajadoresFijo), nullptr);
    ASSERT_NE(sesion.tabla(ranuras::Contratos), nullptr);
    EXPECT_GT(sesion.tabla(ranuras::Contratos)->RecordCount(), 0)
        << "the year's tables filled from the templates";

    // Now the active company, it can be neither deleted nor given another code.
    {
        forms::InterceptModal usuario([](forms::Ventana& v) {
            if (v.Name() != "EmpMa01") {
                ADD_FAILURE() << "no other window expected";
                return;
            }
            testkit::setBox(v, 1, "7");
            testkit::press(v, "Borrar");
            testkit::press(v, "SSCommand1");
        });
        llamada.ejecuta(*buscaEntrada("mnu_archivos_empresas"));
    }
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{
                  "No se pueder dar de baja la empresa cuando se tiene predeterminada. ",
                  "No se puede cambiar el código de la empresa activa. Elija antes otra empresa activa."}));
    EXPECT_TRUE(programa.exists("DATOS/NOM00007.MDB"));
}

} // namespace
} // namespace app::prueba
