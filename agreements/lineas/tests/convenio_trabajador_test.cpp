/*
 * Stores, reads and deletes an employee's month of agreement lines and its extras record, and
 * compares what is left on file. The fixture seeds lines for three employee months and extras
 * records for two of them. Each test works through the session's recordsets or through the
 * database handle `anio`, and the result is read back with SQL over `anio`, so the comparison is
 * with stored rows and not with what a recordset holds. Injected table failures show that an
 * interrupted write or delete leaves both tables as they were.
 */
#include "agreements/lineas/convenio_trabajador.h"

#include "agreements/extras/extras_convenio.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/session_fixture.h"

#include "general/core/bas_general.h"

#include <gtest/gtest.h>

namespace pactor {
namespace {

namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

// Month, worker and situation of the seeded month that has two lines and an extras record. The
// other seeded rows differ from it in month or in worker, so a write that reaches beyond its key
// shows up in the lists.
const ClaveMes kMarzo{"03", "00001", "001"};

// A stored line of 20 fields. The 17 texts of a LineaConcepto lie in campo3 to campo19, so the
// amount is the last field; the twelve marks, campo7 to campo18, are not filled here.
testkit::Row linea(const char* mes, const char* trabajador, const char* numero, const char* tipo,
                   const char* importe) {
    return testkit::rowWith(20, {{cc::campo0, mes},
                                 {cc::campo1, trabajador},
                                 {cc::campo2, "001"},
                                 {cc::campo3, numero},
                                 {cc::campo4, "CONCEPTO"},
                                 {cc::campo5, tipo},
                                 {cc::campo6, "A"},
                                 {cc::campo19, importe}});
}

// An extras record with its key and campo51, the one value that registros() reads back.
testkit::Row pagas(const char* mes, const char* trabajador, const char* anios) {
    return testkit::rowWith(
        111, {{cp::campo0, mes}, {cp::campo1, trabajador}, {cp::campo2, "001"}, {cp::campo51, anios}});
}

// The same kind of line as the grid hands over, so `numero` may be empty: that makes the
// numberless row a save has to skip.
LineaConcepto nueva(const QString& numero, const QString& tipo, const QString& importe) {
    LineaConcepto l(CamposLinea);
    l[LineaNumero] = numero;
    l[LineaTexto] = QStringLiteral("NUEVO");
    l[LineaTipo] = tipo;
    l[LineaAbono] = QStringLiteral("A");
    l[LineaPrimeraMarca] = QStringLiteral("X");
    l[LineaImporte] = importe;
    return l;
}

// The extras boxes with the first seniority step's years.
QStringList cajasConAnios(const QString& anios) {
    QStringList cajas(extras::NumeroCajas);
    // Box 64 is the one stored in campo51: a month saved with cajasConAnios("10") is read back by
    // registros() as "03 00001 10".
    cajas[64] = anios;
    return cajas;
}

class ConvenioTrabajadorTest : public ::testing::Test {
protected:
    // The company is set first because ruta() gives the path of the active company's year, and the
    // database is opened last, once both tables have been put there.
    ConvenioTrabajadorTest() {
        f.setCompany({"00001", "EMPRESA", "01", "01/03/01", "N", "166,386"});
        f.putTable(ranuras::ConTrabajadorConceptos,
                   {linea("03", "00001", "001", "TM", "1000"), linea("03", "00001", "004", "L", "5"),
                    linea("04", "00001", "001", "TM", "1100"), linea("03", "00002", "001", "TM", "900")});
        f.putTable(ranuras::ConTrabajadorPagas, {pagas("03", "00001", "03"), pagas("03", "00002", "05")});
        anio = dao::DBEngine::OpenDatabase(ruta());
    }

    QString ruta() const { return schema::activeDatabasePath(f.session, schema::DatabaseKind::CompanyYear); }
    TablasMes tablas() {
        return {*f.session.tabla(ranuras::ConTrabajadorConceptos),
                *f.session.tabla(ranuras::ConTrabajadorPagas)};
    }
    // Every line as "month worker number kind amount", and every extras record as "month worker years".
    QStringList lineas() {
        return consulta("campo0, campo1, campo3, campo5, campo19", "ConTrabajadorConceptos");
    }
    QStringList registros() { return consulta("campo0, campo1, campo51", "ConTrabajadorPagas"); }
    // The snapshot is opened anew at each call, so it shows what is stored at that moment. An
    // empty last field still gets its separator: a line without an amount reads "03 00001 020 F01
    // ", with the blank at the end.
    QStringList consulta(const char* campos, const char* tabla) {
        const auto filas = anio->OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY campo0, campo1, campo2, campo3").arg(campos, tabla),
            dao::dbOpenSnapshot);
        QStringList todas;
        for (; !filas->Eof(); filas->MoveNext()) {
            QStringList fila;
            for (int c = 0; c < filas->Fields().Count(); ++c) fila << general::QuitaNulo(filas->value(c));
            todas << fila.join(u' ');
        }
        return todas;
    }

