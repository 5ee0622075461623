#pragma once

#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}

// The extras record of a collective agreement and the 124 boxes Text3(1) to Text3(124) that show it, the
// same at every level: general (ConGeneralPagas) and company (ConEmpresaPagas) from their field 1, employee
// (ConTrabajadorPagas) from its field 3, the fields before being the record's key.
//
//   boxes 1 to 64     eight extra pays, eight boxes each: month, title, start day, start month, start year
//                     letter, end day, end month, end year letter; a pay's date is one field of four
//   boxes 65 to 84    ten seniority steps: years, value
//   boxes 85 to 104   ten sick-leave complement rows: percentage, day
//   boxes 105 to 124  ten accident complement rows: percentage, day
//
// The 108 fields follow the boxes in order, a date's two boxes making one field. Stored forms: a date is
// "DDMM" when its day and month both have a value, four blanks otherwise; a year letter is "A" (the year
// before), "C" (the current year) or empty; a percentage shows as "12,500" or "100" and is stored without
// its comma ("12500"), "100" and an empty box as they stand; every other field as its box shows it.
namespace pactor::extras {

inline constexpr int NumeroCajas = 124;
inline constexpr int NumeroCampos = 108;

enum class Caja {
    MesPaga,         // month in which the pay is paid
    Titulo,          // the pay's name
    DiaFecha,        // day of the start or end of the pay's accrual period
    MesFecha,        // its month
    AnioFecha,       // its year letter
    AniosAntiguedad, // years of service that reach the step
    ValorAntiguedad, // the step's amount
    Porcentaje,      // a complement row's percentage
    DiaComplemento,  // the day of the leave from which the row applies
};

// What box `caja` (1 to 124) holds, and how many characters it takes (a percentage takes its comma too).
Caja claseCaja(int caja);
int longitudCaja(int caja);

// The boxes' texts of a record's 108 extras fields (a Null read as empty), and the fields of the boxes'.
QStringList cajasDeCampos(const QStringList& campos);
QStringList camposDeCajas(const QStringList& cajas);

// The record's fields from `primerCampo` on into box texts, a Null field showing as an empty box; and the
// boxes into those fields of the record the caller has opened for adding or editing.
QStringList LeeExtras(dao::Recordset& registro, int primerCampo);
void EscribeExtras(dao::Recordset& registro, int primerCampo, const QStringList& cajas);

// A stored percentage as its box shows it: empty when its value is 0, "100" for 100, else its first two
// characters, a comma and the next three (the two alone when nothing but blanks follows them). A field that
// holds a comma, which no save writes, shows its value as a box left does.
QString muestraPorcentaje(const QString& guardado);
// A percentage box as stored: empty or blank as it stands, a value of 100 as "100", anything else in the
// box's format (FormatoAlDejar) without its comma, so "12,5" is stored as 12500. A box above 100 never comes
// here: leaving it empties it (EnOrden).
QString guardaPorcentaje(const QString& caja);
// A date's day and month boxes as one field.
QString guardaFecha(const QString& dia, const QString& mes);

// What a box shows once left: months, days of dates and seniority years in two digits, complement days in
// three (0 as one blank); a percentage with two digits, a decimal comma and three decimals, a value of 0 as
// "00,000" and an empty box as one blank, a value of 100 as "100"; the rest as typed.
QString formatoAlDejar(int caja, const QString& texto);

} // namespace pactor::extras
