#pragma once

#include "agreements/modulo_pactor.h"

#include "platform/forms/ventana.h"

namespace pactor {

// The three-button prompt: a message and three answers whose captions the caller gives. The first button
// answers 3, the second 1 and the third 2; closing the window without a button answers 3, and Escape does
// not close it. The answer is kept in the module state, RespuestaOpciones.
class Opciones : public forms::Ventana {
    Q_OBJECT
public:
    explicit Opciones(ModuloPactor& modulo);

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    void responde(std::int16_t respuesta);

    ModuloPactor& modulo_;
};

// Asks the question in the three-button prompt, shown modally with the title and the captions given, and
// answers "3", "1" or "2" (see Opciones).
QString PreguntaOpciones(ModuloPactor& modulo, const QString& titulo, const QString& primero,
                         const QString& segundo, const QString& tercero, const QString& mensaje);

} // namespace pactor
