#pragma once

#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/estado_calculo.h"

#include <QString>
#include <array>

namespace rendak {

// The three forms of a situation's part-time days (its "Días a tiempo parcial"): empty, the standard
// calendar; a text whose leading number is not 0 ("12", "2,5", "3LM"), that number of days; anything else,
// the weekdays whose letters L M X J V S D (Monday to Sunday) it holds.
enum class FormaDiasParcial { Estandar, Numero, Semana };
FormaDiasParcial LeeFormaDiasParcial(const QString& diasParcial);

// The weekdays 1 (Monday) to 7 (Sunday) whose letter stands anywhere in the text, in either case; index 0
// is unused. Other characters are ignored and a letter counts once however often it stands.
std::array<bool, 8> DiasSemanaMarcados(const QString& diasParcial);

// The days of a counted period (the weekday counts of CuentaDiasSemana) that fall on the weekdays the
// part-time days mark.
double DiasSemanaMarcadosPeriodo(const QString& diasParcial, const Matriz<8, 3>& diasSemana);

// Rows of a calendar array: the kinds of day counted.
enum FilaCalendario : int {
    FilaNaturales = 1,    // N
    FilaLaborables = 2,   // L
    FilaLunesViernes = 3, // LV
    FilaLunesSabado = 4,  // LS
    FilaFestivos = 5,
    FilaFinesFestivos = 6, // FIN
    FilaDomingos = 7,      // D: Sundays and holidays
};

// The worker's calendar of a period into column 1 of `calendario` (both columns cleared first), shaped by
// the part-time days: the standard form sets the seven rows; the number form sets rows 1 and 2 to that
// number, kept as a number; the weekday form counts only the marked weekdays. Counts the weekdays into the
// state's CalendarioDias on the way.
void CalendarioTrabajador(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta,
                          const QString& diasParcial, const Festivos& festivos, Matriz<8, 3>& calendario);

// The same seven counts for the whole payroll month (MesCalculo of AnioCalculo) into column 2.
void CalendarioMes(EstadoCalculo& estado, const QString& diasParcial, const Festivos& festivos,
                   Matriz<8, 3>& calendario);

} // namespace rendak
