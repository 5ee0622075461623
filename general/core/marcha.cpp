#include "general/core/marcha.h"

#include "platform/runtime/error.h"

namespace general {

void Marcha::empieza(int pasos) {
    const QMutexLocker cierre(&mutex_);
    estado_ = {QString(), 0, pasos};
}

void Marcha::paso(const QString& texto) {
    compruebaCancelada();
    const QMutexLocker cierre(&mutex_);
    // The step that begins is counted done once the next one begins.
    if (!estado_.texto.isEmpty()) ++estado_.hechos;
    estado_.texto = texto;
}

void Marcha::compruebaCancelada() const {
    if (cancelada_) rt::raise(18);
}

Marcha::Estado Marcha::estado() const {
    const QMutexLocker cierre(&mutex_);
    return estado_;
}

} // namespace general
