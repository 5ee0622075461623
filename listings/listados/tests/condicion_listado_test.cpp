// The listings' filters run as the listings run them: which payslips of each payroll kind, which sections
// and in which order the records come.
#include "entorno_listados.h"

#include "listings/listados/condicion_listado.h"
#include "listings/transferencias/consulta_historico.h"
#include "store/schema/campos.h"

namespace relavo::prueba {
namespace {

namespace H = campos::Historico;

// Runs the real filter and puts its condition behind the same joins that the listing build uses,
// so the tests check which records come out rather than the text of the SQL.
class Condicion : public EntornoListados {
protected:
    // The payslips the filter admits, as kind, month and worker, in the filter's order.
    QStringList admitidas(const SeleccionListado& s) {
        // Must come first: it fills the condition used in the query below. It also leaves the
        // group order in the fixture's state, where a test can look at it after the call.
        SeleccionHistorico(s, estado);
        const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
        // Not read by name, but the CHistorico of the query below exists through this object, so
        // it has to live until the rows are read.
        const ConsultaHistorico historico(*base, QStringLiteral("Historico"),
                                          sesion().RutaDatos + "N0000101.MDB");
        const auto filas = base->OpenRecordset(
            QStringLiteral(
                "SELECT CHistorico.Campo0, CHistorico.Campo1, CHistorico.Campo2 FROM CHistorico, "
                "TrabajadoresVar, TrabajadoresFijo WHERE CHistorico.Campo2 = TrabajadoresVar.Campo0 "
                "AND CHistorico.Campo3 = TrabajadoresVar.Campo1 AND TrabajadoresVar.Campo0 = "
                "TrabajadoresFijo.Campo0") +
                estado.condicion.sql,
            dao::dbOpenSnapshot, estado.condicion.parametros);
        QStringList nominas;
        // A record reads like "1 /03/00001". The blank that pads a one-digit kind is kept, so the
        // expected values need it too.
        for (; !filas->Eof(); filas->MoveNext())
            nominas << filas->value(0).toString() + u'/' + filas->value(1).toString() + u'/' +
                           filas->value(2).toString();
        return nominas;
    }

