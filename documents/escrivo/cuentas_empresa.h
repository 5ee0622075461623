#pragma once

#include "store/session/sesion.h"

#include <QString>
#include <array>

namespace escrivo {

// The company payment data: row 0 the four parts of the refund account (bank, office, check digits, account
// number), row 1 those of the debit account, row 2 the three payment marks (debit in account, cash, no
// activity). Row 3 and column 4 are never written.
using DatosPagoEmpresa = std::array<std::array<QString, 5>, 4>;

// The active company's refund and debit accounts, each the one of its five accounts that the company record
// numbers, and its payment marks, into `datos`. An account number outside 0 to 4 leaves that account's parts
// empty. False, with `datos` as it was, when the companies table lacks the active company; an error is shown
// in the standard error box and gives false, the cells written before it keeping their new values.
bool CargaCuentasEmpresaNom(store::Sesion& s, DatosPagoEmpresa& datos);

} // namespace escrivo
