#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <functional>

namespace rendak {

// The copy of a company's stored payslips (table Nomina) from one month to another: every payslip of the
// origin month is added to the destination month with its worker, situation, type, lines and amounts; only
// the month, the settlement period and the month of the payslip date change.
struct TraspasoNominas {
    QString empresa;    // five-digit code
    QString mesOrigen;  // two digits
    QString anioOrigen; // two digits
    QString mesDestino;
    QString anioDestino;
};

// The settlement period of a payslip in the destination month: the worker's day of joining when it falls in
// that month, else "01"; the day of leaving when it falls in that month, else the month's last day. A
// situation that is no longer on file gives the whole month.
struct PeriodoTraspaso {
    QString diaInicio;
    QString diaFin;
};
PeriodoTraspaso CalculaPeriodo(dao::Recordset& situaciones, const QString& trabajador,
                               const QString& situacion, const QString& mes, const QString& anio);

// What a copy did: the payslips added, and those left out because the destination month already held a
// payslip of the same month, type, worker and situation (which stays as it was).
struct ResultadoTraspaso {
    int copiadas = 0;
    int existentes = 0;
};

// TraspasaNominas: the copy, in one transaction, so that a failure half-way leaves the destination as it
// was and raises. The checks come first, each told by `aviso` with nothing copied: equal origin and
// destination, a missing origin database, an origin month without payslips, a missing destination
// database. `progreso` is told after each payslip with the count done and the total. The library's tables
// are not touched: the databases are opened by their paths in the data folder.
ResultadoTraspaso TraspasaNominas(const QString& rutaDatos, const TraspasoNominas& traspaso,
                                  const std::function<void(const QString&)>& aviso,
                                  const std::function<void(int, int)>& progreso);

} // namespace rendak
