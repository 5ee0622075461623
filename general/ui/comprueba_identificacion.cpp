#include "general/ui/comprueba_identificacion.h"

#include "general/core/identificacion.h"

#include "platform/forms/control.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"

#include <QRegularExpression>

#include <algorithm>

namespace general {
namespace {

QString textoDe(const forms::Control& caja) {
    return caja.prop("Text").toString().trimmed();
}

// The number told wrong, and `debido` into `caja` when the user wants it corrected; false when the user keeps
// it as typed. A correction changes what the user typed: it is made only when asked for, No being the default.
bool ofreceCorreccion(forms::Control& caja, const QString& aviso, const QString& debido) {
    if (forms::MsgBox(aviso + QStringLiteral("\n¿Desea corregirlo?"),
                      forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2) != forms::vbYes)
        return false;
    caja.setProp("Text", debido);
    return true;
}

QString deQuien(const QString& deQue) {
    return deQue.isEmpty() ? QString() : u' ' + deQue;
}

QString avisoDigitos(const QString& deQue, const QString& numero, const QString& debidos) {
    return QStringLiteral("Los dígitos de control %1 %2 no corresponden a su provincia y número: serían %3.")
        .arg(deQue, numero, debidos);
}

} // namespace

NumerosIdentificacion::NumerosIdentificacion(forms::Ventana& ventana, std::vector<NumeroIdentificacion> numeros)
    : ventana_(ventana), numeros_(std::move(numeros)), conservados_(qsizetype(numeros_.size())) {}

forms::Control& NumerosIdentificacion::caja(int indice) const {
    return ventana_.control(QStringLiteral("Text1"), indice);
}

bool NumerosIdentificacion::esParte(int indice) const {
    return std::any_of(numeros_.cbegin(), numeros_.cend(), [indice](const NumeroIdentificacion& n) {
        return std::find(n.cajas.cbegin(), n.cajas.cend(), indice) != n.cajas.cend();
    });
}

void NumerosIdentificacion::alDejar(const forms::Control& dejada) {
    if (dejada.Name().compare(QLatin1String("Text1"), Qt::CaseInsensitive) != 0) return;
    const forms::Control* destino = ventana_.ActiveControl();
    // Left for the save button, the save judges every number: a question asked as the button takes the
    // focus under the mouse would swallow the click.
    if (destino && destino->Name().compare(QLatin1String("Grabar"), Qt::CaseInsensitive) == 0) return;
    const auto enNumero = [](const NumeroIdentificacion& n, const forms::Control* c) {
        return c && c->Name().compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0 &&
               std::find(n.cajas.cbegin(), n.cajas.cend(), c->Index()) != n.cajas.cend();
    };
    for (std::size_t n = 0; n < numeros_.size(); ++n)
        // Going on to another part of the same number, the number is not whole yet. A number the user keeps
        // as typed after its question takes the user back to the box left, to look at it again.
        if (enNumero(numeros_[n], &dejada) && !enNumero(numeros_[n], destino) && !juzga(n)) {
            auto& caja = const_cast<forms::Control&>(dejada);
            if (caja.canTakeFocus()) caja.SetFocus();
            return;
        }
}

void NumerosIdentificacion::alGrabar() {
    for (std::size_t n = 0; n < numeros_.size(); ++n) juzga(n);
}

bool NumerosIdentificacion::juzga(std::size_t n) {
    const NumeroIdentificacion& numero = numeros_[n];
    QStringList partes;
    for (const int c : numero.cajas) partes << textoDe(caja(c));
    const QString tal = partes.join(u'\x1f');
    if (tal == conservados_[qsizetype(n)]) return true;
    bool corregido = true;
    if (numero.clase == ClaseNumero::Fiscal) {
        if (numero.seJuzga && !numero.seJuzga()) return true;
        const QString& texto = partes.front();
        if (const std::optional<QString> nif = NifCorregido(texto))
            corregido = ofreceCorreccion(caja(numero.cajas.front()),
                                         QStringLiteral("El N.I.F.%1 %2 no lleva la letra de su número: sería %3.")
                                             .arg(deQuien(numero.deQue), texto, *nif),
                                         *nif);
        else if (const std::optional<QString> cif = CifCorregido(texto))
            corregido = ofreceCorreccion(
                caja(numero.cajas.front()),
                QStringLiteral("El C.I.F.%1 %2 no lleva el carácter de control de su número: sería %3.")
                    .arg(deQuien(numero.deQue), texto, *cif),
                *cif);
    } else if (numero.cajas.size() == 1) {
        const QString& texto = partes.front();
        if (const std::optional<QString> debido = AfiliacionCorregida(texto)) {
            const QString debidos = QString(*debido).remove(QRegularExpression(QStringLiteral("\\D"))).right(2);
            corregido =
                ofreceCorreccion(caja(numero.cajas.front()), avisoDigitos(numero.deQue, texto, debidos), *debido);
        }
    } else {
        const QString &p = partes[0], &c = partes[1], &d = partes[2];
        if (p.isEmpty() || c.isEmpty() || d.isEmpty()) return true;
        const QString debidos = DigitosControlAfiliacion(p, c);
        if (!debidos.isEmpty() && debidos != d.rightJustified(2, u'0'))
            corregido = ofreceCorreccion(caja(numero.cajas[2]),
                                         avisoDigitos(numero.deQue, p + u'/' + c + u'/' + d, debidos), debidos);
    }
    if (!corregido) conservados_[qsizetype(n)] = tal;
    return corregido;
}

} // namespace general
