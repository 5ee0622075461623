// The dates of a payslip's data as the general mask routine writes them.

#include "payroll/calculo/datos_nomina.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using rendak::FechaCompleta;

// The text a routine gives, or the error it raises.
template <typename Escribe> std::string resultado(Escribe escribe) {
    try {
        return escribe().toStdString();
    } catch (const rt::Error& e) {
        return "error " + std::to_string(e.number());
    }
}

// Whole days across the calendar the tables may hold and beyond it, with times that round to the next day,
// and serials before the epoch, whose time runs backwards; outside the calendar both raise the same error.
TEST(DatosNomina, AFullDateIsWrittenAsTheMaskWritesIt) {
    std::vector<double> seriales{
        0,       -1,   1,        2,         60,         61,      366,          -657434,
        2958465, -0.5, 0.999999, 0.9999999, -1.9999999, 45000.5, 45000.999995, 45000.99999999,
        1e7,     -1e6};
    for (double dia = -700000; dia <= 3100000; dia += 997.25) seriales.push_back(dia);
    for (double dia = 36000; dia <= 48000; dia += 1) seriales.push_back(dia + std::fmod(dia, 7) / 7);
    for (const double serial : seriales) {
        const rt::Variant fecha = rt::Date{serial};
        EXPECT_EQ(resultado([&] { return FechaCompleta(fecha); }),
                  resultado([&] { return rt::Format(fecha, QStringLiteral("dd/mm/yyyy")); }))
            << "serial " << serial;
    }
}

TEST(DatosNomina, AFullDateOfTextOrNothingKeepsTheGeneralRoutine) {
    const struct {
        rt::Variant valor;
        QString texto;
    } casos[] = {
        {rt::Null, QString()},
        {rt::Variant(), QString()},
        {QString(), QString()},
        {QStringLiteral("3/4/2024"), QStringLiteral("03/04/2024")},
        {QStringLiteral("sin fecha"), QStringLiteral("sin fecha")},
    };
    for (const auto& c : casos) EXPECT_EQ(FechaCompleta(c.valor), c.texto) << c.texto.toStdString();
}

} // namespace
