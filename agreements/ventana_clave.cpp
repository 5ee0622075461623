/*
 * Runs what the keyed windows have in common, one table row at a time. The boxes are bound to the
 * texts of `fila_`, and values pass between those texts and the recordset through the fields of
 * `forma_.campos`. A lookup, a save and a deletion all start from the key in the boxes, and seeks
 * and moves first put the table on the key index. Event handlers here end a runtime error in a
 * message, while escribe passes it on to its caller.
 */
#include "agreements/ventana_clave.h"

#include "store/records/carga_configuracion.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/engine.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {

VentanaClave::VentanaClave(FormaClave forma, SesionPactor& sesion, const QString& disposicion)
    : VentanaRegistro(forma.nombre, forma.marco, sesion, QString()), forma_(std::move(forma)),
      sesion_(sesion) {
    build(disposicion);
    // One empty text per field, because boxes and recordset reach the texts by their place: with
    // six fields the places are 0 to 5.
    fila_ = QStringList(numeroCampos());
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        try {
            teclaEnCaja(a);
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    });
}

std::vector<forms::FieldRow> VentanaClave::filasCampos() {
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= numeroCampos(); ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .source = general::enFila(fila_, forma_.campos[std::size_t(i - 1)]),
                         .enter = [this](forms::Control& caja) { entra(caja); }});
    return filas;
}

void VentanaClave::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(forma_.contextoAyuda);
    try {
        // A failed load only shows its message: the active company is still read and shown below,
        // and the window opens.
        records::CargaConfiguracion(estado());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    const store::EmpresaActiva empresa = estado().empresa();
    MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
}

// --- Boxes ------------------------------------------------------------------------------------------------

void VentanaClave::entra(forms::Control& caja) {
    CampoActivo = caja.Index();
    if (CampoActivo == 1) ClaveAnterior = texto(1);
    // The caret goes behind the last character: a text of five characters puts it at 5.
    caja.setProp("SelStart", texto(CampoActivo).size());
}

void VentanaClave::enfocaCampoActivo() {
    if (campo(CampoActivo).canTakeFocus()) campo(CampoActivo).SetFocus();
}

// Texts in box order, which has to be the field order of the key index: with `claves` 2, Text1(1)
// and then Text1(2).
std::vector<rt::Variant> VentanaClave::clave() const {
    std::vector<rt::Variant> valores;
    for (int i = 1; i <= forma_.claves; ++i) valores.emplace_back(texto(i));
    return valores;
}

// Setting an index moves the table to its first row: it is set only when another one is current.
void VentanaClave::ponIndice(dao::Recordset& t) const {
    if (t.Index().compare(forma_.indice, Qt::CaseInsensitive) != 0) t.setIndex(forma_.indice);
}

// After a miss the table stands on no usable row, so callers look at the result before they read,
// edit or delete.
bool VentanaClave::buscaClave(const std::vector<rt::Variant>& valores) {
    dao::Recordset& t = tabla();
    ponIndice(t);
    t.Seek(QStringLiteral("="), valores);
    dao::DBEngine::Idle();
    return !t.NoMatch();
}

void VentanaClave::muestraClave(const std::vector<rt::Variant>& valores, int desde) {
    try {
        if (tabla().RecordCount() == 0) return;
        if (buscaClave(valores)) {
            CargaCampos();
            return;
        }
        // With `desde` 3 and five fields, boxes 3 to 5 are emptied while 1 and 2 keep the key just
        // typed.
        LimpiaCampos(desde, numeroCampos());
        if (cifra(1) == 0) ponTexto(1, QString());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaClave::CargaCampos() {
    dao::Recordset& t = tabla();
    // The texts are filled before show() puts them into the boxes; ClaveAnterior is read from the
    // first box only after that.
    for (const schema::Campo& c : forma_.campos) fila_[c] = general::QuitaNulo(t.value(c));
    campos().show();
    ClaveAnterior = texto(1);
}

void VentanaClave::VuelcaCampos() {
    // Brings what was typed into `fila_` first; without it the row would get the texts of the last
    // load or save.
    campos().save();
    dao::Recordset& t = tabla();
    for (const schema::Campo& c : forma_.campos)
        t.setValue(c, forma_.recorta ? fila_[c].trimmed() : fila_[c]);
}

// Both ends are included. With `primero` above `ultimo` no box is emptied, yet ClaveAnterior is
// still taken again from the first box.
void VentanaClave::LimpiaCampos(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) ponTexto(i, QString());
    ClaveAnterior = texto(1).trimmed();
}

// --- Saving, deleting, clearing ---------------------------------------------------------------------------

bool VentanaClave::Grabar() {
    // The box being edited is left first, so that what is saved is what its leave steps made of it: the
    // formula upper-cased and checked, the number with its zeros.
    if (!GrabarComprobado([this] { return compruebaAntesDeGrabar(); })) return false;
    Cancela_Click();
    return true;
}

// The row of the key is changed, or added when there is none; a row that cannot be written is let go.
void VentanaClave::escribe() {
    dao::Recordset& t = tabla();
    // The edit falls on the row the seek has just found, so nothing may move the table between
    // here and Update.
    if (t.RecordCount() > 0 && buscaClave(clave()))
        t.Edit();
    else
        t.AddNew();
    try {
        VuelcaCampos();
        t.Update();
    } catch (const rt::Error&) {
        t.CancelUpdate();
        // Thrown on, so that the caller does not take the row for stored.
        throw;
    }
}

void VentanaClave::Borrar_Click() {
    SetMousePointer(11);
    try {
        if (puedeBorrar()) {
            // Delete takes the row on which the table stands, hence the seek right before it.
            if (buscaClave(clave())) {
                tabla().Delete();
                Cancela_Click();
            } else {
                enfocaCampoActivo();
                QApplication::processEvents();
                if (forma_.avisaBorrarInexistente)
                    forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Placed after the catch, so the pointer is also put back when the deletion raised an error.
    SetMousePointer(0);
}

void VentanaClave::Cancela_Click() {
    SetMousePointer(11);
    LimpiaCampos(1, numeroCampos());
    campo(1).SetFocus();
    SetMousePointer(0);
}

void VentanaClave::teclaEscape() {
    // Judged before saving, because a successful Grabar empties the boxes. Without
    // `cierraTrasEscape` the window then stays open, ready for another key.
    if (!hayClave()) {
        Salir();
        return;
    }
    if (Grabar() && forma_.cierraTrasEscape) Salir();
}

// --- The bar ----------------------------------------------------------------------------------------------

// After a key that names no row, or a deletion, a step goes to the row beside the key the boxes hold.
void VentanaClave::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& t = tabla();
        ponIndice(t);
        // The boxes are reloaded only when the move reached a row; otherwise they keep what they
        // hold.
        if (general::MueveRegistro(t, movimiento, clave())) {
            dao::DBEngine::Idle();
            CargaCampos();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    enfocaCampoActivo();
    SetMousePointer(0);
}

void VentanaClave::pendientes() {
    SetMousePointer(11);
    enfocaCampoActivo();
    QApplication::processEvents();
    try {
        GeneraPendientes();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace pactor
