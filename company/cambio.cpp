/*
 * Asks for a new company code in a small dialog and carries the change out on the company window
 * that opened it. The code is checked when the box is left (dejaCodigo) and again on accepting
 * (acepta), which alone starts the change. Every refusal in acepta ends in rechaza, which leaves
 * the dialog open with an empty box. After a successful change the company window is cleared,
 * because the code it showed is gone, and the dialog closes.
 */
#include "company/cambio.h"

#include "company/emp_ma01.h"
#include "company/operaciones_empresa.h"
#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"

#include <algorithm>

namespace firmex {
namespace {

constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Gris = 0x808080;

const QString CodigoExistente = QStringLiteral("Ese Código ya existe para otra empresa");

// Only the ASCII digits 0 to 9 pass, so "12 " or "-12" fails. An empty text passes, which is why
// acepta deals with a blank box first.
bool soloDigitos(const QString& texto) {
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

Cambio::Cambio(EmpMa01& empresa, SesionFirmex& sesion)
    : Ventana(QStringLiteral("Cambio")), empresa_(empresa), sesion_(sesion) {
    build(QStringLiteral("cambio"));
    SetCaption(QStringLiteral("Pellindo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBorderStyle(3); // a fixed dialog
    Move(Left(), Top(), 3795, 1400);
    SetStartUpPosition(2);
    campos_ = std::make_unique<forms::FieldTable>(
        *this, std::vector<forms::FieldRow>{{.control = "Text1",
                                             .figure = general::Entero,
                                             .check = [this](forms::Control&) { return dejaCodigo(); }}});
    campos_->setFocusHooks([](forms::Control& caja) { caja.SetBackColor(Blanco); },
                           [](forms::Control& caja) { caja.SetBackColor(Gris); });
    on("Command1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0)
            acepta();
        else
            Unload();
    });
}

Cambio::~Cambio() = default;

void Cambio::onLoad() {
    control(QStringLiteral("Text1")).SetBackColor(Gris);
}

QString Cambio::nuevo() const {
    return control(QStringLiteral("Text1")).prop("Text").toString();
}

// A free code is written with its leading zeros; one on file is told and kept to be changed.
bool Cambio::dejaCodigo() {
    const QString texto = nuevo();
    // The company's own code is let through before the lookup, which would find it on file and
    // report it as another company's.
    if (texto.trimmed().isEmpty() || texto == empresa_.codigo()) return true;
    try {
        if (hayEmpresa(TablasEmpresa::de(sesion_.estado()).empresas, texto)) {
            forms::MsgBox(CodigoExistente);
            return false;
        }
        control(QStringLiteral("Text1")).setProp("Text", rt::Format(texto, QStringLiteral("00000;;")));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // After a failed lookup the box may still be left, since acepta looks the code up again before
    // it changes anything.
    return true;
}

void Cambio::rechaza(const QString& aviso) {
    if (!aviso.isEmpty()) forms::MsgBox(aviso);
    forms::Control& caja = control(QStringLiteral("Text1"));
    caja.setProp("Text", QString());
    caja.SetFocus();
}

void Cambio::acepta() {
    if (nuevo().trimmed().isEmpty()) {
        Unload();
        return;
    }
    // An empty notice makes rechaza clear the box without a message.
    if (!soloDigitos(nuevo())) return rechaza(QString());
    // A code typed short and not yet left is taken with its leading zeros, as leaving the box gives it.
    const QString codigo = nuevo().rightJustified(5, u'0');
    const QString viejo = empresa_.codigo();
    if (codigo == viejo) return rechaza(QStringLiteral("Ese es el código actual. Elija uno diferente"));
    store::Sesion& estado = sesion_.estado();
    try {
        // The lookup uses the padded code: "12" is looked up as "00012".
        if (hayEmpresa(TablasEmpresa::de(estado).empresas, codigo)) return rechaza(CodigoExistente);
        const RegistroEmpresa registro = empresa_.registroActual();
        cambiaCodigo(estado, registro, viejo, codigo);
        // Reached only when cambiaCodigo has not thrown, so a failed change leaves the session's
        // currency as it was.
        estado.IndicadorEuros = registro.nominas[campos::EmpresasNom::campo14];
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        control(QStringLiteral("Text1")).SetFocus();
        return;
    }
    empresa_.Cancela_Click();
    Unload();
}

} // namespace firmex
