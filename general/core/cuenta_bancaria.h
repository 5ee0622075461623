#pragma once

#include <QString>
#include <functional>

namespace general {

// What a window says, with the OK button only and no icon, when the control digits typed for a bank
// account are not those of its entity, office and number.
inline const QString MensajeCuentaIncorrecta = QStringLiteral("EL NÚMERO DE CUENTA ES INCORRECTO");

// The two control digits of a Spanish customer account code: the first over entity and office, the second
// over the account number. The texts are read as given: no zeros are put in front of a short one, and a
// character that is not a digit, or a position past the end, counts as 0.
QString DigitosControlCuenta(const QString& entidad, const QString& oficina, const QString& cuenta);

// The check every window makes on a bank account: when the typed control digits differ, as texts, from
// those the code should have, `avisa` receives MensajeCuentaIncorrecta. Nothing is refused; the answer is
// the digits the code should have, read as a number (0 to 99).
int ValidaCuentaBancaria(const QString& entidad, const QString& oficina, const QString& digitosControl,
                         const QString& cuenta, const std::function<void(const QString&)>& avisa);

} // namespace general
