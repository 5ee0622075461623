/*
 * Fills the concept's row in place, so column 20 must already hold its figure when this runs.
 */
#include "payroll/calculo/linea_devengo.h"

namespace rendak {

void PonLineaDevengo(EstadoCalculo& estado, int concepto, double importe) {
    auto& m = estado.MatrizConceptos;
    m(concepto, 1) = QString::number(concepto);
    m(concepto, 4) = QStringLiteral("A");
    const double neto =
        EstadoCalculo::leeImporte(estado.importe(importe)) - EstadoCalculo::leeImporte(m(concepto, 20));
    const QString texto = estado.importe(neto);
    // The sign is tested after rounding, so a tiny negative that rounds to zero is not blanked.
    m(concepto, 19) = EstadoCalculo::leeImporte(texto) < 0 ? QString() : texto;
    m(concepto, 21) = m(concepto, 19);
    m(concepto, 23) = m(concepto, 19);
}

} // namespace rendak
