#include "employees/contables/informe.h"
#include "employees/contables/moneda.h"

#include "general/core/bas_general.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace obrant::contables {
namespace {

using Conversion = Moneda::Conversion;

Moneda elige(bool euros, const char* cambio = "166,386", Conversion c = Conversion::DosSentidos,
             Moneda::Codigo codigo = Moneda::Codigo::Cinco) {
    const auto moneda = Moneda::Elige(euros, QString::fromLatin1(cambio), c, codigo);
    EXPECT_TRUE(moneda.has_value());
    return moneda.value_or(*Moneda::Elige(false, QStringLiteral("1"), c));
}

// The texts of amounts in each display currency, with both forms of its format code: rounded half away from
// zero on the amount's decimal text, zero empty, no zero before the comma of a negative amount above -1,
// twelve characters at most.
TEST(MonedaContable, AmountTexts) {
    const struct {
        bool euros;
        double importe;
        const char* texto;
    } casos[] = {
        {false, 1234.5, "1235"}, {false, 1234.4, "1234"},   {false, 0.4, ""},
        {false, -2.7, "-3"},     {false, -10.5, "-11"},     {false, 123456789012, "123456789012"},
        {true, 1234, "1234,00"}, {true, 1234.5, "1234,50"}, {true, 12.345, "12,35"},
        {true, 0.005, "0,01"},   {true, 0.004, ""},         {true, 0.5, "0,50"},
        {true, -10.5, "-10,50"}, {true, -0.5, "-,50"},      {true, 999999999.99, "999999999,99"},
    };
    for (const auto& caso : casos)
        for (const auto codigo : {Moneda::Codigo::Cinco, Moneda::Codigo::Cuatro}) {
            const Moneda moneda = elige(caso.euros, "166,386", Conversion::DosSentidos, codigo);
            EXPECT_EQ(moneda.formato().size(), codigo == Moneda::Codigo::Cinco ? 5 : 4);
            EXPECT_EQ(moneda.Texto(caso.importe), QString::fromLatin1(caso.texto))
                << caso.importe << " " << moneda.formato().toStdString();
        }
    EXPECT_EQ(elige(false).formato(), "100 N");
    EXPECT_EQ(elige(true).formato(), "112 N");
    EXPECT_NE(testkit::raisedError([] { (void)elige(true).Texto(1e9); }), 0)
        << "wider than its twelve characters: an error, never a cut figure";
}

// With the rate 166,386: one way from pesetas, two ways by the row's flag; a flag of neither currency is an
// amount already shown in the display currency.
TEST(MonedaContable, Conversions) {
    const Moneda pesetas = elige(false);
    const Moneda euros = elige(true);
    EXPECT_EQ(euros.Texto(euros.DePesetas(1000)), "6,01");
    EXPECT_EQ(pesetas.Texto(pesetas.DePesetas(1000)), "1000");
    const struct {
        const Moneda& moneda;
        double importe;
        const char* indicador;
        const char* texto;
    } casos[] = {
        {euros, 1000, "P", "6,01"},   {pesetas, 6.01, "E", "1000"}, {euros, 6.01, "E", "6,01"},
        {pesetas, 1000, "P", "1000"}, {euros, 12.5, "", "12,50"},   {pesetas, 12.5, "", "13"},
        {euros, 12.5, "X", "12,50"},  {pesetas, 12.5, "e", "13"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.moneda.Texto(caso.moneda.Convierte(caso.importe, QString::fromLatin1(caso.indicador))),
                  QString::fromLatin1(caso.texto))
            << caso.importe << caso.indicador;
}

// A total kept as text adds the amounts as shown: two amounts each rounded to nothing stay nothing.
TEST(MonedaContable, TotalsHeldAsText) {
    const Moneda euros = elige(true);
    QString total;
    for (double importe : {0.004, 0.004}) total = euros.Suma(total, euros.Texto(importe));
    EXPECT_EQ(total, "");
    for (const char* importe : {"1234,56", "-,50", "0,01"})
        total = euros.Suma(total, QString::fromLatin1(importe));
    EXPECT_EQ(total, "1234,07");
    const struct {
        const char* texto;
        double numero;
    } lecturas[] = {{"1234,56", 1234.56}, {"-,50", -0.5}, {"", 0}, {"1.234,56", 1.234}};
    for (const auto& l : lecturas)
        EXPECT_DOUBLE_EQ(general::ConvierteNumero(QString::fromLatin1(l.texto)), l.numero);
}

// A rate of zero or not a number gives no currency where the report would multiply or divide by it: the
// report says so before it writes anything. Pesetas stored and shown need no rate.
TEST(MonedaContable, NoRateNoConversion) {
    for (const char* cambio : {"0", "", "abc", "0,000"}) {
        EXPECT_FALSE(Moneda::Elige(true, QString::fromLatin1(cambio), Conversion::UnSentido)) << cambio;
        EXPECT_FALSE(Moneda::Elige(true, QString::fromLatin1(cambio), Conversion::DosSentidos)) << cambio;
        EXPECT_FALSE(Moneda::Elige(false, QString::fromLatin1(cambio), Conversion::DosSentidos)) << cambio;
        const auto pesetas = Moneda::Elige(false, QString::fromLatin1(cambio), Conversion::UnSentido);
        ASSERT_TRUE(pesetas);
        EXPECT_EQ(pesetas->Texto(pesetas->DePesetas(1000)), "1000");
    }
    EXPECT_EQ(kSinCambio, "No hay cambio del euro en los datos de la empresa");
}

// The error path passes over a missing current record only: any other error ends the report.
TEST(InformeContable, OnlyANoCurrentRecordIsPassedOver) {
    EXPECT_FALSE(PasaSinRegistro([] { rt::raise(3021); }));
    EXPECT_TRUE(PasaSinRegistro([] {}));
    EXPECT_EQ(testkit::raisedError([] { PasaSinRegistro([] { rt::raise(3022); }); }), 3022);
}

} // namespace
} // namespace obrant::contables
