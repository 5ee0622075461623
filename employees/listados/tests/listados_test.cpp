/*
 * Generates the concept and incident listings and reads back the work table they fill.
 * ListadosTest seeds lines in scrambled order over the workers of its base fixture, so the
 * expected rows prove sorting, selection and the blanking of repeated keys. The returned Listado
 * says where the rows went and carries the title and headings in descripcion, which small helpers
 * unpack. Other tests cover a listing that fails while writing and the names of the incident
 * codes.
 */
#include "employees/listados/listado_conceptos.h"
#include "employees/listados/listado_incidencias.h"

#include "empresa_listados.h"
#include "platform/runtime/dates.h"
#include "testkit/failing_table.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace obrant::listados {
namespace {

// A concept line of an employee: month, employee, situation, concept and its short text.
testkit::Row lineaEmpleado(const char* mes, const char* empleado, const char* situacion, const char* concepto,
                           const char* texto) {
    return testkit::rowWith(
        20, {{0, mes}, {1, empleado}, {2, situacion}, {3, concepto}, {4, texto}, {19, "10,00"}});
}

// A concept line of a general agreement: agreement, category, concept.
testkit::Row lineaConvenio(const char* convenio, const char* nombre, const char* categoria,
                           const char* nombreCat, const char* concepto) {
    // Field 20, the last of 21, holds a value found nowhere else in the row, so a test can tell
    // that the line's end reached the last column.
    return testkit::rowWith(21, {{0, convenio},
                                 {1, nombre},
                                 {2, categoria},
                                 {3, nombreCat},
                                 {4, concepto},
                                 {5, "TEXTO"},
                                 {6, "FIJ"},
                                 {7, "A"},
                                 {8, "X"},
                                 {20, "99,00"}});
}

class ListadosTest : public EmpresaListados {
protected:
    ListadosTest() {
        // Stored out of order: the listings must sort by employee, month, situation and concept.
        // Employee 00009 has a line but no worker record, and the two lines of month 02 must drop
        // out when month 01 is asked for.
        s.putTable(ranuras::ConTrabajadorConceptos, {lineaEmpleado("02", "00007", "002", "004", "PLUS"),
                                                     lineaEmpleado("01", "00007", "001", "010", "HORAS"),
                                                     lineaEmpleado("01", "00009", "001", "004", "PLUS"),
                                                     lineaEmpleado("01", "00007", "001", "004", "PLUS"),
                                                     lineaEmpleado("02", "00007", "001", "004", "PLUS")});
        // A leftover row: a listing that appended instead of replacing would show one row too
        // many.
        s.putTable(ranuras::ListadosTRA, {{"VIEJA"}});
        // Category 02 of agreement 0000001 has two concepts, so the listing by agreement must fold
        // two lines into one row, while the one by concepts must show both.
        s.putTable(ranuras::ConGeneralConceptos,
                   {lineaConvenio("0000002", "COMERCIO", "01", "DEPENDIENTE", "001"),
                    lineaConvenio("0000001", "METAL", "02", "OFICIAL", "004"),
                    lineaConvenio("0000001", "METAL", "01", "PEON", "001"),
                    lineaConvenio("0000001", "METAL", "02", "OFICIAL", "001")});
        s.putTable(ranuras::Listados);
    }

