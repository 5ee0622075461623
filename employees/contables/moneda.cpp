/*
 * Converts amounts between pesetas and euros and turns them into text, with currency, rate and
 * format fixed once by Elige. DePesetas and Convierte work on numbers; Texto formats the result,
 * and Suma adds texts already formatted.
 */
#include "employees/contables/moneda.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include <cmath>

namespace obrant::contables {
namespace {

constexpr int AnchoImporte = 12;

} // namespace

std::optional<Moneda> Moneda::Elige(bool euros, const QString& cambioEuro, Conversion conversion,
                                    Codigo codigo) {
    const double cambio = general::ConvierteNumero(cambioEuro);
    // Pesetas stored and shown need no rate; every other conversion multiplies or divides by it.
    const bool usaCambio = euros || conversion == Conversion::DosSentidos;
    // Checked once here, so the conversions divide by the rate without testing it.
    if (usaCambio && (cambio == 0 || !std::isfinite(cambio))) return std::nullopt;
    QString formato = euros ? QStringLiteral("112 N") : QStringLiteral("100 N");
    // Drops the last letter: "112 N" becomes "112 ".
    if (codigo == Codigo::Cuatro) formato.chop(1);
    return Moneda(euros, cambio, formato);
}

double Moneda::DePesetas(double importe) const {
    return euros_ ? importe / cambio_ : importe;
}

// At 166.386 pesetas per euro, 1000 flagged "P" gives about 6.01 in euros, and 2 flagged "E" gives
// 332.772 in pesetas.
double Moneda::Convierte(double importe, const QString& indicador) const {
    if (euros_) return indicador == QLatin1String("P") ? importe / cambio_ : importe;
    return indicador == QLatin1String("E") ? importe * cambio_ : importe;
}

QString Moneda::Texto(double importe) const {
    return general::FormateaImporte(AnchoImporte, importe, formato_);
}

QString Moneda::Suma(const QString& total, const QString& importe) const {
    return Texto(general::ConvierteNumero(total) + general::ConvierteNumero(importe));
}

} // namespace obrant::contables
