#include "documents/escrivo/finiquito/importe_en_letras.h"

#include <gtest/gtest.h>

namespace escrivo {
namespace {

// Box 5 exactly as the receipt writes it, blanks and cut included.
TEST(ImporteEnLetras, WritesTheAmountAsTheReceiptDoes) {
    const struct {
        double importe;
        const char* moneda;
        const char* escrito;
    } casos[] = {
        {1, "P", "UNA PESETAS"},
        {16, "P", "DIECISEIS PESETAS"},
        {20, "P", "VEINTE  PESETAS"},
        {21, "P", "VENTIUNA PESETAS"},
        {35, "P", "TREINTA Y CINCO PESETAS"},
        {100, "P", "CIEN PESETAS"},
        {101, "P", "CIENTO UNA PESETAS"},
        {200, "P", "DOSCIENTAS  PESETAS"},
        {1000, "P", " MIL  PESETAS"},
        {1500, "P", " MIL QUINIENTAS  PESETAS"},
        {21000, "P", "VENTIUNA MIL  PESETAS"},
        {1000000, "P", "UN MILLON  PESETAS"},
        {1500000, "P", "UN MILLON QUINIENTAS  MIL  PESETAS"},
        {2500000, "P", "DOS MILLONES QUINIENTAS  MIL  PESETAS"},
        {0, "P", " PESETAS"},
        {1234.56, "E", " MIL DOSCIENTAS TREINTA Y CUATRO CON CINCUENTA Y SEIS EUROS"},
        {10.05, "E", "DIEZ CON CINCO EUROS"},
        {2000.50, "E", "DOS MIL  CON CINCUENTA EUROS"},
        {-1500, "P", "MENOS  MIL QUINIENTAS  PESETAS"},
        {-1500000, "P", "MENOS UN MILLON QUINIENTAS  MIL  PESETAS"},
        // The 62-character cut takes the currency word too.
        {999999, "P", "NOVECIENTAS NOVENTA Y NUEVE MIL NOVECIENTAS NOVENTA Y NUEVE PE"},
        // Only the millions' hundreds are masculine; an empty flag is pesetas.
        {700000000, "", "SETECIENTOS  MILLONES  PESETAS"},
        // 1.15 is held as 1.1499...: the thousandth keeps its fifteen cents.
        {1.15, "E", "UNA CON QUINCE EUROS"},
        {0.29, "E", " CON VENTINUEVE EUROS"},
        // The words stop short of 1,000 million: the box stays empty.
        {999999999.99, "E", "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTAS NOVENTA Y NUE"},
        {1e9, "P", ""},
        {-1e9, "E", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ImporteEscrito(c.importe, QString::fromLatin1(c.moneda)), QString::fromLatin1(c.escrito))
            << c.importe;
}

} // namespace
} // namespace escrivo
