/*
 * Checks that a withholding percentage, alone or together with the amounts it was worked out from,
 * reaches the stored rows of the right worker and situation. Each test calls AplicaTipoIRPF or
 * AplicaRegularizacion on the session of a new Plantilla and reads the rows back with trabajador()
 * and tipos(). A worker or situation that is not stored gives false, while a value its field
 * cannot hold raises an error.
 */
#include "employees/datos/aplica_tipo_irpf.h"

#include "empresa_prueba.h"
#include "general/core/bas_general.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

// Worker 00007 with situations 001 and 002, and a worker 00008 without any.
struct Plantilla : obrant_prueba::Empresa {
    explicit Plantilla(bool conSituaciones = true) {
        putTable(ranuras::TrabajadoresFijo,
                 {testkit::rowWith(
                      {{0, "00007"}, {1, "GARCIA"}, {75, "2000000"}, {80, "0"}, {81, "1000"}, {82, "100"}}),
                  testkit::rowWith({{0, "00008"}})});
        if (conSituaciones)
            putTable(ranuras::TrabajadoresVar, {testkit::rowWith({{0, "00007"}, {1, "001"}, {44, "10"}}),
                                                testkit::rowWith({{0, "00007"}, {1, "002"}, {44, "12"}})});
        else
            putTable(ranuras::TrabajadoresVar);
    }

    // The fields of the stored rows that the withholding buttons write.
    QStringList trabajador(const char* numero) {
        auto& t = *session.tabla(ranuras::TrabajadoresFijo);
        t.setIndex("ICampo0");
        t.Seek("=", numero);
        QStringList campos;
        for (int campo : {F::campo1, F::campo75, F::campo76, F::campo77, F::campo81, F::campo82})
            campos << general::QuitaNulo(t.value(campo));
        return campos;
    }
    QStringList tipos() {
        auto& t = *session.tabla(ranuras::TrabajadoresVar);
        t.setIndex("ICampo0_1");
        QStringList tipos;
        // The index runs by worker and then situation, so 001 comes first and 002 second, and a
        // percentage written to the wrong row shows up in the wrong position.
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) tipos << general::QuitaNulo(t.value(V::campo44));
        return tipos;
    }
};

TEST(AplicaTipoIRPF, PutsThePercentageIntoTheSituationShown) {
    Plantilla p;
    EXPECT_TRUE(obrant::AplicaTipoIRPF(p.session, " 00007 ", "002 ", "14,96"));
    EXPECT_EQ(p.tipos(), (QStringList{"10", "14,96"}));

    // Worker 00008 is stored but has no situation, and 00007 has no 003. The unchanged list shows
    // that no neighbouring row took the 3 instead.
    EXPECT_FALSE(obrant::AplicaTipoIRPF(p.session, "00008", "001", "3"));
    EXPECT_FALSE(obrant::AplicaTipoIRPF(p.session, "00007", "003", "3"));
    EXPECT_EQ(p.tipos(), (QStringList{"10", "14,96"}));

    Plantilla sinSituaciones(false);
    EXPECT_FALSE(obrant::AplicaTipoIRPF(sinSituaciones.session, "00007", "001", "3"));
}

TEST(AplicaRegularizacion, StoresTheAmountsAsTypedWithThePercentage) {
    Plantilla p;
    obrant::DatosRetencion importes;
    importes.retribucionAnual = "3000000";
    importes.reduccionIrregulares = "";
    importes.gastosAnuales = "150000,5";
    importes.retribucionAcumulada = "1500000,00";
    importes.retencionAcumulada = "180000";
    ASSERT_TRUE(obrant::AplicaRegularizacion(p.session, "00007 ", " 001", importes, "17,92"));
    // The texts go in as typed: "150000,5" gets no second decimal, "1500000,00" keeps its zeros
    // and an empty amount stays empty.
    EXPECT_EQ(p.trabajador("00007"),
              (QStringList{"GARCIA", "3000000", "", "150000,5", "1500000,00", "180000"}));
    EXPECT_EQ(p.tipos(), (QStringList{"17,92", "12"}));
}

TEST(AplicaRegularizacion, WritesNothingForAWorkerOrSituationNotStoredNorWhenAWriteFails) {
    Plantilla p;
    obrant::DatosRetencion importes;
    importes.retribucionAnual = "9";
    const QStringList antes = p.trabajador("00007");

    EXPECT_FALSE(obrant::AplicaRegularizacion(p.session, "00009", "001", importes, "5"));
    EXPECT_FALSE(obrant::AplicaRegularizacion(p.session, "00007", "003", importes, "5"));
    EXPECT_FALSE(obrant::AplicaRegularizacion(p.session, "00008", "001", importes, "5"));
    // Both rows exist here, so the call fails on the write itself. The comparisons below require
    // that the annual pay of 9 does not stay behind in the worker's row when the percentage is
    // refused.
    EXPECT_RAISES(obrant::AplicaRegularizacion(p.session, "00007", "001", importes, "123,45"), 3163)
        << "a percentage wider than its field";
    EXPECT_EQ(p.trabajador("00007"), antes);
    EXPECT_EQ(p.tipos(), (QStringList{"10", "12"}));
}

} // namespace
