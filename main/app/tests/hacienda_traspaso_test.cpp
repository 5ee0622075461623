// Hacienda › "Traspaso de Datos a Modelo I.R.P.F." with the real libraries, in a company of 2002 created from
// the menu, while the working date lies in another year: the payee rows the transfer stores, read back.
#include "hacienda_instalada.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/dao/recordset.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

namespace app::prueba {
namespace {

namespace M = campos::Man190;

class HaciendaTraspaso : public HaciendaInstalada {
protected:
    HaciendaTraspaso() : HaciendaInstalada({"Estadol", "Marcoll", "Firmex", "Vistor", "Retenz"}) {}
};

// A worker with a son born in 1998 and 5 as the record's deductible expenses, paid in February and March
// of 2002; the transfer made from a working date of 2026, as a form 190 of an earlier year is.
TEST_F(HaciendaTraspaso, TheTransferCountsAtTheReturnsYearAndTakesTheYearsSocialSecurity) {
    anadeTrabajadoraPagada({{"02", "92,12"}, {"03", "40,5"}});
    sesion.FechaTrabajo = rt::DateSerial(2026, 1, 20);

    EXPECT_EQ(traspasa(), QStringList{"Traspaso190"});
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
