// The transfer over the history that the payroll run writes: a company paid in two months of 2002, with
// arrears of 2002 kept in the year before.
#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include "empresa_nominas.h"
#include "store/schema/campos.h"
#include "testkit/failing_disk.h"
#include "testkit/schema_tables.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace retenz {
namespace {

using namespace empresa_nominas;
namespace H = campos::Historico;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "",     "12"};

// The disk under the company's files, there before they are opened.
struct ConDisco {
    testkit::FailingDisk disco;
};

class TraspasoNominas : public ConDisco, public ::testing::Test {
protected:
    TraspasoNominas() : e("02", "E") {
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kLuis, 2);
        dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + "NOM00001.MDB")
            ->Execute("UPDATE TrabajadoresFijo SET campo17 = '28010' WHERE campo0 = '00001'");
        for (const char* mes : {"01", "02"}) {
            e.lineas("00001", mes, "1200,55", "3,10");
            e.lineas("00002", mes, "980,25", "3,10");
            // Travel allowances, exempt from income tax: outside the monetary income, inside the gross.
            namespace cc = campos::ConTrabajadorConceptos;
            e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, mes},
                                                      {cc::campo1, "00001"},
                                                      {cc::campo2, "001"},
                                                      {cc::campo3, "005"},
                                                      {cc::campo4, "DIETAS"},
                                                      {cc::campo5, "TM"},
                                                      {cc::campo6, "A"},
                                                      {cc::campo7, "X"},
                                                      {cc::campo19, "45,30"}});
            DialogoGrabado dialogo;
            e.ejecuta(e.estado(mes), {"00001", "00002"}, dialogo);
        }
        // Ana's arrears of January, paid and kept in 2001's history: a copy of her January payslip.
        const auto historico = e.anioEmpresa("02")->OpenRecordset(
            "SELECT * FROM Historico WHERE campo1 = '01' AND campo2 = '00001'", dao::dbOpenSnapshot);
        testkit::Row atrasos;
        for (int campo = 0; campo < 30; ++campo) atrasos.push_back(historico->value(campo));
        atrasos[H::campo0] = "31";
        atrasos[H::campo1] = "12";
        testkit::buildTables(e.sesion.RutaDatos, "N0000101.MDB", schema::DatabaseKind::CompanyYear,
                             {{"Historico", {atrasos}}});
    }

    // The omitted, after an error raised again.
    QStringList traspasa() {
        const ResultadoTraspaso r = TraspasaEmpresas({e.sesion.RutaDatos, "02"}, 1, 1);
        if (r.error) throw *r.error;
        return r.omitidos;
    }

    std::vector<QStringList> perceptores() {
        const auto tabla =
            dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + "TRIBEL02.MDB")->OpenRecordset("Man190");
        tabla->setIndex("Icampo0_1_2_3_4_5");
        return testkit::rowsOf(*tabla, 101);
    }

    // A field of a worker's payslip of a month, as the run stored it.
    QString nomina(const QString& trabajador, const QString& mes, int campo) {
        for (const QStringList& fila : e.filas("Historico"))
            if (fila[H::campo2] == trabajador && fila[H::campo1] == mes) return fila[campo];
        return "(none)";
    }

    EmpresaNominas e;
};

TEST_F(TraspasoNominas, ThePayslipsOfTheYearAndTheEarlierArrearsMakeRowsAAndL) {
    EXPECT_EQ(traspasa(), QStringList());
    const std::vector<QStringList> filas = perceptores();
    QStringList claves;
    for (const QStringList& f : filas) claves << f.mid(0, 6).join(' ');
    ASSERT_EQ(claves, (QStringList{"00001 11111111H 2002 A 00 1", "00001 11111111H 2002 L 01 1",
                                   "00001 22222222J 2002 A 00 1"}));
    const QStringList& ana = filas[0];
    EXPECT_EQ(ana[6], "GARCIA LOPEZ, ANA");
    EXPECT_EQ(ana[80], "28");
    // January twice over (the payslip and its arrears), with their cents; February once.
    const double enero = general::ConvierteNumero(nomina("00001", "01", H::campo7));
    EXPECT_EQ(ana[7], rt::CStr(rt::Round(2 * enero, 2)));
    EXPECT_NE(ana[7].indexOf(','), -1) << "the cents are kept: " << ana[7].toStdString();
    EXPECT_EQ(ana[13], nomina("00001", "02", H::campo7));
    EXPECT_EQ(ana[8], rt::CStr(rt::Round(2 * general::ConvierteNumero(nomina("00001", "01", H::campo8)), 2)));
    EXPECT_EQ(ana[18], nomina("00001", "02", H::campo18));
    EXPECT_EQ(ana.mid(19, 60), QStringList(60, QString())) << "March to December: no payslips";
    // Row L: the gross beyond monetary plus in kind, month by month.
    const QStringList& exenta = filas[1];
    const auto exento = [&](const QString& mes) {
        return general::ConvierteNumero(nomina("00001", mes, H::campo23)) -
               general::ConvierteNumero(nomina("00001", mes, H::campo7)) -
               general::ConvierteNumero(nomina("00001", mes, H::campo9));
    };
    EXPECT_NE(exento("02"), 0);
    EXPECT_EQ(exenta[7], rt::CStr(rt::Round(2 * exento("01"), 2)));
    EXPECT_EQ(exenta[13], rt::CStr(rt::Round(exento("02"), 2)));
    EXPECT_EQ(exenta[8], "") << "row L holds only the exempt amounts";

    // A second transfer replaces the company's rows with the same ones.
    EXPECT_EQ(traspasa(), QStringList());
    EXPECT_EQ(perceptores(), filas);
}

// A transfer stopped by a failing disk anywhere in a company's writes leaves that company's rows as they
// were; one that the failure does not reach writes them anew.
TEST_F(TraspasoNominas, AFailedWriteLeavesTheCompanysEarlierRows) {
    traspasa();
    const std::vector<QStringList> nuevas = perceptores();
    const auto tributos = dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + "TRIBEL02.MDB");
    const auto marcaAntiguas = [&] {
        disco.failWrite(0, SQLITE_OK);
        tributos->Execute("UPDATE Man190 SET campo6 = 'ANTES', campo7 = '1'");
    };
    marcaAntiguas();
    const std::vector<QStringList> antiguas = perceptores();
    disco.failWrite(0, SQLITE_OK);
    traspasa();
    const int escrituras = disco.writes();
    ASSERT_GT(escrituras, 2);
    int fallidos = 0;
    for (int n = 1; n <= escrituras; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n << " of " << escrituras);
        marcaAntiguas();
        disco.failWrite(n, SQLITE_FULL);
        try {
            traspasa();
            EXPECT_EQ(perceptores(), nuevas);
        } catch (const rt::Error&) {
            ++fallidos;
            disco.failWrite(0, SQLITE_OK);
            EXPECT_EQ(perceptores(), antiguas);
        }
    }
    EXPECT_GT(fallidos, 0);
}

} // namespace
} // namespace retenz