    static testkit::Row nomina(const char* tipo, const char* mes, const char* trabajador) {
        // The situation is fixed at "001", and the join requires a TrabajadoresVar row with that
        // number for the worker.
        return testkit::rowWith(
            {{H::campo0, tipo}, {H::campo1, mes}, {H::campo2, trabajador}, {H::campo3, "001"}});
    }
};

TEST_F(Condicion, EachTypeAndSubtypeTakesItsOwnKindsOnly) {
    // One payslip of each kind for the same worker, all in March except "31". Being in April, that
    // one comes last in the expected lists.
    historia({}, {nomina("1 ", "03", "00001"), nomina("2 ", "03", "00001"), nomina("30", "03", "00001"),
                  nomina("4 ", "03", "00001"), nomina("50", "03", "00001"), nomina("31", "04", "00001")});
    const struct {
        bool paga;
        SubtipoNomina subtipo;
        QStringList tipos;
    } casos[] = {
        {false, SubtipoNomina::Normal, {"1 "}},
        // Complementary payslips ("4 ") and arrears of extra pay are no arrears of the normal payroll.
        {false, SubtipoNomina::Atrasos, {"30", "31"}},
        {false, SubtipoNomina::Conjunta, {"1 ", "30", "31"}},
        {true, SubtipoNomina::Normal, {"2 "}},
        {true, SubtipoNomina::Atrasos, {"50"}},
        {true, SubtipoNomina::Conjunta, {"2 ", "50"}},
    };
    for (const auto& c : casos) {
        // Each case starts from a fresh selection, so no option carries over from the one before.
        SeleccionListado s = todo();
        s.paga = c.paga;
        s.subtipo = c.subtipo;
        QStringList tipos;
        // Keeps the part before the first slash, the kind.
        for (const QString& n : admitidas(s)) tipos << n.section(u'/', 0, 0);
        EXPECT_EQ(tipos, c.tipos) << c.paga << " " << int(c.subtipo);
    }
}

TEST_F(Condicion, TheWholeSectionRangeTakesWorkersWithoutSection) {
    // The three workers differ by section. The cases show it: the first drops out when the range
    // starts at "002", and the third, who has no section, appears only with the full range "001"
    // to "999". Narrowing either end is enough to leave that worker out.
    historia({}, {nomina("1 ", "03", "00001"), nomina("1 ", "03", "00002"), nomina("1 ", "03", "00003")});
    const struct {
        const char* desde;
        const char* hasta;
        QStringList trabajadores;
    } casos[] = {
        {"001", "999", {"00001", "00002", "00003"}},
        {"001", "998", {"00001", "00002"}},
        {"002", "999", {"00002"}},
    };
    for (const auto& c : casos) {
        SeleccionListado s = todo();
        s.seccionDesde = c.desde;
        s.seccionHasta = c.hasta;
        QStringList trabajadores;
        // Keeps what follows the second slash, the worker's number.
        for (const QString& n : admitidas(s)) trabajadores << n.section(u'/', 2);
        EXPECT_EQ(trabajadores, c.trabajadores) << c.desde << "-" << c.hasta;
    }
}

TEST_F(Condicion, OrderAndGroupsFollowTheOptions) {
    // April is stored before March for the first worker, so a result in stored order would not
    // pass.
    historia({}, {nomina("1 ", "04", "00001"), nomina("1 ", "03", "00001"), nomina("30", "03", "00001"),
                  nomina("1 ", "03", "00002"), nomina("1 ", "03", "00003")});
    const struct {
        bool porSecciones;
        bool porMes;
        std::array<int, 3> orden;
        QStringList nominas;
    } casos[] = {
        {false,
         false,
         {2, 12, 10},
         {"1 /03/00001", "30/03/00001", "1 /04/00001", "1 /03/00002", "1 /03/00003"}},
        {false,
         true,
         {1, 12, 10},
         {"1 /03/00001", "30/03/00001", "1 /04/00001", "1 /03/00002", "1 /03/00003"}},
        {true,
         false,
         {2, 10, 12},
         {"1 /03/00003", "1 /03/00001", "30/03/00001", "1 /04/00001", "1 /03/00002"}},
        {true,
         true,
         {1, 10, 12},
         {"1 /03/00003", "1 /03/00001", "30/03/00001", "1 /04/00001", "1 /03/00002"}},
    };
    // Grouping by month changes only the first entry of the group order, from 2 to 1; the records
    // come in the same order either way. Putting sections first swaps the other two entries and
    // brings the third worker, who has no section, to the front.
    for (const auto& c : casos) {
        SeleccionListado s = todo();
        // The joint subtype admits both kinds stored here, "1 " and "30", so their order within a
        // month can be checked as well.
        s.subtipo = SubtipoNomina::Conjunta;
        s.porSecciones = c.porSecciones;
        s.porMes = c.porMes;
        EXPECT_EQ(admitidas(s), c.nominas) << c.porSecciones << c.porMes;
        // Checks what the call in the line above left in the state, so it has to follow it.
        EXPECT_EQ(estado.OrdenListado, c.orden);
    }
}

TEST_F(Condicion, TypedRangesAreBoundNotSpliced) {
    historia({}, {nomina("1 ", "03", "00001")});
    SeleccionListado s = todo();
    // Spliced into the text, the quote would close the literal and the OR admit every payslip.
    s.trabajadorDesde = "x' OR '1'='1";
    // Bound as a value, the whole text is just a lower limit that sorts after "00001", so no
    // payslip is admitted.
    EXPECT_EQ(admitidas(s), QStringList());
}

} // namespace
} // namespace relavo::prueba
