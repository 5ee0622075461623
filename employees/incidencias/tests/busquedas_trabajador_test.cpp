#include "employees/incidencias/busquedas_trabajador.h"

#include "empresa_incidencias.h"

#include "store/schema/campos.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace obrant {
namespace {

rt::Variant dia(int anio, int mes, int d) {
    return rt::Date{rt::daySerial(anio, mes, d)};
}

class BusquedasTrabajadorTest : public obrant_prueba::EmpresaIncidencias {
protected:
    BusquedasTrabajadorTest() {
        s.putTable(ranuras::TrabajadoresFijo, {{"00007", "PEREZ", "GOMEZ", "ANA"}, {"00008", "RUIZ"}});
        // Worker 00007's situation 002 began before 001.
        s.putTable(ranuras::TrabajadoresVar, {{"00007", "001", "SEGUNDA", dia(2000, 6, 1)},
                                              {"00007", "002", "PRIMERA", dia(2000, 1, 1)}});
        namespace cc = campos::ConTrabajadorConceptos;
        testkit::Row linea(cc::campo19 + 1, rt::Null);
        for (auto [campo, valor] : {std::pair{cc::campo0, "03"},
                                    {cc::campo1, "00007"},
                                    {cc::campo2, "001"},
                                    {cc::campo3, "004"},
                                    {cc::campo4, "PLUS    "},
                                    {cc::campo19, " 15,00"}})
            linea[campo] = valor;
        s.putTable(ranuras::ConTrabajadorConceptos, {linea});
    }
};

TEST_F(BusquedasTrabajadorTest, TheWorkerTheSituationsAndTheAgreementLine) {
    EXPECT_EQ(NombreTrabajador(tabla(ranuras::TrabajadoresFijo), "00007"), "PEREZ GOMEZ, ANA");
    EXPECT_FALSE(NombreTrabajador(tabla(ranuras::TrabajadoresFijo), "00009"));

    EXPECT_TRUE(TieneSituacion(tabla(ranuras::TrabajadoresVar), "00007", "002"));
    EXPECT_FALSE(TieneSituacion(tabla(ranuras::TrabajadoresVar), "00007", "003"));
    EXPECT_EQ(SituacionMayor(*empresa(), "00007"), "002");
    EXPECT_EQ(SituacionUltima(*empresa(), "00007"), "001") << "the one that began last";
    EXPECT_EQ(SituacionMayor(*empresa(), "00008"), "");

    auto& conceptos = tabla(ranuras::ConTrabajadorConceptos);
    const std::optional<LineaConcepto> linea = LineaDeConcepto(conceptos, {"03", "00007", "001", "004"});
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->texto, "PLUS");
    EXPECT_EQ(linea->importe, "15,00");
    EXPECT_FALSE(LineaDeConcepto(conceptos, {"04", "00007", "001", "004"}));
}

} // namespace
} // namespace obrant
