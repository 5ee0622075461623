/*
 * Checks how the 517-character extra-pay block of the DOS files becomes 108 table fields, for the
 * general agreements, a company's agreement and a worker's months. The same block starts at
 * position 34, 470 or 6 depending on the file, so `bloque(P)` builds both the text to write and
 * the fields to expect from one starting position. Each test writes its DOS files, runs the
 * transfer and compares whole rows, including the rows that must stay as they were. The fixture
 * supplies the tables and the concept lines whose agreement name the transfers change.
 */
#include "entorno_dos.h"

#include "migration/dos/pagas_dos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// An extra-pay block of 517 characters starting at position P, and what its 108 fields hold. Every element
// has a value of its own; start dates, seniority steps and complements have blanks to trim.
struct Bloque {
    // Positions are those of the whole record, with P already added, so the list can be joined to
    // the record's key fields as it is.
    std::vector<std::pair<int, QString>> textos;
    Fila campos;
};

// The groups follow one another by offset: eight entries of 32 characters from 0, ten of 10 from
// 256, ten of 8 from 357 and ten of 8 from 437, ending at 517. Offset 356 belongs to none of them
// and is not set. The fields number 8×6 + 10×2 + 10×2 + 10×2 = 108.
Bloque bloque(int P) {
    Bloque b;
    // The order of the calls is the order of the expected fields, so moving one changes what the
    // tests demand even if its position stays the same.
    const auto pon = [&](int desplazamiento, const QString& texto, const QString& campo) {
        b.textos.push_back({P + desplazamiento, texto});
        b.campos << campo;
    };
    for (int k = 0; k < 8; ++k) {
        const QString n = QString::number(k + 1);
        pon(32 * k, "0" + n, "0" + n);
        pon(32 * k + 2, ("PAGA " + n).leftJustified(20), ("PAGA " + n).leftJustified(20));
        // Trimmed, "  01" to "01", while the four characters at offset 27 keep their blanks, "
        // 11".
        pon(32 * k + 22, "  0" + n, "0" + n);
        pon(32 * k + 26, "A", "A");
        pon(32 * k + 27, "  1" + n, "  1" + n);
        pon(32 * k + 31, "C", "C");
    }
    for (int j = 0; j < 10; ++j) {
        pon(256 + 10 * j, " " + QString::number(j), QString::number(j));
        pon(258 + 10 * j, "  1234" + QString::number(j), "1234" + QString::number(j));
        // The value before it takes the seven characters from 258 + 10j; reading one more would
        // bring the "#" into the field and break the comparison.
        b.textos.push_back({P + 265 + 10 * j, "#"}); // not read
    }
    for (int r = 0; r < 10; ++r) {
        pon(357 + 8 * r, " 75" + QString::number(r) + " ", "75" + QString::number(r));
        pon(362 + 8 * r, "  " + QString::number(r), QString::number(r));
    }
    for (int r = 0; r < 10; ++r) {
        pon(437 + 8 * r, "10" + QString::number(r) + "  ", "10" + QString::number(r));
        pon(442 + 8 * r, " 9" + QString::number(r), "9" + QString::number(r));
    }
    return b;
}

std::vector<std::pair<int, QString>> junto(std::vector<std::pair<int, QString>> uno,
                                           const std::vector<std::pair<int, QString>>& otro) {
    uno.insert(uno.end(), otro.begin(), otro.end());
    return uno;
}

// The empty block: what its fields hold when the record has only blanks there.
Fila bloqueEnBlanco() {
    // Blank columns differ by field: those kept at their width come back as blanks, the trimmed
    // ones as empty text. The 60 fields after the eight entries are all trimmed, hence empty.
    Fila campos;
    for (int k = 0; k < 8; ++k)
        campos << "  " << QString(20, ' ') << ""
               << " "
               << "    "
               << " ";
    return campos + QStringList(60);
}

class PagasDosTest : public EntornoDos {
protected:
    PagasDosTest() {
        for (ranuras::Ranura r :
             {ranuras::ConGeneralPagas, ranuras::ConEmpresaPagas, ranuras::ConEmpresaConceptos})
            entorno.putTable(r);
        // Two lines of 0000001 show that a new name reaches every line of an agreement; 0000002,
        // absent from the files, shows that other agreements keep theirs.
        entorno.putTable(ranuras::ConGeneralConceptos,
                         {testkit::rowWith({{0, "0000001"}, {1, "CONVENIO"}, {2, "01"}, {4, "001"}}),
                          testkit::rowWith({{0, "0000001"}, {1, "CONVENIO"}, {2, "02"}, {4, "001"}}),
                          testkit::rowWith({{0, "0000002"}, {1, "CONVENIO"}, {2, "01"}, {4, "001"}})});
    }

