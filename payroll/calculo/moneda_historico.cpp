/*
 * Converts an amount between pesetas and euros, choosing the direction from the company's currency
 * and the row's mark.
 */
#include "payroll/calculo/moneda_historico.h"

#include "general/core/bas_general.h"
#include "platform/runtime/error.h"

namespace rendak {
namespace {

constexpr int DivisionPorCero = 11;

} // namespace

double EnMonedaEmpresa(double importe, const QString& monedaFila, bool empresaEnEuros,
                       const QString& cambioEuro) {
    const double cambio = general::ConvierteNumero(cambioEuro);
    // At a rate of "166,386", 10 euros become 1663.86 pesetas.
    if (!empresaEnEuros && monedaFila == QLatin1String("E")) return importe * cambio;
    if (empresaEnEuros && monedaFila == QLatin1String("P")) {
        if (cambio == 0) rt::raise(DivisionPorCero);
        return importe / cambio;
    }
    return importe;
}

} // namespace rendak
