#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The transfer of the payroll history into the form-190 payees: for each company of a range, the payslips
// imputed to the tax year (the year's own, and the arrears kept in the two years before it) grouped by
// worker and contract letter into payee rows of keys "A" and "L" in that year's Man190.
namespace retenz {

// What the transfer reads of the library's state.
struct DatosTraspaso {
    QString RutaDatos; // the data folder, with its separator
    // The year of the tax-forms database written, "yy": the payees' year, and the year at which the
    // descendants' ages are counted, whatever the working date.
    QString anio;
};

// What the transfer asks and tells on the way.
struct AvisosTraspaso {
    // The name of each payee transferred.
    std::function<void(const QString& perceptor)> perceptor;
    // Asked once for a company that already holds payee rows (`perceptores` of them), before they are
    // replaced: false keeps them and the transfer goes on with the next company. Without it they are
    // replaced.
    std::function<bool(const QString& empresa, int perceptores)> reemplaza;
};

// What a transfer did, up to the error that stopped it when one did.
struct ResultadoTraspaso {
    QString fichero;         // the tax-forms database, full path
    QStringList traspasadas; // the companies whose payee rows were written anew, in order
    int perceptores = 0;     // the payee rows written for them
    QStringList conservadas; // the companies whose payee rows were kept at the user's word
    QStringList omitidos;    // what the companies transferred left out, one line each
    std::optional<rt::Error> error;
    QString empresaError; // the company the error met, which kept its rows as they were
};

// Transfers the companies numbered `desde` to `hasta` (none when the first is the greater). A company whose
// history has payslips for the year gets its payee rows deleted and written anew, in one transaction: an
// error on the way leaves that company's rows as they were and stops the transfer there, the companies
// before it staying transferred; it is given in the result, naming the worker when it concerns one and the
// field when a value does not fit its payee field. A company without history for the year keeps its rows.
// Left out and told: a worker without an employee record, payslips of imputation month 0.
ResultadoTraspaso TraspasaEmpresas(const DatosTraspaso& datos, int desde, int hasta,
                                   const AvisosTraspaso& avisos = {});

} // namespace retenz
