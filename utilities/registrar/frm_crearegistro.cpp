/*
 * Shows the registration log: loading the window runs the whole registration and fills the list
 * with its lines.
 */
#include "utilities/registrar/frm_crearegistro.h"

#include "utilities/registrar/registrar_librerias.h"

#include "platform/files/folders.h"
#include "platform/forms/lists.h"

namespace registrar {

FrmCrearegistro::FrmCrearegistro(QWidget* parent) : Ventana(QStringLiteral("FrmCrearegistro"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(3);
    SetCaption(QStringLiteral("Espere mientras se realizan las operaciones"));
    SetStartUpPosition(2);
    build(QStringLiteral("frm_crearegistro"));
    on("Command1", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void FrmCrearegistro::onLoad() {
    Move(Left(), Top(), 6960, 4560);
    forms::Control& salir = control(QStringLiteral("Command1"));
    // The button unloads the window, so it stays disabled until the list is full.
    salir.SetEnabled(false);
    auto& acciones = get<forms::ListBox>(QStringLiteral("lstAcciones"));
    // The lines arrive together, after the last registration process has ended, not one by one.
    for (const QString& linea : RegistrarLibrerias(files::programFolder())) acciones.AddItem(linea);
    salir.SetEnabled(true);
}

} // namespace registrar
