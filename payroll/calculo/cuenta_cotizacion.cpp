/*
 * Builds the ordered list of a centre's account fields; the general account is added
 * unconditionally, so the first element always exists.
 */
#include "payroll/calculo/cuenta_cotizacion.h"

#include "store/schema/campos.h"

namespace rendak {

std::vector<int> CuentasCentro(bool contratoFormacion, bool regimenAsimilado) {
    namespace ce = campos::Centros;
    std::vector<int> cuentas;
    if (contratoFormacion) cuentas.push_back(ce::campo10);
    if (regimenAsimilado) cuentas.push_back(ce::campo13);
    cuentas.push_back(ce::campo7);
    return cuentas;
}

} // namespace rendak
