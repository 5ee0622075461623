#pragma once

#include "masters/ventana_maestra.h"

namespace basteo {

// "MFPago": the company's payment methods (FPago): a number of two digits, a description, and the bank
// account that pays it as entity, office, control digits and account number, each with its leading zeros.
// Leaving the account number checks the control digits and empties the four parts of a wrong account; a save
// checks them again, so that a part changed afterwards cannot store a wrong account for the transfers.
class MFPago : public VentanaMaestra {
    Q_OBJECT
public:
    explicit MFPago(general::SesionLibreria& sesion);

    bool ValidaRegistro(int caja) override;

private:
    // The control digits of the account in the four boxes: true when they are right or the four are blank;
    // otherwise the user has been told, and `digitos` holds the digits the account should have.
    bool cuentaCorrecta(int& digitos) const;
    bool dejaCuenta();
};

} // namespace basteo