    testkit::SessionFixture<> f{"01"};
    std::shared_ptr<dao::Database> anio;
};

TEST_F(ConvenioTrabajadorTest, TheMonthsLinesComeInNumberOrderFromTheNumberAsked) {
    dao::Recordset& c = *f.session.tabla(ranuras::ConTrabajadorConceptos);
    c.AddNew();
    for (int campo = 0; campo < 4; ++campo)
        c.setValue(campo, QStringList({"03", "00001", "001", "002"})[campo]);
    c.Update();
    c.AddNew();
    // The same month again, now with a blank for its number: a row on file that LineasMes must not
    // return.
    for (int campo = 0; campo < 4; ++campo)
        c.setValue(campo, QStringList({"03", "00001", "001", " "})[campo]);
    c.Update();
    const auto numeros = [](const std::vector<LineaConcepto>& ls) {
        QStringList n;
        for (const LineaConcepto& l : ls) n << l[LineaNumero] + "/" + l[LineaTipo] + "/" + l[LineaImporte];
        return n;
    };
    EXPECT_EQ(numeros(LineasMes(*anio, kMarzo)), QStringList({"001/TM/1000", "002//", "004/L/5"}))
        << "a Null field reads empty; a line without a number is none";
    // The number asked for is itself included, and 001, which comes before it, is not.
    EXPECT_EQ(numeros(LineasMes(*anio, kMarzo, "002")), QStringList({"002//", "004/L/5"}));
    EXPECT_TRUE(LineasMes(*anio, {"05", "00001", "001"}).empty());
}

// Replacing takes 001 and the old 004 away. Of the four rows given, the empty one is skipped and
// the second 004 overwrites the first, so amount 8 stays and not 7. The extras go from 03 to 10,
// while worker 00002 and month 04 keep theirs.
TEST_F(ConvenioTrabajadorTest, TheWholeMonthReplacesItsLinesAndExtrasAndNothingElse) {
    TablasMes t = tablas();
    GrabaMes(t, *anio, kMarzo,
             {nueva("004", "N", "7"), nueva("", "", ""), nueva("020", "F01", ""), nueva("004", "N", "8")},
             cajasConAnios("10"), true);
    EXPECT_EQ(lineas(), QStringList({"03 00001 004 N 8", "03 00001 020 F01 ", "03 00002 001 TM 900",
                                     "04 00001 001 TM 1100"}))
        << "a row without a number is no line; of two rows of one number the later stays";
    EXPECT_EQ(registros(), QStringList({"03 00001 10", "03 00002 05"}));
}

// Without replacing (the first save into an empty table), an extras record on file stays as it is.
TEST_F(ConvenioTrabajadorTest, WritingTheMonthWithoutReplacingKeepsItsExtras) {
    TablasMes t = tablas();
    GrabaMes(t, *anio, kMarzo, {nueva("009", "FI", "3")}, cajasConAnios("10"), false);
    EXPECT_EQ(lineas().filter("03 00001"),
              QStringList({"03 00001 001 TM 1000", "03 00001 004 L 5", "03 00001 009 FI 3"}));
    EXPECT_EQ(registros(), QStringList({"03 00001 03", "03 00002 05"}));
    // Month 06 has no extras record, so this time the boxes are stored, with "02".
    GrabaMes(t, *anio, {"06", "00001", "001"}, {nueva("001", "TM", "1")}, cajasConAnios("02"), false);
    EXPECT_EQ(registros(), QStringList({"03 00001 03", "03 00002 05", "06 00001 02"}))
        << "a missing one is made";
}

// A failure at the last write of each step leaves the month as it was.
TEST_F(ConvenioTrabajadorTest, AFailedWriteLeavesTheStoredMonthAsItWas) {
    const QStringList antesLineas = lineas();
    const QStringList antesRegistros = registros();
    TablasMes t = tablas();
    const std::vector<std::function<void()>> pasos = {
        [&] { GrabaMes(t, *anio, kMarzo, {nueva("004", "N", "7")}, cajasConAnios("10"), true); },
        [&] {
            // Month 05 has no extras record, so GrabaLineaMes must insert one and runs into the
            // failure. With kMarzo it would leave the existing record alone and nothing would
            // fail.
            GrabaLineaMes(t, {"05", "00001", "001"}, nueva("004", "N", "7"), cajasConAnios("10"));
        },
    };
    for (std::size_t paso = 0; paso < pasos.size(); ++paso) {
        testkit::FailingTable falla(ruta(), "ConTrabajadorPagas", "INSERT");
        EXPECT_THROW(pasos[paso](), rt::Error) << paso;
        EXPECT_EQ(lineas(), antesLineas) << paso;
        EXPECT_EQ(registros(), antesRegistros) << paso;
    }
    {
        // The month's lines are deleted in the same call, so they too must still be there when the
        // delete of the extras record fails; the two comparisons at the end check it.
        testkit::FailingTable falla(ruta(), "ConTrabajadorPagas", "DELETE");
        EXPECT_THROW(BorraMes(*anio, kMarzo), rt::Error);
    }
    {
        testkit::FailingTable falla(ruta(), "ConTrabajadorConceptos", "DELETE", "OLD.campo3 = '004'");
        EXPECT_THROW(BorraLineasMes(t.conceptos, kMarzo, {"001", "004"}), rt::Error);
    }
    EXPECT_EQ(lineas(), antesLineas);
    EXPECT_EQ(registros(), antesRegistros);
}

// Saving a single line never touches an extras record on file: March keeps 03 although the boxes
// say 10. Month 04 had none and gets one with 12. GrabaPagasMes is the call that overwrites,
// taking March from 03 to 20.
TEST_F(ConvenioTrabajadorTest, ALineReplacesItsNumberAndMakesTheMissingExtras) {
    TablasMes t = tablas();
    GrabaLineaMes(t, kMarzo, nueva("004", "LV", "6"), cajasConAnios("10"));
    GrabaLineaMes(t, {"04", "00001", "001"}, nueva("002", "FI", "1"), cajasConAnios("12"));
    EXPECT_EQ(lineas(), QStringList({"03 00001 001 TM 1000", "03 00001 004 LV 6", "03 00002 001 TM 900",
                                     "04 00001 001 TM 1100", "04 00001 002 FI 1"}));
    EXPECT_EQ(registros(), QStringList({"03 00001 03", "03 00002 05", "04 00001 12"}));
    GrabaPagasMes(t.pagas, kMarzo, cajasConAnios("20"));
    EXPECT_EQ(registros(), QStringList({"03 00001 20", "03 00002 05", "04 00001 12"}));
}

// Whichever of the lines and the extras record a month has goes; a month with neither is told.
TEST_F(ConvenioTrabajadorTest, DeletingAMonthTakesWhicheverItHas) {
    // The new rows take the place of the seeded records, so worker 00002 has none left and
    // registros() can end empty. Now March has lines and extras, month 05 just extras, month 04
    // just lines and month 06 neither.
    f.putTable(ranuras::ConTrabajadorPagas, {pagas("03", "00001", "03"), pagas("05", "00001", "01")});
    const struct {
        ClaveMes clave;
        bool habia;
    } casos[] = {{kMarzo, true},
                 {{"05", "00001", "001"}, true},
                 {{"04", "00001", "001"}, true},
                 {{"06", "00001", "001"}, false}};
    for (const auto& c : casos) EXPECT_EQ(BorraMes(*anio, c.clave), c.habia) << c.clave.mes.toStdString();
    EXPECT_EQ(lineas(), QStringList({"03 00002 001 TM 900"}));
    EXPECT_TRUE(registros().isEmpty());
    // The answer lists the numbers really deleted: 050 is not on file, so it is left out and
    // raises no error.
    EXPECT_EQ(BorraLineasMes(*f.session.tabla(ranuras::ConTrabajadorConceptos), {"03", "00002", "001"},
                             {"001", "050"}),
              QStringList({"001"}));
    EXPECT_TRUE(lineas().isEmpty());
}

} // namespace
} // namespace pactor
