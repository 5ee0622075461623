#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/valores_nomina.h"

namespace rendak {

// Withholding, at the percentage given, on cash pay (the extra pay alone in extra-pay runs, else the
// income-tax total and the sick-leave lines 180, 181 and 184) and on payments in kind (deduction lines 195 to
// 199, written as line 194 "IRPF ESP"), the other deductions (lines 151 to 199; 186 to 189 only with an extra
// pay), the total deductions and the net pay; then empties the amounts of the lines the payslip does not pay:
// all but the extra pay 170 and 186 to 189 in extra-pay runs, 186 to 189 in others without an extra pay.
void CalculaLiquido(EstadoCalculo& estado, const QString& porcentajeIRPF, ValoresNomina& valores);

// After the payslip is presented: the full bases, maternity parts included, go to the history (not in
// extra-pay runs).
void RestableceBases(const EstadoCalculo& estado, BasesNomina& bases);

} // namespace rendak
