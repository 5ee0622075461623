/*
 * Counts the days of a span, or of the whole payroll month, into one column of a calendar array
 * with one row for each kind of day. Both entry points go through rellenaColumna, which has
 * CuentaDiasSemana fill the state's CalendarioDias and then sets the rows according to the form of
 * the part-time text. CalendarioDias is shared working space that the next count overwrites, so
 * its weekday figures must be read before another span is counted.
 */
#include "payroll/calculo/calendario_trabajador.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

namespace rendak {
namespace {

constexpr int Sabado = 6;
constexpr int Domingo = 7;

// The rows of one column; rows a form leaves unset stay empty.
struct Filas {
    // Both arrays are indexed by FilaCalendario, so slot 0 is unused.
    std::array<double, 8> valor{};
    std::array<bool, 8> puesta{};
    void pon(int fila, double v) {
        valor[fila] = v;
        puesta[fila] = true;
    }
    void suma(int fila, double v) { pon(fila, valor[fila] + v); }
};

Filas filasSemana(const QString& diasParcial, const Matriz<8, 3>& dias) {
    Filas f;
    // Every row is set from the start, so a text that marks no weekday, such as "0", gives seven
    // zeros and not empty rows.
    for (int fila = FilaNaturales; fila <= FilaDomingos; ++fila) f.pon(fila, 0);
    const std::array<bool, 8> marcados = DiasSemanaMarcados(diasParcial);
    for (int dia = 1; dia <= Domingo; ++dia) {
        if (!marcados[dia]) continue;
        const double D = LeeDias(dias(dia, 1));
        const double H = LeeDias(dias(dia, 2));
        f.suma(FilaNaturales, D);
        if (dia < Sabado) {
            f.suma(FilaLunesViernes, D);
            f.suma(FilaLunesSabado, D);
            f.suma(FilaFestivos, H);
        } else if (dia == Sabado) {
            f.suma(FilaLunesSabado, D);
            f.suma(FilaFinesFestivos, D);
            f.suma(FilaFestivos, H);
        } else {
            // The holidays that fall on a Sunday are not read: the day is in D already, and the
            // holidays added to D at the end would count it twice.
            f.suma(FilaFinesFestivos, D);
            f.suma(FilaDomingos, D);
        }
    }
    // Holidays on marked days from Monday to Friday leave LV for FIN; one on a marked Saturday is in FIN
    // already. Every holiday leaves L for D.
    const double festivosEntreSemana =
        f.valor[FilaFestivos] - (marcados[Sabado] ? LeeDias(dias(Sabado, 2)) : 0);
    // With "LS" marked, 4 Mondays of which 1 is a holiday and 5 Saturdays without any: N 9,
    // holidays 1, L 8, LV 4 - 1 = 3, LS 9, FIN 5 + 1 = 6 and D 0 + 1 = 1.
    f.pon(FilaLaborables, f.valor[FilaNaturales] - f.valor[FilaFestivos]);
    f.suma(FilaLunesViernes, -festivosEntreSemana);
    f.suma(FilaFinesFestivos, festivosEntreSemana);
    f.suma(FilaDomingos, f.valor[FilaFestivos]);
    return f;
}

void rellenaColumna(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta,
                    const QString& diasParcial, const Festivos& festivos, Matriz<8, 3>& calendario,
                    int columna) {
    calendario.vacia();
    // Runs for all three forms, and before the switch, because the standard and weekday forms read
    // the CalendarioDias it fills.
    const TotalesSemana t = CuentaDiasSemana(fechaDesde, fechaHasta, festivos, estado.CalendarioDias);
    Filas f;
    switch (LeeFormaDiasParcial(diasParcial)) {
    case FormaDiasParcial::Numero: {
        const double dias = general::ConvierteNumero(diasParcial);
        f.pon(FilaNaturales, dias);
        f.pon(FilaLaborables, dias);
        break;
    }
    case FormaDiasParcial::Estandar:
        f.pon(FilaNaturales, t.Naturales);
        f.pon(FilaLaborables, t.Laborables);
        f.pon(FilaLunesViernes, t.LunesViernes);
        f.pon(FilaLunesSabado, t.LunesSabado);
        f.pon(FilaFestivos, t.Festivos);
        f.pon(FilaFinesFestivos, t.FinesFestivos);
        f.pon(FilaDomingos, LeeDias(estado.CalendarioDias(Domingo, 1)) + t.Festivos);
        break;
    case FormaDiasParcial::Semana:
        f = filasSemana(diasParcial, estado.CalendarioDias);
        break;
    }
    // Rows that the form did not set are skipped, which keeps them empty instead of 0.
    for (int fila = FilaNaturales; fila <= FilaDomingos; ++fila)
        if (f.puesta[fila]) calendario(fila, columna) = f.valor[fila];
}

} // namespace

FormaDiasParcial LeeFormaDiasParcial(const QString& diasParcial) {
    if (diasParcial.isEmpty()) return FormaDiasParcial::Estandar;
    return general::ConvierteNumero(diasParcial) != 0 ? FormaDiasParcial::Numero : FormaDiasParcial::Semana;
}

std::array<bool, 8> DiasSemanaMarcados(const QString& diasParcial) {
    static const QString letras = QStringLiteral("LMXJVSD");
    std::array<bool, 8> marcados{};
    const QString mayusculas = diasParcial.toUpper();
    // The position in the letters gives the weekday: "lxv" marks 1, 3 and 5.
    for (int dia = 1; dia <= Domingo; ++dia) marcados[dia] = mayusculas.contains(letras.at(dia - 1));
    return marcados;
}

double DiasSemanaMarcadosPeriodo(const QString& diasParcial, const Matriz<8, 3>& diasSemana) {
    const std::array<bool, 8> marcados = DiasSemanaMarcados(diasParcial);
    double dias = 0;
    // Holidays are not taken off: "LV" over 4 Mondays and 5 Fridays gives 9.
    for (int dia = 1; dia <= Domingo; ++dia)
        if (marcados[dia]) dias += LeeDias(diasSemana(dia, 1));
    return dias;
}

void CalendarioTrabajador(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta,
                          const QString& diasParcial, const Festivos& festivos, Matriz<8, 3>& calendario) {
    rellenaColumna(estado, fechaDesde, fechaHasta, diasParcial, festivos, calendario, 1);
}

void CalendarioMes(EstadoCalculo& estado, const QString& diasParcial, const Festivos& festivos,
                   Matriz<8, 3>& calendario) {
    const QString mes = estado.MesCalculo.text();
    const QString anio = estado.AnioCalculo.text();
    const QString sufijo = QLatin1Char('/') + mes + QLatin1Char('/') + anio;
    // The month's last day comes from DiasMes, so the span covers the whole month whatever the
    // dates of the situation.
    rellenaColumna(estado, QStringLiteral("01") + sufijo, general::DiasMes(mes, anio) + sufijo, diasParcial,
                   festivos, calendario, 2);
}

} // namespace rendak
