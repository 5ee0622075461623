#pragma once

#include "store/records/campo.h"
#include "store/records/fichero_registro.h"

#include <QString>

// NOMM0999.DAT: the active company, its year and date, the imputation flag and the euro rate. The main
// program reads it at start-up and the company selection writes it; the database layer names the company
// files after its code and year.
namespace records::empresa_activa {

inline constexpr FicheroRegistro Fichero{"NOMM0999.DAT", 255};

inline constexpr Campo Codigo{0, 5};      // "00012"; blank or 00000: no company
inline constexpr Campo Nombre{5, 53};     // Empresas field 5
inline constexpr Campo Anio{58, 2};       // "yy"
inline constexpr Campo Fecha{60, 8};      // "dd/mm/yy" or blank
inline constexpr Campo Imputacion{68, 1}; // "X" or blank
inline constexpr Campo CambioEuro{69, 7}; // "166,386"
inline constexpr Campo Reservado{76, 179};

inline constexpr const char* CambioEuroInicial = "166,386";

// Whether the record names a company whose files can be named after it: a code of five digits other than
// 00000 and a year of two digits.
bool hayEmpresa(const files::Record& registro);

// Whether the record holds what can be no company and no year (a sign, a letter, a control character): it
// names no company, and the start-up says so, instead of taking part of it for a file name. A blank code
// or 00000 is no company, not damage.
bool estaDanado(const files::Record& registro);

// The values the selection window puts into the record when it opens: without a company the year becomes
// the working year, and a rate whose number at the front is 0 becomes 166,386.
void aplicaValoresIniciales(files::Record& registro, const QString& anioTrabajo);

} // namespace records::empresa_activa