    // The first `n` fields of each line of a slot.
    std::vector<Fila> primeros(ranuras::Ranura ranura, int n) {
        std::vector<Fila> cortas;
        for (const Fila& f : filas(ranura)) cortas.push_back(f.mid(0, n));
        return cortas;
    }
};

// The places the block's table gives as examples, in each of the three files: the first month, the eighth
// title, the tenth seniority value and the tenth accident day.
TEST_F(PagasDosTest, TheBlockLiesWhereEachFileHoldsIt) {
    entorno.putTable(ranuras::ConEmpresaConceptos,
                     {testkit::rowWith({{0, "0000004"}, {2, "01"}, {4, "001"}})});
    const store::Tabla trabajador = entorno.putTable(ranuras::ConTrabajadorPagas);
    // Only four places of the block are filled, given as literal positions rather than through
    // `bloque`, so an error in its offsets cannot hide here. With P = 34 the eighth title is at 34
    // + 7×32 + 2 = 260 and the tenth value at 34 + 258 + 90 = 382.
    const auto ejemplo = [](std::vector<std::pair<int, QString>> clave, int mes, int titulo, int valor,
                            int dia) {
        return junto(std::move(clave),
                     {{mes, "07"}, {titulo, "TITULO OCHO"}, {valor, "  55555"}, {dia, " 42"}});
    };
    escribeDos("PagasGen.asc", {registroDos(1041, ejemplo({{1, "001"}}, 34, 260, 382, 548))});
    escribeDos("Empresas.asc", {registroDos(1202, ejemplo({{1, "001"}, {437, "004"}}, 470, 696, 818, 984))});
    escribeDos("Pag001.asc", {registroDos(1041, ejemplo({{1, "01"}, {3, "005"}}, 6, 232, 354, 520))});
    TraspasaPagGen(s, carpeta);
    TraspasaPagEmp(s, carpeta, "001");
    GrabarDatosPagas(*trabajador, carpeta.lee(PagasTrabajador("001")), "005", "00012", "001");
    const auto campos = [&](ranuras::Ranura ranura, std::vector<int> numeros) {
        const Fila fila = filas(ranura).at(0);
        Fila leidos;
        for (int n : numeros) leidos << fila.at(n);
        return leidos;
    };
    const Fila esperados{"07", QString("TITULO OCHO").leftJustified(20), "55555", "42"};
    EXPECT_EQ(campos(ranuras::ConGeneralPagas, {1, 44, 68, 108}), esperados);
    EXPECT_EQ(campos(ranuras::ConEmpresaPagas, {1, 44, 68, 108}), esperados);
    // The worker's rows have three key fields before the block, against one in the other two
    // tables, so each number is two higher: title 46 instead of 44.
    EXPECT_EQ(campos(ranuras::ConTrabajadorPagas, {3, 46, 70, 110}), esperados);
}

TEST_F(PagasDosTest, GeneralExtraPaysAndTheNameOfEveryLineOfTheAgreement) {
    const Bloque b = bloque(34);
    // The last record is one character short, 1040 of 1041, and still has to give agreement
    // 0000003. It comes after 009 in the file, but the rows are expected in code order. The name
    // is cut to 25 characters: "CONVENIO DEL METAL DE NAV".
    escribeDos("PagasGen.asc",
               {registroDos(1041, junto({{1, "001"}, {4, "CONVENIO DEL METAL DE NAVARRA"}}, b.textos)),
                registroDos(1041, {{1, "009"}, {4, "SIN LINEAS"}})},
               registroDos(1040, {{1, "003"}, {4, QString::fromUtf8("CONSTRUCCIÓN Y OBRAS PÚBLICAS")}}));
    TraspasaPagGen(s, carpeta);
    EXPECT_EQ(filas(ranuras::ConGeneralPagas),
              (std::vector<Fila>{Fila{"0000001"} + b.campos, Fila{"0000003"} + bloqueEnBlanco(),
                                 Fila{"0000009"} + bloqueEnBlanco()}));
    EXPECT_EQ(primeros(ranuras::ConGeneralConceptos, 3),
              (std::vector<Fila>{{"0000001", "CONVENIO DEL METAL DE NAV", "01"},
                                 {"0000001", "CONVENIO DEL METAL DE NAV", "02"},
                                 {"0000002", "CONVENIO", "01"}}));
    const auto antes = filas(ranuras::ConGeneralPagas);
    TraspasaPagGen(s, carpeta);
    EXPECT_EQ(filas(ranuras::ConGeneralPagas), antes) << "a second run writes the same records";
}

