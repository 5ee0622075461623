#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"

namespace dao {
class Recordset;
}

// The result and payment part of the returns: the company's and the return's own payment data, and the boxes
// the computed result fills.
namespace fiscarn {

// Empties the company's payment data. Errors go to the standard error box.
void LimpiaCuentasEmpresa(EstadoFiscarn& estado);
// The company's payment data from the current row of the companies table (slot 3): the refund account and
// the debit account by their numbers 0 to 4 (an empty number is 0, the first account) and the three marks.
// The data are emptied first; an account number outside 0 to 4 shows error 3265 (no such field) in the
// standard error box and leaves the cells not yet filled empty.
void CargaCuentasEmpresa(EstadoFiscarn& estado);

// Empties the return's own payment data.
void LimpiaCuentasModelo(EstadoFiscarn& estado);
// The return's own payment data from the current row of `registro`, the table of the return shown (in the
// database of its year), for the boxes the window declares (box k shows field k - 15); the others keep their
// cells. A Null field reads as empty. Errors go to the caller.
void CargaCuentasModelo(EstadoFiscarn& estado, const VentanaModelo& formulario, dao::Recordset& registro);

// Fills the result and payment part from the result as formatted text and the period box's text. A
// positive result goes to the amount to pay and completes the debit account and the payment marks from the
// return's data, else the company's, unless the user typed them; a cash payment carries no account. Any
// other result empties the amount to pay and the payment, sets the nil-return mark and, in a window with
// compensation and refund boxes, puts the amount without its sign into one of them: to compensate, unless
// the user chose a refund, except in the last period of the year ("12", "4T"), where it is refunded unless
// the user chose to compensate. Errors go to the caller.
void AsignaFormaPago(const EstadoFiscarn& estado, VentanaModelo& formulario, const QString& resultado,
                     const QString& periodo);

} // namespace fiscarn
