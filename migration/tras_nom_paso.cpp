/*
 * Starts the transfer and serves it while it runs. PasoW_Click gathers the boxes into a request
 * and hands the window itself to EjecutaTraspaso, which reaches the other methods through the
 * VentanaTraspaso interface to ask, warn and show progress.
 */
#include "migration/tras_nom.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/small_controls.h"

namespace traspaso {

// The run lets pending events through (its status line): a second start while it goes is ignored, and the
// window cannot be closed under it.
void TrasNom::PasoW_Click() {
    // Lives until the method returns, so its hold on the two buttons and on closing covers the
    // whole transfer.
    forms::LongRun run(*this, QStringLiteral("PasoW"),
                       {&control(QStringLiteral("PasoW")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    PeticionTraspaso peticion{texto(1), texto(2), cajaTexto(QStringLiteral("Text3")), {}};
    // Index and group number are the same. Only the value 1 asks for a group.
    for (int grupo = 0; grupo < NumeroGrupos; ++grupo)
        peticion.grupos[grupo] = get<forms::CheckBox>(QStringLiteral("Check1"), grupo).Value() == 1;
    EjecutaTraspaso(estado_, rutaDos_, peticion, *this);
}

// True means the code is missing and the user has been told. A hidden box is never missing. Focus
// moves first, and pending events are handled before the message box blocks; the label of the same
// index names the box.
bool TrasNom::faltaCodigo(int caja) {
    forms::Control& codigo = campo(caja);
    if (!codigo.Visible() || !texto(caja).trimmed().isEmpty()) return false;
    codigo.SetFocus();
    forms::DoEvents();
    forms::MsgBox(QStringLiteral("Es preciso especificar ") +
                  control(QStringLiteral("Label2"), caja).prop("Caption").toString());
    return true;
}

int TrasNom::mensaje(const QString& texto, int estilo) {
    return forms::MsgBox(texto, estilo);
}

void TrasNom::muestraError(const rt::Error& error) {
    general::MuestraError(error);
}

void TrasNom::olvidaEmpresaDos() {
    ponTexto(1, QString());
    ponCajaTexto(QStringLiteral("Text2"), 1, QString());
    campo(1).SetFocus();
}

void TrasNom::muestraEjecucion(const QString& texto) {
    forms::Control& rotulo = control(QStringLiteral("Label2"), 0);
    rotulo.setProp("Caption", texto);
    rotulo.SetVisible(true);
}

// The qualified name matters: a bare DoEvents() here would call this method again without end.
void TrasNom::DoEvents() {
    forms::DoEvents();
}

void TrasNom::reloj(bool encendido) {
    SetMousePointer(encendido ? 11 : 0);
}

// Leaves the window ready for another company. The year in Text3 is kept.
void TrasNom::reinicia() {
    SetMousePointer(0);
    control(QStringLiteral("Label2"), 0).SetVisible(false);
    control(QStringLiteral("Label1")).setProp("Caption", QString());
    LimpiaTextos(1, 2);
    ponCajaTexto(QStringLiteral("Text2"), 1, QString());
    ponCajaTexto(QStringLiteral("Text2"), 2, QString());
    for (int grupo = 0; grupo < NumeroGrupos; ++grupo)
        get<forms::CheckBox>(QStringLiteral("Check1"), grupo).SetValue(0);
    get<forms::CheckBox>(QStringLiteral("Check2")).SetValue(0);
    control(QStringLiteral("Bar1")).SetVisible(false);
}

// Events are let through at once so that the new text can be painted while the transfer is still
// working.
void TrasNom::progreso(const QString& texto) {
    control(QStringLiteral("Label1")).setProp("Caption", texto);
    forms::DoEvents();
}

} // namespace traspaso
