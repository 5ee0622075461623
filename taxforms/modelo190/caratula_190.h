#pragma once

#include "taxforms/modelo190/registros_190.h"

#include <QString>

// The carrier sheet CART190 of form 190: one record with the company's address and the signature of its
// summary sheet, the input that the tax agency's programs print the carrier sheet from.
namespace modelo190 {

// The printing program's sheet takes 131 characters (street 20, municipality 12, the signature date as
// "yyyymmdd"); the validation program's 138 (street 17, municipality 20, the date as stored in 10).
enum class Caratula { Laser, Validacion };

// A signature date that reads as a date as year, month and day run together; any other text as it is.
QString FechaCaratula(const QString& fecha);

// The record of a company row (Empresas) and its summary sheet (C190), for the text of the year box. Texts
// are neither upper-cased nor filtered; an amount that its field cannot carry refuses the record as the
// return's records do.
QString LineaCaratula(Caratula destino, const Fila& empresa, const Fila& resumen, const QString& cajaAnio);

} // namespace modelo190
