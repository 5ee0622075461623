// The concept-line grid of the agreement windows: one row a line of the agreement and category on show, in
// concept-number order; a click loads the line into the editor and marks its row, Ctrl in the grid makes the
// next click add or take one row's mark, and Delete deletes the marked lines.
#include "agreements/entrada_linea.h"
#include "agreements/ventana_convenio.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"

namespace pactor {
namespace {

constexpr int CampoNumero =
    4; // a line's concept number, after its agreement's and category's codes and names

} // namespace

// Every line of the category, however many: a refill changes the texts alone, so a row keeps its mark. The
// level's own lines take the place of any brought.
void VentanaConvenio::CargaRejilla() {
    olvidaTraspaso();
    rejilla_->Llena(
        LineasCategoria(*dao::DBEngine::OpenDatabase(fichero()), nivel_.tablaLineas, texto(1), texto(3)));
    SetMousePointer(0);
}

void VentanaConvenio::ResaltaLineaActual() {
    try {
        if (rejilla_->hayLinea(1)) rejilla_->ResaltaLineaActual(texto2(1));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::CargaLinea() {
    MuestraLinea(*this, LineaDeFila(lineas(), CampoNumero));
}

void VentanaConvenio::LimpiaLinea(int n) {
    rejilla_->DesmarcaLineas();
    if (n != 0) LimpiaCabecera(n, 4);
    LimpiaEntrada(*this, n == 98 ? 3 : n == 99 ? 2 : 1);
}

void VentanaConvenio::LimpiaCabecera(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) ponTexto(i, QString());
}

// The marked lines go in one transaction: all of them, or none when one cannot.
void VentanaConvenio::BorraLineasMarcadas() {
    try {
        SetMousePointer(11);
        TablasConvenio t = tablas();
        BorraLineas(t, texto(1), texto(3), rejilla_->marcadas());
        for (int f = 1; f < rejilla_->filas(); ++f)
            if (rejilla_->marcada(f)) rejilla_->DesmarcaLinea(f);
        CargaRejilla();
        caja2(2).SetFocus();
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

void VentanaConvenio::clickRejilla() {
    const int fila = rejilla().Row();
    if (fila < 1) return;
    const bool sola = presion;
    presion = true;
    try {
        dao::Recordset& t = lineas();
        t.setIndex(QStringLiteral("ICampo0_2_4"));
        t.Seek(QStringLiteral("="), texto(1), texto(3), rejilla_->numero(fila));
        if (!t.NoMatch()) CargaLinea();
        rejilla_->Pulsa(fila, !sola);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::teclaRejilla(forms::EventArgs& a) {
    if (a.keyCode == forms::vbKeyDelete) {
        if (rejilla_->hayLinea(1)) BorraLineasMarcadas();
    } else if (a.keyCode == forms::vbKeyControl && a.shift == forms::vbCtrlMask) {
        presion = rejilla().Row() < 1;
    }
}

void VentanaConvenio::ActualizaRejilla(const QString& desde) {
    olvidaTraspaso();
    rejilla_->InsertaLineasRejilla(LineasCategoria(*dao::DBEngine::OpenDatabase(fichero()),
                                                   nivel_.tablaLineas, texto(1), texto(3), desde));
    SetMousePointer(0);
}

} // namespace pactor
