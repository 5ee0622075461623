// Two-digit years in the calculation: the payroll year, the dates built from it and the dates read from
// the tables must fall in one century, or a worker hired this year counts a hundred years of seniority.

#include "datos_calculo.h"
#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/carga_incidencias.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/festivos_centro.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
namespace tv = campos::TrabajadoresVar;

rt::Variant dia(int anio, int mes, int d) {
    return rt::Date{rt::daySerial(anio, mes, d)};
}

TEST(Siglos, ADateOfTwoDigitsFallsInThePayrollYearsCenturyAndOneOfFourKeepsItsOwn) {
    for (int anio = 0; anio <= 99; ++anio) {
        const QString yy = QStringLiteral("%1").arg(anio, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(LeePartesFecha("01/05/" + yy).anio, general::ConvierteNumero(general::AnioConSiglo(yy)))
            << yy.toStdString();
    }
    for (const int anio : {1929, 1930, 1950, 1951, 2029, 2031})
        EXPECT_EQ(LeePartesFecha("01/05/" + QString::number(anio)).anio, anio);
}

// The situation's seniority date as the table stores it, read in payroll years on both sides of each
// window's edge: one step of one year worth 1,00, so the amount is the whole years of service.
TEST(Siglos, SeniorityCountsTheYearsBetweenTheStoredDateAndThePayrollYear) {
    const struct {
        const char* anioNomina;
        int anio, mes;
        const char* antiguedad;
    } casos[] = {
        {"02", 1929, 1, "73,00"}, {"02", 1930, 1, "72,00"}, {"02", 1950, 1, "52,00"},
        {"02", 1951, 1, "51,00"}, {"31", 2029, 1, "2,00"},  {"31", 2031, 1, ""},
        {"31", 2030, 6, ""},      {"50", 1951, 6, "98,00"}, {"51", 1951, 1, ""},
    };
    for (const auto& c : casos) {
        datos_calculo::Empresa empresa;
        for (const auto ranura : {ranuras::TrabajadoresFijo, ranuras::Contratos, ranuras::Centros,
                                  ranuras::Empresas, ranuras::EmpresasNom})
            empresa.putTable(ranura);
        empresa.putTable(
            ranuras::TrabajadoresVar,
            {datos_calculo::fila(
                {{tv::campo0, "00007"}, {tv::campo1, "002"}, {tv::campo8, dia(c.anio, c.mes, 15)}})});
        empresa.putTable(
            ranuras::ConTrabajadorPagas,
            {datos_calculo::fila({{0, "05"}, {1, "00007"}, {2, "002"}, {51, "1"}, {52, "1,00"}})});
        EstadoCalculo estado = datos_calculo::estado("E", "05", c.anioNomina);
        DatosNomina datos;
        LeeDatosNomina(empresa.sesion, estado, datos);
        EXPECT_EQ(estado.VariablesFormula(12, 1).toString(), c.antiguedad)
            << c.anioNomina << " " << c.anio << "/" << c.mes;
    }
}

TEST(Siglos, APayrollYearAfter2029FindsItsIncidentsOnItsOwnCalendar) {
    datos_calculo::Empresa empresa;
    empresa.empresa(
        {{"TincidenciasIT",
          {datos_calculo::fila(
              {{0, "00007"}, {1, "NOMBRE"}, {2, "1"}, {3, dia(2031, 5, 10)}, {4, dia(2031, 5, 20)}})}},
         {"TincidenciasESP", {}}});
    EstadoCalculo estado = datos_calculo::estado("E", "05", "31");
    CargaIncidencias(empresa.sesion, estado, "01/01/2031", "", "", "");
    EXPECT_EQ(estado.MatrizIncidencias(1, 6).toString(), "10/05/2031");
    EXPECT_EQ(estado.MatrizIncidencias(1, 3).toDouble(), 11);
    // 10 to 20 May 2031 runs from a Saturday: four days of weekend, where those days of 1931 hold three.
    EXPECT_EQ(estado.CalendarioIncidencias(6, 1).toDouble(), 4);

    empresa.putTable(ranuras::Centros, {datos_calculo::fila({{0, "001"}, {19, "1905"}})});
    const Festivos festivos = FestivosCentro(empresa.sesion, "001", "31");
    ASSERT_EQ(festivos.size(), 1u);
    EXPECT_EQ(festivos[0].serial, rt::daySerial(2031, 5, 19)) << "the centre's holiday of the payroll year";
}

} // namespace
