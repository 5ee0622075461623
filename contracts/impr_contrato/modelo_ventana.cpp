/*
 * Turns the controls of an open window into plain ControlContrato values for the printing code.
 * Nothing is cached: each call looks the control up again, so it gives what the window holds at
 * that moment.
 */
#include "contracts/impr_contrato/modelo_ventana.h"

#include "platform/forms/buttons.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QWidget>

namespace mudral {
namespace {

printer::Font fuenteDe(const forms::Control& control) {
    // The name and size come from the control itself, the four style flags from the font of its
    // widget.
    const QFont qt = control.widget()->font();
    return {control.FontName(), float(control.FontSize()), qt.bold(), qt.italic(), qt.underline(),
            qt.strikeOut()};
}

} // namespace

QString ModeloVentana::Name() const {
    return ventana_.Name();
}

int ModeloVentana::Count(Matriz matriz) const {
    return int(ventana_.indexes(nombreMatriz(matriz)).size());
}

std::optional<ControlContrato> ModeloVentana::Control(Matriz matriz, int indice) const {
    const forms::Control* control = ventana_.findControl(nombreMatriz(matriz), indice);
    // An index that the array lacks gives no value, which keeps a gap apart from a control with
    // empty text.
    if (!control) return std::nullopt;
    ControlContrato leido;
    leido.tag = control->Tag();
    leido.fuente = fuenteDe(*control);
    // Only the fields that suit the control's type are filled; the others stay as constructed. An
    // option button gives 1 or 0, a check box its Value unchanged.
    if (const auto* rotulo = dynamic_cast<const forms::Label*>(control)) {
        leido.texto = rotulo->Caption();
        leido.alineacion = rotulo->Alignment();
    } else if (const auto* caja = dynamic_cast<const forms::TextBox*>(control)) {
        leido.texto = caja->Text();
        leido.alineacion = caja->Alignment();
        leido.maxLength = caja->MaxLength();
    } else if (const auto* opcion = dynamic_cast<const forms::OptionButton*>(control)) {
        leido.valor = opcion->Value() ? 1 : 0;
    } else if (const auto* casilla = dynamic_cast<const forms::CheckBox*>(control)) {
        leido.valor = casilla->Value();
    }
    return leido;
}

} // namespace mudral
