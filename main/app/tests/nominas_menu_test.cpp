// The payroll run dialog and the three incident windows, reached from the "Nóminas" menu with the real
// libraries in a company created from the menu: the run dialog needs only the company, the incident windows
// a work centre as well.
#include "empresa_creada.h"

#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

namespace app::prueba {
namespace {

class MenuNominas : public ProgramaInstalado {
protected:
    MenuNominas()
        : ProgramaInstalado(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Rendak"}) {
        creaEmpresa();
        eligeEmpresa();
    }

    // The windows the entries open, by name and title.
    QStringList abre(const QStringList& entradas) {
        QStringList vistas;
        forms::InterceptModal usuario([&](forms::Ventana& v) {
            vistas << v.Name() + " " + v.windowTitle();
            EXPECT_EQ(forms::layoutFaults(v), QStringList()) << v.Name().toStdString();
        });
        for (const QString& entrada : entradas) llamada.ejecuta(*buscaEntrada(entrada));
        return vistas;
    }
};

TEST_F(MenuNominas, TheRunDialogAndTheIncidentWindowsOpenFromTheMenu) {
    const QStringList incidencias{"mnuincidenciasit", "mnuincidenciasesp", "mnuincidenciasvar"};
    EXPECT_EQ(abre(QStringList{"mnucalculonomina"} + incidencias),
              QStringList({"MCalculoNomina Calculo de Nominas"}));
    EXPECT_EQ(pantalla.avisos, QStringList(3, "Debe de dar de alta un Centro."));

    pantalla.avisos.clear();
    dao::Recordset& centros = *sesion.tabla(ranuras::Centros);
    centros.AddNew();
    centros.setValue(campos::Centros::campo0, "001");
    centros.Update();
    EXPECT_EQ(abre(incidencias),
              QStringList({"MIncidencias Incidencias de I.T.", "MIncidenciasESP Incidencias de E.S.P.",
                           "MIncidenciasVAR Incidencias Conceptos Variables"}));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

// The transfer looks for the company-year databases in the data folder, whatever the working folder is.
TEST_F(MenuNominas, ThePayslipTransferCopiesAMonthOfTheDataFolder) {
    namespace N = campos::Nomina;
    dao::Recordset& nominas = *sesion.tabla(ranuras::Nomina);
    nominas.AddNew();
    for (const auto& [campo, valor] : {std::pair{N::campo0, "02"}, std::pair{N::campo1, "1"},
                                       std::pair{N::campo2, "00001"}, std::pair{N::campo3, "001"}})
        nominas.setValue(campo, valor);
    nominas.Update();

    forms::InterceptModal usuario([](forms::Ventana& v) {
        ASSERT_EQ(v.Name(), "TraspNomina");
        testkit::press(v, "cmdTraspasar"); // February to March, as the working date proposes
        testkit::press(v, "Salir");
    });
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_TDN")));
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha copiado 1 nómina."});
    const auto anio = dao::DBEngine::OpenDatabase(programa.programFolder() + "DATOS/N0000702.MDB");
    const auto marzo =
        anio->OpenRecordset("SELECT Campo2 FROM Nomina WHERE Campo0 = '03'", dao::dbOpenSnapshot);
    ASSERT_FALSE(marzo->Eof());
    EXPECT_EQ(marzo->value(0).toString(), "00001");
}

} // namespace
} // namespace app::prueba
