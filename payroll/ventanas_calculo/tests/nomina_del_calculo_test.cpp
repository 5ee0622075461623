// The payslip window over a payslip the payroll run calculated: the run keeps its payslips in the payroll
// history, the window those typed in it; the window holds none for such a key, says so and where the run's
// payslip is seen and printed, and prints nothing for it.
#include "entorno_calculo.h"

#include "payroll/ventanas/cajas_nomina.h"
#include "payroll/ventanas/nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"

#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

namespace rendak::prueba {
namespace {

class NominaDelCalculo : public EntornoCalculo {};

// Luis's May payslip calculated from the run dialog; then Nóminas › Nómina (the payslip window with the
// library's printing, as the library's entry opens it) takes its key 05 / N / 2 / 1: the window tells it
// holds no payslip of that key and where the run's is seen and printed, and its printer button prints
// nothing and says why; a key nobody calculated prepares its new payslip as before, and prints nothing.
TEST_F(NominaDelCalculo, ARunsPayslipIsNamedWhereItIsAndNoEmptyPayslipIsPrinted) {
    e.lineas("00002", "05", "120000", "500");
    {
        auto v = abre();
        testkit::setBox(*v, 1, "1");
        testkit::setBox(*v, 3, "1");
        testkit::enterBox(*v, 13);
        testkit::setBox(*v, 5, "2");
        testkit::setBox(*v, 7, "2");
        testkit::setBox(*v, 13, "5");
        v->control("Text2").SetFocus();
        forms::InterceptModal visor([](forms::Ventana& w) { testkit::pressKey(w, Qt::Key_Escape); });
        testkit::press(*v, "Pantalla");
        ASSERT_EQ(visor.count(), 1);
    }
    ASSERT_EQ(listados(), (std::vector<QStringList>{{"00002", "001", "01", "05", "00001"}}));

    auto impresora = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride impresoras{{impresora}, 0};
    EstadoImpresion impresion(e.sesion);
    const auto sinNomina = [](const char* mes) {
        return QStringLiteral(
                   "Esta ventana no tiene grabada ninguna nómina del mes %1, tipo N, trabajador 00002, "
                   "situación 001. Las nóminas que calcula el programa no se graban aquí: se ven y se "
                   "imprimen en Nóminas › Cálculo de Nóminas, con sus botones Pantalla e Impresora.")
            .arg(QLatin1String(mes));
    };
    const QString calculada =
        QStringLiteral(" La de esta clave está calculada: la que se prepara ahora con los "
                       "datos del trabajador, si la graba, sustituirá en el histórico a la "
                       "calculada.");
    // May, which the run calculated, and June, which nobody did: neither payslip is this window's.
    const struct {
        const char* mes;
        QStringList dicho;
    } casos[] = {
        {"05", {sinNomina("05") + calculada, "No se imprime nada: e" + sinNomina("05").mid(1)}},
        {"06", {"No se imprime nada: e" + sinNomina("06").mid(1)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        const qsizetype antes = mensajes.prompts().size();
        QStringList abiertas;
        forms::InterceptModal ventanas([&](forms::Ventana& w) {
            abiertas << w.Name();
            if (w.Name() == QLatin1String("ImprNomina")) {
                testkit::press(w, "Impresora"); // the user prints what the dialog offers
                return;
            }
            auto& nomina = dynamic_cast<Nomina&>(w);
            testkit::setBox(nomina, caja::Mes, QString::fromLatin1(c.mes));
            auto& tipo = nomina.get<forms::ComboBox>("Combo1", caja::Tipo);
            tipo.SetFocus();
            tipo.SetListIndex(0);
            testkit::setBox(nomina, caja::Trabajador, "2");
            testkit::setBox(nomina, caja::Situacion, "1");
            testkit::leaveBox(nomina);
            EXPECT_EQ(nomina.caja(caja::NombreTrabajador), "LUIS  SANCHEZ   RUIZ") << "the header is filled";
            testkit::press(nomina, "ImpPantalla");
            nomina.Unload();
        });
        abreNomina(e.sesion, BotonesImpresionNomina(impresion));
        EXPECT_EQ(mensajes.prompts().mid(antes), c.dicho);
        EXPECT_EQ(abiertas, QStringList{"Nomina"}) << "no print dialog";
        EXPECT_TRUE(impresora->documents().empty());
    }
}

} // namespace
} // namespace rendak::prueba
