#include "general/ui/comprueba_identificacion.h"

#include "general/core/identificacion.h"

#include "platform/forms/control.h"
#include "platform/forms/message_box.h"

namespace general {
namespace {

QString textoDe(const forms::Control& caja) {
    return caja.prop("Text").toString().trimmed();
}

// The number told wrong, and `debido` into `caja` when the user wants it corrected.
void ofreceCorreccion(forms::Control& caja, const QString& aviso, const QString& debido) {
    if (forms::MsgBox(aviso + QStringLiteral("\n¿Desea corregirlo?"),
                      forms::vbYesNo + forms::vbExclamation) == forms::vbYes)
        caja.setProp("Text", debido);
}

} // namespace

void CompruebaNumeroFiscal(forms::Control& caja, const QString& tipo) {
    const QString t = tipo.trimmed();
    if (t != QLatin1String("1") && t != QLatin1String("6") && t != QLatin1String("9")) return;
    const QString numero = textoDe(caja);
    if (const std::optional<QString> nif = NifCorregido(numero))
        ofreceCorreccion(
            caja, QStringLiteral("El N.I.F. %1 no lleva la letra de su número: sería %2.").arg(numero, *nif),
            *nif);
    else if (const std::optional<QString> cif = CifCorregido(numero))
        ofreceCorreccion(
            caja,
            QStringLiteral("El C.I.F. %1 no lleva el carácter de control de su número: sería %2.")
                .arg(numero, *cif),
            *cif);
}

void CompruebaDigitosSeguridadSocial(forms::Control& provincia, forms::Control& numero,
                                     forms::Control& digitos, const QString& deQue) {
    const QString p = textoDe(provincia), n = textoDe(numero), d = textoDe(digitos);
    if (p.isEmpty() || n.isEmpty() || d.isEmpty()) return;
    const QString debidos = DigitosControlAfiliacion(p, n);
    if (debidos.isEmpty() || debidos == d) return;
    ofreceCorreccion(
        digitos,
        QStringLiteral("Los dígitos de control %1 %2/%3/%4 no corresponden a su provincia y número: "
                       "serían %5.")
            .arg(deQue, p, n, d, debidos),
        debidos);
}

} // namespace general
