#include "general/core/cuenta_bancaria.h"

#include <array>

namespace general {
namespace {

constexpr std::array<int, 10> kPesos{1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// One control digit: the weighted sum of the text's first characters, from the weight at `primerPeso`.
QChar digitoControl(const QString& texto, std::size_t primerPeso) {
    int suma = 0;
    for (std::size_t i = 0; primerPeso + i < kPesos.size(); ++i) {
        const qsizetype posicion = static_cast<qsizetype>(i);
        if (posicion >= texto.size()) break;
        const QChar c = texto.at(posicion);
        if (c >= '0' && c <= '9') suma += c.digitValue() * kPesos[primerPeso + i];
    }
    int digito = 11 - suma % 11;
    if (digito == 11) digito = 0;
    if (digito == 10) digito = 1;
    return QChar('0' + digito);
}

} // namespace

QString DigitosControlCuenta(const QString& entidad, const QString& oficina, const QString& cuenta) {
    // Entity and office take the last eight weights: the rule's two leading zeros count nothing.
    return QString(digitoControl(entidad + oficina, 2)) + digitoControl(cuenta, 0);
}

int ValidaCuentaBancaria(const QString& entidad, const QString& oficina, const QString& digitosControl,
                         const QString& cuenta, const std::function<void(const QString&)>& avisa) {
    const QString digitos = DigitosControlCuenta(entidad, oficina, cuenta);
    if (digitos != digitosControl) avisa(MensajeCuentaIncorrecta);
    return digitos.toInt();
}

} // namespace general
