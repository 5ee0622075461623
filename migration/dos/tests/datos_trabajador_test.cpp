#include "entorno_dos.h"

#include "migration/dos/datos_trabajador.h"
#include "migration/dos/temp_dos.h"
#include "testkit/printers.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// The current row's first fields as text, dates as a box shows them; a field never written reads "<null>".
Fila actual(dao::Recordset& tabla, int campos) {
    Fila fila;
    for (int i = 0; i < campos; ++i) {
        const rt::Variant v = tabla.value(i);
        fila << (v.isNull()                        ? QString("<null>")
                 : v.type() == rt::VarType::Date ? rt::Format(v, "dd/mm/yyyy")
                                                 : v.toString());
    }
    return fila;
}

// A staged employee: the DOS record with its fields at their positions of the record table.
class Escrito : public EntornoDos {
protected:
    Escrito() {
        for (const ranuras::Ranura r : {ranuras::Temp, ranuras::TrabajadoresFijo, ranuras::TrabajadoresVar})
            entorno.putTable(r);
    }
    // The record staged alone into Temp, which stands on it.
    dao::Recordset& escenifica(const std::vector<std::pair<int, QString>>& campos) {
        escribeDos("Trab001.Asc", {registroDos(1002, campos)});
        dao::Recordset& temp = *s.tabla(ranuras::Temp);
        dao::inTransaction([&] {
            s.MiBD = dao::DBEngine::OpenDatabase(entorno.folder.dataFolder() + "NOM00007.MDB");
            s.MiBD->Execute("delete * from Temp");
            CargaTemp(temp, carpeta.lee(TrabajadoresDos("001")), s.topeNacimiento());
        });
        temp.MoveFirst();
        return temp;
    }
    Fila fijo(const QString& Traba, const std::vector<std::pair<int, QString>>& campos, Origen origen) {
        dao::Recordset& temp = escenifica(campos);
        dao::Recordset& tabla = *s.tabla(ranuras::TrabajadoresFijo);
        tabla.setIndex("ICampo0");
        tabla.Seek("=", Traba);
        dao::inTransaction([&] {
            if (tabla.NoMatch())
                tabla.AddNew();
            else
                tabla.Edit();
            GrabarDatosTraFijos(tabla, temp, Traba, origen);
            tabla.Update();
        });
        tabla.Seek("=", Traba);
        Fila fila = actual(tabla, 91);
        fila.replaceInStrings("<null>", "");
        return fila;
    }
    // The new situation's number and its row.
    std::pair<QString, Fila> situacion(const QString& Traba, const std::vector<std::pair<int, QString>>& campos,
                                       Origen origen) {
        dao::Recordset& temp = escenifica(campos);
        dao::Recordset& var = *s.tabla(ranuras::TrabajadoresVar);
        QString numero;
        dao::inTransaction([&] { numero = GrabarDatosTraVar(var, temp, Traba, origen); });
        var.setIndex("ICampo0_1");
        var.Seek("=", Traba, numero);
        return {numero, actual(var, 54)};
    }
    void situaciones(const QString& Traba, const QStringList& numeros) {
        dao::Recordset& var = *s.tabla(ranuras::TrabajadoresVar);
        dao::inTransaction([&] {
            for (const QString& n : numeros) {
                var.AddNew();
                var.setValue(0, Traba);
                var.setValue(1, n);
                var.Update();
            }
        });
    }
};

