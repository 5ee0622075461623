// The interior sheets' blocks and headers of the further tax forms, filled from a record of a small table
// whose fields campo0 to campo100 the cases set, and the sheets of a company: counted, and closed by the
// run's break test.
#include "taxforms/listados/bloques_modelos.h"
#include "taxforms/listados/hojas_interiores.h"

#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace listados {
namespace {

constexpr int Campos = 101;

// Field n of a record holds the number n plus `base`, as text: what a row shows names its field, and the
// amounts sum to known totals.
std::map<int, rt::Variant> numerados(int base = 0) {
    std::map<int, rt::Variant> valores;
    for (int n = 0; n < Campos; ++n) valores[n] = QString::number(base + n);
    return valores;
}

class Bloques : public ::testing::Test {
protected:
    // The records, in the order given, in a table of their own; the recordset is on the first.
    dao::Recordset& registros(const std::vector<std::map<int, rt::Variant>>& filas) {
        if (!base_) base_ = dao::DBEngine::CreateDatabase(carpeta_.dataFolder() + "TRIBEL01.MDB");
        const QString nombre = QStringLiteral("Registros%1").arg(++tablas_);
        const auto definicion = base_->CreateTableDef(nombre);
        for (int n = 0; n < Campos; ++n) {
            dao::Field campo = definicion->CreateField(QStringLiteral("campo%1").arg(n), dao::dbText, 20);
            campo.setAllowZeroLength(true);
            definicion->Fields().Append(campo);
        }
        base_->TableDefs().Append(definicion);
        testkit::Rows filasTabla;
        for (const auto& valores : filas) filasTabla.push_back(testkit::rowWith(Campos, valores));
        testkit::addRows(*base_, nombre, filasTabla);
        tabla_ = base_->OpenRecordset(nombre, dao::dbOpenTable);
        if (!filas.empty()) tabla_->MoveFirst();
        return *tabla_;
    }
    // Both tables laid out with the least rows of the code, or `cuerpo` rows for the block.
    void dimensiona(const QString& formato, int cuerpo = 0) {
        const Bloque bloque = *BloqueDeFormato(formato);
        estado.TablaCuerpo.Dimensiona(cuerpo ? cuerpo : bloque.filasCuerpo);
        estado.TablaCabecera.Dimensiona(bloque.filasCabecera);
    }
    // Column `columna` of the block's rows from 1.
    QStringList columna(const fiscarn::TablaHoja& tabla, int columna = 3) const {
        QStringList textos;
        for (int fila = 1; fila < tabla.size(); ++fila) textos << tabla[fila][columna];
        return textos;
    }

