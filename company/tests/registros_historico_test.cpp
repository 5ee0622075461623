/*
 * Covers the path of a payslip into the history tables and out again. The first tests take the
 * values worked out from the worker's records alone: kind codes, contribution account, affiliation
 * number and part-time hours. The HistoricoTablas tests then save payslips with GrabaPago, which
 * stores those values beside the typed ones, and list or delete them. Several of them make a write
 * fail halfway and compare all the rows with a copy taken before, since a save or a deletion must
 * happen whole or not at all.
 */
#include "company/registros_historico.h"

#include "general/core/bas_general.h"
#include "platform/dao/engine.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/session_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace firmex::prueba {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;
namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;
namespace ce = campos::Centros;

using Campos = std::map<int, QString>;

// The worker's records as the window found them; an empty map is a table standing on no row.
class Fichas : public FichasTrabajador {
public:
    std::optional<QString> trabajador(int campo) const override { return lee(fijo, campo); }
    std::optional<QString> situacion(int campo) const override { return lee(var, campo); }
    std::optional<QString> centro(int campo) const override { return lee(centros, campo); }

    Campos fijo;
    Campos var;
    Campos centros;

private:
    // Keeps two kinds of absence apart: no row gives nullopt, while a row without that field gives
    // an empty string, as a blank column would.
    static std::optional<QString> lee(const Campos& fila, int campo) {
        if (fila.empty()) return std::nullopt;
        const auto it = fila.find(campo);
        return it == fila.end() ? QString() : it->second;
    }
};

// Worker 00012 in situation 001 at centre 001, whose three accounts are all complete.
Fichas fichasDe(const QString& contrato = "100", const QString& asimilado = "0", const QString& horas = "") {
    Fichas f;
    f.fijo = {{tf::campo0, "00012"},    {tf::campo4, "1"},  {tf::campo5, "15000012X"}, {tf::campo6, "31"},
              {tf::campo7, "00001234"}, {tf::campo8, "56"}, {tf::campo21, "G"}};
    // Contract code, daily hours and assimilated flag are what the tests vary; empty hours mean a
    // full-time worker.
    f.var = {{tv::campo0, "00012"},   {tv::campo1, "001"},  {tv::campo10, "0000042"},
             {tv::campo19, contrato}, {tv::campo39, horas}, {tv::campo48, asimilado}};
    // Each account is spread over three fields, province, number and check digits: 31, 1111111 and
    // 11 join into 31111111111.
    f.centros = {{ce::campo0, "001"}, {ce::campo7, "31"},  {ce::campo8, "1111111"},
                 {ce::campo9, "11"},  {ce::campo10, "31"}, {ce::campo11, "2222222"},
                 {ce::campo12, "22"}, {ce::campo13, "31"}, {ce::campo14, "3333333"},
                 {ce::campo15, "33"}};
    return f;
}

TEST(HistoricoTipos, KindCodesAndTheirOptions) {
    // Codes are two characters wide with the blank included, so "1 " is option 0 but "1" is
    // unknown and gives -1.
    const struct {
        const char* codigo;
        int opcion;
    } casos[] = {{"1 ", 0}, {"2 ", 1}, {"4 ", 2},  {"30", 3}, {"31", 3}, {"49", 3},
                 {"50", 4}, {"52", 4}, {"3 ", -1}, {"1", -1}, {"", -1}};
    for (const auto& c : casos) EXPECT_EQ(OpcionDeCodigo(c.codigo), c.opcion) << c.codigo;
    // The round trip starts from the option because several codes share one: 30, 31 and 49 all
    // give 3, so a code could not always be recovered.
    for (int opcion = 0; opcion < 5; ++opcion) EXPECT_EQ(OpcionDeCodigo(CodigoTipo(opcion)), opcion);
    EXPECT_EQ(CodigoTipo(2), "4 ");
}

