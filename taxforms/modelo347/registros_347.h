#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}
namespace files {
class Record;
}

// The records of form 347 on the diskette, from the current rows of the tables: the main file's declarant
// (type 1), related person (type 2, "D") and property (type 2, "I") records of 250 characters, and the
// carrier file's lines of 132. Every field is read with a missing value as empty text; an amount that its
// field cannot carry (negative, or wider than the field) refuses the record with 5 or 6 and a text that
// names the company, person or property and the field. The caller converts the lines as it writes them.
namespace modelo347 {

inline constexpr int kLongitudRegistro = 250;
inline constexpr int kLongitudCaratula = 132;

// What a declarant record carries of the company's records: how many related persons and properties, and
// the sums of the whole units of their amounts, so that they add up to what those records carry. Each
// record's builder adds its own.
struct Totales347 {
    int relacionados = 0;
    double operaciones = 0;
    int inmuebles = 0;
    double importeInmuebles = 0;
};

// The declarant record of the company (Empresas) and its summary (C347), with the totals of the records that
// follow it.
QString RegistroDeclarante(dao::Recordset& empresa, dao::Recordset& resumen, const QString& ejercicio,
                           const Totales347& totales);
// The record of a related person (Man347Rel) of the company whose identifier `nifDeclarante` is, added to
// the totals.
QString RegistroRelacionado(dao::Recordset& relacionado, const QString& nifDeclarante,
                            const QString& ejercicio, Totales347& totales);
// The record of a property (Man347Inm), added to the totals.
QString RegistroInmueble(dao::Recordset& inmueble, const QString& nifDeclarante, const QString& ejercicio,
                         Totales347& totales);

// The carrier line of the filer (IMPM1600.DAT), with the administration code of the general settings, the
// year box and the day it is written.
QString LineaCaratulaPresentador(const files::Record& presentador, const QString& codigoAdministracion,
                                 const QString& cajaAnio, const QDate& hoy);
// The carrier line of a declarant: the company (Empresas) and its summary (C347).
QString LineaCaratulaDeclarante(dao::Recordset& empresa, dao::Recordset& resumen, const QString& cajaAnio);
// The carrier file's bytes: each line in the MS-DOS bytes of the tax files, then in capitals, and CR LF.
QByteArray BytesCaratula(const QStringList& lineas);

} // namespace modelo347