    fiscarn::EstadoFiscarn estado;

private:
    testkit::TempProgramFolder carpeta_;
    std::shared_ptr<dao::Database> base_;
    std::shared_ptr<dao::Recordset> tabla_;
    int tablas_ = 0;
};

const QStringList Formatos = {"180", "415",   "347_1", "347_2", "349_1", "349_2", "349_3", "349_4",
                              "A1",  "C1",    "A2",    "C2",    "194A1", "194A2", "190"};

// Every row each code writes, from a record whose fields show their numbers; the amounts of forms 193
// (fields 19 to 42) and 194 (13 to 36) summed in pairs into the running totals; "180" shows the totals
// its run left.
TEST_F(Bloques, TheRowsOfEachCode) {
    dao::Recordset& registro = registros({numerados()});
    const struct {
        const char* formato;
        int filas; // the block's rows; 0 for the code's least
        QStringList texto, clave;
        double importes, retenciones;
    } casos[] = {
        {"415", 0, {"2", "3", "4", "5", "6", "7", "8", "9"}, {}, 1200.5, 45},
        {"349_1", 0, {"3", "4", "6", "7", "11"}, {}, 1200.5, 45},
        {"349_2", 0, {"3", "4", "6", "7"}, {}, 1200.5, 45},
        {"349_3", 0, {"3", "4", "6", "7", "8", "9", "10", "11"}, {}, 1200.5, 45},
        {"349_4", 0, {"3", "4", "6", "7", "8", "9", "10"}, {}, 1200.5, 45},
        {"180", 0, {"", "2", "4", "9", "1", "1200,5", "35", "45", "3"}, {}, 1200.5, 45},
        {"347_1", 0, {"2", "", "4", "5", "1", "10", "11", ""}, {}, 1200.5, 45},
        {"347_2",
         20,
         {"2", "", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
          "20"},
         {},
         1200.5,
         45},
        {"A2", 0, {"", "14", "15", "3", "16", "17", "18"}, {"", "360", "372", "", "", "", ""}, 360, 372},
        {"C2", 0, {"", "15", "3", "16", "17", "18"}, {"", "360", "372", "", "", ""}, 360, 372},
        {"194A2", 0, {"", "12", "2", "9", "10", "11"}, {"", "288", "300", "", "", ""}, 288, 300},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        dimensiona(c.formato, c.filas);
        estado.TotalImportes = 1200.5;
        estado.TotalRetenciones = 45;
        LlenaTabla(c.formato, registro, estado);
        EXPECT_EQ(columna(estado.TablaCuerpo), c.texto);
        EXPECT_EQ(columna(estado.TablaCuerpo, 4), c.clave.isEmpty() ? QStringList(c.texto.size(), "") : c.clave);
        EXPECT_EQ(estado.TotalImportes, c.importes);
        EXPECT_EQ(estado.TotalRetenciones, c.retenciones);
    }
}

// Which box takes the NIF of forms 180 and 347, by a mark that may be empty or have no value; the year of
// accrual of form 180 shown only when it is not the working year; form 347's "X" only for an "S".
TEST_F(Bloques, TheMarksThatPlaceTheNifTheYearAndTheCross) {
    estado.sesion.AnioTrabajo = "01";
    const rt::Variant nulo = rt::Variant(rt::Null);
    const struct {
        const char* formato;
        int marca;
        rt::Variant valor;
        rt::Variant campo3;
        QString fila1, fila2, ultima;
    } casos[] = {
        {"180", 10, QString(), "2000", "NIF", "", "2000"}, {"180", 10, "X", "2001", "", "NIF", ""},
        {"180", 10, nulo, nulo, "", "NIF", ""},            {"347_1", 12, "X", "S", "", "NIF", "X"},
        {"347_1", 12, nulo, "s", "", "NIF", ""},           {"347_1", 12, "x", "N", "NIF", "", ""},
        {"347_1", 12, QString(), nulo, "NIF", "", ""},     {"347_2", 14, "X", "S", "", "NIF", "S"},
        {"347_2", 14, "", "S", "NIF", "", "S"},
    };
    int caso = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(caso++);
        dao::Recordset& registro = registros({{{2, "NIF"}, {3, c.campo3}, {c.marca, c.valor}}});
        dimensiona(c.formato, c.formato == std::string("347_2") ? 3 : 0);
        LlenaTabla(c.formato, registro, estado);
        const fiscarn::TablaHoja& cuerpo = estado.TablaCuerpo;
        EXPECT_EQ(cuerpo[1][3], c.fila1);
        EXPECT_EQ(cuerpo[2][3], c.fila2);
        EXPECT_EQ(cuerpo[cuerpo.size() - 1][3], c.ultima);
    }
}

