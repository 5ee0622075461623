#include "taxforms/certificados/modelo_certificado.h"

#include "platform/forms/static_controls.h"

namespace fiscarn {

ModeloCertificado::ModeloCertificado(Anexo anexo)
    : Ventana(fiscarn::diseno(anexo).ventana), diseno_(fiscarn::diseno(anexo)) {
    build(diseno_.plantilla);
    SetBorderStyle(4);
}

void ModeloCertificado::SetEjercicio(const QString& caption) {
    get<forms::Label>(QStringLiteral("Label1"), diseno_.rotuloEjercicio).SetCaption(caption);
}

} // namespace fiscarn
