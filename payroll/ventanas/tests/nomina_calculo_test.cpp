/*
 * Checks that two ways to a payslip end in the same stored history. The payroll run calculates and
 * stores it, its rows are copied and deleted, and the payslip window then has the same figures
 * typed in and saved. The copied rows supply the concept lines and the run's printing supplies the
 * other boxes, so the run must come first.
 */
#include "payroll/ventanas/cajas_nomina.h"
#include "payroll/ventanas/nomina.h"

#include "empresa_nominas.h"

#include "platform/forms/scripted_messages.h"

#include <gtest/gtest.h>

namespace rendak::prueba {
namespace {

using namespace empresa_nominas;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};

std::vector<std::vector<QStringList>> historia(const EmpresaNominas& e) {
    return {e.filas("HistoricoCon"), e.filas("Historico"), e.filas("HistoricoTc")};
}

// A payslip calculated by the payroll run, and the same payslip typed on the screen and saved: the same
// rows in the three history tables. The screen takes the boxes the run's printing fills and the run's concept
// lines.
class NominaCalculada : public ::testing::TestWithParam<std::array<const char*, 4>> {};

TEST_P(NominaCalculada, ThePayslipTypedInStoresTheRowsTheRunStores) {
    const auto [anio, moneda, salario, plus] = GetParam();
    EmpresaNominas e(anio, moneda);
    e.centro();
    e.anadeTrabajador(kAna, 1);
    e.lineas("00001", "03", salario, plus);
    DialogoGrabado dialogo;
    dialogo.imprimir = true;
    e.ejecuta(e.estado("03"), {"00001"}, dialogo);
    // Copied before the deletes below, so the comparison at the end can match only on rows the
    // window wrote.
    const auto calculada = historia(e);
    ASSERT_EQ(calculada[0].size(), 2u);
    for (const char* tabla : {"HistoricoCon", "Historico", "HistoricoTc"})
        e.anioEmpresa(anio)->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));

    const forms::ScriptedMessages mensajes;
    general::SesionLibreria ventanas(e.sesion);
    Nomina v(ventanas, {[](Nomina&) {}, [](Nomina&) {}});
    v.Show();
    // Moving the focus box by box lets the window act on the one just left. The type is set while
    // the month has the focus, so the key is complete when the focus moves to Grabar and leaves
    // the situation.
    for (const auto& [i, texto] :
         {std::pair{caja::Mes, "03"}, {caja::Trabajador, "1"}, {caja::Situacion, "1"}}) {
        v.controlCampo(i).SetFocus();
        v.ponCaja(i, QString::fromLatin1(texto));
        if (i == caja::Mes) v.ponCaja(caja::Tipo, "N");
    }
    v.control("Grabar").SetFocus();
    ASSERT_EQ(v.caja(caja::NombreTrabajador), "ANA  GARCIA   LOPEZ") << "the situation's payslip is prepared";
    for (const auto& [i, texto] : dialogo.impresion.casillas) v.ponCaja(i, texto);
    int linea = caja::PrimeraLinea;
    // Fields 4 and 5 of a concept row are its code and amount, which go into the first and third
    // boxes of a screen line.
    for (const QStringList& concepto : calculada[0]) {
        v.ponCaja(linea, concepto[4]);
        v.ponCaja(linea + 2, concepto[5]);
        linea += caja::CajasPorLinea;
    }
    ASSERT_TRUE(v.Grabar()) << mensajes.prompts().join(u'|').toStdString();
    EXPECT_EQ(historia(e), calculada);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// One case in whole pesetas and one in euros, whose decimals must come out alike by both ways.
INSTANTIATE_TEST_SUITE_P(Monedas, NominaCalculada,
                         ::testing::Values(std::array{"01", "P", "120000", "500"},
                                           std::array{"02", "E", "1250,40", "3,15"}));

} // namespace
} // namespace rendak::prueba
