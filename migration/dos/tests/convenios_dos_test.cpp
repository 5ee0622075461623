/*
 * Writes agreement files of fixed-width records, runs TraspasaConGen or TraspasaConEmp over them
 * and compares the whole table with the expected rows. The helper linea builds a record and fila
 * the row it should become, so a test states only what varies between lines. The general table
 * starts with two rows, one that the first test's file writes over and one that it must leave
 * alone, while the company table starts empty.
 */
#include "entorno_dos.h"

#include "migration/dos/convenios_dos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// A line of the general file (98 bytes) or of a company's (82): agreement, category, category name, line,
// concept, kind, credit or deduction, position 37, the CC and HE mark, nine marks and the amount.
QByteArray linea(int longitud, const QString& convenio, const QString& categoria, const QString& linea,
                 const QString& concepto, const QString& tipo, const QString& marcas,
                 const QString& importe) {
    // The "99" at 20, the "S" at 37 and the "ZZZZ" at 55 appear in no expected row, so a field cut
    // too wide or a mark read one place early is noticed.
    return registroDos(longitud, {{1, convenio},
                                  {4, categoria},
                                  {6, "OFICIAL 1A"},
                                  {20, "99"},
                                  {22, linea},
                                  {25, concepto},
                                  {33, tipo},
                                  {36, "A"},
                                  {37, "S"},
                                  {38, marcas},
                                  {48, importe},
                                  {55, "ZZZZ"}});
}

// Fields 0 to 20 of a line written from such a record.
Fila fila(const QString& clave, const QString& categoria, const QString& linea, const QString& concepto,
          const QString& tipo, const QStringList& marcas, const QString& importe) {
    // New keys are expected with "CONVENIO" in field 1 too, although no record holds that word;
    // the extra-pay transfer is what writes an agreement's name there. The category name keeps its
    // blanks, 14 characters from position 6 to 19.
    return Fila{clave, "CONVENIO", categoria, "OFICIAL 1A    ", linea, concepto, tipo, "A"} + marcas +
           Fila{"", importe};
}

// Eleven fields from ten characters: the CC and HE mark fills two fields and the nine other marks
// one each.
const QStringList sinMarcas(11);

class ConveniosDosTest : public EntornoDos {
protected:
    ConveniosDosTest() {
        // The first row has the key of a record in the file below and an X in field 19 that the
        // transfer must clear. The second has a key the file lacks.
        entorno.putTable(
            ranuras::ConGeneralConceptos,
            {testkit::rowWith({{0, "0000001"}, {1, "CONVENIO"}, {2, "01"}, {4, "001"}, {19, "X"}}),
             testkit::rowWith({{0, "0000005"}, {1, "OTRO"}, {2, "01"}, {4, "001"}})});
    }
};

TEST_F(ConveniosDosTest, GeneralLinesAreWrittenFieldByFieldOnTheirKey) {
    const int L = 98;
    // The records vary one rule at a time: a blank kind becomes VAR, "F" becomes FI, "SC" becomes
    // empty, and "TM" and a small "f" stay. Only a capital S sets a mark.
    escribeDos("ConGen.asc",
               {linea(L, "001", "01", "001", "SAL.BASE", "   ", "SSNSNSNSNs", "  95000"),
                linea(L, "001", "01", "002", "PLUS    ", "F  ", " NNNNNNNNN", "1500,50"),
                linea(L, "012", "02", "001", "DIETAS  ", "SC ", "NSSSSSSSSS", "       "),
                linea(L, "012", "02", "002", "TRANSP. ", "TM ", "S        S", "     12"),
                linea(L, "012", "02", "003", "MINUSC. ", "f  ", "s        S", "      1")},
               // The last record's last byte, which is never read, is missing.
               linea(L, "013", "01", "001", "ULTIMO  ", "   ", "", "").left(97));
    TraspasaConGen(s, carpeta);
    // From "SSNSNSNSNs": the first S gives two X, the next eight characters alternate X and empty,
    // and the small s at the end gives none.
    const QStringList x = {"X", "X", "X", "", "X", "", "X", "", "X", "", ""};
    EXPECT_EQ(
        filas(ranuras::ConGeneralConceptos),
        (std::vector<Fila>{
            fila("0000001", "01", "001", "SAL.BASE", "VAR", x, "95000"),
            fila("0000001", "01", "002", "PLUS    ", "FI", sinMarcas, "1500,50"),
            Fila{"0000005", "OTRO", "01", "", "001"} + QStringList(16), // not in the file: kept
            fila("0000012", "02", "001", "DIETAS  ", "", Fila{"", ""} + QStringList(9, "X"), ""),
            fila("0000012", "02", "002", "TRANSP. ", "TM", Fila{"X", "X"} + QStringList(8) + Fila{"X"}, "12"),
            fila("0000012", "02", "003", "MINUSC. ", "f", QStringList(10) + Fila{"X"}, "1"),
            fila("0000013", "01", "001", "ULTIMO  ", "VAR", sinMarcas, ""),
        }));

    // Again over the same file: the same lines; a later record of a key writes over an earlier one.
    const auto antes = filas(ranuras::ConGeneralConceptos);
    // The keys now exist, so this run must edit their rows instead of adding them again.
    TraspasaConGen(s, carpeta);
    EXPECT_EQ(filas(ranuras::ConGeneralConceptos), antes);
    escribeDos("ConGen.asc", {linea(L, "001", "01", "001", "PRIMERO ", "   ", "", ""),
                              linea(L, "001", "01", "001", "SEGUNDO ", "   ", "", "")});
    TraspasaConGen(s, carpeta);
    EXPECT_EQ(filas(ranuras::ConGeneralConceptos).front()[5], "SEGUNDO ");
    // The file now holds a single key, yet the lines from the earlier file stay: the transfer
    // removes nothing.
    EXPECT_EQ(filas(ranuras::ConGeneralConceptos).size(), antes.size());
}

