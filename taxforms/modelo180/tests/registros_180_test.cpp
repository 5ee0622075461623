// The form-180 lessor record's year of accrual and withholding percentage, and the values it refuses.
#include "taxforms/modelo180/registros_180.h"

#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace modelo180 {
namespace {

Arrendador180 arrendador() {
    Arrendador180 a;
    a.clave = "1";
    a.nif = "12345678Z";
    a.nombre = "Ruiz Gil, Pedro";
    a.base = 1000;
    a.retencion = 150;
    a.porcentaje = "15";
    return a;
}

// The year of accrual takes its century and is compared with the year box as a year: the return's own year
// is "0000", as no year is, blank or a single "0".
TEST(Arrendador180, TheYearOfAccrualWithItsCentury) {
    const struct {
        const char* devengo;
        const char* anio;
        const char* escrito;
    } casos[] = {
        {"98", "1999", "1998"}, {"99", "1999", "0000"},   {"00", "1999", "2000"}, {"01", "1999", "2001"},
        {"", "1999", "0000"},   {"1999", "1999", "0000"}, {"01", "2001", "0000"}, {"00", "2001", "2000"},
        {"0", "1999", "0000"},  {"0", "2001", "0000"},
    };
    for (const auto& c : casos) {
        Arrendador180 a = arrendador();
        a.devengo = c.devengo;
        EXPECT_EQ(RegistroArrendador180(a, "A08000001", c.anio).mid(109, 4), c.escrito)
            << c.devengo << " in " << c.anio;
    }
}

TEST(Arrendador180, ThePercentageInHundredths) {
    for (const auto& [porcentaje, escrito] : {std::pair{"15", "1500"}, std::pair{"7,5", "0750"},
                                              std::pair{"", "0000"}, std::pair{"99,99", "9999"}}) {
        Arrendador180 a = arrendador();
        a.porcentaje = porcentaje;
        EXPECT_EQ(RegistroArrendador180(a, "A08000001", "1999").mid(92, 4), escrito) << porcentaje;
    }
}

// The base's sign position takes its mark from the twelve months' sum, also when it rounds to zero; the
// declarant's total is the sum of the whole units its lessor records carry.
TEST(Arrendador180, TheBasesSignIsThatOfItsSum) {
    const struct {
        double base;
        const char* escrito; // positions 79-92
    } casos[] = {{-0.4, "N0000000000000"}, {-1234.4, "N0000000001234"}, {1234.5, " 0000000001235"}};
    Totales180 totales;
    for (const auto& c : casos) {
        Arrendador180 a = arrendador();
        a.base = c.base;
        EXPECT_EQ(RegistroArrendador180(a, "A08000001", "1999").mid(78, 14), c.escrito) << c.base;
        totales.suma(a);
    }
    EXPECT_EQ(RegistroDeclarante180({"00001", "", "", ""}, {}, totales, "1999").mid(144, 16),
              " 000000000000001")
        << "-0 - 1234 + 1235";
}

// What the record cannot carry refuses it, naming the lessor and the field with its positions.
TEST(Arrendador180, ValuesThatDoNotFitAreRefused) {
    const struct {
        const char* caso;
        void (*cambia)(Arrendador180&);
        int error;
        const char* texto;
    } casos[] = {
        {"a percentage of 100", [](Arrendador180& a) { a.porcentaje = "100"; }, 6,
         "Arrendador 12345678Z (Ruiz Gil, Pedro), el porcentaje de retención (posiciones 93 a 96)"},
        {"a negative percentage", [](Arrendador180& a) { a.porcentaje = "-5"; }, 5,
         "el porcentaje de retención (posiciones 93 a 96): el importe -500 es negativo"},
        {"a base of fourteen digits", [](Arrendador180& a) { a.base = -12345678901234; }, 6,
         "la base de retención (posiciones 80 a 92)"},
        {"a year of one digit", [](Arrendador180& a) { a.devengo = "5"; }, 5,
         "el ejercicio de devengo (posiciones 110 a 113): \"5\" no es un año de dos cifras"},
    };
    for (const auto& c : casos) {
        Arrendador180 a = arrendador();
        c.cambia(a);
        try {
            RegistroArrendador180(a, "A08000001", "1999");
            ADD_FAILURE() << c.caso;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.error) << c.caso;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.texto)))
                << c.caso << ": " << error.description().toStdString();
        }
    }
}

} // namespace
} // namespace modelo180
