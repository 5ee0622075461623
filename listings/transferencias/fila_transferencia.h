#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <vector>

namespace relavo {

// One transfer: a row of the company's listing work table ListadosNOM as the extraction writes it, one per
// worker and situation to pay. Texts as stored, except where said.
struct FilaTransferencia {
    QString codigo;          // Campo0: worker code
    QString situacion;       // Campo1: situation number
    QString nombre;          // Campo2: first surname, second surname and name, cut to 53
    QString cuenta;          // Campo3: the worker's account "entity-office-check-number", empty without one
    QString importe;         // Campo4: net pay in the company's currency, a number with a decimal comma
    QString formaPago;       // Campo5: the worker's payment method (the paying bank)
    QString descripcionPago; // Campo6: the payment method's description
    QString cuentaCargo;     // Campo7: the company's account of that payment method, joined the same way
    QString numeroSS;        // Campo8: social-security number, province, number and check digits together
    QString domicilio;       // Campo9
    QString plaza;           // Campo10: postal code and town
    QString provincia;       // Campo11
    QString nif;             // Campo12: the last 14 characters of the tax number
    QString matricula;       // Campo13: number in the staff register book
};

// The transfer rows of the work table, in the order of the ORDER BY list given ("Campo5, Campo1").
std::vector<FilaTransferencia> LeeTransferencias(dao::Database& base, const QString& orden);

// Empties the work table and writes the rows in their order, all of them or, when a write fails, none: the
// table keeps what it held.
void GrabaTransferencias(dao::Database& base, const std::vector<FilaTransferencia>& filas);

} // namespace relavo
