#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"

#include <QString>

namespace fiscarn {

// The no-activity mark from the company's payment data (in a window that has the box), then the place and
// date of signature of the working date from box `indice` on. Mode "S": the town of box 16 into box
// indice - 1, then the two-digit day, the month's name ("Marzo") and the last `digitosAnio` digits of the
// year into three boxes; mode "F": "dd/mm/yyyy" into one box; mode "J": "dd De <month> de yyyy" into one
// box, the month's name cut to the box's limit less 14. An `indice` of 0 or less, or another mode, writes
// no date. Errors go to the caller.
void AsignaFechaFirma(const EstadoFiscarn& estado, VentanaModelo& formulario, int indice, const QString& modo,
                      int digitosAnio);

// The key filter of a period box, by periodicity, on one key press: `caja` is the box's text, which the filter
// may rewrite ("3" typed into a quarterly box makes it "3T"), and a key it swallows becomes 0. Quarterly
// boxes ("Trimestral", "TrimestralAnual") take a quarter 1 to 4 ("0" is the year in the second); monthly
// ones ("Mensual") a month up to 12 and backspace; "TrimestralMensual" also a "T" after a quarter's
// number; "TrimestralMensualAnual" also "0" in an empty box for the year. Any other periodicity lets
// every key pass.
void FiltraTeclaPeriodo(QString& caja, int& keyAscii, const QString& periodicidad);

// Whether the periodicity has a rule of its own for its period box: those FiltraTeclaPeriodo filters.
bool TienePeriodo(const QString& periodicidad);
// Whether a period box of the periodicity may hold the text, as its keys make it: blank, a quarter "1T" to
// "4T", the year "0A" where the periodicity takes it, a month of one or two digits up to 12 (on its way or
// whole), or the number of a quarter on its way to its "T".
bool PeriodoAdmitido(const QString& periodicidad, const QString& texto);

} // namespace fiscarn
