#include "documents/altavo/listas_ta2.h"

#include <gtest/gtest.h>

namespace altavo {
namespace {

// A kept movement is described by its cause when the cause is one of the lists', else by its code.
TEST(ListasTa2, AMovementIsDescribedByItsCauseBeforeItsCode) {
    const struct {
        const char* movimiento;
        const char* causa;
        const char* descripcion;
    } casos[] = {
        {"MA", "1", "Alta"},
        {"MD", "1", "Alta"},
        {"MB", "56", "Baja por fallecimiento"},
        {"MG", "00", "Cambio de grupo de cotización"},
        {"CE", "00", "Información de situación I.T. por contingencias comunes "},
        {"ZZ", "00", ""},
        {"ma", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(descripcionMovimiento(c.movimiento, c.causa), QString::fromUtf8(c.descripcion))
            << c.movimiento << " " << c.causa;
    EXPECT_EQ(listas::todasLasCausas().size(), 12);
    EXPECT_EQ(listas::causasBaja()[2], "56 - Baja por fallecimiento ");
}

} // namespace
} // namespace altavo
