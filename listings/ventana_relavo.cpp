/*
 * Shared behaviour of the listings windows: insert mode while open, month-and-year boxes, option
 * buttons and the companies lookup. A month-and-year box goes through two steps, stripped to bare
 * figures when entered and checked and given its slash again when left. The lookup reads the
 * session held by the module, so the module must outlive the window.
 */
#include "listings/ventana_relavo.h"

#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"

namespace relavo {

VentanaRelavo::VentanaRelavo(const QString& nombre, general::MarcoEstandar marco, ModuloRelavo& modulo,
                             general::SesionLibreria& ventanas)
    : VentanaCampos(nombre, std::move(marco), ventanas), modulo_(modulo), sesion_(modulo.sesion) {}

// The controls are built first, since the field rows describe controls of that layout.
void VentanaRelavo::construye(const QString& disposicion, std::vector<forms::FieldRow> filas) {
    build(disposicion);
    defineCampos(std::move(filas));
}

void VentanaRelavo::onLoad() {
    // Read before the mode is forced on; the other way round onUnload would restore true every
    // time. A window opened over another of these saves true and so leaves insert mode on for the
    // first.
    insercionAnterior_ = forms::insertMode();
    forms::setInsertMode(true);
    VentanaCampos::onLoad();
}

void VentanaRelavo::onUnload(int& cancel) {
    VentanaCampos::onUnload(cancel);
    forms::setInsertMode(insercionAnterior_);
}

void VentanaRelavo::onResize() {
    CenterOnScreen();
}

bool VentanaRelavo::opcion(int indice) const {
    return get<forms::OptionButton>(QStringLiteral("Option1"), indice).Value();
}

void VentanaRelavo::eligeOpcion(int indice) {
    get<forms::OptionButton>(QStringLiteral("Option1"), indice).SetValue(true);
}

void VentanaRelavo::entraMesAnio(forms::Control& caja) {
    const QString valor = texto(caja.Index()).trimmed();
    // Keeps the two characters at each end, which drops the slash: "03/01" becomes "0301".
    if (!valor.isEmpty()) ponTexto(caja.Index(), valor.left(2) + valor.right(2));
}

bool VentanaRelavo::compruebaMesAnio(forms::Control& caja) {
    const QString valor = texto(caja.Index()).trimmed();
    if (valor.isEmpty()) return true;
    // Padding to four figures lets the month be typed without its leading zero; "1325" gives
    // "13/25", whose month 13 is refused below. The year is not checked.
    const QString cifras = rt::Format(rt::Variant(valor), QStringLiteral("0000"));
    const QString mesAnio = cifras.left(2) + u'/' + cifras.right(2);
    const double mes = general::ConvierteNumero(mesAnio.left(2));
    if (mes >= 1 && mes <= 12) {
        ponTexto(caja.Index(), mesAnio);
        return true;
    }
    forms::MsgBox(QStringLiteral("La fecha introducida no es valida"), forms::vbExclamation);
    ponTexto(caja.Index(), QString());
    return false;
}

std::optional<std::pair<QString, QString>> VentanaRelavo::eligeEmpresa() {
    const store::Tabla& empresas = sesion_.tabla(ranuras::Empresas);
    // With no companies table or no rows the list is not opened at all.
    if (!empresas || empresas->RecordCount() == 0) return std::nullopt;
    const QString linea = general::ConsultaTabla(
        sesion_, 0, {QStringLiteral("001"), QStringLiteral("050")},
        QStringLiteral("SELECT Campo0, Campo5 FROM Empresas ORDER BY Campo0"),
        schema::databasePath(sesion_, schema::DatabaseKind::General), QStringLiteral("Empresas"));
    if (linea.isEmpty()) return std::nullopt;
    // The chosen line is cut by position: characters 0 to 4 are the code and the next 30 the name,
    // so these numbers must follow the line layout that ConsultaTabla returns.
    return std::pair(linea.left(5).trimmed(), linea.mid(5, 30).trimmed());
}

} // namespace relavo