TEST(HistoricoLinea, ContributionAccountIsTheFirstCompleteOneThatApplies) {
    // A training contract is tried first, then the assimilated scheme, then the general account.
    // An account with a part at zero is incomplete and gives way to the general one: contract 087
    // with campo11 at 00 ends in 31111111111.
    const struct {
        const char* caso;
        QString contrato;
        QString asimilado;
        std::vector<int> vacios; // centre fields left at 0
        std::optional<QString> cuenta;
    } casos[] = {
        {"training contract", "421", "0", {}, "31222222222"},
        {"training contract read as a number", "85", "0", {}, "31222222222"},
        {"incomplete training account", "087", "0", {ce::campo11}, "31111111111"},
        {"assimilated scheme", "100", "1", {}, "31333333333"},
        {"training before assimilated", "097", "1", {}, "31222222222"},
        {"incomplete assimilated account", "100", "1", {ce::campo15}, "31111111111"},
        {"general account", "100", "0", {}, "31111111111"},
        {"no complete account", "421", "0", {ce::campo9, ce::campo12}, std::nullopt},
    };
    for (const auto& c : casos) {
        Fichas f = fichasDe(c.contrato, c.asimilado);
        // Zeroing one part is enough to make an account incomplete; the other two stay filled.
        for (int campo : c.vacios) f.centros[campo] = "00";
        EXPECT_EQ(CuentaCotizacionLinea(f, "00012"), c.cuenta) << c.caso;
    }
    Fichas otro = fichasDe("421");
    // The situation row belongs to 00012, so for 00099 its training contract 421 is ignored and
    // the general account applies.
    EXPECT_EQ(CuentaCotizacionLinea(otro, "00099"), "31111111111") << "another worker's situation";
    otro.centros.clear();
    // A missing centre gives a single blank, distinct from the nullopt of a centre without any
    // complete account.
    EXPECT_EQ(CuentaCotizacionLinea(otro, "00012"), " ") << "no centre";
}

TEST(HistoricoLinea, AffiliationNumber) {
    Fichas f = fichasDe();
    // Province 31, number 00001234 and check digits 56 are joined as they stand.
    EXPECT_EQ(AfiliacionLinea(f), "310000123456");
    // Zeros and an empty text both count as no number, and the result is one blank, the same as
    // with no worker row.
    f.fijo[tf::campo6] = "00";
    f.fijo[tf::campo7] = "";
    f.fijo[tf::campo8] = "0";
    EXPECT_EQ(AfiliacionLinea(f), " ");
    f.fijo.clear();
    EXPECT_EQ(AfiliacionLinea(f), " ");
}

TEST(HistoricoLinea, PartTimeHoursAreDaysTimesDailyHours) {
    using E = HorasLinea::Estado;
    // Decimals use a comma. 4 x 249,75 gives 999 and is accepted, while 4 x 300 gives 1200 and is
    // refused as too many days. Halves round to the even number: 12.5 becomes 12 and 13.5 becomes
    // 14. Without daily hours, empty or 0, the result is Horas with an empty text, even when the
    // days are missing too.
    const struct {
        QString diarias;
        QString dias;
        E estado;
        QString horas;
    } casos[] = {
        {"4", "20", E::Horas, "80"},      {"4", "300", E::DemasiadosDias, ""},
        {"4", "249,75", E::Horas, "999"}, {"2,5", "5", E::Horas, "12"}, // 12.5 to the even 12
        {"4,5", "3", E::Horas, "14"},     {"4", "", E::SinDias, ""},
        {"4", "  ", E::SinDias, ""},      {"", "20", E::Horas, ""},
        {"0", "", E::Horas, ""},
    };
    for (const auto& c : casos) {
        const HorasLinea r = HorasParcialLinea(c.dias, fichasDe("100", "0", c.diarias), "00012");
        EXPECT_EQ(r.estado, c.estado) << (c.diarias + " x " + c.dias).toStdString();
        EXPECT_EQ(r.horas, c.horas) << (c.diarias + " x " + c.dias).toStdString();
    }
    // As with the account, a situation row of another worker is not used, so no hours come out.
    EXPECT_EQ(HorasParcialLinea("20", fichasDe("100", "0", "4"), "00099").horas, "") << "another worker's";
}

// The history tables of company 00001, year 01, in their slots.
class HistoricoTablas : public ::testing::Test {
protected:
    HistoricoTablas() {
        prueba.setCompany({.codigo = "00001",
                           .nombre = "Talleres",
                           .anio = "01",
                           .fecha = "31/03/01",
                           .imputacion = "S",
                           .cambioEuro = "166,386"});
        historico = prueba.putTable(ranuras::Historico);
        lineas = prueba.putTable(ranuras::HistoricoTc);
        conceptos = prueba.putTable(ranuras::HistoricoCon);
    }

