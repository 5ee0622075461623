/*
 * Checks how two surnames and a name are joined as "surnames, name" and shortened when long, and
 * that the call trims the caller's own strings.
 */
#include "general/core/compone_nombre.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

QString letras(int n, char c) {
    return QString(n, QLatin1Char(c));
}

// The surnames are measured first: 20 + 1 + 17 = 38 characters cut the second to three letters and
// a point, 20 + 1 + 16 = 37 do not. Then the whole: JOSE makes 15 + 1 + 15 + 2 + 4 = 37 and stays,
// JUAN JOSE makes 42 and becomes initials.
TEST(ComponeNombre, ShortensTheSecondSurnameAndThenTheNameToKeepBelowThirtySevenCharacters) {
    const struct {
        QString apellido1;
        QString apellido2;
        QString nombre;
        QString resultado;
    } casos[] = {
        {"  GARCIA ", " LOPEZ", " JUAN ", "GARCIA LOPEZ, JUAN"},
        {letras(20, 'A'), letras(17, 'B'), "JUAN", letras(20, 'A') + " BBB., JUAN"},
        {letras(20, 'A'), letras(16, 'B'), "JUAN", letras(20, 'A') + " " + letras(16, 'B') + ", J. "},
        {letras(15, 'A'), letras(15, 'B'), "JOSE", letras(15, 'A') + " " + letras(15, 'B') + ", JOSE"},
        {letras(15, 'A'), letras(15, 'B'), "JUAN JOSE", letras(15, 'A') + " " + letras(15, 'B') + ", J. J."},
        {letras(15, 'A'), letras(15, 'B'), "ENCARNACION", letras(15, 'A') + " " + letras(15, 'B') + ", E. "},
        {letras(30, 'A'), letras(30, 'B'), "MARIA LUISA", letras(30, 'A') + " BBB., M. L."},
        {"", "", "", ""},
    };
    for (const auto& c : casos) {
        // Copies, because the call trims its arguments in place and the table is const.
        QString apellido1 = c.apellido1, apellido2 = c.apellido2, nombre = c.nombre;
        EXPECT_EQ(general::ComponeNombre(apellido1, apellido2, nombre), c.resultado)
            << c.apellido1.toStdString();
    }
}

TEST(ComponeNombre, LeavesTheCallersTextsTrimmed) {
    QString apellido1 = "  RUIZ ", apellido2 = " ", nombre = " ANA  ";
    general::ComponeNombre(apellido1, apellido2, nombre);
    EXPECT_EQ(apellido1, "RUIZ");
    EXPECT_EQ(apellido2, "");
    EXPECT_EQ(nombre, "ANA");
}

} // namespace
