#include "agreements/cajas_extras.h"

#include "agreements/extras/extras_convenio.h"

#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

namespace pactor {
namespace {

const QString Cajas = QStringLiteral("Text3");
constexpr int Pitidos = 10;

QString texto(const forms::Control& caja) {
    return caja.prop("Text").toString();
}

} // namespace

CajasExtras::CajasExtras(forms::Ventana& ventana, extras::ReglasCajas reglas)
    : ventana_(ventana), reglas_(reglas) {
    ventana_.on(Cajas, forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaPulsada(a); });
    ventana_.on(Cajas, forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaAbajo(a); });
}

std::vector<forms::FieldRow> CajasExtras::filas(const std::function<void(forms::Control&)>& entra,
                                                const std::function<void(forms::Control&)>& deja) const {
    std::vector<forms::FieldRow> filas;
    for (int indice = 1; indice <= extras::NumeroCajas; ++indice)
        filas.push_back(
            {.control = Cajas,
             .index = indice,
             .width = extras::longitudCaja(indice),
             .check =
                 [this, deja](forms::Control& c) {
                     deja(c);
                     return enOrden(c);
                 },
             .leave =
                 [](forms::Control& c) { c.setProp("Text", extras::formatoAlDejar(c.Index(), texto(c))); },
             .enter =
                 [entra](forms::Control& c) {
                     entra(c);
                     const int largo = int(texto(c).size());
                     if (largo == 0) return;
                     auto& t = dynamic_cast<forms::TextBox&>(c);
                     t.SetSelStart(0);
                     t.SetSelLength(largo);
                 }});
    return filas;
}

QStringList CajasExtras::textos() const {
    QStringList cajas;
    for (int indice = 1; indice <= extras::NumeroCajas; ++indice) cajas << texto(caja(indice));
    return cajas;
}

void CajasExtras::muestra(const QStringList& cajas) {
    for (int indice = 1; indice <= extras::NumeroCajas; ++indice)
        caja(indice).setProp("Text", cajas.value(indice - 1));
}

void CajasExtras::vacia() {
    muestra({});
}

forms::Control& CajasExtras::caja(int indice) const {
    return ventana_.control(Cajas, indice);
}

void CajasExtras::teclaPulsada(forms::EventArgs& a) const {
    auto& caja = dynamic_cast<forms::TextBox&>(*a.control);
    if (caja.SelLength() > 0) caja.SetText(QString());
    extras::TeclaCaja tecla{a.keyAscii, caja.Text()};
    extras::FiltraTecla(reglas_, a.index, tecla);
    if (tecla.texto != caja.Text()) {
        caja.SetText(tecla.texto);
        caja.SetSelStart(int(tecla.texto.size()));
    }
    if (tecla.pita)
        for (int p = 0; p < Pitidos; ++p) forms::Beep();
    a.keyAscii = tecla.tecla;
}

void CajasExtras::teclaAbajo(forms::EventArgs& a) const {
    const QString t = texto(*a.control);
    if (t == QLatin1String("10") || t == QLatin1String("100")) a.keyCode = 0;
}

bool CajasExtras::enOrden(forms::Control& c) const {
    if (extras::EnOrden(reglas_, c.Index(), textos())) return true;
    for (int p = 0; p < Pitidos; ++p) forms::Beep();
    c.setProp("Text", extras::formatoAlDejar(c.Index(), QString()));
    return false;
}

} // namespace pactor
