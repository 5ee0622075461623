/*
 * Checks the holiday pay of a payslip: first the amount worked out from the vacation rows of the
 * incident matrix, then the way it is written as concept 185. The cases fill the state by hand
 * with a vacation total and incident rows, so no database is involved.
 */
#include "datos_calculo.h"
#include "payroll/calculo/importe_vacaciones.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// An incident row: the loader's type (text for sick leave, 11 and 12 as numbers) and the days in the month.
struct Incidencia {
    rt::Variant tipo;
    double dias;
};

// Rows are numbered from 1, with the type in column 1 and the days in column 3. The vacation total
// goes in as text, the form in which the state holds its amounts.
EstadoCalculo conIncidencias(const char* moneda, const char* totalVacaciones,
                             const std::vector<Incidencia>& filas) {
    EstadoCalculo estado = datos_calculo::estado(moneda, "08", "02");
    estado.TotalesNomina(11) = QString(totalVacaciones);
    int fila = 0;
    for (const Incidencia& i : filas) {
        ++fila;
        estado.MatrizIncidencias(fila, 1) = i.tipo;
        estado.MatrizIncidencias(fila, 3) = i.dias;
    }
    return estado;
}

// Only rows of numeric type 11 count, and their days are added before multiplying: 3 + 5 days at
// 1500,00 / 30 give 400,00. The divisor stays 30 even for 31 days: 1550,00 / 30 * 31 = 1601,67. In
// pesetas 100000 / 30 rounds to 3333.
TEST(CalculaImporteVacaciones, VacationDaysAtAThirtiethOfTheVacationTotal) {
    const struct {
        const char* nombre;
        const char* moneda;
        const char* total;
        std::vector<Incidencia> filas;
        const char* importe;
    } casos[] = {
        {"two vacations of 3 and 5 days", "E", "1500,00", {{11.0, 3}, {11.0, 5}}, "400,00"},
        {"strike and sick-leave rows do not count",
         "E",
         "1500,00",
         {{QStringLiteral("1"), 10}, {12.0, 4}, {11.0, 2}, {QStringLiteral("2"), 6}},
         "100,00"},
        {"a zero vacation total gives no amount", "E", "", {{11.0, 8}}, ""},
        {"thirty days make the month whatever its length", "E", "1550,00", {{11.0, 31}}, "1601,67"},
        {"pesetas to whole units", "P", "100000", {{11.0, 1}}, "3333"},
        {"no vacation row", "E", "1500,00", {}, ""},
    };
    for (const auto& c : casos) {
        const EstadoCalculo estado = conIncidencias(c.moneda, c.total, c.filas);
        EXPECT_EQ(CalculaImporteVacaciones(estado), c.importe) << c.nombre;
    }
}

// Column 17 keeps the full 400,00 while columns 19, 21 and 23 hold it less what column 20 says was
// paid: 400,00 - 150,00 = 250,00. With 500,00 paid the result would be negative, and the cells
// stay empty.
TEST(CalculaVacaciones, WritesConcept185NetOfWhatWasPaid) {
    const struct {
        const char* nombre;
        const char* pagado;
        const char* importe;
    } casos[] = {
        {"nothing paid", "", "400,00"},
        {"an arrears run takes off what was paid", "150,00", "250,00"},
        {"more paid than due leaves it empty", "500,00", ""},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = conIncidencias("E", "1500,00", {{11.0, 8}});
        auto& m = estado.MatrizConceptos;
        m(185, 2) = QStringLiteral("VACACION");
        m(185, 15) = QStringLiteral("X");
        // A value left here beforehand shows that the calculation empties the cell.
        m(185, 18) = 3.0;
        m(185, 20) = QString(c.pagado);
        CalculaVacaciones(estado);
        EXPECT_EQ(m(185, 1).toString(), "185") << c.nombre;
        EXPECT_EQ(m(185, 4).toString(), "A") << c.nombre;
        EXPECT_EQ(m(185, 17).toString(), "400,00") << c.nombre;
        EXPECT_TRUE(celdaVacia(m(185, 18))) << c.nombre;
        for (const int columna : {19, 21, 23}) EXPECT_EQ(m(185, columna).toString(), c.importe) << c.nombre;
        // The concept's own text and marks stay.
        EXPECT_EQ(m(185, 2).toString(), "VACACION") << c.nombre;
        EXPECT_EQ(m(185, 15).toString(), "X") << c.nombre;
    }
}

// A row of type 12 is not a vacation, so concept 185 does not even get its number and the line
// stays off the payslip.
TEST(CalculaVacaciones, WithoutAVacationRowNothingIsWritten) {
    EstadoCalculo estado = conIncidencias("E", "1500,00", {{12.0, 3}});
    CalculaVacaciones(estado);
    EXPECT_TRUE(celdaVacia(estado.MatrizConceptos(185, 1)));
    EXPECT_TRUE(celdaVacia(estado.MatrizConceptos(185, 17)));
}

} // namespace
