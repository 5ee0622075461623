/*
 * Checks which row MueveRegistro reaches, starting either on a row or from a Seek that found none,
 * and with no code, a code, a blank code or a key of two fields. Each test builds its table in a
 * temporary folder; those that expect a move first put the table in its starting state with Seek,
 * then compare the fields of the row reached. The fixture's company table serves the single-field
 * cases.
 */
#include "general/ui/navega_registro.h"

#include "store/schema/database_files.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace general {
namespace {

using M = Movimiento;
constexpr int kSinRegistroActual = 3021;

// Companies 00003, 00012 and 00020 in key order.
class NavegaRegistroTest : public ::testing::Test {
protected:
    std::shared_ptr<dao::Recordset> tabla(const testkit::Rows& filas) {
        return testkit::buildTable(carpeta.path() + "/", schema::kGeneralFile, schema::DatabaseKind::General,
                                   {"Empresas", filas});
    }
    // Must stay above `empresas`, whose initializer builds its table in this folder. Members are
    // destroyed in reverse order, so the table is let go before the folder is removed.
    QTemporaryDir carpeta;
    std::shared_ptr<dao::Recordset> empresas = tabla({{"00003"}, {"00012"}, {"00020"}});
};

// Where the table stands before the move: on a row, or on none after a Seek of a code that names no row.
struct Caso {
    const char* desde;
    bool enFila;
    M movimiento;
    // Empty braces mean no code at all, which is not the same as "" or "  ", a blank code.
    std::optional<QString> codigo;
    const char* llega; // nullptr: the move raises 3021
};

TEST_F(NavegaRegistroTest, MovesInKeyOrderHoldingAtTheEndsAndFromACodeNotOnFile) {
    // From 00010, which is not on file, a step on raises without a code, reaches 00012 with its
    // own code and 00003 with a blank one. From 00025 a step on finds nothing after it and stops
    // at 00020.
    const Caso casos[] = {
        {"00012", true, M::Inicio, {}, "00003"},         {"00012", true, M::Fin, {}, "00020"},
        {"00012", true, M::Anterior, {}, "00003"},       {"00012", true, M::Siguiente, {}, "00020"},
        {"00003", true, M::Anterior, {}, "00003"},       {"00020", true, M::Siguiente, {}, "00020"},
        {"00010", false, M::Inicio, {}, "00003"},        {"00010", false, M::Siguiente, {}, nullptr},
        {"00010", false, M::Anterior, {}, nullptr},      {"00010", false, M::Siguiente, "00010", "00012"},
        {"00010", false, M::Anterior, "00010", "00003"}, {"00025", false, M::Siguiente, "00025", "00020"},
        {"00001", false, M::Anterior, "00001", "00003"}, {"00010", false, M::Siguiente, "  ", "00003"},
        {"00010", false, M::Anterior, "", "00020"},
    };
    for (const Caso& c : casos) {
        empresas->Seek("=", QString(c.desde));
        // Confirms the starting state, since a Seek that found a row by mistake would let the
        // plain step succeed and leave the code untested.
        ASSERT_EQ(empresas->NoMatch(), !c.enFila) << c.desde;
        const int error =
            testkit::raisedError([&] { EXPECT_TRUE(MueveRegistro(*empresas, c.movimiento, c.codigo)); });
        if (!c.llega) {
            EXPECT_EQ(error, kSinRegistroActual) << c.desde << " " << int(c.movimiento);
            // After the error there is no current row whose value could be compared.
            continue;
        }
        ASSERT_EQ(error, 0) << c.desde << " " << int(c.movimiento);
        EXPECT_EQ(empresas->value(0).toString(), c.llega) << c.desde << " " << int(c.movimiento);
    }
}

// A key of two fields: the rows beside a pair that names none are those of its own first field first.
TEST_F(NavegaRegistroTest, AKeyOfSeveralFieldsGoesToTheRowsBesideIt) {
    const auto formulas =
        testkit::buildTable(carpeta.path() + "/", schema::kGeneralFile, schema::DatabaseKind::General,
                            {"FormulasGen", {{"0000001", "01"}, {"0000001", "05"}, {"0000002", "01"}}});
    const struct {
        std::vector<rt::Variant> clave;
        M movimiento;
        QStringList llega;
    } casos[] = {
        {{"0000001", "03"}, M::Siguiente, {"0000001", "05"}},
        {{"0000001", "03"}, M::Anterior, {"0000001", "01"}},
        {{"0000001", "07"}, M::Siguiente, {"0000002", "01"}},
        {{"0000003", "01"}, M::Siguiente, {"0000002", "01"}},
        {{" ", ""}, M::Siguiente, {"0000001", "01"}},
    };
    for (const auto& c : casos) {
        formulas->Seek("=", c.clave);
        // Without a current row the plain step raises 3021, which is what brings the key into
        // play.
        ASSERT_TRUE(formulas->NoMatch());
        EXPECT_TRUE(MueveRegistro(*formulas, c.movimiento, c.clave));
        EXPECT_EQ(QStringList({formulas->value(0).toString(), formulas->value(1).toString()}), c.llega)
            << (c.clave[0].toString() + c.clave[1].toString()).toStdString();
    }
}

TEST_F(NavegaRegistroTest, AnEmptyTableIsNotMoved) {
    // Lets go of the fixture's table before the same file is built again without rows.
    empresas.reset();
    const auto vacia = tabla({});
    for (M m : {M::Inicio, M::Anterior, M::Siguiente, M::Fin})
        EXPECT_FALSE(MueveRegistro(*vacia, m, QString()));
}

} // namespace
} // namespace general
