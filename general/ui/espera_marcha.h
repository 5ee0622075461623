#pragma once

#include "general/core/marcha.h"

#include "platform/forms/ventana.h"

#include <functional>

namespace general {

// The wait of a run that goes on a thread of its own (a backup, a restore, a compaction, the tax agency's
// program): its step and how far it has gone, and Cancelar (or the close box, or Esc), which stops it at
// once. The window that opened it takes no input meanwhile.
class EsperaMarcha : public forms::Ventana {
    Q_OBJECT
public:
    // Runs `trabajo` on a thread of its own with this wait over `ventana`, showing `marcha`, until it ends;
    // what it raised is raised here. `cancelable` false leaves Cancelar disabled (a compaction cannot stop
    // half-way).
    static void Ejecuta(forms::Ventana& ventana, const QString& titulo, bool cancelable, Marcha& marcha,
                        const std::function<void()>& trabajo);

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    EsperaMarcha(Marcha& marcha, const QString& titulo, bool cancelable, QWidget* parent);
    void muestraEstado();
    void cancela();

    Marcha& marcha_;
    bool cancelable_;
    bool terminada_ = false;
};

} // namespace general
