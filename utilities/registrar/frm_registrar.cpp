/*
 * Shows the warning window and, on cmdRegistrar, closes it and opens the log window, whose loading
 * does the registration; cmdSalir just closes.
 */
#include "utilities/registrar/frm_registrar.h"

#include "utilities/registrar/frm_crearegistro.h"

#include "platform/forms/modal.h"

namespace registrar {

frmRegistrar::frmRegistrar(QWidget* parent) : Ventana(QStringLiteral("frmRegistrar"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(1);
    SetCaption(QStringLiteral("Registrar"));
    SetStartUpPosition(2);
    build(QStringLiteral("frm_registrar"));
    on("cmdRegistrar", forms::Evento::Click, [this](forms::EventArgs&) {
        Unload();
        // A local of this handler, which goes on after Unload(): the log window lasts until
        // showModal returns, so nothing after that call may use it.
        FrmCrearegistro registro;
        forms::showModal(registro);
    });
    on("cmdSalir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void frmRegistrar::onLoad() {
    Move(Left(), Top(), 6960, 3600);
    control(QStringLiteral("lbTexto"))
        .setProp(QStringLiteral("Caption"),
                 QStringLiteral(
                     "     Este programa registra en el sistema las LIBRERIAS de los programas de Quimbel "
                     "\n\n     El uso indebido puede provocar el mal  funcionamiento de los programas o "
                     "la pérdida de datos."));
}

} // namespace registrar
