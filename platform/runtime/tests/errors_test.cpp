/*
 * Checks the error texts and the exception that raise throws. A number without a text of its own
 * gets the generic one, and the arguments passed along fill the gaps in a text.
 */
#include "platform/runtime/error.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(Errors, EveryNumberTheSystemUsesHasItsOwnText) {
    // Number 1 stands for the numbers without a text; a listed number that lost its own would
    // return the same string and fail here.
    const QString generic = errorText(1);
    for (int n :
         {3,    5,    6,    7,    9,    11,   13,   52,   53,   54,   55,   57,   58,   61,   62,   63,
          67,   68,   70,   71,   72,   75,   76,   91,   94,   340,  380,  424,  429,  438,  482,  3011,
          3012, 3015, 3021, 3022, 3024, 3044, 3058, 3163, 3170, 3211, 3260, 3265, 3315, 3376, 3420, 3421})
        EXPECT_NE(errorText(n), generic) << n;
}

TEST(Errors, TextsAndArguments) {
    EXPECT_EQ(errorText(13), "No coinciden los tipos");
    EXPECT_EQ(errorText(94), "Uso no válido de Null");
    EXPECT_EQ(errorText(53), "No se ha encontrado el archivo");
    EXPECT_EQ(errorText(3024, {"C:\\DATOS\\X.MDB"}), "No se pudo encontrar el archivo 'C:\\DATOS\\X.MDB'.");
    EXPECT_EQ(errorText(3260, {"Admin", "PC1"}),
              "No se pudo actualizar; bloqueado actualmente por el usuario 'Admin' en la máquina 'PC1'.");
    // A missing argument leaves its place empty between the quotes.
    EXPECT_EQ(errorText(3376), "La tabla '' no existe.");
    EXPECT_EQ(errorText(99999), "Error definido por la aplicación o por objetos");
}

TEST(Errors, RaiseCarriesNumberAndText) {
    try {
        rt::raise(3011, {"Nomina"});
        // Reached only if raise returns instead of throwing.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3011);
        EXPECT_TRUE(e.description().contains("'Nomina'"));
        EXPECT_STREQ(e.what(), e.description().toStdString().c_str());
    }
    EXPECT_EQ(testkit::raisedError([] { rt::raise(6); }), 6);
}

} // namespace
