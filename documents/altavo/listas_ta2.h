#pragma once

#include <QString>
#include <QStringList>

namespace altavo {

// The official code lists of the TA.2 form, one line a code ("1 - Alta", "0100-Personal de Alta Dirección")
// or, for the short list of substitution causes, a text alone.
namespace listas {
QStringList causasAlta();
QStringList causasBaja();
// The alta causes, then the baja causes.
QStringList todasLasCausas();
QStringList variaciones();
QStringList otrosTipos();
QStringList relacionesEspecialesCortas();
QStringList relacionesEspecialesLargas();
QStringList condicionesDesempleo();
QStringList sustitucionesCortas();
QStringList sustitucionesLargas();
} // namespace listas

// What a kept movement is, for the list of a worker's movements: its cause's text when the cause is one of
// the lists' (the cause is tried first), else its movement code's, else nothing.
QString descripcionMovimiento(const QString& movimiento, const QString& causa);

} // namespace altavo
