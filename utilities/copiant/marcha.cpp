#include "utilities/copiant/marcha.h"

#include "platform/runtime/error.h"

namespace copiant {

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

sys::ProcessTracker::Wait Marcha::espera(qint64 bytes) const {
    using namespace std::chrono;
    // The archiver packs some 10 MB a second here; a tenth of that, and two minutes besides, is a run that
    // will not end.
    constexpr seconds Base{120};
    constexpr qint64 BytesPorSegundo = 1'000'000;
    return {limite_.value_or(duration_cast<milliseconds>(Base + seconds(bytes / BytesPorSegundo))),
            &cancelada_};
}

} // namespace copiant