TEST_F(Escrito, TheNameIsDividedAndCutToItsFields) {
    struct Caso {
        const char* completo;
        Fila partes;
    };
    const Caso casos[] = {
        {"GARCIA LOPEZ JUAN", {"GARCIA", "LOPEZ", "JUAN"}},
        {"DE LA FUENTE GARCIA MARIA JOSE", {"DE LA FUENTE", "GARCIA", "MARIA JOSE"}},
        {"PEREZ DE LOS RIOS ANA", {"PEREZ", "DE LOS RIOS", "ANA"}},
        {"GARCIA JUAN", {"GARCIA", "", "JUAN"}},
        {"GARCIA", {"", "", "GARCIA"}},
        {"MARTINEZ DEL RIO MARIA DEL CARMEN", {"MARTINEZ", "DEL RIO", "MARIA DEL CAR"}},
        {"RUIZ SOLA MAXIMILIANO JOSE", {"RUIZ", "SOLA", "MAXIMILIANO JO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.completo);
        const Fila f = fijo("00001", {{1, "001"}, {16, c.completo}}, Origen::Traspaso);
        EXPECT_EQ(f.mid(1, 3), c.partes);
    }
    // The import divides the whole name and keeps 15 characters of the first name.
    EXPECT_EQ(fijo("00002", {{1, "002"}, {16, "RUIZ SOLA MAXIMILIANO JOSE"}}, Origen::Importacion).mid(1, 3),
              Fila({"RUIZ", "SOLA", "MAXIMILIANO JOS"}));
}

TEST_F(Escrito, TheFixedRecordTakesTheStagedDataAndEmptiesTheTaxData) {
    const std::vector<std::pair<int, QString>> dos = {
        {1, "007"},       {4, "28"},          {6, "12345678"},   {14, "90"},        {16, "GARCIA LOPEZ JUAN"},
        {51, "C/ "},      {54, "MAYOR"},      {84, "12"},        {88, "A"},         {91, "3"},
        {94, "IZ"},       {97, "PAMPLONA"},   {132, "NAVARRA"},  {157, "31001"},    {162, "948123456"},
        {172, "15123456Z"}, {303, "250260"},  {489, "02"},       {491, "2100"},     {495, "0001"},
        {499, "12"},      {501, "1234567890"}};
    Fila f = fijo("00007", dos, Origen::Traspaso);
    Fila esperada = {"00007", "GARCIA", "LOPEZ", "JUAN", "1", "15123456Z", "28", "12345678", "90", "C/",
                     "MAYOR", "12", "A", "3", "IZ", "PAMPLONA", "NAVARRA", "31001", "948123456", "25/02/1960"};
    for (int campo = 20; campo <= 84; ++campo) esperada << (campo == 80 ? "0" : "");
    esperada << "2100" << "0001" << "12" << "1234567890" << "02" << "";
    EXPECT_EQ(f, esperada);

    // Taken over again from a record without birth date, bank or tax number, over tax data typed since.
    dao::Recordset& tabla = *s.tabla(ranuras::TrabajadoresFijo);
    dao::inTransaction([&] {
        tabla.Seek("=", "00007");
        tabla.Edit();
        tabla.setValue(20, "A");
        tabla.setValue(80, "1");
        tabla.setValue(90, "TRANSFERENCIA");
        tabla.Update();
    });
    f = fijo("00007", {{1, "007"}, {16, "GARCIA LOPEZ JUAN"}}, Origen::Traspaso);
    EXPECT_EQ(f[19], "25/02/1960") << "no staged birth date keeps the one on file";
    EXPECT_EQ(f.mid(4, 2), Fila({"1", ""}));
    EXPECT_EQ(f[20], "");
    EXPECT_EQ(f[80], "0");
    EXPECT_EQ(f.mid(85, 6), Fila({"", "", "", "", "", ""}));

    // The identification type: a number ending in a digit is 9, in a letter or none 1; the import's is 1.
    EXPECT_EQ(fijo("00008", {{1, "008"}, {172, "B3100000 "}}, Origen::Traspaso)[4], "9");
    EXPECT_EQ(fijo("00009", {{1, "009"}}, Origen::Traspaso)[4], "1");
    EXPECT_EQ(fijo("00010", {{1, "010"}, {172, "B31000001"}}, Origen::Importacion)[4], "1");
}

TEST_F(Escrito, ASituationIsNumberedAboveTheWorkersHighest) {
    situaciones("00001", {"001", "002"});
    situaciones("00002", {"001", "005"});
    situaciones("00003", {"ABC"});
    situaciones("00004", {"007"});
    struct Caso {
        const char* trabajador;
        const char* numero;
    };
    const Caso casos[] = {{"00001", "003"}, {"00002", "006"}, {"00003", "001"},
                          {"00005", "001"} /* the seek lands on 00004's */, {"00009", "001"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.trabajador);
        EXPECT_EQ(situacion(c.trabajador, {{1, "001"}}, Origen::Traspaso).first, c.numero);
    }
    EXPECT_EQ(UltimaSituacion(*s.tabla(ranuras::TrabajadoresVar), "00002"), "006");
    EXPECT_EQ(UltimaSituacion(*s.tabla(ranuras::TrabajadoresVar), "00006"), "001");
}

TEST_F(Escrito, TheSituationTakesThePeriodAndItsContractWithTheConversionsOfEachWindow) {
    const std::vector<std::pair<int, QString>> dos = {
        {1, "001"},        {208, "112"},      {211, "99"},     {213, "03"},        {215, "OFICIAL 1A"},
        {230, "SOLDADOR"}, {245, "010390"},   {251, "150289"}, {257, "FIN CONTRATO"}, {286, "311295"},
        {364, "401"},      {367, "01"},       {369, "INDEFINIDO"}, {398, "RD 1/95"}, {408, "25.00"},
        {413, "010390"},   {419, "010391"},   {425, "20"},     {432, "4.50"},      {476, "5"},
        {480, "7  "},      {483, "2"},        {486, "3"},      {698, "123456"},    {704, "      "},
        {710, "10"},       {713, "20"},       {716, " 12.5"},  {721, "3"},         {728, "S"},
        {729, "0000099"}};
    const auto [numero, f] = situacion("00001", dos, Origen::Traspaso);
    EXPECT_EQ(numero, "001");
    const Fila esperada = {
        "00001", "001", "", "01/03/1990", "31/12/1995", "01/03/1990", "31/12/1995", "FIN CONTRATO",
        "15/02/1989", "0007", "0000099", "", "03", "OFICIAL 1A", "SOLDADOR", "112", "", "01", "", "401", "01",
        "INDEFINIDO", "RD 1/95", "25.00", "01/03/1990", "01/03/1991", "<null>", "", "", "", "<null>", "<null>",
        "", "", "", "", "<null>", "<null>", "20", "4,50", "5", "3", "10", "20", " 12,5", "", "123456", "1", "1",
        "2", "", "3", "", "1"};
    EXPECT_EQ(f, esperada);

    // The import keeps group 99 and the register number as staged, the salary percentage empty; its figures
    // take their comma as the migration's do.
    const Fila importada = situacion("00002", dos, Origen::Importacion).second;
    EXPECT_EQ(importada[17], "99");
    EXPECT_EQ(importada[47], "1");
    EXPECT_EQ(importada[9], "7");
    EXPECT_EQ(importada[44], "12,5");
    EXPECT_EQ(importada[39], "4,50");
    EXPECT_EQ(importada[40], "");
    EXPECT_EQ(importada[26], "");

    // A leave date equal to the second end date leaves the situation open; other marks off.
    const Fila abierta =
        situacion("00003", {{1, "003"}, {211, "05"}, {286, "311295"}, {704, "311295"}, {728, "s"}, {716, "15,00"}},
                  Origen::Traspaso)
            .second;
    EXPECT_EQ(abierta.mid(3, 4), Fila({"<null>", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(abierta[17], "05");
    EXPECT_EQ(abierta[47], "0");
    EXPECT_EQ(abierta[48], "0");
    EXPECT_EQ(abierta[44], "15,00");
    EXPECT_EQ(abierta[9], "");
}

} // namespace
} // namespace traspaso::prueba
