/*
 * Checks the way from a marked row of Mta2 to a panel line and back. LeeMarcados reads the marked
 * rows, LineaPanel lays each out in fixed columns, ClaveDeLinea cuts the key out again, and
 * MarcaMovimiento or DesmarcaMovimientos changes the mark of the row with that key. Each test on
 * the fixture builds its own tables, so marks changed in one do not reach another.
 */
#include "documents/red/panel_red.h"

#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace red {
namespace {

namespace M = campos::Mta2;

// A blank after the cause is ignored, so "1 " still gives Alta, but "01" is not taken for 1, and a
// lower-case code gets an empty description.
TEST(PanelRed, TheDescriptionGoesByTheCauseFirst) {
    const struct {
        const char* codigo;
        const char* causa;
        const char* descripcion;
    } casos[] = {
        {"MA", "1", "Alta"},
        {"MA", "1 ", "Alta"},
        {"MB", "54", "Baja no voluntaria"},
        // A variation kept with a baja's cause is told by the cause.
        {"MR", "51", "Baja voluntaria del trabajador cuenta ajena"},
        {"MR", "00", "Eliminación de bajas consolidadas"},
        {"CD", "00", "Duplicados de TA2"},
        {"MA", "01", ""},
        {"mg", "00", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(DescripcionMovimiento(c.codigo, c.causa), c.descripcion) << c.causa;
}

// The surname is cut from 21 characters to its column of 15. The empty name after it still takes
// 15 blanks, so the description starts at character 58 whatever the names.
TEST(PanelRed, TheLineKeepsItsColumnsAndGivesTheKeyBack) {
    const MovimientoMarcado alta{{"00012", "001", "15/01/03", "MA", "1"}, "FERNANDEZ-CASTELLANOS", ""};
    const QString linea = LineaPanel(alta);
    EXPECT_EQ(linea, QStringLiteral("00012 001 15/01/03 MA 1  FERNANDEZ-CASTE %1 Alta")
                         .arg(QString(15, u' '))
                         .leftJustified(117));
    EXPECT_EQ(linea.size(), 117);
    // The cause fills two columns, so "1" stands in the line as "1 " and has to come back without
    // the blank to equal the key.
    EXPECT_EQ(ClaveDeLinea(linea), alta.clave);
    EXPECT_EQ(ClaveDeLinea(QString()), ClaveMovimiento{});
}

// Mta2 of company 00001: an alta whose one-letter cause a code list kept with a blank after it, a baja, and a
// variation of another worker.
class MarcasRed : public ::testing::Test {
protected:
    MarcasRed() {
        base = testkit::buildTables(carpeta.dataFolder(), "NOM00001.MDB", schema::DatabaseKind::Company,
                                    {{"Mta2",
                                      {fila("00012", rt::DateSerial(2003, 1, 15), "MA", "1 ", "x", "ANA"),
                                       fila("00012", rt::DateSerial(2003, 1, 20), "MB", "54", "x", ""),
                                       fila("00031", rt::DateSerial(2003, 1, 25), "MC", "00", "", "LUIS")}}});
        mta2 = base->OpenRecordset("Mta2", dao::dbOpenTable);
    }

    static testkit::Row fila(const char* trabajador, rt::Date fecha, const char* codigo, const char* causa,
                             const char* marca, const char* nombre) {
        return testkit::rowWith(78, {{M::campo0, trabajador},
                                     {M::campo1, "001"},
                                     {M::campo2, fecha},
                                     {M::campo3, codigo},
                                     {M::campo4, causa},
                                     {M::campo6, nombre},
                                     {M::campo7, "PEREZ"},
                                     {M::campo77, marca}});
    }
    // The first 56 characters end with the name column, which leaves the description out; trimming
    // drops the blanks of an empty name.
    QStringList lineas() {
        QStringList l;
        for (const MovimientoMarcado& m : LeeMarcados(*base)) l << LineaPanel(m).left(56).trimmed();
        return l;
    }

    // Members are destroyed in reverse order, so the recordset and the database go before the
    // folder that holds their file.
    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Database> base;
    std::shared_ptr<dao::Recordset> mta2;
};

TEST_F(MarcasRed, MarksAreSetAndClearedByTheKeyOfTheLine) {
    EXPECT_EQ(lineas(), (QStringList{"00012 001 15/01/03 MA 1  PEREZ           ANA",
                                     "00012 001 20/01/03 MB 54 PEREZ"}));
    EXPECT_TRUE(MarcaMovimiento(*mta2, {"00031", "001", "25/01/03", "MC", "00"}, true));
    // The alta's line shows its cause without the blank kept after it.
    EXPECT_TRUE(MarcaMovimiento(*mta2, ClaveDeLinea(LineaPanel(LeeMarcados(*base)[0])), false));
    // A date one day off finds no row; that miss and the empty key below answer false without an
    // error.
    EXPECT_FALSE(MarcaMovimiento(*mta2, {"00031", "001", "26/01/03", "MC", "00"}, true));
    EXPECT_FALSE(MarcaMovimiento(*mta2, {}, false));
    EXPECT_EQ(lineas(), (QStringList{"00012 001 20/01/03 MB 54 PEREZ",
                                     "00031 001 25/01/03 MC 00 PEREZ           LUIS"}));
}

TEST_F(MarcasRed, ClearingEveryMarkIsAllOrNothing) {
    const std::vector<ClaveMovimiento> claves{{"00012", "001", "15/01/03", "MA", "1"},
                                              {"00099", "001", "15/01/03", "MA", "1"},
                                              {"00012", "001", "20/01/03", "MB", "54"}};
    {
        // The update fails only on the MB row, the last key, when the first row has already been
        // cleared. Two lines afterwards show that this first change was undone. The second call,
        // with the failure gone, clears both and passes over worker 00099, who has no row.
        testkit::FailingTable falla(carpeta.dataFolder() + "NOM00001.MDB", "Mta2", "UPDATE",
                                    "OLD.campo3 = 'MB'");
        EXPECT_THROW(DesmarcaMovimientos(*mta2, claves), rt::Error);
    }
    EXPECT_EQ(lineas().size(), 2);
    DesmarcaMovimientos(*mta2, claves);
    EXPECT_EQ(lineas(), QStringList());
}

} // namespace
} // namespace red
