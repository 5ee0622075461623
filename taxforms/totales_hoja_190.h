#pragma once

#include <QString>
#include <array>
#include <vector>

namespace dao {
class Recordset;
}
namespace modelo190 {
struct TablasDisco;
struct PeticionDisco;
} // namespace modelo190

// What a summary sheet of form 190 carries in boxes 01 to 03 (the payees, their perceptions, their
// withholdings) against what its file carries: the diskette and the laser input write in the declarant record
// the sums of the payee records (modelo190::TotalesResumen190, the writers' own sums). In automatic mode the
// sheet carries them wherever it is shown, stored or printed; in manual mode, before a file or a print, the
// user who typed others chooses: a sheet and its file never disagree without a word.
namespace fiscarn {

using TotalesHoja = std::array<QString, 3>;

// The sheet as a message names it: "la hoja resumen del Modelo 190 de la empresa 00001 (Construcciones
// Pérez, S.L.), ejercicio 2001".
QString HojaResumenNombrada(const QString& codigo, const QString& nombre, const QString& ejercicio);

// The sums the file of company `codigo` carries, from the payees of its year, a negative one with its minus
// (the declarant record carries its perceptions with their sign); a table without rows gives a file without
// payees, and the formatted zeros (empty texts).
TotalesHoja TotalesDelFichero(dao::Recordset& perceptores, const QString& codigo);

// The totals stored in the current row of the summary sheets' table, and their write into it.
TotalesHoja TotalesGuardados(dao::Recordset& resumen);
void GuardaTotales(dao::Recordset& resumen, const TotalesHoja& totales);

// The totals a sheet is to carry, wherever it is shown, stored or printed: the same figures as it has stay;
// in automatic mode the file's, told, when `avisa`, with what they replace; in manual mode the sheet's own,
// unless the user, told both, the sheet named by `hoja` ("la hoja resumen del Modelo 190 de la empresa ...,
// ejercicio 2001"), chooses: Sí the file's sums, No the sheet's own.
TotalesHoja CuadraTotalesHoja(const TotalesHoja& enHoja, const TotalesHoja& delFichero, bool manual,
                              const QString& hoja, bool avisa = false);

// What a stored sheet of a diskette generation is to carry, as CuadraTotalesHoja decides (asked in manual
// mode): its company and its totals.
struct CuadreHoja {
    QString empresa;
    TotalesHoja totales;
};
// The stored sheets of the companies of a generation, each with its company row and in the tables the
// generation reads, whose totals are to change; nothing is written.
std::vector<CuadreHoja> CuadresResumenes190(const modelo190::TablasDisco& tablas,
                                            const modelo190::PeticionDisco& peticion);
// Those totals written into their sheets of `resumenes`, all of them or none.
void GuardaCuadres(dao::Recordset& resumenes, const std::vector<CuadreHoja>& cuadres);

} // namespace fiscarn
