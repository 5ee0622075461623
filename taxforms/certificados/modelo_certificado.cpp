#include "taxforms/certificados/modelo_certificado.h"

#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace fiscarn {

ModeloCertificado::ModeloCertificado(Anexo anexo)
    : Ventana(fiscarn::diseno(anexo).ventana), diseno_(fiscarn::diseno(anexo)) {
    build(diseno_.plantilla);
    SetBorderStyle(4);
    // Its boxes carry the run's figures to the printer and take no keys: the window is never shown.
    for (forms::Control* control : controls())
        if (auto* caja = dynamic_cast<forms::TextBox*>(control)) caja->SetLocked(true);
}

void ModeloCertificado::SetEjercicio(const QString& caption) {
    get<forms::Label>(QStringLiteral("Label1"), diseno_.rotuloEjercicio).SetCaption(caption);
}

} // namespace fiscarn
