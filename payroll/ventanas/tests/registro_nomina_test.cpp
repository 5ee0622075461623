#include "payroll/ventanas/registro_nomina.h"

#include <gtest/gtest.h>

namespace {

// The social-security codes are stored as digits no longer than their field and shown with their slashes.
TEST(CodigosSeguridadSocial, StoredAsDigitsAndShownWithSlashes) {
    const struct {
        const char* escrito;
        int ancho;
        const char* guardado;
    } guardados[] = {
        {"31/1234567/89", 11, "31123456789"},
        {"311234567890", 11, "11234567890"},
        {"3112345678901", 12, "112345678901"},
        {"", 11, ""},
    };
    for (const auto& c : guardados)
        EXPECT_EQ(rendak::QuitaBarrasCodigo(c.escrito, c.ancho), c.guardado) << c.escrito;
    EXPECT_EQ(rendak::PonBarrasCodigo("31123456789", 7), "31/1234567/89");
    EXPECT_EQ(rendak::PonBarrasCodigo("311234567890", 8), "31/12345678/90");
    EXPECT_EQ(rendak::PonBarrasCodigo("", 8), "") << "an empty code shows an empty box";
}

} // namespace
