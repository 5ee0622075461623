#include "entorno_dos.h"

#include "migration/dos/empresas_dos.h"
#include "migration/dos/historico_dos.h"
#include "migration/dos/lineas_tc_dos.h"
#include "testkit/printers.h"

#include <optional>

namespace traspaso::prueba {
namespace {

using Fila = QStringList;
using testkit::rowWith;

const QString b5(5, u' '), b6(6, u' '), b7(7, u' ');

// The DOS company 001 with its three contribution accounts.
QByteArray empresa(bool conAsimilados = true) {
    std::vector<std::pair<int, QString>> textos = {{1, "001"}, {6, "28"},       {8, "1234567"}, {15, "89"},
                                                   {28, "28"}, {30, "7654321"}, {37, "11"}};
    if (conAsimilados)
        textos.insert(textos.end(), {{1011, "08"}, {1013, "5555555"}, {1020, "9"}, {1021, "22"}});
    return registroDos(1202, textos);
}

// The history file of worker 010, written from the record table: month 03 with a normal payslip whose
// arrears are there too and an extra-pay one, month 04 with the arrears of a normal payslip alone.
QList<QByteArray> historicoDos() {
    const QByteArray normal = registroDos(
        602, {{1, "03N010"},    {7, " 100000"},   {14, "   2000"},  {21, "  15000"},  {28, "    300"},
              {35, "  15,00"},  {42, "  12,00"},  {49, "   5000"},  {63, "    750"},  {98, "    100"},
              {105, "30"},      {109, "0102"},    {113, "100"},     {137, " 150000"}, {144, "   2000"},
              {151, "010"},     {157, " 140000"}, {164, "   2000"}, {171, "  90000"}, {185, "   8000"},
              {241, "  30000"}, {255, "10"},      {259, " 5"},      {263, "  12000"}, {277, "   1234"},
              {284, "     34"}, {291, "   4500"}, {298, "    500"}, {305, "0123456"}, {312, "0654321"},
              {347, "   1000"}, {354, "    200"}, {361, "   6350"}, {368, "    127"}, {375, "  98000"},
              {382, "   1700"}, {403, "  12500"}, {410, "    250"}, {431, "  45000"}, {438, "    900"}});
    // An extra pay whose money income reads 85, as a training contract's number would.
    const QByteArray extra = registroDos(602, {{1, "03E010"},
                                               {7, "     85"},
                                               {105, "30"},
                                               {109, "03"},
                                               {113, "100"},
                                               {137, "  80000"},
                                               {151, "010"},
                                               {157, "  80000"},
                                               {375, "  80085"},
                                               {466, "   3000"},
                                               {480, "02"}});
    const QByteArray atrasos =
        registroDos(602, {{1, "04N010"}, {14, "    500"}, {111, "05"}, {206, "    400"}, {382, "    500"}});
    return {normal, extra, atrasos};
}

class HistoricoDosTest : public EntornoDos {
protected:
    HistoricoDosTest() {
        for (const ranuras::Ranura r :
             {ranuras::Temp, ranuras::Temp3, ranuras::ConTrabajadorConceptos, ranuras::ConTrabajadorPagas,
              ranuras::TIncidenciasVar, ranuras::Historico, ranuras::HistoricoTc, ranuras::HistoricoCon})
            entorno.putTable(r);
        entorno.putTable(ranuras::TrabajadoresFijo, {rowWith({{0, "00010"},
                                                              {4, "1"},
                                                              {5, "12345678Z"},
                                                              {6, "28"},
                                                              {7, "12345678"},
                                                              {8, "90"},
                                                              {21, "G"}})});
        situacion("100", "0", "4");
        escribeDos("Trab001.Asc",
                   {registroDos(1002, {{1, "010"}, {16, "GARCIA LOPEZ JUAN"}, {245, "010390"}})});
        escribeDos("Empresas.asc", {empresa()});
        escribeDos("Hist001.asc", historicoDos());
    }

    // The worker's only situation, 001, of agreement 0000003.
    void situacion(const QString& contrato, const QString& asimilado, const QString& horas) {
        entorno.putTable(
            ranuras::TrabajadoresVar,
            {rowWith(
                {{0, "00010"}, {1, "001"}, {10, "0000003"}, {19, contrato}, {39, horas}, {48, asimilado}})});
    }

    // The pass with "Histórico" ticked, alone or with "Trabajadores".
    HistoricoTraspaso pasa(bool conTrabajadores = false) {
        HistoricoTraspaso historico(empresas_dos::Lee(carpeta, "001"),
                                    [this](const QString& texto) { ventana.progreso(texto); });
        TraspasaTrabajadores(
            s, carpeta, {"001", "00007", "02", {false, false, false, conTrabajadores, false, true, false}},
            ventana, std::ref(historico));
        return historico;
    }
    std::vector<Fila> filas(ranuras::Ranura ranura, int campos) {
        return testkit::rowsOf(*s.tabla(ranura), campos);
    }

