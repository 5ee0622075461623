#include "documents/escrivo/mfiniquito.h"

#include "entorno_escrivo.h"

#include "store/schema/campos.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"

#include <QFile>

namespace escrivo::prueba {
namespace {

namespace H = campos::Historico;

constexpr int N = 11;

// February's payslip of 154,321 pesetas, in words.
const QString Febrero = QStringLiteral("CIENTO CINCUENTA Y CUATRO MIL TRESCIENTAS VENTIUNA PESETAS");

class MfiniquitoTest : public EntornoEscrivo {
protected:
    std::unique_ptr<mudral::VentanaContrato> abre() { return EntornoEscrivo::abre(MFINIQUITO()); }
};

// Worker 00012 left situation 002 on 15 March 2001 and was last paid in February: the whole receipt is
// proposed, the reason for leaving cut to the 20 characters it is kept in.
TEST_F(MfiniquitoTest, AWorkerProposesTheWholeReceipt) {
    nominas("01", {nomina("02", "154321", "P")});
    auto v = abre();
    EXPECT_TRUE(enfocada(*v, 1));
    tecleaYDeja(*v, 1, "12");
    const QStringList propuesta{"00012",
                                "002",
                                "20/03/01",
                                QStringLiteral("Talleres Zubiri, S.L.").leftJustified(35),
                                Febrero,
                                "Fin de la obra contr",
                                "Pamplona",
                                "20",
                                "MARZO",
                                "01",
                                "PEREZ LOPEZ, JUAN"};
    EXPECT_EQ(cajas(*v, 1, N), propuesta);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The settlement payslip is the nearest normal one going back from the leaving month, across the year's end,
// and its own currency names the amount; when none is found, or the history cannot be read, or the amount
// is beyond the words, the amount stays to be written and nothing is said.
TEST_F(MfiniquitoTest, TheAmountIsTheSettlementPayslipsNetPayInWords) {
    const testkit::Row deOtraSituacion = testkit::rowWith({{H::campo0, "1 "},
                                                           {H::campo1, "01"},
                                                           {H::campo2, "00012"},
                                                           {H::campo3, "001"},
                                                           {H::campo24, "99"},
                                                           {H::campo29, "P"}});
    const struct {
        const char* caso;
        testkit::Rows anio01;
        std::optional<testkit::Rows> anio00; // nothing: no database of 2000
        const char* importe;
    } casos[] = {
        {"February's, March's arrears passed over",
         {nomina("03", "5", "P", "3 "), nomina("02", "154321", "P")},
         std::nullopt,
         "CIENTO CINCUENTA Y CUATRO MIL TRESCIENTAS VENTIUNA PESETAS"},
        {"December's of the year before, in its euros",
         {deOtraSituacion},
         testkit::Rows{nomina("12", "1234,56", "E")},
         " MIL DOSCIENTAS TREINTA Y CUATRO CON CINCUENTA Y SEIS EUROS"},
        {"none while the years last", {deOtraSituacion}, testkit::Rows{}, ""},
        {"none, and no database of the year before", {}, std::nullopt, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nominas("01", c.anio01);
        QFile::remove(programa.dataFolder() + "N0000100.MDB");
        if (c.anio00) nominas("00", *c.anio00);
        auto v = abre();
        tecleaYDeja(*v, 1, "12");
        EXPECT_EQ(testkit::boxText(*v, 5), c.importe);
        EXPECT_EQ(testkit::boxText(*v, 11), "PEREZ LOPEZ, JUAN");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A year database without its payroll history leaves the amount to be written; the rest is proposed.
TEST_F(MfiniquitoTest, AYearWithoutItsHistoryLeavesTheAmountEmpty) {
    dao::DBEngine::OpenDatabase(programa.dataFolder() + "N0000101.MDB")->Execute("drop table Historico");
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 5), "");
    EXPECT_EQ(cajas(*v, 7, 11), QStringList({"Pamplona", "20", "MARZO", "01", "PEREZ LOPEZ, JUAN"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A new worker empties the receipt before proposing his; the same worker again keeps what the user changed
// until a save, which forgets him: entering him then proposes the receipt anew. The clear button keeps him.
TEST_F(MfiniquitoTest, ASaveForgetsTheWorkerSoThatHisReceiptIsProposedAnew) {
    nominas("01", {nomina("02", "154321", "P")});
    auto v = abre();
    testkit::setBox(*v, 9, "MAYO");
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 9), "MARZO");
    testkit::typeInto(*v, 6, "Despido disciplinario procedente");
    EXPECT_EQ(testkit::boxText(*v, 6), "Despido disciplinari");
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 6), "Despido disciplinari");

    testkit::press(*v, "Grabar");
    const QStringList guardada{"00012",
                               "002",
                               "20/03/01",
                               QStringLiteral("Talleres Zubiri, S.L.").leftJustified(35),
                               Febrero,
                               "Despido disciplinari",
                               "Pamplona",
                               "20",
                               "MARZO",
                               "01",
                               "PEREZ LOPEZ, JUAN"};
    EXPECT_EQ(filas(ranuras::MFINIQUITO), std::vector<QStringList>({guardada}));
    QStringList vacia(N);
    vacia[2] = "20/03/01"; // the focus in the worker box dates the hidden box 3, as at the opening
    EXPECT_EQ(cajas(*v, 1, N), vacia);
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 6), "Fin de la obra contr");
    EXPECT_EQ(testkit::boxText(*v, 5), Febrero);

    // The situation left shows the receipt kept for it.
    tecleaYDeja(*v, 2, "2");
    EXPECT_EQ(cajas(*v, 4, N), guardada.mid(3));

    testkit::press(*v, "Cancela");
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(cajas(*v, 4, N), QStringList(N - 3));
}

// A number no worker has is said; what does not depend on the worker stays proposed.
TEST_F(MfiniquitoTest, AnUnknownWorkerIsSaidAndTheRestStaysProposed) {
    auto v = abre();
    tecleaYDeja(*v, 1, "99");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe trabajador con ese código"});
    EXPECT_EQ(cajas(*v, 1, N),
              QStringList({"00099", "", "20/03/01", QStringLiteral("Talleres Zubiri, S.L.").leftJustified(35),
                           "", "", "Pamplona", "20", "MARZO", "01", ""}));
}

} // namespace
} // namespace escrivo::prueba
