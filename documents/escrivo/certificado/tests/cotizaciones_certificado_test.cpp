#include "documents/escrivo/certificado/cotizaciones_certificado.h"

#include "store/schema/campos.h"
#include "testkit/session_fixture.h"

#include "platform/runtime/format.h"

#include <gtest/gtest.h>

namespace escrivo {
namespace {

namespace TC = campos::HistoricoTc;

// A contribution line of worker 00012: payslip kind, month, situation, line, epigraph, days, base key, base
// and its currency.
testkit::Row linea(const char* tipo, const char* mes, const char* situacion, int numero, const char* epigrafe,
                   const char* dias, const char* clave, const char* base, const char* moneda) {
    return testkit::rowWith({{TC::campo0, tipo},
                             {TC::campo1, mes},
                             {TC::campo2, "00012"},
                             {TC::campo3, situacion},
                             {TC::campo7, QString::number(numero)},
                             {TC::campo8, epigrafe},
                             {TC::campo9, dias},
                             {TC::campo10, clave},
                             {TC::campo11, base},
                             {TC::campo19, moneda}});
}

// Company 00001 at 166,386 pesetas the euro, its history of 1999 and 2000 for worker 00012's situation 002.
class CotizacionesTest : public ::testing::Test, protected testkit::SessionFixture<> {
protected:
    CotizacionesTest() : SessionFixture(QStringLiteral("00")) {
        setCompany({.codigo = "00001",
                    .nombre = {},
                    .anio = "00",
                    .fecha = {},
                    .imputacion = {},
                    .cambioEuro = "166,386"});
        anio("00", {
                       linea("1 ", "04", "002", 1, "", "30", "00", "100000", "P"),
                       // Arrears raise the bases, never the days; key 02 only the unemployment base.
                       linea("30", "04", "002", 1, "", "30", "00", "1000", "P"),
                       linea("1 ", "04", "002", 2, "", "", "02", "2000", "P"),
                       // A later situation is not counted; an earlier one is.
                       linea("1 ", "04", "003", 1, "", "30", "00", "999999", "P"),
                       linea("1 ", "03", "002", 1, "", "20", "00", "60000", "P"),
                       linea("1 ", "03", "002", 2, "126", "11", "00", "40000", "P"),
                       linea("1 ", "03", "001", 1, "", "1", "00", "1000", "P"),
                       // No row: arrears only, common contingencies only, an extra pay.
                       linea("30", "02", "002", 1, "", "29", "00", "5000", "P"),
                       linea("1 ", "01", "002", 1, "", "31", "01", "90000", "P"),
                       linea("2 ", "01", "002", 1, "", "31", "00", "90000", "P"),
                   });
        anio("99", {
                       // Each euro line becomes 166 pesetas as it is added.
                       linea("1 ", "12", "002", 1, "", "31", "00", "1,00", "E"),
                       linea("1 ", "12", "002", 2, "", "", "00", "1,00", "E"),
                       linea("1 ", "11", "002", 1, "", "30", "00", "80000", "P"),
                       linea("1 ", "10", "002", 1, "", "31", "00", "70000", "P"),
                       linea("1 ", "09", "002", 1, "", "30", "00", "60000", "P"),
                       linea("1 ", "08", "002", 1, "", "31", "00", "50000", "P"),
                   });
    }

    void anio(const char* yy, const testkit::Rows& lineas) {
        buildCompanyTables(schema::DatabaseKind::CompanyYear, QString::fromLatin1(yy),
                           {{QStringLiteral("HistoricoTc"), lineas}, {QStringLiteral("Historico"), {}}});
    }
};

QStringList filas(const CotizacionesCertificado& t) {
    QStringList texto;
    for (const MesCotizado& m : t.meses)
        texto << QStringList{m.anio, m.mes, m.dias, m.comunes, m.desempleo}.join(u' ');
    texto << QStringList{Cifras(t.dias), Cifras(t.comunes), Cifras(t.desempleo)}.join(u' ');
    return texto;
}

TEST_F(CotizacionesTest, TheMonthsBeforeTheLeavingLatestFirst) {
    const QStringList abril = {"00 04 30 101000 103000", "00 03 32 101000 101000"};
    const QStringList finDe1999 = {"99 12 31 332 332", "99 11 30 80000 80000", "99 10 31 70000 70000",
                                   "99 09 30 60000 60000", "99 08 31 50000 50000"};
    const struct {
        rt::Date baja;
        QStringList esperado;
    } casos[] = {
        // The last day of April: six months, April back to November.
        {rt::DateSerial(2000, 4, 30), abril + finDe1999.mid(0, 2) + QStringList{"123 282332 284332"}},
        // Another day: seven months, back to October.
        {rt::DateSerial(2000, 4, 15), abril + finDe1999.mid(0, 3) + QStringList{"154 352332 354332"}},
        // 29 February 2000 closes its month, the 28th does not.
        {rt::DateSerial(2000, 2, 29), finDe1999.mid(0, 4) + QStringList{"122 210332 210332"}},
        {rt::DateSerial(2000, 2, 28), finDe1999 + QStringList{"153 260332 260332"}},
        // From January into the December before, read from that year's database.
        {rt::DateSerial(2000, 1, 31), finDe1999 + QStringList{"153 260332 260332"}},
        // Years without a database give nothing.
        {rt::DateSerial(1998, 6, 30), QStringList{"0 0 0"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(filas(CotizacionesDeBaja(session, "00012", "002", c.baja)), c.esperado)
            << rt::Format(c.baja, "dd/mm/yyyy").toStdString();
}

} // namespace
} // namespace escrivo
