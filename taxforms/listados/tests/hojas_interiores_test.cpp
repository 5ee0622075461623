// The interior sheets' form-190 block and sheet totals, and the blocks of the format codes.
#include "taxforms/listados/hojas_interiores.h"
#include "taxforms/listados/bloques_modelos.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace listados {
namespace {

namespace M = campos::Man190;

// The code alone does not settle a block. On continuous paper A1 grows from 42.0 to 42.1 in height
// and still fits 5 to a sheet. A code that names no block, such as 349_5 or the empty text, gives
// no value at all.
TEST(HojasInteriores, TheBlockOfEachFormatCode) {
    const struct {
        const char* formato;
        bool continuo;
        std::optional<std::pair<double, int>> bloque;
    } casos[] = {
        {"190", false, std::pair{59.3, 4}},  {"349_3", false, std::pair{8.5, 20}},
        {"A1", false, std::pair{42.0, 5}},   {"A1", true, std::pair{42.1, 5}},
        {"194A1", true, std::pair{42.1, 5}}, {"C1", true, std::pair{29.5, 7}},
        {"349_5", false, std::nullopt},      {"", false, std::nullopt},
    };
    for (const auto& c : casos) {
        const std::optional<Bloque> b = BloqueDeFormato(QString::fromLatin1(c.formato), c.continuo);
        // An ASSERT and not an EXPECT: it ends the test on a mismatch, so `c.bloque` below is
        // dereferenced only when it holds a pair. That pair is compared exactly, without tolerance
        // for the height.
        ASSERT_EQ(b.has_value(), c.bloque.has_value()) << c.formato;
        if (b) {
            EXPECT_EQ((std::pair{b->alto, b->porHoja}), *c.bloque) << c.formato;
        }
    }
}

// Two payees of a sheet: the NIF in one box by the representative's mark, the sums as number texts, and the
// totals of the sheet, which leave out the payments passed on.
TEST(HojasInteriores, TheBlocksOfAPayeeAndTheSheetsTotals) {
    testkit::TempProgramFolder carpeta;
    // The first payee's campo7 and campo13 are amounts that end in one sum: 1000,25 + 200,25 =
    // 1200,5. The marks in campo79 differ in case on purpose: "x" leaves the NIF in row 1, "X"
    // moves it to row 2.
    const auto perceptores =
        testkit::buildTable(carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                            {"Man190",
                             {testkit::rowWith(101, {{M::campo0, "00001"},
                                                     {M::campo1, "11111111H"},
                                                     {M::campo2, "2001"},
                                                     {M::campo3, "A"},
                                                     {M::campo4, "00"},
                                                     {M::campo5, "1"},
                                                     {M::campo6, "ANA"},
                                                     {M::campo7, "1000,25"},
                                                     {M::campo13, "200,25"},
                                                     {M::campo11, "40"},
                                                     {M::campo79, "x"},
                                                     {M::campo100, "1"}}),
                              testkit::rowWith(101, {{M::campo0, "00001"},
                                                     {M::campo1, "22222222J"},
                                                     {M::campo2, "2001"},
                                                     {M::campo3, "B"},
                                                     {M::campo4, "01"},
                                                     {M::campo5, "2"},
                                                     {M::campo8, "45"},
                                                     {M::campo7, "300"},
                                                     {M::campo10, "5"},
                                                     {M::campo79, "X"}})}});
    fiscarn::TablaHoja cuerpo;
    fiscarn::TablaHoja cabecera;
    cuerpo.Dimensiona(33);
    cabecera.Dimensiona(6);
    perceptores->MoveFirst();
    // The sums are taken from the record the recordset stands on, so they have to be worked out
    // again after each MoveNext, together with the fill.
    LlenaTabla190(*perceptores, SumasAnuales190(*perceptores), cuerpo);
    const auto columna = [&] {
        QStringList textos;
        for (int fila = 1; fila <= 33; ++fila) textos << cuerpo[fila][3];
        return textos;
    };
    // Entry n of the list is row n + 1 of the block. Sums without amounts (rows 8 to 10) show "0",
    // while text fields without value stay empty.
    EXPECT_EQ(columna(), (QStringList{"11111111H", "", "ANA", "", "A", "00", "1200,5", "0", "0", "0", "40",
                                      "2001",      "", "",    "", "1", "",   "",       "",  "",  "",  "",
                                      "",          "", "",    "", "",  "",   "",       "",  "",  "",  "1"}));
    // The totals are read from the texts now in the block, not from the record, so each payee has
    // to be added before the next fill overwrites them.
    AcumulaEnCabecera("190", cuerpo, cabecera);
    perceptores->MoveNext();
    LlenaTabla190(*perceptores, SumasAnuales190(*perceptores), cuerpo);
    // The second payee has no name, and row 3 must come out empty: a fill also replaces what the
    // previous payee left there.
    EXPECT_EQ(columna().mid(0, 11),
              (QStringList{"", "22222222J", "", "", "B", "01", "300", "45", "0", "5", "0"}));
    AcumulaEnCabecera("190", cuerpo, cabecera);
    // Item 5 takes 1200,5 + 300; the 40 of row 11 stays out. Item 6 takes 45 + 5 from the second
    // payee's rows 8 and 10, the first having added zeros.
    EXPECT_EQ(cabecera[5][3], "1500,5");
    EXPECT_EQ(cabecera[6][3], "50");
}

TEST(HojasInteriores, TheRowsThatHoldTextAndTheirClearing) {
    fiscarn::TablaHoja tabla;
    tabla.Dimensiona(6);
    tabla[2][1] = "12";
    tabla[2][3] = "   ";
    tabla[4][4] = "clave";
    // Only column 3 counts, and only once trimmed: the position in column 1, the blanks in row 2
    // and the key in row 4 all leave the range without data.
    EXPECT_FALSE(HayDatosFilas(tabla, 1, 6)) << "blanks and keys are no text";
    tabla[5][3] = "1500,5";
    EXPECT_TRUE(HayDatosFilas(tabla, 1, 6));
    // The range decides: the text is in row 5, just past the last row asked for.
    EXPECT_FALSE(HayDatosFilas(tabla, 1, 4));
    BorraTabla(tabla, 1, 6);
    EXPECT_FALSE(HayDatosFilas(tabla, 1, 6));
    // Clearing reaches further than HayDatosFilas looks: the key in column 4 goes as well.
    EXPECT_EQ(tabla[4][4], "");
    EXPECT_EQ(tabla[2][1], "12") << "the layout stays";
}

// An item's place: the continuous-paper example of form 190, the same on single sheets, a right-aligned
// item cut to the whole millimetre of its width, and the offsets of the other codes.
TEST(HojasInteriores, WhereAnItemPrints) {
    // In an item's row, column 1 is the x, column 2 the y, and a "1" in column 5 aligns it to the
    // right.
    std::array<QString, 6> cabecera{"", "12", "28", "", "", ""};
    std::array<QString, 6> cuerpo{"", "30", "41", "", "", ""};
    std::array<QString, 6> derecha{"", "93", "283", "", "", "1"};
    const Margen hojas = MargenPapel(Pieza::Cuerpo, "190", false);
    const Margen continuo = MargenPapel(Pieza::Cuerpo, "190", true);
    const struct {
        const std::array<QString, 6>& fila;
        // `bajada` is how far down the sheet the block starts: 2 * 59.3 is the third block of form
        // 190. For the body item that gives 41 + 118.6 = 159.6, less 12.7 makes 146.9 on single
        // sheets, and the 4 of the continuous margin makes 150.9. The right-aligned item ends at
        // 93, so it starts at 93 - 23 = 70.
        double ancho, bajada;
        Margen margen;
        QPointF sitio;
    } casos[] = {
        {cabecera, 20, 0, MargenPapel(Pieza::Cabecera, "190", true), {12, 19.3}},
        {cuerpo, 20, 2 * 59.3, continuo, {30, 150.9}},
        {cuerpo, 20, 2 * 59.3, hojas, {30, 146.9}},
        {derecha, 23.8, 0, hojas, {70, 270.3}},
        {derecha, 23.8, 0, MargenPapel(Pieza::CabeceraPie, "349_2", true), {72, 276.3}},
    };
    // The places are sums of decimals such as 59.3 that a double cannot hold exactly, hence the
    // tolerance.
    for (const auto& c : casos) {
        const QPointF sitio = PosicionItem(c.fila, c.ancho, c.bajada, c.margen);
        EXPECT_NEAR(sitio.x(), c.sitio.x(), 1e-6) << c.fila[1].toStdString();
        EXPECT_NEAR(sitio.y(), c.sitio.y(), 1e-6) << c.fila[1].toStdString();
    }
    // The offset depends on the piece as well as on the code: 180 moves 3 down in its header but 4
    // in its CabeceraPie, and only the former sets `clave`.
    const struct {
        Pieza pieza;
        const char* formato;
        double dx, dy;
        bool clave;
    } margenes[] = {
        {Pieza::Cabecera, "347_1", 0, 3, true}, {Pieza::Cabecera, "415", 2, 0, false},
        {Pieza::CabeceraPie, "347", 0, 3, true}, {Pieza::CabeceraPie, "347_2", 1, 5, false},
        {Pieza::CabeceraPie, "180", 0, 4, false}, {Pieza::Cabecera, "180", 0, 3, true},
        {Pieza::Cuerpo, "A2", 0, 3, false},     {Pieza::Cuerpo, "349_1", 2, 6, false},
    };
    for (const auto& m : margenes) {
        const Margen margen = MargenPapel(m.pieza, m.formato, true);
        EXPECT_EQ((std::tuple{margen.dx, margen.dy, margen.clave}), (std::tuple{m.dx, m.dy, m.clave})) << m.formato;
        // On single sheets the same pieces and codes get no offset and `clave` stays false.
        const Margen suelto = MargenPapel(m.pieza, m.formato, false);
        EXPECT_EQ((std::tuple{suelto.dx, suelto.dy, suelto.clave}), (std::tuple{0.0, 0.0, false})) << m.formato;
    }
}

} // namespace
} // namespace listados
