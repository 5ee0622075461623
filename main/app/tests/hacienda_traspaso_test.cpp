// Hacienda › "Traspaso de Datos a Modelo I.R.P.F." with the real libraries, in a company of 2002 created from
// the menu, while the working date lies in another year: the payee rows the transfer stores, read back.
#include "empresa_creada.h"

#include "main/app/menu_table.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/dao/recordset.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

namespace app::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;
namespace M = campos::Man190;

class HaciendaTraspaso : public ProgramaInstalado {
protected:
    HaciendaTraspaso() : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Retenz"}) {
        creaEmpresa();
        eligeEmpresa();
    }
};

// A worker with a son born in 1998 and 5 as the record's deductible expenses, paid in February and March
// of 2002; the transfer made from a working date of 2026, as a form 190 of an earlier year is.
TEST_F(HaciendaTraspaso, TheTransferCountsAtTheReturnsYearAndTakesTheYearsSocialSecurity) {
    anade(ranuras::TrabajadoresFijo, {{F::campo0, "00001"},
                                      {F::campo1, "URIARTE"},
                                      {F::campo3, "MIREN"},
                                      {F::campo25, "1998"},
                                      {F::campo77, "5"}});
    anade(ranuras::TrabajadoresVar, {{V::campo0, "00001"}, {V::campo1, "001"}});
    for (const auto& [mes, cotizacion] : {std::pair{"02", "92,12"}, {"03", "40,5"}})
        anade(ranuras::Historico, {{H::campo0, "1"},
                                   {H::campo1, mes},
                                   {H::campo2, "00001"},
                                   {H::campo3, "001"},
                                   {H::campo5, "44444444A"},
                                   {H::campo6, "G"},
                                   {H::campo7, "1450,75"},
                                   {H::campo8, "217,61"},
                                   {H::campo9, "0"},
                                   {H::campo13, "2002"},
                                   {H::campo14, mes},
                                   {H::campo18, cotizacion},
                                   {H::campo23, "1450,75"}});
    sesion.FechaTrabajo = rt::DateSerial(2026, 1, 20);

    QStringList vistas;
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        vistas << v.Name();
        for (int caja : {1, 3}) {
            testkit::setBox(v, caja, "7");
            testkit::pressKey(v, Qt::Key_Tab);
        }
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    });
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_tdm")));
    EXPECT_EQ(vistas, QStringList{"Traspaso190"});
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"Traspaso terminado.\nSe ha escrito 1 perceptor de 1 empresa (00007) en el Modelo 190 "
                    "de 2002, en " +
                    sesion.RutaDatos + "TRIBEL02.MDB."});
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();

    dao::Recordset& perceptores = *sesion.tabla(ranuras::Man190);
    ASSERT_EQ(perceptores.RecordCount(), 1);
    perceptores.MoveFirst();
    const auto campo = [&](int n) { return perceptores.value(n).toString(); };
    EXPECT_EQ(campo(M::campo1), "44444444A");
    EXPECT_EQ(campo(M::campo2), "2002");
    // The son is 4 in 2002: one descendant of 3 to 16, and one in all.
    EXPECT_EQ(campo(M::campo86), "");
    EXPECT_EQ(campo(M::campo87), "1");
    EXPECT_EQ(campo(M::campo91), "1");
    EXPECT_EQ(campo(M::campo93), "133") << "92,12 + 40,5 of social security, in whole units";
}

} // namespace
} // namespace app::prueba
