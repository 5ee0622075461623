// Saving and deleting in the agreement windows. "Guardar Linea" stores the line being edited and keeps the
// category on show; Grabar stores it and closes the category on page 0, or stores the agreement's extras on
// the other pages; "Borrar Linea" deletes one line, Borrar the category (and the extras with the agreement's
// last category) or, on the extras pages, the extras. A save or delete that is refused or fails keeps what
// the window shows.
#include "agreements/ventana_convenio.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

constexpr int FilasParaResaltarLaUltima = 15;

const QString SinConvenio = QStringLiteral("Es preciso introducir el Nº del Convenio");

} // namespace

// --- Grabar -----------------------------------------------------------------------------------------------

// What was brought stays to be asked about until a save has stored it.
bool VentanaConvenio::Grabar() {
    paginaGrabada_ = pagina();
    comprobado_ = false;
    if (!extras_->dejaCajaActual()) return false;
    const bool grabado = GrabarComprobado([this] { return compruebaGrabar(); });
    if (grabado) Pre = false;
    despuesDeGrabar(grabado);
    return grabado;
}

// Page 0 stores the line being edited, which must pass the line check. The extras of an agreement that has no
// line yet are stored only with its first line, which must pass it too.
bool VentanaConvenio::compruebaGrabar() {
    const bool sinCodigo = cifra(1) == 0 || texto(1).size() != 7;
    if (paginaGrabada_ == 0) {
        if (nivel_.empresa && sinCodigo) {
            forms::MsgBox(SinConvenio);
            campo(1).SetFocus();
            return false;
        }
        // The general agreement brought is copied whole: no line of the editor is stored.
        comprobado_ = !Gsn || !ValidaLinea(1);
        return comprobado_;
    }
    if (sinCodigo) {
        forms::MsgBox(SinConvenio);
        campo(1).SetFocus();
        return false;
    }
    // The lines of a transfer shown are stored with the extras.
    if (Gsn && !TieneLineas(lineas(), texto(1)) &&
        CompruebaLinea(texto(1), texto(3), texto2(1), tipo()) != FaltaLinea::Nada) {
        forms::MsgBox(
            QStringLiteral("El convenio ") + texto(1) +
            QStringLiteral(" no tiene todavía ninguna línea: antes de grabar sus pagas, introduzca en "
                           "la página Conceptos su categoría y su primer concepto."));
        return false;
    }
    comprobado_ = true;
    return true;
}

// A transfer shown is stored whole, from whichever page: what the window shows is the agreement brought.
void VentanaConvenio::escribe() {
    TablasConvenio t = tablas();
    if (!Gsn)
        copiaConvenioGeneral();
    else if (paginaGrabada_ == 0)
        GrabaLinea(t, lineaMostrada());
    else
        GrabaExtras(t, texto(1), extras_->textos(), lineaMostrada());
}

// A copy that fails keeps its mark, so that the next save on page 0 tries it again; the extras saved on
// another page end the transfer without the copy.
void VentanaConvenio::despuesDeGrabar(bool grabado) {
    if (!Gsn) {
        if (grabado) {
            Gsn = true;
            paginas().SetTab(0);
        }
        if (paginaGrabada_ == 0) return;
    }
    if (paginaGrabada_ == 0) {
        if (!comprobado_) return;
        if (grabado) {
            rejilla_->Vacia();
            ponTexto2(1, QString());
            LimpiaLinea(3);
        }
        if (campo(3).canTakeFocus()) campo(3).SetFocus();
        return;
    }
    if (grabado && !nivel_.empresa) LimpiaLinea(3);
}

// --- The line editor's buttons ----------------------------------------------------------------------------

bool VentanaConvenio::GrabarRegistro() {
    try {
        TablasConvenio t = tablas();
        GrabaLinea(t, lineaMostrada());
        return true;
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
        return false;
    }
}

void VentanaConvenio::GuardarLinea_Click() {
    if (ValidaLinea(1)) {
        SetMousePointer(0);
        return;
    }
    if (!GrabarRegistro()) {
        caja2(1).SetFocus();
        return;
    }
    try {
        SetMousePointer(11);
        ActualizaRejilla(texto2(1));
        rejilla_->DesmarcaLineas();
        LimpiaLinea(99);
        caja2(2).SetFocus();
        ponTexto2(1, QString());
        caja2(1).SetFocus();
        if (rejilla_->filas() > FilasParaResaltarLaUltima) rejilla_->MarcaLinea(rejilla_->filas() - 1);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaConvenio::BorrarLinea_Click() {
    try {
        dao::Recordset& t = lineas();
        t.setIndex(QStringLiteral("ICampo0_2_4"));
        t.Seek(QStringLiteral("="), texto(1), texto(3), texto2(1));
        if (t.NoMatch()) return;
        SetMousePointer(11);
        const int hasta = std::max(rejilla().Row(), 1);
        int fila = 1;
        while (fila < hasta && rejilla_->numero(fila) != texto2(1)) ++fila;
        t.Delete();
        rejilla_->DesmarcaLinea(fila);
        CargaRejilla();
        t.setIndex(QStringLiteral("ICampo0_2"));
        t.Seek(QStringLiteral("="), texto(1), texto(3));
        LimpiaLinea(t.NoMatch() ? 3 : 0);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// --- Borrar -----------------------------------------------------------------------------------------------

void VentanaConvenio::Borrar_Click() {
    olvidaTraspaso();
    SetMousePointer(11);
    try {
        if (pagina() != 0) {
            BorrarTodo();
            Cancela_Click();
            ponTexto(1, QString());
            ponTexto(2, QString());
            campo(1).SetFocus();
        } else {
            borraCategoria();
        }
        Marca2.reset();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The category's lines, and the extras with the agreement's last category, go in one transaction.
void VentanaConvenio::borraCategoria() {
    dao::Recordset& t = lineas();
    t.setIndex(QStringLiteral("ICampo0_2"));
    t.Seek(QStringLiteral("="), texto(1), texto(3));
    bool quedanLineas = true;
    if (t.NoMatch()) {
        enfocaCabeceraActiva();
        QApplication::processEvents();
        forms::MsgBox(QStringLiteral("No existe la Categoría que se pretende borrar"));
        if (nivel_.empresa) rejilla_->Vacia();
        quedanLineas = TieneLineas(t, texto(1));
        if (!quedanLineas) {
            TablasConvenio tablasNivel = tablas();
            BorraExtras(tablasNivel, texto(1));
        }
    } else {
        TablasConvenio tablasNivel = tablas();
        quedanLineas = BorraCategoria(tablasNivel, texto(1), texto(3));
        rejilla_->Vacia();
        ponTexto2(1, QString());
    }
    if (!quedanLineas) {
        Cancela_Click();
        ponTexto(1, QString());
        campo(1).SetFocus();
    }
    LimpiaLinea(1);
}

void VentanaConvenio::BorrarTodo() {
    TablasConvenio t = tablas();
    if (BorraExtras(t, texto(1))) {
        Cancela_Click();
    } else {
        enfocaCabeceraActiva();
        QApplication::processEvents();
    }
}

} // namespace pactor