TEST_F(PagasDosTest, AFailedRunKeepsNoneOfItsRecords) {
    escribeDos("PagasGen.asc",
               {registroDos(1041, {{1, "001"}, {4, "METAL"}}), registroDos(1041, {{1, "002"}})});
    {
        // Only the insertion of 0000002 fails, so the record of 0000001, first in the file, has
        // its turn before the error.
        const testkit::FailingTable falla(s.RutaDatos + schema::kGeneralFile, "ConGeneralPagas", "INSERT",
                                          "NEW.campo0 = '0000002'");
        EXPECT_THROW(TraspasaPagGen(s, carpeta), rt::Error);
    }
    EXPECT_TRUE(filas(ranuras::ConGeneralPagas).empty());
    // The name must be undone too, not just the extra pays: "METAL" may not remain on the lines of
    // 0000001.
    EXPECT_EQ(primeros(ranuras::ConGeneralConceptos, 2).front(), (Fila{"0000001", "CONVENIO"}));
}

// The company's agreement: every line gets its name, and an agreement without lines its extra pays too.
TEST_F(PagasDosTest, TheCompanyAgreementFromTheDosCompanyRecord) {
    entorno.putTable(ranuras::ConEmpresaConceptos,
                     {testkit::rowWith({{0, "0000004"}, {1, "CONVENIO"}, {2, "01"}, {4, "001"}}),
                      testkit::rowWith({{0, "0000004"}, {1, "CONVENIO"}, {2, "01"}, {4, "002"}})});
    const Bloque b = bloque(470);
    // Company 001 is the second record, so it has to be found by its code and not by its place;
    // 002 and 003 must leave no rows in this first run. The name keeps the blank that falls on its
    // 25th character.
    escribeDos("Empresas.asc",
               {registroDos(1202, {{1, "002"}, {437, "005"}, {440, "OTRA EMPRESA"}}),
                registroDos(1202, junto({{1, "001"}, {437, "004"}, {440, "HOSTELERIA DE LA RIOJA Y NAVARRA"}},
                                        b.textos)),
                registroDos(1202, {{1, "003"}, {437, "006"}, {440, "SIN LINEAS"}})});
    TraspasaPagEmp(s, carpeta, "001");
    EXPECT_EQ(filas(ranuras::ConEmpresaPagas), (std::vector<Fila>{Fila{"0000004"} + b.campos}));
    EXPECT_EQ(primeros(ranuras::ConEmpresaConceptos, 2),
              (std::vector<Fila>{{"0000004", "HOSTELERIA DE LA RIOJA Y "},
                                 {"0000004", "HOSTELERIA DE LA RIOJA Y "}}));

    // 0000006 has no concept lines and gets its extra pays all the same, beside the row of 0000004
    // from the earlier run.
    TraspasaPagEmp(s, carpeta, "003");
    EXPECT_EQ(primeros(ranuras::ConEmpresaPagas, 1), (std::vector<Fila>{{"0000004"}, {"0000006"}}));
    TraspasaPagEmp(s, carpeta, "1");
    EXPECT_EQ(filas(ranuras::ConEmpresaPagas).size(), 2u) << "a code of one character finds no company";
}

// A worker's months of Pag<c>.asc, records read whole, into the situation the run made for the DOS record.
TEST_F(PagasDosTest, AWorkersMonthsGoToItsSituation) {
    // Month 06 already exists with "99" and has to be replaced, not doubled; month 12 is not in
    // the file and must keep its row.
    const store::Tabla pagas = entorno.putTable(
        ranuras::ConTrabajadorPagas, {testkit::rowWith({{0, "06"}, {1, "00012"}, {2, "001"}, {3, "99"}}),
                                      testkit::rowWith({{0, "12"}, {1, "00012"}, {2, "001"}, {3, "12"}})});
    const Bloque b = bloque(6);
    // Month 03 belongs to DOS worker 006 and is passed over. Month 09 does belong to 005, but its
    // record is a character short, and here, unlike in the general file, such a record is not
    // read: three records remain of four.
    escribeDos("Pag001.asc",
               {registroDos(1041, junto({{1, "01"}, {3, "005"}}, b.textos)),
                registroDos(1041, {{1, "03"}, {3, "006"}}),
                registroDos(1041, junto({{1, "06"}, {3, "005"}}, b.textos))},
               registroDos(1040, {{1, "09"}, {3, "005"}}));
    const std::vector<RegistroDos> registros = carpeta.lee(PagasTrabajador("001"));
    ASSERT_EQ(registros.size(), 3u);
    // "005" selects the DOS records, while "00012" and "001" are the worker and situation written
    // in the key after the month.
    GrabarDatosPagas(*pagas, registros, "005", "00012", "001");
    EXPECT_EQ(filas(ranuras::ConTrabajadorPagas),
              (std::vector<Fila>{Fila{"01", "00012", "001"} + b.campos, Fila{"06", "00012", "001"} + b.campos,
                                 Fila{"12", "00012", "001", "12"} + QStringList(107)}));
}

} // namespace
} // namespace traspaso::prueba
