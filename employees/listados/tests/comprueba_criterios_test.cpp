/*
 * Tests how CompruebaCriterio completes or refuses what was typed in the criteria fields of each
 * listing mode. The fixture fills the incident and concept tables with a few rows whose lowest and
 * highest codes are known. One test runs a table of cases and compares fields, message and focus
 * after each call; the other empties the tables and expects the fields to stay as typed.
 */
#include "employees/listados/comprueba_criterios.h"

#include "empresa_listados.h"
#include "platform/runtime/dates.h"
#include "store/schema/database_files.h"

#include <gtest/gtest.h>

namespace obrant::listados {
namespace {

// A day of March 2001, as the date Variant stored in the incident rows.
rt::Variant dia(int d) {
    return rt::Date{rt::daySerial(2001, 3, d)};
}

// Situation, concept and amounts are the same in every row, so only month, worker and name can
// make a case differ.
testkit::Row variable(const char* mes, const char* trabajador, const char* nombre) {
    return {mes, trabajador, nombre, "001", "004", "PLUS", "1,00", "1"};
}

// Gives 21 cells, campo0 to campo20, of which only the first five are named here.
testkit::Row convenio(const char* codigo, const char* nombre, const char* categoria, const char* nombreCat) {
    return testkit::rowWith(21, {{0, codigo}, {1, nombre}, {2, categoria}, {3, nombreCat}, {4, "001"}});
}

// The table rows are put in the constructor, so each test starts from the same data and may
// replace it.
class CompruebaCriterioTest : public EmpresaListados {
protected:
    CompruebaCriterioTest() {
        // The rows are not in code order: the lowest worker, 00003, is not first and the highest,
        // 00012, is not last. An empty field that takes the right one cannot have gone by row
        // position.
        s.putTable(ranuras::TincidenciasIT, {{"00012", "SOLA, RITA", "1", dia(1)},
                                             {"00003", "GIL, EVA", "1", dia(2)},
                                             {"00007", "PEREZ, ANA", "3", dia(3)}});
        // Worker 00007 has a row in TincidenciasIT but none here, so the case that types 7 in mode
        // MIncidenciasESP must be refused. The only worker, 00008, is both the lowest and the
        // highest.
        s.putTable(ranuras::TincidenciasESP, {{"00008", "RUIZ, LUIS", "1", dia(4)}});
        // In March the lowest worker stored his name as ZETA, above the other worker's name.
        s.putTable(ranuras::TIncidenciasVar,
                   {variable("03", "00008", "RUIZ, LUIS"), variable("03", "00007", "ZETA"),
                    variable("05", "00009", "NUEVO")});
        // The only row is of month 01, yet the cases expect months 5 and 10 to be accepted: in
        // MConTrabajador a month is completed without needing rows of its own, while
        // MIncidenciasVAR refuses month 4 for lack of them.
        s.putTable(ranuras::ConTrabajadorConceptos, {testkit::rowWith(20, {{0, "01"}, {1, "00007"}})});
        // The last category of agreement 0000001 is 02, while the last row of the table has 01, so
        // the two ways of choosing a "last" category give different results.
        s.putTable(ranuras::ConGeneralConceptos,
                   {convenio("0000001", "METAL", "01", "PEON"), convenio("0000001", "METAL", "02", "OFICIAL"),
                    convenio("0000002", "COMERCIO", "01", "DEPENDIENTE")});
    }
};

// Each check by mode and field: the fields it leaves, the message and the field that gets the focus back.
TEST_F(CompruebaCriterioTest, ChecksCompleteOrRefuseEachField) {
    const auto ejercicio =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s.session, schema::DatabaseKind::CompanyYear));
    using Campos = std::array<QString, 7>;
    const struct {
        Modo modo;
        int indice;
        Campos antes;
        bool porConceptos;
        // Fields left out are empty, so {} expects all seven to be cleared. A refused month in
        // MIncidenciasVAR clears both workers too, whereas a refused category leaves the agreement
        // in place.
        Campos despues;
        QString mensaje;
        // 0 where no field gets the focus back, which can go with a message: worker 9 in month 03
        // is completed to 00009 and kept, though the message says he has no incidents. His only
        // row is in month 05.
        int foco;
    } casos[] = {
        {Modo::MIncidencias, 1, {"", "12"}, false, {"", "00012", "SOLA, RITA"}, "", 0},
        {Modo::MIncidencias, 1, {}, false, {"", "00003", "GIL, EVA"}, "", 0},
        {Modo::MIncidencias, 3, {}, false, {"", "", "", "00012", "SOLA, RITA"}, "", 0},
        {Modo::MIncidencias,
         1,
         {"", "5", "X"},
         false,
         {},
         "No existe ese trabajador o no tiene incidencias registradas",
         1},
        {Modo::MIncidenciasESP,
         3,
         {"", "", "", "7", "X"},
         false,
         {},
         "No hay incidencias registradas o no existe este Trabajador",
         3},
        {Modo::MIncidenciasESP, 3, {}, false, {"", "", "", "00008", "RUIZ, LUIS"}, "", 0},
        {Modo::MIncidenciasVAR, 1, {"", "3"}, false, {"", "03", "Marzo"}, "", 0},
        {Modo::MIncidenciasVAR, 1, {}, false, {"", "05", "Mayo"}, "", 0},
        {Modo::MIncidenciasVAR,
         1,
         {"", "4", "", "00007", "ZETA", "00008", "RUIZ, LUIS"},
         false,
         {},
         "No hay Incidencias en ese mes",
         1},
        // An empty worker takes the month's lowest (highest) worker and the name stored with him.
        {Modo::MIncidenciasVAR, 3, {"", "03", "Marzo"}, false, {"", "03", "Marzo", "00007", "ZETA"}, "", 0},
        {Modo::MIncidenciasVAR,
         5,
         {"", "03", "Marzo"},
         false,
         {"", "03", "Marzo", "", "", "00008", "RUIZ, LUIS"},
         "",
         0},
        {Modo::MIncidenciasVAR, 3, {"", "", "", "", "X"}, false, {}, "", 0},
        {Modo::MIncidenciasVAR,
         3,
         {"", "03", "Marzo", "9"},
         false,
         {"", "03", "Marzo", "00009"},
         " No existe ese trabajador o no tiene incidencias ",
         0},
        {Modo::MConTrabajador, 1, {"", "5"}, false, {"", "05", "Mayo"}, "", 0},
        {Modo::MConTrabajador, 1, {"", "10"}, false, {"", "10", "Optubre"}, "", 0},
        {Modo::MConTrabajador, 1, {"", "0", "Mayo"}, false, {}, "", 1},
        {Modo::MConTrabajador, 3, {"", "", "", ""}, false, {"", "", "", "00007", "PEREZ GOMEZ, ANA"}, "", 0},
        {Modo::MConTrabajador,
         5,
         {"", "", "", "", "", "abc"},
         false,
         {"", "", "", "", "", "00008", "RUIZ LOPEZ, LUIS"},
         "",
         0},
        {Modo::MConTrabajador,
         3,
         {"", "", "", "99999"},
         false,
         {"", "", "", "99999"},
         " No existe ese Trabajador ",
         0},
        {Modo::MConGeneral, 1, {"", "1"}, false, {"", "0000001", "METAL"}, "", 0},
        {Modo::MConGeneral, 3, {}, false, {"", "", "", "0000002", "COMERCIO"}, "", 0},
        {Modo::MConGeneral, 1, {"", "9", "X"}, false, {}, "No Existe ese Convenio", 1},
        // An empty category takes the agreement's last one, not the table's.
        {Modo::MConGeneral,
         3,
         {"", "0000001", "METAL"},
         true,
         {"", "0000001", "METAL", "02", "OFICIAL"},
         "",
         0},
        {Modo::MConGeneral,
         3,
         {"", "0000001", "METAL", "1"},
         true,
         {"", "0000001", "METAL", "01", "PEON"},
         "",
         0},
        {Modo::MConGeneral,
         3,
         {"", "0000001", "METAL", "7", "X"},
         true,
         {"", "0000001", "METAL"},
         "No Existe esa Categoría",
         3},
        {Modo::MConGeneral, 3, {"", "", "", "1"}, true, {}, "Debe Introducir un Convenio", 1},
        {Modo::Desconocido, 1, {"", "1"}, false, {"", "1"}, "", 0},
    };
    for (const auto& c : casos) {
        // All cases fail on the same lines, so the trace tells which mode, field and typed text
        // was running.
        SCOPED_TRACE(QString("mode %1, field %2, \"%3\"")
                         .arg(int(c.modo))
                         .arg(c.indice)
                         .arg(c.antes[c.indice])
                         .toStdString());
        // Made anew for each case, because the check changes the criteria in place.
        Criterios criterios;
        criterios.texto = c.antes;
        criterios.porConceptos = c.porConceptos;
        const Aviso aviso = CompruebaCriterio(s.session, *ejercicio, c.modo, c.indice, criterios);
        // Compares all seven fields, so a check that alters a field it should leave alone fails as
        // well.
        EXPECT_EQ(criterios.texto, c.despues);
        EXPECT_EQ(aviso.mensaje, c.mensaje);
        EXPECT_EQ(aviso.foco, c.foco);
    }
}

// With no rows in the table a mode reads, its checks leave the fields as typed.
TEST_F(CompruebaCriterioTest, EmptyTablesLeaveTheFieldsAlone) {
    const auto ejercicio =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s.session, schema::DatabaseKind::CompanyYear));
    // One table for each mode tried below, replaced by one without rows.
    for (ranuras::Ranura r :
         {ranuras::TincidenciasIT, ranuras::ConTrabajadorConceptos, ranuras::ConGeneralConceptos})
        s.putTable(r);
    for (Modo modo : {Modo::MIncidencias, Modo::MConTrabajador, Modo::MConGeneral}) {
        Criterios criterios;
        // With the fixture's rows, a 9 in this field is refused in MConGeneral with "No Existe ese
        // Convenio"; with the table empty it has to stay and give no message.
        criterios.texto = {"", "9", "", "", "", "", ""};
        const Aviso aviso = CompruebaCriterio(s.session, *ejercicio, modo, 1, criterios);
        // The mode is added to the failure text, since the loop has no trace of its own.
        EXPECT_EQ(criterios[1], "9") << int(modo);
        EXPECT_EQ(aviso.mensaje, "");
    }
}

} // namespace
} // namespace obrant::listados