// A block of a grouped code holds the first record of a run of equal keys and the latest; the header takes
// the amounts of the first only; ComparaCabecera tells the records of the block's group.
TEST_F(Bloques, AGroupedBlockHoldsTheFirstRecordOfItsGroupAndTheLatest) {
    auto registro = [](int base, const char* grupo) {
        auto valores = numerados(base);
        valores[1] = valores[2] = QString::fromLatin1(grupo);
        return valores;
    };
    dao::Recordset& tabla =
        registros({registro(1000, "G"), registro(2000, "G"), registro(3000, "G"), registro(4000, "H")});
    const struct {
        const char* formato;
        QStringList primera, segunda; // rows 1 and the last of the first part, and of the second
        QString importes, retenciones;
    } casos[] = {
        {"A1", {"1004", "1018"}, {"3014", "3018"}, "12360", "12372"},
        {"C1", {"12360", "1018"}, {"3015", "3018"}, "12360", "12372"},
        {"194A1", {"1003", "1011"}, {"3012", "3011"}, "12288", "12300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        dimensiona(c.formato);
        fiscarn::TablaHoja& cuerpo = estado.TablaCuerpo;
        const int ultimaPrimera = c.formato == std::string("C1") ? 10 : c.formato == std::string("A1") ? 18 : 13;
        tabla.MoveFirst();
        EXPECT_FALSE(ComparaCabecera(c.formato, tabla, cuerpo));
        LlenaTabla(c.formato, tabla, estado);
        EXPECT_EQ(cuerpo[1][4], "G");
        for (int otro = 0; otro < 2; ++otro) {
            tabla.MoveNext();
            EXPECT_TRUE(ComparaCabecera(c.formato, tabla, cuerpo));
            LlenaTabla(c.formato, tabla, estado);
        }
        EXPECT_EQ((QStringList{cuerpo[1][3], cuerpo[ultimaPrimera][3]}), c.primera);
        EXPECT_EQ((QStringList{cuerpo[ultimaPrimera + 1][3], cuerpo[cuerpo.size() - 1][3]}), c.segunda);
        AcumulaEnCabecera(c.formato, cuerpo, estado.TablaCabecera);
        AcumulaEnCabecera(c.formato, cuerpo, estado.TablaCabecera);
        EXPECT_EQ(estado.TablaCabecera[4][3], rt::CStr(2 * c.importes.toDouble()));
        EXPECT_EQ(estado.TablaCabecera[5][3], rt::CStr(2 * c.retenciones.toDouble()));
        tabla.MoveNext();
        EXPECT_FALSE(ComparaCabecera(c.formato, tabla, cuerpo)) << "another group";
        // A first part of blanks is empty: the record starts the block.
        BorraTabla(cuerpo, 1, cuerpo.size() - 1);
        for (int fila = 1; fila <= 5; ++fila) cuerpo[fila][3] = "  ";
        LlenaTabla(c.formato, tabla, estado);
        EXPECT_EQ(cuerpo[ultimaPrimera + 1][3], "") << "blanks hold no record";
    }
    EXPECT_FALSE(ComparaCabecera("A2", tabla, estado.TablaCuerpo)) << "a code without groups";
}

// The header of a line sheet: its identification items and its group key; "190" and the others write none.
TEST_F(Bloques, TheHeaderOfALineSheet) {
    dao::Recordset& registro = registros({numerados()});
    const struct {
        const char* formato;
        QStringList texto;
        QString clave;
    } casos[] = {
        {"A2", {"", "", "", "4", "5", "6", "7", "8", "9", "10", "11", "", "12", "", "13"}, "2"},
        {"C2", {"", "", "", "", "13", "", "4", "15"}, "2"},
        {"194A2", {"", "", "", "3", "4", "5", "6", "", "8", "", "7"}, "1"},
        {"190", {"", "", "", "", "", ""}, ""},
        {"A1", {"", "", "", "", ""}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        dimensiona(c.formato);
        for (int fila = 1; fila < estado.TablaCabecera.size(); ++fila) estado.TablaCabecera[fila][3] = "antes";
        LLenaCabecera(c.formato, registro, estado.TablaCabecera);
        QStringList esperado = c.texto;
        for (QString& texto : esperado) texto = texto.isEmpty() ? "antes" : texto;
        if (c.formato == std::string("A2")) esperado[11] = esperado[13] = ""; // items 12 and 14 emptied
        if (c.formato == std::string("194A2")) esperado[7] = esperado[9] = "";
        EXPECT_EQ(columna(estado.TablaCabecera), esperado);
        EXPECT_EQ(estado.TablaCabecera[1][4], c.clave);
    }
}

// The sheet's totals: items that add to what they hold, the joined amount of form 349's keys 3 and 4,
// the line codes' last line, and the codes that add nothing.
TEST_F(Bloques, TheTotalsOfEachCode) {
    const struct {
        const char* formato;
        std::vector<std::tuple<int, int, QString>> celdas; // row, column, text of the block
        int item;
        QString antes, despues;
        int item2 = 0;
        QString antes2 = {}, despues2 = {};
    } casos[] = {
        {"180", {{6, 3, "100,5"}, {8, 3, "7"}}, 5, "1", "101,5", 6, "", "7"},
        {"415", {{8, 3, "20"}, {7, 3, "5"}}, 7, "10", "30"},
        {"347_1", {{6, 3, "-20"}}, 5, "10", "-10"},
        {"349_1", {{4, 3, "12"}, {5, 3, "9"}}, 6, "1", "13"},
        {"349_2", {{4, 3, "abc"}}, 6, "1", "1"},
        {"349_3", {{4, 3, "123"}, {5, 3, "45"}}, 6, "1", "45124"},
        {"349_4", {{4, 3, "5"}, {5, 3, ""}}, 6, "", "5"},
        {"A1", {{9, 3, "10"}, {11, 3, "2"}, {19, 3, "500"}}, 4, "1", "11", 5, "1", "3"},
        {"C1", {{6, 4, "10"}, {6, 3, "99"}, {7, 4, "2"}}, 4, "1", "11", 5, "", "2"},
        {"194A1", {{11, 4, "10"}, {12, 4, "2,5"}}, 4, "1", "11", 5, "", "2,5"},
        {"A2", {{2, 4, "10"}, {3, 4, "2"}}, 12, "100", "10", 14, "100", "2"},
        {"C2", {{2, 4, "10"}, {3, 4, "2"}}, 4, "100", "10", 6, "100", "2"},
        {"194A2", {{2, 4, "10"}, {3, 4, ""}}, 8, "100", "10", 10, "100", "0"},
        {"347_2", {{2, 3, "10"}}, 1, "100", "100"},
        {"190", {{7, 3, "1200,5"}, {9, 3, "300"}, {11, 3, "40"}}, 5, "", "1500,5", 6, "1", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        dimensiona(c.formato, c.formato == std::string("347_2") ? 2 : 0);
        if (c.formato == std::string("347_2")) estado.TablaCabecera.Dimensiona(1);
        for (const auto& [fila, columna, texto] : c.celdas) estado.TablaCuerpo[fila][columna] = texto;
        estado.TablaCabecera[c.item][3] = c.antes;
        if (c.item2) estado.TablaCabecera[c.item2][3] = c.antes2;
        AcumulaEnCabecera(c.formato, estado.TablaCuerpo, estado.TablaCabecera);
        EXPECT_EQ(estado.TablaCabecera[c.item][3], c.despues);
        if (c.item2) {
            EXPECT_EQ(estado.TablaCabecera[c.item2][3], c.despues2);
        }
    }
}

// A field without value reads as the empty text in every code (it used to end the listing); a layout
// with fewer rows than a code's least ends it with 9, and the least is enough for every operation.
TEST_F(Bloques, EmptyFieldsPrintNothingAndALayoutTooSmallEndsTheListing) {
    // Form 347's cross takes its last row from an "S" only.
    dao::Recordset& tabla = registros({{{3, "S"}}, {{3, "S"}}});
    for (const QString& formato : Formatos) {
        SCOPED_TRACE(formato.toStdString());
        const Bloque bloque = *BloqueDeFormato(formato);
        const auto llena = [&] {
            tabla.MoveFirst();
            for (int vez = 0; vez < 2; ++vez, tabla.MoveNext()) {
                if (formato == u"190") LlenaTabla190(tabla, {}, estado.TablaCuerpo);
                else LlenaTabla(formato, tabla, estado);
                LLenaCabecera(formato, tabla, estado.TablaCabecera);
                AcumulaEnCabecera(formato, estado.TablaCuerpo, estado.TablaCabecera);
                // A grouped block takes its second record into its second part.
                estado.TablaCuerpo[1][3] = "1";
            }
        };
        dimensiona(formato);
        EXPECT_NO_THROW(llena());
        if (formato == u"415") {
            EXPECT_EQ(estado.TablaCuerpo[8][3], "");
        }
        if (formato == u"A2") {
            EXPECT_EQ(estado.TablaCuerpo[2][4], "0");
        }
        estado.TablaCuerpo.Dimensiona(bloque.filasCuerpo - 1);
        try {
            llena();
            ADD_FAILURE() << "a block one row short";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 9);
        }
        if (bloque.filasCabecera == 0) continue;
        dimensiona(formato);
        estado.TablaCabecera.Dimensiona(bloque.filasCabecera - 1);
        EXPECT_THROW(llena(), rt::Error) << "a header one row short";
    }
}

// The sheets a run closes with NecesitaSaltoPagina are the sheets CuentaHojas counts for each company, for
// one company or several, a company without records, and the line codes that also close a sheet for each
// group (field 2 of forms 193's, field 1 of form 194's).
TEST_F(Bloques, TheSheetsOfACompanyCountedAndClosed) {
    struct Tramo {
        const char* empresa;
        const char* grupo;
        int registros;
    };
    const struct {
        const char* formato;
        std::vector<Tramo> tramos;
        int hojas;
        QStringList cuentas; // of each company, in order
    } casos[] = {
        {"190", {{"00001", "", 0}}, 0, {"00"}},
        {"190", {{"00001", "", 4}}, 1, {"01"}},
        {"190", {{"00001", "", 5}}, 2, {"02"}},
        {"190", {{"00001", "", 3}, {"00002", "", 0}, {"00003", "", 2}}, 2, {"01", "00", "01"}},
        {"349_1", {{"00001", "", 41}}, 3, {"03"}},
        {"180", {{"00001", "", 8}, {"00002", "", 9}}, 3, {"01", "02"}},
        {"415", {{"00001", "", 10}, {"00002", "", 1}}, 2, {"01", "01"}},
        {"A2", {{"00001", "G1", 3}, {"00001", "G2", 2}, {"00002", "G2", 1}}, 3, {"01", "01"}},
        {"C2", {{"00001", "G1", 11}}, 2, {"02"}},
        {"194A2", {{"00001", "G1", 1}, {"00001", "G2", 1}}, 2, {"01"}},
        {"A1", {{"00001", "G1", 1}, {"00001", "G2", 1}}, 1, {"01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        std::vector<std::map<int, rt::Variant>> filas;
        for (const Tramo& t : c.tramos)
            for (int i = 0; i < t.registros; ++i) filas.push_back({{0, t.empresa}, {1, t.grupo}, {2, t.grupo}});
        dao::Recordset& tabla = registros(filas);
        dimensiona(c.formato);
        const int porHoja = BloqueDeFormato(c.formato)->porHoja;
        int hojas = 0;
        int linea = 0;
        QString clave;
        for (; !tabla.Eof(); tabla.MoveNext(), ++linea) {
            if (hojas == 0 || NecesitaSaltoPagina(linea, porHoja, c.formato, clave, tabla, estado.TablaCabecera)) {
                ++hojas;
                linea = 0;
                clave = CampoListado(tabla, 0);
                LLenaCabecera(c.formato, tabla, estado.TablaCabecera);
            }
        }
        EXPECT_EQ(hojas, c.hojas);
        std::vector<std::pair<QString, int>> empresas;
        for (const Tramo& t : c.tramos) {
            if (empresas.empty() || empresas.back().first != t.empresa) empresas.emplace_back(t.empresa, 0);
            empresas.back().second += t.registros;
        }
        QStringList cuentas;
        for (const auto& [empresa, registros] : empresas) cuentas << CuentaHojas(registros, porHoja);
        EXPECT_EQ(cuentas, c.cuentas);
    }
}

} // namespace
} // namespace listados
