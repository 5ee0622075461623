/*
 * Counts the days of a period in two ways: commercially, with months of 30 days, and by weekday
 * with the holidays set apart. CuentaDiasSemana fills the caller's array first and then derives
 * its totals by reading it back through LeeDias, so the counting has to be complete before the
 * totals.
 */
#include "payroll/calculo/cuenta_dias.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "platform/runtime/dates.h"

#include <algorithm>

namespace rendak {
namespace {

constexpr int Lunes = 1;
constexpr int Sabado = 6;
constexpr int Domingo = 7;

int diasDelMes(const PartesFecha& fecha) {
    return general::DiasMes(QString::number(fecha.mes), QString::number(fecha.anio)).toInt();
}

} // namespace

double LeeDias(const Celda& celda) {
    if (celda.isNumber()) return celda.toDouble();
    return celda.isString() ? general::ConvierteNumero(celda.toString()) : 0;
}

int CuentaDiasComerciales(const QString& fechaDesde, const QString& fechaHasta) {
    const PartesFecha desde = LeePartesFecha(fechaDesde);
    const PartesFecha hasta = LeePartesFecha(fechaHasta);
    const int finHasta = diasDelMes(hasta);

    if (desde.mes == hasta.mes && desde.anio == hasta.anio) {
        const int dias = hasta.dia - desde.dia + 1;
        // Only a span as long as the month itself becomes 30: 1 to 31 January gives 30, and 1 to
        // 15 January stays 15.
        return dias == finHasta ? 30 : dias;
    }
    const int finDesde = diasDelMes(desde);
    int dias = finDesde - desde.dia + 1;
    if (dias == finDesde) dias = 30;
    const int meses = (hasta.anio * 12 + hasta.mes) - (desde.anio * 12 + desde.mes);
    // Adds the whole months between the two ends. 20/01/01 to 10/03/01 gives 12 + 30 * (2 - 1) +
    // 10 = 52.
    dias += 30 * (meses - 1);
    // Compares the first two characters of the text, so the end date must begin with a two-digit
    // day.
    dias += fechaHasta.left(2) == QString::number(finHasta) ? 30 : hasta.dia;
    return dias;
}

TotalesSemana CuentaDiasSemana(const QString& fechaDesde, const QString& fechaHasta, const Festivos& festivos,
                               Matriz<8, 3>& calendario) {
    calendario.vacia();
    const rt::Date desde = FechaDeTexto(fechaDesde);
    const rt::Date hasta = FechaDeTexto(fechaHasta);

    TotalesSemana t;
    for (const rt::Date festivo : festivos) {
        if (festivo.serial < desde.serial || festivo.serial > hasta.serial) continue;
        const int dia = rt::Weekday(festivo, rt::vbMonday);
        // An unset cell reads 0, so the first holiday on a weekday makes it 1.
        calendario(dia, 2) = LeeDias(calendario(dia, 2)) + 1;
        ++t.Festivos;
    }

    // Whole weeks give every weekday the same count; the days left over run on from the first weekday.
    const long long dias = std::max(0LL, static_cast<long long>(hasta.serial - desde.serial) + 1);
    const int primero = rt::Weekday(desde, rt::vbMonday);
    for (int dia = Lunes; dia <= Domingo; ++dia) {
        // Adding 7 keeps the offset from going negative. Ten days from a Friday give one week and
        // 3 left over, so Friday, Saturday and Sunday count 2 and the others 1.
        const int desplazamiento = (dia - primero + 7) % 7;
        calendario(dia, 1) = static_cast<double>(dias / 7 + (desplazamiento < dias % 7 ? 1 : 0));
    }
    t.Naturales = static_cast<double>(dias);

    const auto D = [&](int dia) { return LeeDias(calendario(dia, 1)); };
    const auto H = [&](int dia) { return LeeDias(calendario(dia, 2)); };
    const double T = t.Naturales;
    const double F = t.Festivos;
    t.Laborables = T - D(Domingo) - F;
    // Weekend holidays have already gone with their Saturday or Sunday, so only those from Monday
    // to Friday are taken off.
    t.LunesViernes = T - D(Sabado) - D(Domingo) - (F - H(Sabado) - H(Domingo));
    t.LunesSabado = T - D(Domingo);
    t.FinesFestivos = D(Sabado) + D(Domingo) + (F - H(Sabado));
    return t;
}

} // namespace rendak
