#include "documents/escrivo/finiquito/importe_en_letras.h"

#include <array>
#include <cmath>

namespace escrivo {
namespace {

constexpr double Limite = 1e9;
constexpr int AnchoCaja = 62;

const std::array<const char*, 16> Unidades = {"",     "UNA",   "DOS",     "TRES",  "CUATRO", "CINCO",
                                              "SEIS", "SIETE", "OCHO",    "NUEVE", "DIEZ",   "ONCE",
                                              "DOCE", "TRECE", "CATORCE", "QUINCE"};
const std::array<const char*, 10> Decenas = {"",          "DIECI",   "VENTI",   "TREINTA", "CUARENTA",
                                             "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
const std::array<const char*, 10> Centenas = {"",         "CIENTO", "DOS",  "TRES", "CUATRO",
                                              "QUINIENT", "SEIS",   "SETE", "OCHO", "NOVE"};

// The words of a group of three figures (1 to 999); the millions' hundreds end in "OS ", the others' in "AS
// ".
QString grupo(int g, bool millones) {
    const int centenas = g / 100;
    const int decenas = (g % 100) / 10;
    const int unidades = g % 10;
    QString texto;
    if (centenas != 0) {
        if (g == 100) return QStringLiteral("CIEN");
        if (centenas == 1) {
            texto += QStringLiteral("CIENTO ");
        } else {
            texto += QLatin1String(Centenas[std::size_t(centenas)]);
            if (centenas != 5) texto += QStringLiteral("CIENT");
            texto += millones ? QStringLiteral("OS ") : QStringLiteral("AS ");
        }
    }
    const int resto = g % 100;
    if (resto < 16) {
        texto += QLatin1String(Unidades[std::size_t(resto)]);
    } else if (resto == 20) {
        texto += QStringLiteral("VEINTE ");
    } else {
        texto += QLatin1String(Decenas[std::size_t(decenas)]);
        if (decenas <= 2)
            texto += QLatin1String(Unidades[std::size_t(unidades)]);
        else if (unidades != 0)
            texto += QStringLiteral(" Y ") + QLatin1String(Unidades[std::size_t(unidades)]);
    }
    return texto;
}

} // namespace

std::optional<QString> ImporteEnLetras(double importe) {
    const double a = std::fabs(importe);
    if (!(a < Limite)) return std::nullopt;
    const int millones = int(std::floor(a / 1e6));
    const int miles = int(std::floor((a - 1e6 * millones) / 1000));
    const int unidades = int(std::floor(a - 1e6 * millones - 1000.0 * miles));
    // The thousandth keeps a cent that the binary fraction holds as a hair less (1.15 is 1.1499...).
    const int centimos = int(std::floor(100 * ((a - std::floor(a)) + 0.001)));

    QString texto = importe < 0 ? QStringLiteral("MENOS ") : QString();
    if (millones == 1)
        texto += QStringLiteral("UN MILLON ");
    else if (millones != 0)
        texto += grupo(millones, true) + QStringLiteral(" MILLONES ");
    if (miles == 1)
        texto += QStringLiteral(" MIL ");
    else if (miles != 0)
        texto += grupo(miles, false) + QStringLiteral(" MIL ");
    if (unidades != 0) texto += grupo(unidades, false);
    if (centimos != 0) texto += QStringLiteral(" CON ") + grupo(centimos, false);
    return texto;
}

QString ImporteEscrito(double importe, const QString& moneda) {
    const std::optional<QString> letras = ImporteEnLetras(importe);
    if (!letras) return QString();
    const QString palabra =
        moneda.isEmpty() || moneda == u"P" ? QStringLiteral(" PESETAS") : QStringLiteral(" EUROS");
    return (*letras + palabra).left(AnchoCaja);
}

} // namespace escrivo
