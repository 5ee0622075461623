/*
 * Checks the two control digits of a bank account, the first worked out from entity and office,
 * the second from the account number. One table drives the validation, which returns the right
 * digits as a number and sends a message through a callback when the typed ones differ. The last
 * test reads the digits as text.
 */
#include "general/core/cuenta_bancaria.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

struct Cuenta {
    const char* entidad;
    const char* oficina;
    const char* digitos; // as typed
    const char* numero;
    int esperado;    // the digits the code should have, as a number
    bool incorrecta; // the message is shown
    const char* caso;
};

// A digit is 11 less the remainder of its sum over 11: 280 leaves 5 and gives 6, while 231 leaves
// 0 and the resulting 11 is written 0.
const Cuenta kCuentas[] = {
    {"1234", "5678", "06", "1234567890", 6, false, "sums 231 and 280: remainders 0 and 5"},
    {"1234", "5678", "60", "1234567890", 6, true, "digits swapped: refused, the right pair all the same"},
    {"2100", "0418", "45", "0200051332", 45, false, "an account of a bank"},
    {"2100", "0418", "54", "0200051332", 45, true, "the same account with the digits swapped"},
    {"2100", "0418", "45", "0200051333", 41, true, "one digit of the number changed"},
    {"2100", "0419", "45", "0200051332", 95, true, "one digit of the office changed"},
    {"0000", "0000", "00", "0000000000", 0, false, "all zeros"},
    {"0000", "0000", "01", "0000000040", 1, false, "remainder 1 gives 10, written 1"},
    {"1234", "5678", "6", "1234567890", 6, true, "one typed character against 06"},
    {"1234", "5678", "", "1234567890", 6, true, "no digits typed"},
    {"12", "5678", "76", "1234567890", 76, false, "a short entity gets no zeros in front"},
    {"12ab", "5678", "06", "1234567890", 6, false, "letters count as 0: 12ab5678 sums as 12005678"},
    {"1234", "5678", "0X", "1234567890", 6, true, "a letter typed among the digits"},
    {"1234", "5678", "06", "123456789", 6, false, "a short number: the missing tenth counts 0"},
};

TEST(ValidaCuentaBancaria, TellsTheDigitsAndWarnsWhenTheTypedOnesDiffer) {
    for (const Cuenta& c : kCuentas) {
        QStringList avisos;
        const int digitos = general::ValidaCuentaBancaria(c.entidad, c.oficina, c.digitos, c.numero,
                                                          [&](const QString& m) { avisos << m; });
        // The right digits come back even when the typed pair is refused.
        EXPECT_EQ(digitos, c.esperado) << c.caso;
        // Comparing whole lists also proves that the message comes once, and not at all for a
        // right pair.
        EXPECT_EQ(avisos, c.incorrecta ? QStringList{general::MensajeCuentaIncorrecta} : QStringList{})
            << c.caso;
    }
}

TEST(ValidaCuentaBancaria, WritesAFirstDigitZeroOut) {
    // As a number this pair is just 6; the text keeps both places.
    EXPECT_EQ(general::DigitosControlCuenta("1234", "5678", "1234567890"), "06");
    EXPECT_EQ(general::DigitosControlCuenta("", "", ""), "00");
}

} // namespace
