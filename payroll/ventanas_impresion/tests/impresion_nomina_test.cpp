#include "entorno_impresion.h"

#include "payroll/ventanas/nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"

#include "platform/forms/modal.h"

namespace rendak::prueba {
namespace {

namespace N = campos::Nomina;

// The payslip window's two print buttons reach the print dialog over the payslip on its screen, and the print
// of stored payslips, which leaves the payslip printed last on the screen.
TEST_F(EntornoImpresion, ThePayslipWindowsPrintButtonsOpenThePrinting) {
    for (ranuras::Ranura r : {ranuras::Nomina, ranuras::Centros, ranuras::TrabajadoresFijo})
        entorno.putTable(r);
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    Nomina nomina(impresion.ventanas, BotonesImpresionNomina(impresion));
    nomina.Show();
    nomina.ponCaja(N::campo4, "Alfa, S.L.");
    nomina.ponCaja(N::campo155, "943,80");
    QStringList abiertas;
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        abiertas << v.Name();
        if (v.Name() == "ImprNomina") testkit::press(v, "Impresora");
    });
    testkit::press(nomina, "ImpPantalla");
    ASSERT_EQ(grabadora->documents().size(), 1);
    EXPECT_TRUE(grabadora->documents()[0].pages[0].textList().contains("943,80"));
    EXPECT_TRUE(grabadora->documents()[0].pages[0].textList().contains("Alfa, S.L."));
    testkit::press(nomina, "Impresora");
    EXPECT_EQ(abiertas, QStringList({"ImprNomina", "NomImpresion"}));
    nomina.Unload();
}

} // namespace
} // namespace rendak::prueba
