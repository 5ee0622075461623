#include "agreements/extras/extras_convenio.h"

#include "store/schema/database_files.h"
#include "testkit/schema_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace pactor::extras {
namespace {

// A record's 108 fields: pay 1 paid in June for 1 January of the previous year to 30 June of the current
// one, pay 2 in December with no dates, two seniority steps, sick-leave rows of 100 % from day 1 and 75 %
// from day 4, an accident row of 0,5 %; the rest empty, a date without day and month four blanks.
QStringList registro() {
    QStringList campos(NumeroCampos);
    for (int paga = 0; paga < 8; ++paga) campos[6 * paga + 2] = campos[6 * paga + 4] = "    ";
    const std::pair<int, const char*> valores[] = {
        {1, "06"},   {2, "VERANO"},  {3, "0101"},   {4, "A"},         {5, "3006"},   {6, "C"},
        {7, "12"},   {8, "NAVIDAD"}, {49, "03"},    {50, "1.234,56"}, {51, "06"},    {52, "2469"},
        {69, "100"}, {70, "001"},    {71, "75000"}, {72, "004"},      {89, "00500"}, {90, "001"},
    };
    for (const auto& [campo, valor] : valores) campos[campo - 1] = QString::fromUtf8(valor);
    return campos;
}

TEST(ExtrasConvenio, BoxesAndFieldsFollowEachOtherThroughTheWholeRecord) {
    const QStringList cajas = cajasDeCampos(registro());
    ASSERT_EQ(cajas.size(), NumeroCajas);
    const std::pair<int, const char*> vistas[] = {
        {1, "06"},   {2, "VERANO"},  {3, "01"},       {4, "01"},    {5, "A"},   {6, "30"},        {7, "06"},
        {8, "C"},    {9, "12"},      {11, "  "},      {12, "  "},   {65, "03"}, {66, "1.234,56"}, {85, "100"},
        {86, "001"}, {87, "75,000"}, {105, "00,500"}, {106, "001"}, {107, ""},  {124, ""},
    };
    for (const auto& [caja, texto] : vistas) EXPECT_EQ(cajas[caja - 1], QString::fromUtf8(texto)) << caja;
    EXPECT_EQ(camposDeCajas(cajas), registro());
}

TEST(ExtrasConvenio, EachBoxTakesItsOwnLength) {
    const std::pair<int, int> casos[] = {{1, 2},  {2, 20}, {3, 2},  {5, 1},  {8, 1},  {58, 20}, {64, 1},
                                         {65, 2}, {66, 9}, {84, 9}, {85, 6}, {86, 3}, {123, 6}, {124, 3}};
    for (const auto& [caja, longitud] : casos) EXPECT_EQ(longitudCaja(caja), longitud) << caja;
}

TEST(ExtrasConvenio, PercentagesShowWithTheirCommaAndAreStoredWithout) {
    const std::pair<const char*, const char*> mostrados[] = {
        {"", ""},
        {"00000", ""},
        {"100", "100"},
        {"07500", "07,500"},
        {"75", "75"},
        {"12   ", "12"},
        {"05250", "05,250"},
        {"1", "1"},
        {"123", "12,3"},
        {"99999", "99,999"},
        // A comma no save writes: the field's value, as the box shows it once left.
        {"100,0", "100"},
        {"10,00", "10,000"},
        {"0,0", ""},
    };
    for (const auto& [guardado, caja] : mostrados)
        EXPECT_EQ(muestraPorcentaje(QString::fromUtf8(guardado)), QString::fromUtf8(caja)) << guardado;

    // A box not yet formatted is stored as its formatted text would be: 12,5 is twelve and a half.
    const std::pair<const char*, const char*> guardados[] = {
        {"12,500", "12500"}, {"12,5", "12500"}, {"00,5", "00500"},   {"0", "00000"},
        {"100", "100"},      {"", ""},          {" ", " "},          {"7", "07000"},
        {"100,00", "100"},   {"100,", "100"},   {"99,999", "99999"}, {"00,001", "00001"},
    };
    for (const auto& [caja, guardado] : guardados)
        EXPECT_EQ(guardaPorcentaje(QString::fromUtf8(caja)), QString::fromUtf8(guardado)) << caja;
}

TEST(ExtrasConvenio, ADateIsStoredOnlyWithBothItsDayAndMonth) {
    const struct {
        const char* dia;
        const char* mes;
        const char* guardado;
    } casos[] = {{"31", "12", "3112"}, {"05", " ", "    "}, {"", "12", "    "}, {"00", "12", "    "}};
    for (const auto& c : casos) EXPECT_EQ(guardaFecha(c.dia, c.mes), QString::fromUtf8(c.guardado)) << c.dia;
}

TEST(ExtrasConvenio, LeavingABoxFormatsItByItsKind) {
    const struct {
        int caja;
        const char* texto;
        const char* formato;
    } casos[] = {
        {1, "5", "05"},         {1, "", " "},           {3, "0", " "},           {65, "12", "12"},
        {86, "7", "007"},       {86, " ", " "},         {85, "0", "00,000"},     {85, "", " "},
        {85, "00,5", "00,500"}, {85, "45,6", "45,600"}, {105, "100", "100"},     {105, "7", "07,000"},
        {105, "100,00", "100"}, {123, "100,", "100"},   {2, "paga x", "paga x"}, {5, "A", "A"},
        {66, "1.234", "1.234"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formatoAlDejar(c.caja, QString::fromUtf8(c.texto)), QString::fromUtf8(c.formato))
            << c.caja << " " << c.texto;
}

// Every box at its longest, and each percentage at the edges of its width, is written into the record within
// its field's width and read back as the box shows it.
TEST(ExtrasConvenio, EveryBoxAtItsLongestIsStoredWithinItsFieldAndReadBack) {
    QTemporaryDir carpeta;
    auto tabla = testkit::buildTable(carpeta.path() + "/", "EMPRESAS.MDB", schema::DatabaseKind::General,
                                     {"ConGeneralPagas", {{"0000001"}}});
    const std::map<Caja, const char*> llenas = {
        {Caja::MesPaga, "12"},
        {Caja::Titulo, "PAGA EXTRA DE VERANO"},
        {Caja::DiaFecha, "31"},
        {Caja::MesFecha, "12"},
        {Caja::AnioFecha, "C"},
        {Caja::AniosAntiguedad, "99"},
        {Caja::ValorAntiguedad, "123456,78"},
        {Caja::DiaComplemento, "365"},
    };
    const std::pair<const char*, const char*> porcentajes[] = {
        {"100,00", "100"},    {"100,0", "100"}, {"100", "100"}, {"99,999", "99,999"},
        {"00,001", "00,001"}, {"0", ""},        {"", ""},
    };
    for (const auto& [tecleado, leido] : porcentajes) {
        QStringList cajas, esperadas;
        for (int caja = 1; caja <= NumeroCajas; ++caja) {
            const bool porcentaje = claseCaja(caja) == Caja::Porcentaje;
            const QString texto = QString::fromUtf8(porcentaje ? tecleado : llenas.at(claseCaja(caja)));
            ASSERT_LE(texto.size(), longitudCaja(caja)) << caja;
            cajas << texto;
            esperadas << (porcentaje ? QString::fromUtf8(leido) : texto);
        }
        tabla->MoveFirst();
        tabla->Edit();
        EscribeExtras(*tabla, 1, cajas);
        tabla->Update();
        tabla->MoveFirst();
        EXPECT_EQ(LeeExtras(*tabla, 1), esperadas) << tecleado;
    }
}

// The general level keeps the extras from its field 1, the employee level from its field 3; a record written
// by another program with Null fields shows empty boxes.
TEST(ExtrasConvenio, RecordsOfEveryLevelAreReadAndWrittenFromTheirFirstExtrasField) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.path() + "/";
    const struct {
        const char* fichero;
        schema::DatabaseKind base;
        const char* tabla;
        int primerCampo;
    } niveles[] = {{"EMPRESAS.MDB", schema::DatabaseKind::General, "ConGeneralPagas", 1},
                   {"NOM0000101.MDB", schema::DatabaseKind::CompanyYear, "ConTrabajadorPagas", 3}};
    // The key: the agreement, or the month, the employee and the situation.
    const testkit::Row claves[] = {{"0000001"}, {"01", "00001", "001"}};
    const QStringList cajas = cajasDeCampos(registro());
    for (std::size_t i = 0; i < std::size(niveles); ++i) {
        const auto& n = niveles[i];
        auto tabla = testkit::buildTable(ruta, n.fichero, n.base, {n.tabla, {claves[i]}});
        tabla->MoveFirst();
        EXPECT_EQ(LeeExtras(*tabla, n.primerCampo), cajasDeCampos(QStringList())) << n.tabla;
        tabla->Edit();
        EscribeExtras(*tabla, n.primerCampo, cajas);
        tabla->Update();
        tabla->MoveFirst();
        EXPECT_EQ(tabla->value(n.primerCampo + 2).toString(), "0101") << n.tabla;
        EXPECT_EQ(LeeExtras(*tabla, n.primerCampo), cajas) << n.tabla;
    }
}

} // namespace
} // namespace pactor::extras
