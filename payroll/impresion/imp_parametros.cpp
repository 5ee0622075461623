/*
 * Prints a payslip copy on the official form: the common walk without special boxes, then the
 * entries after it, base figures included.
 */
#include "payroll/impresion/impresora_nominas.h"

namespace rendak {

void ImpresoraNominas::Imp_Parametros(const ModeloNomina& modelo) {
    const std::optional<LectorParametros> lector = abreModelo(ajustes_.oficial, ParametrosOficial);
    if (!lector) return;
    imprimeCola(modelo, *lector, recorreModelo(modelo, *lector), u'S', true);
    prn_.NewPage();
}

} // namespace rendak
