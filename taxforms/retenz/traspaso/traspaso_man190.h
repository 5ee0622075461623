#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <functional>

// The transfer of the payroll history into the form-190 payees: for each company of a range, the payslips
// imputed to the working year (the working year's, and the arrears kept in the two years before it) grouped
// by worker and contract letter into payee rows of keys "A" and "L" in the working year's Man190.
namespace retenz {

// What the transfer reads of the library's state.
struct DatosTraspaso {
    QString RutaDatos;     // the data folder, with its separator
    QString anio;          // the working year, "yy"
    rt::Date FechaTrabajo; // its year gives the descendants' ages
};

// Transfers the companies numbered `desde` to `hasta` (none when the first is the greater). A company whose
// history has payslips for the year gets its payee rows deleted and written anew, in one transaction: an
// error on the way leaves that company's rows as they were, stops the transfer and goes to the caller,
// naming the worker when it concerns one; the companies before it stay transferred. A company without
// history for the year keeps its rows. `avisa` hears the name of each payee transferred. Returns what was
// left out (a worker without an employee record, payslips of imputation month 0), one line each.
QStringList TraspasaEmpresas(const DatosTraspaso& datos, int desde, int hasta,
                             const std::function<void(const QString&)>& avisa = {});

} // namespace retenz
