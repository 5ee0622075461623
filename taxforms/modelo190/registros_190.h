#pragma once

#include "taxforms/modelo190/linea_190.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace dao {
class Recordset;
}

// The two records of form 190 that the tax agency's printing program reads, one company's return: the
// declarant record (type 1) from the company row and its summary sheet, and one payee record (type 2) for
// each payee row. Lines of 250 characters; the caller converts them to the MS-DOS bytes as it writes them.
// Every field is read with a missing value as empty text. An amount that a field cannot carry (negative
// without a sign position, or wider than the field) refuses the record with 5 or 6 and a text that names
// the company or the payee and the field.
namespace modelo190 {

inline constexpr int kLongitudRegistro = 250;

// A field of a row as text, a missing value as the empty text.
QString LeeCampo(dao::Recordset& fila, int campo);

// A row's fields as texts by number, a missing one empty: the current row of a table, or the texts a window
// keeps of the row it is about to store, so that a record is made alike from either.
class Fila {
public:
    Fila(dao::Recordset& tabla) : lee_([&tabla](int campo) { return LeeCampo(tabla, campo); }) {}
    Fila(const QStringList& campos) : lee_([&campos](int campo) { return campos.value(campo); }) {}
    QString operator()(int campo) const { return lee_(campo); }

private:
    std::function<QString(int)> lee_;
};

// The year as the records carry it: the first four characters of the year box, blank-padded.
QString Ejercicio(const QString& cajaAnio);

// A payee's yearly amounts: each of the first five monthly columns of a row of the payee table (Man190)
// summed over the twelve months, in the columns' order (man190::Columna). The record writes each in
// whole units and takes a sign position's mark from the sum itself, so that a negative sum that rounds to
// zero is still told negative.
using Anuales190 = std::array<double, 5>;
Anuales190 AnualesPerceptor(const Fila& perceptor);

// What a declarant record and the summary sheet carry of the company's payee records: how many, and the sums
// of their amounts in the whole units the records carry them in (Unidades), so that they add up to what the
// payee records carry.
struct Totales190 {
    int perceptores = 0;
    // Payments in money and in kind.
    double percepciones = 0;
    // Withholdings and payments on account made.
    double retenciones = 0;

    void suma(const Anuales190& anuales);
};

// The declarant record of a company row (Empresas) and its summary sheet (C190), with the totals of the payee
// records that follow it. On the diskette a return without a number is thirteen zeros, not "190" and ten
// zeros.
QString RegistroDeclarante(const Fila& empresa, const Fila& resumen, const QString& ejercicio,
                           const Totales190& totales, Soporte soporte = Soporte::Laser);

// The payee record of a row of the payee table (Man190) and its yearly amounts; `nifDeclarante` is
// the company's identifier as its row holds it. On the diskette the province and the subkey are two digits
// and the relation is written as stored.
QString RegistroPerceptor(const Fila& perceptor, const Anuales190& anuales, const QString& nifDeclarante,
                          const QString& ejercicio, Soporte soporte = Soporte::Laser);

} // namespace modelo190
