#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The worker's five contributions (common contingencies, structural and other overtime, unemployment by
// the contract's class, vocational training), each its rate of the contribution-rate table's first row on
// its base. A training contract pays the table's two fixed quotas instead and no unemployment or overtime;
// the assimilated scheme pays no unemployment; a self-employed worker and an extra-pay payslip pay
// nothing (the self-employed worker's common base is emptied too, and an extra-pay payslip keeps no base at
// all and no prorated pays). A base of 0 shows no rate; without a rate row there are no rates.
void CalculaCuotasTrabajador(const store::Sesion& sesion, const EstadoCalculo& estado,
                             const DatosNomina& datos, ValoresNomina& valores);

} // namespace rendak