    Ventana ventana;
};

// The Historico rows, by key.
const std::vector<Fila> Pagos = {
    {"1 ",      "03",      "00010",   "001",     "1",       "12345678Z", "G",  " 100000",
     "  15000", "   5000", "    750", "",        "15,00",   "2002",      "03", "01",
     "",        "  12500", "   6350", "  45000", "   5000", "   1000",   "",   "105000",
     "  98000", "   1234", "   4500", "123456",  "",        "P"},
    {"2 ", "03", "00010", "001", "1", "12345678Z", "G", "     85", b7,   b7,        b7, "", b5, "2002", "03",
     "03", "",   b7,      b7,    b7,  b7,          b7,  "",        "85", "  80085", b7, b7, b6, "",     "P"},
    {"30", "03",      "00010", "001",  "1",       "12345678Z", "G",       "   2000", "    300", b7,
     b7,   "",        "12,00", "2002", "03",      "02",        "",        "    250", "    127", "    900",
     b7,   "    200", "",      "2100", "   1700", "     34",   "    500", "654321",  "",        "P"},
    {"30", "04", "00010", "001",  "1",       "12345678Z", "G", "    500", b7, b7,
     b7,   "",   b5,      "2002", "04",      "05",        "",  b7,        b7, b7,
     b7,   b7,   "",      "500",  "    500", b7,          b7,  b6,        "", "P"}};

// A contribution line: its key, the common fields, its own fields 8 to 18 and the currency.
Fila linea(const QString& tipo, const QString& mes, const QString& numero, const Fila& propios) {
    return Fila{tipo, mes, "00010", "001", "28123456789", "0000003", "281234567890", numero} + propios +
           Fila{"P"};
}

const std::vector<Fila> Lineas = {
    linea("1 ", "03", "01", {"", "30", "01", "150000", "", "100", "", "", "", "", "120"}),
    linea("1 ", "03", "02", {"010", "15", "02", "140000", "", "", "", "", "", "", "120"}),
    linea("1 ", "03", "03", {"126", "15", "02", "90000", "", "", "10", "01", "30000", "", "120"}),
    linea("1 ", "03", "04", {"", "", "", "", "", "", " 5", "03", "12000", "", "120"}),
    linea("1 ", "03", "05", {"", "", "10", "8000", "", "", "", "", "", "", ""}),
    linea("2 ", "03", "01", {"010", "30", "00", "80000", "", "100", "", "", "", "", "120"}),
    linea("2 ", "03", "02", {"", "", "08", "3000", "", "", "", "", "", "", ""}),
    linea("30", "03", "01", {"010", "30", "00", "2000", "", "100", "", "", "", "", "120"}),
    linea("30", "04", "01", {"", "", "11", "400", "", "", "", "", "", "", ""})};

TEST_F(HistoricoDosTest, EachPayslipOfTheFileGivesItsRowAndItsContributionLines) {
    // What an earlier migration or payroll run left under the key of the normal payslip of 03: a line more
    // than the file gives and a concept line; and an arrears row of another key, which stays.
    const auto anual = entorno.buildCompanyTables(schema::DatabaseKind::CompanyYear, "02", {});
    testkit::addRows(*anual, "HistoricoTc",
                     {rowWith({{0, "1 "}, {1, "03"}, {2, "00010"}, {3, "001"}, {7, "09"}})});
    testkit::addRows(*anual, "HistoricoCon",
                     {rowWith({{0, "1 "}, {1, "03"}, {2, "00010"}, {3, "001"}, {4, "001"}})});
    const Fila otro = Fila{"31", "03", "00010", "001"} + Fila(26, "");
    testkit::addRows(*anual, "Historico", {rowWith({{0, "31"}, {1, "03"}, {2, "00010"}, {3, "001"}})});

    pasa();
    std::vector<Fila> pagos = Pagos;
    pagos.push_back(otro);
    EXPECT_EQ(filas(ranuras::Historico, 30), pagos);
    EXPECT_EQ(filas(ranuras::HistoricoTc, 20), Lineas);
    EXPECT_TRUE(filas(ranuras::HistoricoCon, 1).empty());
    EXPECT_TRUE(ventana.progresos.contains(QString::fromUtf8("Traspasando histórico del trabajador  00010")));
    EXPECT_TRUE(ventana.mensajes.isEmpty()) << ventana.mensajes.join(" | ").toStdString();

    // A second migration writes the same rows over, none twice.
    pasa();
    EXPECT_EQ(filas(ranuras::Historico, 30), pagos);
    EXPECT_EQ(filas(ranuras::HistoricoTc, 20), Lineas);
}

// A person of two DOS records: a rerun of the history alone writes each record's payslips where the run that
// took the employees put them, on the situation made of that record, none twice.
TEST_F(HistoricoDosTest, ARerunWithoutTheEmployeesWritesEachRecordsPayslipsOnceWhereTheyWere) {
    entorno.putTable(ranuras::TrabajadoresVar);
    const auto trabajador = [](const char* codigo, const char* alta) {
        return registroDos(1002, {{1, codigo}, {4, "281111111111"}, {16, "GARCIA LOPEZ JUAN"}, {245, alta}});
    };
    escribeDos("Trab001.Asc", {trabajador("010", "010390"), trabajador("020", "010595")});
    escribeDos("Hist001.asc", {registroDos(602, {{1, "01N010"}, {7, " 100000"}, {375, "  98000"}}),
                               registroDos(602, {{1, "02N020"}, {7, " 110000"}, {375, "  99000"}})});
    ventana.respuestas = {forms::vbYes};
    pasa(true);
    const std::vector<Fila> pagos = {{"1 ", "01", "00010", "001", "1", "", "", " 100000"},
                                     {"1 ", "02", "00010", "002", "1", "", "", " 110000"}};
    EXPECT_EQ(filas(ranuras::Historico, 8), pagos);
    const auto lineas = filas(ranuras::HistoricoTc, 20);
    pasa();
    EXPECT_EQ(filas(ranuras::Historico, 8), pagos);
    EXPECT_EQ(filas(ranuras::HistoricoTc, 20), lineas);
}

TEST_F(HistoricoDosTest, LinesWhoseHoursPass999GoWithoutThemAndArePointedOut) {
    situacion("100", "0", "40");
    const HistoricoTraspaso historico = pasa();
    for (const Fila& f : filas(ranuras::HistoricoTc, 20)) EXPECT_EQ(f[18], "") << f.join('|').toStdString();
    EXPECT_EQ(filas(ranuras::HistoricoTc, 1).size(), Lineas.size());
    // Month 04 has only a line of key "11", which carries no hours.
    EXPECT_EQ(
        historico.avisoSinHoras(),
        QString::fromUtf8("Se han traspasado sin horas las líneas de cotización de estas nóminas, cuyas "
                          "horas pasan de 999: trabajador 00010, mes 03"));
}

// The account, agreement and daily hours of the lines by the situation's contract and regime.
TEST_F(HistoricoDosTest, TheAccountComesFromTheSituationsContractAndRegime) {
    struct Caso {
        const char* nombre;
        const char* contrato;
        const char* asimilado;
        bool conAsimilados;
        const char* Situ;
        std::optional<QString> cuenta;
    };
    const Caso casos[] = {
        {"a common contract: the main account", "100", "0", true, "001", "28123456789"},
        {"training contract 421", "421", "0", true, "001", "28765432111"},
        {"training contract 087 before the assimilated regime", "087", "1", true, "001", "28765432111"},
        {"training contract 85 with a blank", " 85", "0", true, "001", "28765432111"},
        {"the assimilated regime's account, without position 1020", "100", "1", true, "001", "08555555522"},
        {"the assimilated regime's blank account", "100", "1", false, "001", ""},
        {"no such situation", "421", "0", true, "002", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        situacion(c.contrato, c.asimilado, "2");
        const ComunesTc comunes =
            ComunesTcDos(*s.tabla(ranuras::TrabajadoresFijo), *s.tabla(ranuras::TrabajadoresVar),
                         RegistroDos(QString::fromLatin1(empresa(c.conAsimilados))), "00010", c.Situ);
        EXPECT_EQ(comunes.afiliacion, "281234567890");
        ASSERT_EQ(comunes.cuenta.has_value(), c.cuenta.has_value());
        if (!c.cuenta) continue;
        EXPECT_EQ(comunes.cuenta->cuenta, *c.cuenta);
        EXPECT_EQ(comunes.cuenta->convenio, "0000003");
        EXPECT_EQ(comunes.cuenta->horasDiarias, 2);
    }
    const ComunesTc sinEmpresa =
        ComunesTcDos(*s.tabla(ranuras::TrabajadoresFijo), *s.tabla(ranuras::TrabajadoresVar), std::nullopt,
                     "00099", "001");
    EXPECT_FALSE(sinEmpresa.cuenta);
    EXPECT_EQ(sinEmpresa.afiliacion, "");
}

TEST(HorasTcDos, TheWholeHoursInThreeDigitsUpTo999) {
    const struct {
        double diarias;
        const char* dias;
        std::optional<QString> horas;
    } casos[] = {{4, "30", "120"},  {0.25, "30", "007"},      {4, "  ", "000"}, {0, "30", "000"},
                 {37, "27", "999"}, {37, "28", std::nullopt}, {4, "3X", "012"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        EXPECT_EQ(HorasTc(c.diarias, RegistroDos(QString(104, u' ') + c.dias)), c.horas) << c.diarias;
    }
}

// The lines of one payslip: its days 30, contract type 100 and heading 010, and the figures of each case.
TEST(LineasTcDos, EachTestThatHoldsWritesItsLineInOrder) {
    using L = CamposLineaTc;
    const struct {
        const char* nombre;
        std::vector<std::pair<int, QString>> textos;
        int tipo;
        std::vector<L> lineas;
    } casos[] = {
        {"both bases alike: key 00",
         {{137, " 150000"}, {157, " 150000"}},
         1,
         {L{{8, "010"}, {9, "30"}, {10, "00"}, {11, "150000"}, {13, "100"}}}},
        {"the bases apart: key 01 without heading, then 02 with the heading and the days",
         {{137, " 150000"}, {157, " 140000"}},
         1,
         {L{{9, "30"}, {10, "01"}, {11, "150000"}, {13, "100"}},
          L{{8, "010"}, {9, "30"}, {10, "02"}, {11, "140000"}}}},
        {"the second base alone",
         {{157, " 140000"}},
         2,
         {L{{8, "010"}, {9, "30"}, {10, "02"}, {11, "140000"}}}},
        {"the days less the compensation days",
         {{157, " 140000"}, {255, "10"}},
         1,
         {L{{8, "010"}, {9, "20"}, {10, "02"}, {11, "140000"}}}},
        {"fewer than none: the record's days",
         {{157, " 140000"}, {255, "35"}},
         1,
         {L{{8, "010"}, {9, "30"}, {10, "02"}, {11, "140000"}}}},
        {"blank days count 0",
         {{105, "  "}, {137, " 150000"}, {157, " 140000"}},
         1,
         {L{{9, "  "}, {10, "01"}, {11, "150000"}, {13, "100"}},
          L{{8, "010"}, {9, "0"}, {10, "02"}, {11, "140000"}}}},
        {"days that are no number count 0",
         {{105, "XX"}, {157, " 140000"}, {255, "10"}},
         1,
         {L{{8, "010"}, {9, "0"}, {10, "02"}, {11, "140000"}}}},
        {"sick leave with the first and third compensations: the first line carries the base",
         {{171, "  90000"}, {241, "  30000"}, {255, "10"}, {259, " 5"}, {263, "  12000"}},
         1,
         {L{{8, "126"}, {9, "15"}, {10, "02"}, {11, "90000"}, {14, "10"}, {15, "01"}, {16, "30000"}},
          L{{14, " 5"}, {15, "03"}, {16, "12000"}}}},
        {"sick leave with the third compensation alone",
         {{171, "  90000"}, {259, " 5"}, {263, "  12000"}},
         1,
         {L{{8, "126"}, {9, "5"}, {10, "02"}, {11, "90000"}, {14, " 5"}, {15, "03"}, {16, "12000"}}}},
        {"sick-leave days up to 31; the second compensation also as key 08",
         {{171, "  90000"}, {241, "  30000"}, {255, "20"}, {466, "   3000"}, {480, "15"}},
         1,
         {L{{8, "126"}, {9, "31"}, {10, "02"}, {11, "90000"}, {14, "20"}, {15, "01"}, {16, "30000"}},
          L{{14, "15"}, {15, "02"}, {16, "3000"}}, L{{10, "08"}, {11, "3000"}, {18, ""}}}},
        {"the second compensation without sick leave",
         {{466, "   3000"}, {480, "15"}},
         1,
         {L{{10, "08"}, {11, "3000"}, {18, ""}}}},
        {"sick leave without compensation", {{171, "  90000"}}, 1, {}},
        {"keys 10 and 11",
         {{185, "   8000"}, {199, "    400"}},
         2,
         {L{{10, "10"}, {11, "8000"}, {18, ""}}, L{{10, "11"}, {11, "400"}, {18, ""}}}},
        {"arrears: the figures 7 further, the same days, contract and heading",
         {{137, " 150000"},
          {144, "   2000"},
          {164, "   2000"},
          {178, "  90000"},
          {248, "    900"},
          {255, "10"}},
         30,
         {L{{8, "010"}, {9, "30"}, {10, "00"}, {11, "2000"}, {13, "100"}},
          L{{8, "126"}, {9, "10"}, {10, "02"}, {11, "90000"}, {14, "10"}, {15, "01"}, {16, "900"}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::pair<int, QString>> textos = {{105, "30"}, {113, "100"}, {151, "010"}};
        textos.insert(textos.end(), c.textos.begin(), c.textos.end());
        EXPECT_EQ(LineasTcDos(RegistroDos(QString::fromLatin1(registroDos(601, textos))), c.tipo), c.lineas);
    }
}

} // namespace
} // namespace traspaso::prueba