    // The first `campos` fields of each row of the listing's work table, in the order the grid shows them.
    static std::vector<QStringList> filas(const Listado& l, int campos) {
        const auto tabla = dao::DBEngine::OpenDatabase(l.base)->OpenRecordset(l.tabla, dao::dbOpenTable);
        return testkit::rowsOf(*tabla, campos);
    }
    static QString titulo(const Listado& l) { return l.descripcion.at(l.descripcion.size() - 2).toString(); }
    // Entry 0 holds the number of columns as text, and each column then takes three entries, the
    // heading first. Two columns are read from entries 1 and 4.
    static QStringList cabeceras(const Listado& l) {
        QStringList todas;
        for (int k = 0; k < l.descripcion.at(0).toString().toInt(); ++k)
            todas << l.descripcion.at(1 + 3 * k).toString();
        return todas;
    }
};

// Each employee variant: its rows by its keys, each key shown where it changes, the employee named by his
// composed name or, without a record, by his code; its columns and title.
TEST_F(ListadosTest, EmployeeConceptListingsGroupTheirKeys) {
    // Which keys are blanked depends on the variant: the first blanks a repeated situation, the
    // second and third show it on every row. In the first, a change in an outer key brings the
    // inner ones back: situation 001 reappears when the month turns to 02, and month 01 when the
    // employee turns to 00009.
    const struct {
        const char* variante;
        bool porMes;
        const char* hasta;
        std::vector<QStringList> filas;
        QString primeras;
        QString titulo;
    } casos[] = {
        {"all months, range",
         false,
         "00009",
         {{"01", "PEREZ GOMEZ, ANA", "001", "004"},
          {"", "", "", "010"},
          {"02", "", "001", "004"},
          {"", "", "002", "004"},
          {"01", "00009", "001", "004"}},
         "Mes Trabajador Sit Con CFA Tipo a/d cc",
         "Conceptos del trabajador PEREZ GOMEZ, ANA al trabajador 00009 "},
        {"all months, one",
         false,
         "00007",
         {{"01", "001", "004", "PLUS"},
          {"", "001", "010", "HORAS"},
          {"02", "001", "004", "PLUS"},
          {"", "002", "004", "PLUS"}},
         "Mes Sit Con CFA Tipo A/D CC HE",
         "Conceptos del trabajador PEREZ GOMEZ, ANA "},
        {"one month, range",
         true,
         "00009",
         {{"PEREZ GOMEZ, ANA", "001", "004", "PLUS"},
          {"", "001", "010", "HORAS"},
          {"00009", "001", "004", "PLUS"}},
         "Trabajador Sit Con CFA Tipo a/d cc he",
         "Conceptos del trabajador PEREZ GOMEZ, ANA al trabajador 00009 de Enero  "},
        {"one month, one",
         true,
         "00007",
         {{"001", "004", "PLUS", ""}, {"", "010", "HORAS", ""}},
         "Situación Concepto CFA Tipo a/d cc he hne",
         "Conceptos del trabajador PEREZ GOMEZ, ANA de Enero "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.variante);
        Criterios criterios;
        // Slots 1 and 2 hold the month and its name, 3 and 4 the first employee, 5 and 6 the last.
        // The same employee at both ends gives the layout without an employee column. The month is
        // filled in even when porMes is false, and the expected rows of month 02 show that it is
        // then ignored.
        criterios.texto = {"",
                           "01",
                           "Enero",
                           "00007",
                           "PEREZ GOMEZ, ANA",
                           c.hasta,
                           QString(c.hasta) == "00009" ? "00009" : "PEREZ GOMEZ, ANA"};
        criterios.porMes = c.porMes;
        const Listado l = GeneraListadoConceptos(s.session, 3, criterios);
        EXPECT_EQ(l.tabla, "ListadosTRA");
        EXPECT_EQ(filas(l, 4), c.filas) << "the earlier listing's row is gone";
        // Blanks plus one gives the number of headings to compare: seven blanks in the first case
        // mean eight headings. This works while none of those headings has a blank inside.
        EXPECT_EQ(cabeceras(l).mid(0, c.primeras.count(' ') + 1).join(' '), c.primeras);
        EXPECT_EQ(cabeceras(l).last(), "Importe");
        EXPECT_EQ(titulo(l), c.titulo);
        EXPECT_EQ(l.filas, long(c.filas.size()));
    }
}

TEST_F(ListadosTest, AgreementListingsByAgreementAndByCategory) {
    Criterios criterios;
    // Here slots 1 to 4 hold the first and last agreement, each with its name. With porConceptos
    // set, further down, slots 3 and 4 hold a category instead.
    criterios.texto = {"", "0000001", "METAL", "0000002", "COMERCIO", "", ""};
    Listado l = GeneraListadoConceptos(s.session, 1, criterios);
    EXPECT_EQ(l.tabla, "Listados");
    EXPECT_EQ(filas(l, 4), std::vector<QStringList>({{"0000001", "METAL", "01", "PEON"},
                                                     {"", "", "02", "OFICIAL"},
                                                     {"0000002", "COMERCIO", "01", "DEPENDIENTE"}}));
    EXPECT_EQ(cabeceras(l),
              QStringList({"Nº de Convenio", "Descripción", "Categoría", "Categoría Profesional"}));
    EXPECT_EQ(titulo(l), "Listados de Conceptos Generales");

    criterios.texto = {"", "0000001", "METAL", "02", "OFICIAL", "", ""};
    criterios.porConceptos = true;
    l = GeneraListadoConceptos(s.session, 1, criterios);
    EXPECT_EQ(filas(l, 6), std::vector<QStringList>({{"001", "TEXTO", "FIJ", "A", "X", ""},
                                                     {"004", "TEXTO", "FIJ", "A", "X", ""}}));
    // The columns start at field 4 of the stored line, so column 16 shows field 20, the last one.
    EXPECT_EQ(filas(l, 17)[0][16], "99,00");
    EXPECT_EQ(cabeceras(l).size(), 17);
    EXPECT_EQ(titulo(l), "Listados de Conceptos Generales por Categorias");

    // No stored line falls between these agreements, and the previous call left two rows that must
    // be cleared.
    criterios.texto = {"", "0000003", "", "0000004", "", "", ""};
    criterios.porConceptos = false;
    l = GeneraListadoConceptos(s.session, 1, criterios);
    EXPECT_EQ(l.filas, 0);
    EXPECT_EQ(filas(l, 1), std::vector<QStringList>()) << "an empty selection leaves the table empty";
}

// A listing that fails half way leaves the work table with the earlier listing, whole.
TEST_F(ListadosTest, AFailedListingLeavesTheEarlierOne) {
    s.putTable(ranuras::ListadosNOM, {{"00003", "ANTERIOR"}});
    s.putTable(ranuras::TincidenciasIT, {{"00007", "PEREZ, ANA", "1", rt::Date{rt::daySerial(2001, 3, 5)}},
                                         {"00008", "RUIZ, LUIS", "4", rt::Date{rt::daySerial(2001, 3, 9)}}});
    {
        // The inner block limits the failure to the first call: once falla is destroyed, the same
        // listing can be generated below.
        testkit::FailingTable falla(s.session.RutaDatos + "NOM00001.MDB", "ListadosNOM", "INSERT");
        EXPECT_NE(
            testkit::raisedError([&] { GeneraTablaPen(s.session, Modo::MIncidencias, "00001", "00009"); }),
            0);
    }
    const auto tabla = dao::DBEngine::OpenDatabase(s.session.RutaDatos + "NOM00001.MDB")
                           ->OpenRecordset("ListadosNOM", dao::dbOpenTable);
    EXPECT_EQ(testkit::rowsOf(*tabla, 2), std::vector<QStringList>({{"00003", "ANTERIOR"}}));

    // The repeated call now replaces the earlier row, which shows that the failed attempt left the
    // table usable.
    const Listado l = GeneraTablaPen(s.session, Modo::MIncidencias, "00001", "00009");
    EXPECT_EQ(filas(l, 5), std::vector<QStringList>(
                               {{"00007", "PEREZ, ANA", "1 Enfermedad", "05/03/2001", ""},
                                {"00008", "RUIZ, LUIS", "4 Recaida de Enfermedad", "09/03/2001", ""}}));
}

// The two functions number their types separately: 1 is an illness in one and holidays in the
// other. An unknown or empty code gives an empty text, and 12 is not taken for a 1 by its first
// digit.
TEST(TiposIncidencia, EachCodeWithItsName) {
    const struct {
        const char* codigo;
        const char* baja;
        const char* especial;
    } casos[] = {{"1", "1 Enfermedad", "1 Vacaciones"},
                 {"2", "2 Maternidad", "2 Huelga"},
                 {"3", "3 Accidente", ""},
                 {"4", "4 Recaida de Enfermedad", ""},
                 {"5", "5 Recaidad de Accidente", ""},
                 {"6", "", ""},
                 {"", "", ""},
                 {"12", "", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(CargaTiposIT(c.codigo), c.baja) << c.codigo;
        EXPECT_EQ(CargaTiposEspeciales(c.codigo), c.especial) << c.codigo;
    }
}

} // namespace
} // namespace obrant::listados
