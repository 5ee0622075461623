/*
 * Runs a modal prompt whose answer travels through the shared module state, not through the
 * window. PreguntaOpciones fills in the captions, shows the window and reads RespuestaOpciones
 * once it has closed.
 */
#include "agreements/opciones.h"

#include "platform/forms/modal.h"

#include <QRegularExpression>

namespace pactor {

Opciones::Opciones(ModuloPactor& modulo) : Ventana(QStringLiteral("Opciones")), modulo_(modulo) {
    build(QStringLiteral("opciones"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(Left(), Top(), 3390, 1950);
    const struct {
        const char* boton;
        std::int16_t respuesta;
    } botones[] = {{"Command1", 3}, {"Command2", 1}, {"Command3", 2}};
    // The answer is copied into each handler, because the local table is gone by the time a click
    // arrives.
    for (const auto& b : botones)
        on(QString::fromLatin1(b.boton), forms::Evento::Click,
           [this, respuesta = b.respuesta](forms::EventArgs&) { responde(respuesta); });
}

void Opciones::onLoad() {
    // Zero means that no button has answered yet. Without this reset an earlier prompt's answer
    // would remain, and onUnload could not tell a plain close from a button.
    modulo_.RespuestaOpciones = 0;
    CenterOnScreen();
}

void Opciones::onUnload(int& cancel) {
    (void)cancel;
    if (modulo_.RespuestaOpciones == 0) modulo_.RespuestaOpciones = 3;
}

void Opciones::responde(std::int16_t respuesta) {
    // Stored before Unload, since onUnload turns an answer that is still 0 into 3.
    modulo_.RespuestaOpciones = respuesta;
    Unload();
}

QString PreguntaOpciones(ModuloPactor& modulo, const QString& titulo, const QString& primero,
                         const QString& segundo, const QString& tercero, const QString& mensaje) {
    Opciones opciones(modulo);
    // The caller breaks its message's lines with carriage returns alone, which a label shows as blanks.
    opciones.control(QStringLiteral("Label1"))
        .setProp("Caption",
                 QString(mensaje).replace(QRegularExpression(QStringLiteral("\r\n?")), QStringLiteral("\n")));
    opciones.control(QStringLiteral("Command1")).setProp("Caption", primero);
    opciones.control(QStringLiteral("Command2")).setProp("Caption", segundo);
    opciones.control(QStringLiteral("Command3")).setProp("Caption", tercero);
    opciones.SetCaption(titulo);
    forms::showModal(opciones);
    return QString::number(modulo.RespuestaOpciones);
}

} // namespace pactor
