#pragma once

#include "documents/red/movimiento_red.h"

#include <QStringList>
#include <QTime>
#include <functional>

namespace red {

// What the label, key and end records carry: the RED keys as typed, the send date "dd/mm/yy", the message's
// six-digit number and its kind.
struct CabeceraRed {
    QString claveAutorizacion;
    QString claveSilcon;
    QString clavePersonal;
    QString fechaEnvio;
    QString numero;
    bool normal = false;
};

// The company the message is sent for: its name and its identification type ("9" for a foreign one).
struct EmpresaRed {
    QString nombre;
    QString tipoIdentificacion;
};

// What is wrong with each movement the message's records cannot carry, one line for each, naming it; empty
// when all of them fit.
QStringList MovimientosSinCabida(const std::vector<MovimientoRed>& movimientos);

// The records of the message, 70 characters each: label and key, then per account its pair, per worker of
// the account his pair and per movement its record and the record of its data when it has any, then the end
// record. `hora` is asked once for the label and again for the end record.
QStringList RegistrosMensaje(const CabeceraRed& cabecera, const EmpresaRed& empresa,
                             const std::vector<MovimientoRed>& movimientos,
                             const std::function<QTime()>& hora);

} // namespace red
