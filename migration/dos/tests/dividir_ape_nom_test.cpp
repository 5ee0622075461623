#include "migration/dos/dividir_ape_nom.h"

#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace traspaso {
namespace {

struct Caso {
    const char* completo;
    const char* ape1;
    const char* ape2;
    const char* nombre;
};

TEST(DividirApeNom, SplitsSurnamesAndFirstName) {
    const Caso casos[] = {
        {"GARCIA LOPEZ, JUAN", "GARCIA", "LOPEZ", "JUAN"},
        {"GARCIA LOPEZ JUAN", "GARCIA", "LOPEZ", "JUAN"},
        {"GARCIA LOPEZ JUAN CARLOS", "GARCIA", "LOPEZ", "JUAN CARLOS"},
        {"DE LA FUENTE GARCIA, ANA MARIA", "DE LA FUENTE", "GARCIA", "ANA MARIA"},
        {"GARCIA DEL RIO PEDRO", "GARCIA", "DEL RIO", "PEDRO"},
        {"de los Santos Ruiz, Elena", "de los Santos", "Ruiz", "Elena"},
        {"GARCIA", "", "", "GARCIA"},
        {"GARCIA JUAN", "GARCIA", "", "JUAN"},
        {"GARCIA, JUAN", "GARCIA", "", "JUAN"},
        {"DE LA FUENTE", "", "", "DE LA FUENTE"},
        {"GARCIA DE LA FUENTE", "GARCIA", "", "DE LA FUENTE"},
        {"GARCIA GARCIA", "", "", "GARCIA"},
        {"GARCIA LOPEZ,", "GARCIA", "LOPEZ", ""},
        {"GARCIA   LOPEZ   JUAN", "GARCIA", "LOPEZ", "  JUAN"},
        {"", "", "", ""},
        {"   ", "", "", "   "},
        // Particles are whole words only; the comma form keeps the blanks after the first name.
        {"DELGADO LASO PEDRO", "DELGADO", "LASO", "PEDRO"},
        {"De La Torre Diaz, Luis  ", "De La Torre", "Diaz", "Luis  "},
        {"RUIZ PEREZ MARIA  ", "RUIZ", "PEREZ", "MARIA  "},
        // A DOS name column with leading blanks is cut where its words are.
        {"  GARCIA LOPEZ JUAN", "GARCIA", "LOPEZ", "JUAN"},
        {"  GARCIA JUAN", "GARCIA", "", "JUAN"},
        {"GARCIA\tLOPEZ JUAN", "GARCIA\tLOPEZ", "", "JUAN"},
    };
    for (const Caso& c : casos) {
        QString ape1 = "x", ape2 = "y", nombre = c.completo;
        DividirApeNom(ape1, ape2, nombre);
        EXPECT_EQ(QStringList({ape1, ape2, nombre}), QStringList({c.ape1, c.ape2, c.nombre}))
            << '"' << c.completo << '"';
    }
}

} // namespace
} // namespace traspaso