    static FilaHistorico pago(const QString& tipo, const QString& bruto = "120000") {
        // campo0 to campo3 form the payslip's key. Identification and currency stay empty here
        // because GrabaPago fills them from the worker's records and its currency argument.
        FilaHistorico p = FilaHistoricoVacia();
        p[h::campo0] = tipo;
        p[h::campo1] = "03";
        p[h::campo2] = "00012";
        p[h::campo3] = "001";
        p[h::campo12] = "12";
        p[h::campo23] = bruto;
        return p;
    }
    static FilaLineaTc linea(const QString& numero, const QString& dias = "30", const QString& fecha = "") {
        // Only the typed part of a line is set; the payslip key, account, affiliation number,
        // hours and currency are added by the save.
        FilaLineaTc l = FilaLineaTcVacia();
        l[tc::campo7] = numero;
        l[tc::campo8] = "127";
        l[tc::campo9] = dias;
        l[tc::campo10] = "00";
        l[tc::campo11] = "120000";
        l[tc::campo17] = fecha;
        return l;
    }
    Grabacion graba(const FilaHistorico& p, const FilaLineaTc& l, const Fichas& f = fichasDe(),
                    const QString& moneda = "E") {
        return GrabaPago(*historico, *lineas, p, l, f, moneda);
    }
    // The company-year database's file.
    QString anio() const {
        return schema::databasePath(prueba.session, schema::DatabaseKind::CompanyYear, "00001", "01");
    }
    std::vector<QStringList> filas(const store::Tabla& tabla, int campos) {
        // Dates are turned into text in this format, so the expected rows can hold them as
        // "15/03/01".
        return testkit::rowsOf(*tabla, campos, "dd/mm/yy");
    }

    // Declared ahead of the tables, so it is destroyed after them and they are let go while the
    // session still exists.
    testkit::SessionFixture<> prueba{"01"};
    store::Tabla historico;
    store::Tabla lineas;
    store::Tabla conceptos;
};

TEST_F(HistoricoTablas, ASaveAddsThePayslipAndItsLineThenRewritesThemInPlace) {
    // Contract 421 selects the training account, and 20 days at 4 hours give the 80 hours expected
    // in campo18.
    ASSERT_EQ(graba(pago("1 "), linea("01", "20", "15/03/01"), fichasDe("421", "0", "4")),
              Grabacion::Grabada);
    auto pagos = filas(historico, 30);
    ASSERT_EQ(pagos.size(), 1u);
    EXPECT_EQ(pagos[0].mid(0, 7), (QStringList{"1 ", "03", "00012", "001", "1", "15000012X", "G"}));
    EXPECT_EQ(pagos[0][h::campo12], "12");
    EXPECT_EQ(pagos[0][h::campo23], "120000");
    EXPECT_EQ(pagos[0][h::campo29], "E");
    EXPECT_EQ(
        filas(lineas, 20),
        (std::vector<QStringList>{{"1 ", "03",  "00012", "001",      "31222222222", "0000042", "310000123456",
                                   "01", "127", "20",    "00",       "120000",      "",        "",
                                   "",   "",    "",      "15/03/01", "80",          "E"}}));

    // The same key again, with another total, a full-time situation and no date: rewritten, not added.
    ASSERT_EQ(graba(pago("1 ", "125000"), linea("01", "30")), Grabacion::Grabada);
    pagos = filas(historico, 30);
    ASSERT_EQ(pagos.size(), 1u);
    EXPECT_EQ(pagos[0][h::campo23], "125000");
    const auto tcs = filas(lineas, 20);
    ASSERT_EQ(tcs.size(), 1u);
    // The derived values are worked out again from the current records: contract 100 moves the
    // line from 31222222222 to the general account, and the 80 hours are emptied. Only the date
    // survives from the first save.
    EXPECT_EQ(tcs[0][tc::campo4], "31111111111");
    EXPECT_EQ(tcs[0][tc::campo9], "30");
    EXPECT_EQ(tcs[0][tc::campo17], "15/03/01") << "an empty date box keeps the stored date";
    EXPECT_EQ(tcs[0][tc::campo18], "") << "a full-time worker declares no hours";
}

