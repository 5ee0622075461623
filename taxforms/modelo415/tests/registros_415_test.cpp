// The form-415 declarant record's telephone, and the counts and amounts its records refuse.
#include "taxforms/modelo415/registros_415.h"

#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace modelo415 {
namespace {

const Empresa415 empresa{"00007", "08600", "B1234567", "Construcciones Peña", "93-456 78 90 ext. 12"};

std::array<QString, 2> casillas() {
    return {"1000", "2000"};
}

// Every digit of the whole text, not only of its first ten characters, up to the field's ten.
TEST(Declarante415, TheTelephoneTakesTheDigitsOfTheWholeText) {
    EXPECT_EQ(RegistroDeclarante415(empresa, casillas(), {}).mid(98, 10), "9345678901");
    Empresa415 corto = empresa;
    corto.telefono = "91-555 12";
    EXPECT_EQ(RegistroDeclarante415(corto, casillas(), {}).mid(98, 10), "9155512   ");
}

// What a record cannot carry refuses it, naming the company or the party and the field with its positions.
TEST(Declarante415, CountsAndAmountsThatDoNotFitAreRefused) {
    const auto declarante = [](int casilla, const QString& valor, int entidadesC = 0) {
        return [=] {
            std::array<QString, 2> c = casillas();
            c[std::size_t(casilla)] = valor;
            Totales415 totales;
            totales.grupos[0].partes = entidadesC;
            RegistroDeclarante415(empresa, c, totales);
        };
    };
    const auto parte = [](const QString& importe) {
        return [=] {
            RegistroParte415({"C", "12345678Z", "Ruiz", "08001", "Barcelona", "Mayor", "1", importe},
                             empresa);
        };
    };
    const struct {
        const char* caso;
        std::function<void()> graba;
        int error;
        const char* texto;
    } casos[] = {
        {"a count of 123456 in five places", declarante(0, "1000", 123456), 6,
         "Empresa 00007, el número de entidades C (posiciones 45 a 49): el importe 123456 no cabe en 5 "
         "cifras"},
        {"a negative amount of box 06", declarante(1, "-20"), 5,
         "Empresa 00007, la casilla 06 (posiciones 32 a 44): el importe -20 es negativo"},
        {"a party's negative amount", parte("-1235"), 5,
         "Declarado 12345678Z (Ruiz), el importe de las operaciones (posiciones 130 a 142)"},
        {"a party's amount of fourteen digits", parte("12345678901234"), 6,
         "el importe de las operaciones (posiciones 130 a 142)"},
    };
    for (const auto& c : casos) {
        try {
            c.graba();
            ADD_FAILURE() << c.caso;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.error) << c.caso;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.texto)))
                << c.caso << ": " << error.description().toStdString();
        }
    }
}

} // namespace
} // namespace modelo415
