#pragma once

#include "utilities/copiant/marcha.h"

#include "platform/forms/ventana.h"

#include <functional>

namespace copiant {

// The wait of a run that goes on a thread of its own (a backup, a restore, a compaction): its step and how
// far it has gone, and Cancelar (or the close box, or Esc), which stops it at once, the archiver killed. The
// window that opened it takes no input meanwhile.
class EsperaCopia : public forms::Ventana {
    Q_OBJECT
public:
    // Runs `trabajo` on a thread of its own with this wait shown over `ventana` until it ends; what it
    // raised is raised here. `cancelable` false leaves Cancelar disabled (a compaction cannot stop half-way).
    static void Ejecuta(forms::Ventana& ventana, const QString& titulo, bool cancelable,
                        const std::function<void(Marcha&)>& trabajo);

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    EsperaCopia(Marcha& marcha, const QString& titulo, bool cancelable, QWidget* parent);
    void muestraEstado();
    void cancela();

    Marcha& marcha_;
    bool cancelable_;
    bool terminada_ = false;
};

} // namespace copiant