// The worker's identification is written from his record only where the record holds it: a correction
// made after his record lost it keeps what the payslip stored.
TEST_F(HistoricoTablas, ASaveKeepsTheStoredIdentificationTheWorkerRecordNoLongerHolds) {
    const auto identificacion = [&] { return filas(historico, 30).at(0).mid(h::campo4, 3); };
    // Zeros count as an absent value just like an empty text, so they must not overwrite the
    // stored identification; real values replace all three fields.
    const struct {
        const char* caso;
        QString tipo, numero, contrato;
        QStringList queda;
    } casos[] = {
        {"the record holds none", "", "", "", {"1", "15000012X", "G"}},
        {"zeros and blanks", "0", "000000000", "", {"1", "15000012X", "G"}},
        {"another one", "6", "X1234567L", "I", {"6", "X1234567L", "I"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The rounds share one stored payslip, so each first writes the full identification again;
        // otherwise it would start from what the previous round left.
        ASSERT_EQ(graba(pago("1 "), linea("00")), Grabacion::Grabada);
        ASSERT_EQ(identificacion(), (QStringList{"1", "15000012X", "G"}));
        Fichas f = fichasDe();
        f.fijo[tf::campo4] = c.tipo;
        f.fijo[tf::campo5] = c.numero;
        f.fijo[tf::campo21] = c.contrato;
        ASSERT_EQ(graba(pago("1 ", "125000"), linea("00"), f), Grabacion::Grabada);
        EXPECT_EQ(identificacion(), c.queda);
    }
}

TEST_F(HistoricoTablas, ARowKeepsItsCurrencyAndItsNewLinesTakeIt) {
    ASSERT_EQ(graba(pago("1 "), linea(""), fichasDe(), "P"), Grabacion::Grabada);
    ASSERT_EQ(graba(pago("1 ", "721"), linea("02"), fichasDe(), "E"), Grabacion::Grabada);
    EXPECT_EQ(filas(historico, 30)[0][h::campo29], "P");
    EXPECT_EQ(filas(lineas, 20)[0][tc::campo19], "P");
}

TEST_F(HistoricoTablas, NoLineWithoutANumberOrForArrearsOfExtraPay) {
    // The first three have no usable line number; the last has a valid one and is refused for its
    // kind alone.
    const struct {
        const char* tipo;
        const char* numero;
    } casos[] = {{"1 ", ""}, {"1 ", "00"}, {"1 ", " "}, {"50", "01"}};
    for (const auto& c : casos) {
        ASSERT_EQ(graba(pago(c.tipo), linea(c.numero)), Grabacion::Grabada) << c.tipo << "|" << c.numero;
        EXPECT_TRUE(filas(lineas, 8).empty()) << c.tipo << "|" << c.numero;
    }
    // The payslips themselves are stored. The three saves of kind "1 " share a key and rewrite one
    // row, so two remain.
    EXPECT_EQ(filas(historico, 1), (std::vector<QStringList>{{"1 "}, {"50"}}));
}

TEST_F(HistoricoTablas, HoursThatCannotBeWorkedOutStoreNothing) {
    ASSERT_EQ(graba(pago("1 "), linea("01")), Grabacion::Grabada);
    const auto antes = std::vector{filas(historico, 30), filas(lineas, 20)};
    // 4 hours x 300 days is 1200, over the limit. The total of 1 and the line number 02 differ
    // from what is stored, so even a partial write would show in the comparison.
    EXPECT_EQ(graba(pago("1 ", "1"), linea("02", "300"), fichasDe("100", "0", "4")),
              Grabacion::DemasiadosDias);
    EXPECT_EQ(graba(pago("1 ", "1"), linea("02", ""), fichasDe("100", "0", "4")), Grabacion::SinDias);
    EXPECT_EQ((std::vector{filas(historico, 30), filas(lineas, 20)}), antes);
}

TEST_F(HistoricoTablas, AWriteFailingAfterThePayslipRowLeavesBothTablesAsTheyWere) {
    ASSERT_EQ(graba(pago("1 "), linea("01")), Grabacion::Grabada);
    const auto antes = std::vector{filas(historico, 30), filas(lineas, 20)};
    {
        // Inserts into HistoricoTc fail for as long as this object lives; the braces end it before
        // the save that must succeed.
        testkit::FailingTable falla(anio(), "HistoricoTc", "INSERT");
        // This save rewrites an existing payslip before its line fails, and the next one adds a
        // new payslip: both the change and the added row have to be undone.
        EXPECT_NE(testkit::raisedError([&] { graba(pago("1 ", "999999"), linea("02")); }), 0);
        EXPECT_NE(testkit::raisedError([&] { graba(pago("2 "), linea("01")); }), 0);
    }
    EXPECT_EQ((std::vector{filas(historico, 30), filas(lineas, 20)}), antes);
    ASSERT_EQ(graba(pago("1 ", "130000"), linea("02")), Grabacion::Grabada) << "the tables take writes again";
    EXPECT_EQ(filas(lineas, 8).size(), 2u);
}

TEST_F(HistoricoTablas, LinesOfAPayslipByKindFromANumber) {
    // Stored out of order on purpose, so the ascending result can only come from LineasPago.
    for (const char* numero : {"03", "01", "05"}) graba(pago("1 "), linea(numero, "30", "01/03/01"));
    graba(pago("30"), linea("02"));
    const auto base = dao::DBEngine::OpenDatabase(anio());
    const ClavePago clave{"1 ", "03", "00012", "001"};
    auto numeros = [&](const ClavePago& c, const QString& desde) {
        QStringList n;
        for (const QStringList& l : LineasPago(*base, c, desde)) n << l[0];
        return n;
    };
    EXPECT_EQ(numeros(clave, ""), (QStringList{"01", "03", "05"}));
    // The starting number need not exist in the payslip: 02 belongs to kind 30, and the list for
    // kind "1 " goes on from 03.
    EXPECT_EQ(numeros(clave, "02"), (QStringList{"03", "05"}));
    EXPECT_EQ(numeros({"30", "03", "00012", "001"}, ""), (QStringList{"02"}));
    const QStringList primera = LineasPago(*base, clave).front();
    // A returned row begins at campo7, the line number, and ends at campo17, the date, which makes
    // eleven values without the key.
    EXPECT_EQ(primera, (QStringList{"01", "127", "30", "00", "120000", "", "", "", "", "", "01/03/01"}));
}

TEST_F(HistoricoTablas, DeletingAPayslipTakesItsRowsOfThatKindOnly) {
    // Both payslips share every key field but the kind, and each gets two lines and one concept,
    // so a deletion that overlooked the kind would take the other's rows.
    for (const char* tipo : {"1 ", "30"}) {
        graba(pago(tipo), linea("01"));
        graba(pago(tipo), linea("02"));
        testkit::addRows(*dao::DBEngine::OpenDatabase(anio()), "HistoricoCon",
                         {{QString(tipo), "03", "00012", "001", "001", "120000"}});
    }
    const ClavePago normal{"1 ", "03", "00012", "001"};
    {
        testkit::FailingTable falla(anio(), "HistoricoTc", "DELETE", "OLD.campo7 = '02'");
        EXPECT_NE(testkit::raisedError([&] { BorraLineas(*lineas, normal, {"01", "02"}); }), 0);
    }
    EXPECT_EQ(filas(lineas, 8).size(), 4u) << "the first line deleted comes back";
    // The result names the lines really deleted; 07 does not exist and is passed over without an
    // error.
    EXPECT_EQ(BorraLineas(*lineas, normal, {"02", "07"}), QStringList{"02"});
    EXPECT_EQ(filas(lineas, 8).size(), 3u);

    {
        // With line deletions failing, payslip, lines and concepts must all stay as they were.
        testkit::FailingTable falla(anio(), "HistoricoTc", "DELETE");
        const auto antes = std::vector{filas(historico, 30), filas(lineas, 20), filas(conceptos, 9)};
        EXPECT_NE(testkit::raisedError([&] { BorraPago(prueba.session, *historico, normal); }), 0);
        EXPECT_EQ((std::vector{filas(historico, 30), filas(lineas, 20), filas(conceptos, 9)}), antes);
    }
    EXPECT_TRUE(BorraPago(prueba.session, *historico, normal));
    // After the deletion the table stands on the remaining payslip, not on the deleted row.
    EXPECT_EQ(general::QuitaNulo(historico->value(h::campo0)), "30") << "on the last row";
    // A second deletion finds no payslip with that key and returns false instead of raising an
    // error.
    EXPECT_FALSE(BorraPago(prueba.session, *historico, normal));
    for (const auto& tabla : {historico, lineas, conceptos})
        for (const QStringList& fila : filas(tabla, 1)) EXPECT_EQ(fila[0], "30");
    EXPECT_EQ(filas(lineas, 1).size(), 2u);
}

} // namespace
} // namespace firmex::prueba