TEST_F(ConveniosDosTest, AnEmptyOrMissingFileChangesNothing) {
    const auto antes = filas(ranuras::ConGeneralConceptos);
    // The run without a file has to come first, since escribeDos then creates it, empty, for the
    // second run.
    TraspasaConGen(s, carpeta);
    escribeDos("ConGen.asc", {});
    TraspasaConGen(s, carpeta);
    EXPECT_EQ(filas(ranuras::ConGeneralConceptos), antes);
}

// A write that fails at the third line leaves none of the file's lines.
TEST_F(ConveniosDosTest, AStepThatFailsHalfWayLeavesTheTableAsItWas) {
    const int L = 98;
    // Agreement 002 is not in the table yet, so its lines go in as inserts, the operation set to
    // fail. Two are already in when the third raises the error, and both must be gone afterwards.
    escribeDos("ConGen.asc", {linea(L, "002", "01", "001", "UNO     ", "   ", "", ""),
                              linea(L, "002", "01", "002", "DOS     ", "   ", "", ""),
                              linea(L, "002", "01", "003", "TRES    ", "   ", "", "")});
    const auto antes = filas(ranuras::ConGeneralConceptos);
    {
        const testkit::FailingTable falla(s.RutaDatos + schema::kGeneralFile, "ConGeneralConceptos", "INSERT",
                                          "NEW.campo4 = '003'");
        EXPECT_THROW(TraspasaConGen(s, carpeta), rt::Error);
    }
    EXPECT_EQ(filas(ranuras::ConGeneralConceptos), antes);
}

// A company's file, ConE + the DOS code + .asc, of 82-byte records, into the company's agreement lines.
TEST_F(ConveniosDosTest, CompanyLinesComeFromTheDosCompanysOwnFile) {
    entorno.putTable(ranuras::ConEmpresaConceptos);
    const int L = 82;
    escribeDos("ConE001.asc", {linea(L, "003", "01", "001", "SAL.BASE", "   ", "S", "  80000"),
                               linea(L, "003", "01", "002", "PLUS    ", "F  ", "", "")});
    // A second company's file lies beside the first; its agreement 009 must not turn up in the
    // rows of company 001.
    escribeDos("ConE002.asc", {linea(L, "009", "01", "001", "OTRA    ", "   ", "", "")});
    TraspasaConEmp(s, carpeta, "001");
    EXPECT_EQ(filas(ranuras::ConEmpresaConceptos),
              (std::vector<Fila>{
                  fila("0000003", "01", "001", "SAL.BASE", "VAR", Fila{"X", "X"} + QStringList(9), "80000"),
                  fila("0000003", "01", "002", "PLUS    ", "FI", sinMarcas, "")}));
    TraspasaConEmp(s, carpeta, "004");
    EXPECT_EQ(filas(ranuras::ConEmpresaConceptos).size(), 2u)
        << "a DOS company without a file changes nothing";
}

} // namespace
} // namespace traspaso::prueba
