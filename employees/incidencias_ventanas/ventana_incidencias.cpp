/*
 * Runs what the incident windows have in common and leaves the rest to virtual hooks. The bar, the
 * buttons and Escape end in handlers here, which call the derived window to check, delete, clear
 * or show an incident. Three fields tie them together: CampoActivo, the box to give the focus back
 * to; CodigoAnterior, the worker code already dealt with; and rechazada_, the box whose check
 * failed last. The handlers that touch the tables catch rt::Error and show it, so that the window
 * stays usable.
 */
#include "employees/incidencias_ventanas/ventana_incidencias.h"

#include "employees/imprgast/abre_imprgast.h"
#include "employees/incidencias/busquedas_trabajador.h"
#include "masters/cls_man_fijo.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/compone_nombre.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace obrant {

// The base and CampoActivo read the parameter `forma` before it is moved into forma_. That holds
// because CampoActivo is declared ahead of forma_ in the class; swapping the two would read a
// moved-from value.
VentanaIncidencias::VentanaIncidencias(FormaIncidencias forma, general::SesionLibreria& sesion)
    : VentanaRegistro(forma.nombre,
                      general::MarcoRegistros(forma.titulo, forma.ayudaGrabar, forma.ayudaBorrar,
                                              QStringLiteral(" Relación de Incidencias ")),
                      sesion, QString()),
      CampoActivo(forma.cajaTrabajador), forma_(std::move(forma)), sesion_(sesion) {
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
}

// Opens the database at every call, with the path worked out anew, so it follows the company
// active at that moment.
std::shared_ptr<dao::Database> VentanaIncidencias::baseEmpresa() const {
    return dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company));
}

void VentanaIncidencias::onLoad() {
    VentanaRegistro::onLoad();
    if (forma_.leeManFijo) {
        try {
            // The number is the library's to share; the window's table slot takes its place at once.
            com::CreateObject<session::ModuleLibrary>(QString::fromLatin1(basteo::kClsManFijoClassId),
                                                      QStringLiteral("Basteo"))
                ->fich2();
        } catch (const rt::Error& error) {
            // Leaves before cargada_ is set, so the help context, the configuration and the
            // company are not loaded either. A derived onLoad has to ask cargada() before its own
            // steps.
            general::MuestraError(error);
            return;
        }
    }
    cargada_ = true;
    SetHelpContextID(forma_.contextoAyuda);
    cargaConfiguracion(estado());
    muestraEmpresaActiva(estado());
}

// --- Boxes
// --------------------------------------------------------------------------------------------------

std::function<bool(forms::Control&)>
VentanaIncidencias::comprueba(std::function<bool(forms::Control&)> prueba) {
    // The closure owns `prueba` but holds the window by `this`, so it must not outlive it. An
    // accepted box clears the refusal even when another box had caused it.
    return [this, prueba = std::move(prueba)](forms::Control& caja) {
        const bool aceptada = prueba(caja);
        rechazada_ = aceptada ? nullptr : &caja;
        return aceptada;
    };
}

void VentanaIncidencias::entra(forms::Control& caja) {
    CampoActivo = caja.Index();
    // Only the worker box renews the code; passing through other boxes leaves it alone, as
    // dejaTrabajador() compares against it.
    if (CampoActivo == forma_.cajaTrabajador) CodigoAnterior = texto(CampoActivo);
}

bool VentanaIncidencias::dejaTrabajador() {
    const int caja = forma_.cajaTrabajador;
    // A code of 7 becomes "00007"; zero takes the format's third section and becomes a single
    // blank.
    ponTexto(caja, rt::Format(cifra(caja), QStringLiteral("00000;; ")));
    const QString codigo = texto(caja);
    // The same code needs no lookup, so tabbing through the box leaves the incident on show
    // untouched.
    if (codigo.trimmed() == CodigoAnterior.trimmed()) return true;
    // Noted before the lookup, so after a refusal LimpiaCampos() has to forget it. Otherwise the
    // same wrong number, typed again while the box keeps the focus, would pass as unchanged.
    CodigoAnterior = codigo;
    try {
        dao::Recordset& trabajadores = estado().tablaAbierta(ranuras::TrabajadoresFijo);
        // With no workers on file there is nothing to check against: the code is accepted and no
        // name is shown.
        if (trabajadores.RecordCount() == 0) return true;
        const std::optional<QString> nombre = NombreTrabajador(trabajadores, codigo);
        if (!nombre) {
            // A blank code gets no message, but it still empties the boxes and keeps the focus, as
            // an unknown one does.
            if (!codigo.trimmed().isEmpty())
                forms::MsgBox(QStringLiteral("No existe trabajador con ese código"));
            LimpiaCampos(caja, forma_.ultimaCaja);
            return false;
        }
        muestraTrabajador(*nombre);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

void VentanaIncidencias::enfocaCampoActivo() {
    // A box that cannot take the focus at this moment is passed over.
    if (campo(CampoActivo).canTakeFocus()) campo(CampoActivo).SetFocus();
}

void VentanaIncidencias::teclaEnCaja(forms::EventArgs&) {
    rechazada_ = nullptr;
}

// --- Saving, deleting, clearing
// ------------------------------------------------------------------------------

bool VentanaIncidencias::Grabar() {
    // A box that kept the focus from this click has just told the user why.
    if (rechazada_ && rechazada_ == ActiveControl()) return false;
    // The window's checks go in as a callback, to run after those of the box being edited. Only a
    // save that went through clears the boxes; on false they keep their contents for the user to
    // correct.
    if (!GrabarComprobado([this] { return compruebaAntesDeGrabar(); })) return false;
    limpia(true);
    return true;
}

void VentanaIncidencias::Borrar_Click() {
    SetMousePointer(11);
    try {
        if (borra()) {
            limpia(false);
        } else {
            // The focus goes back and the pending events are handled before the message box opens,
            // since that call does not return until the user closes it.
            enfocaCampoActivo();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Placed after the catch, so the pointer is also restored when the delete fails.
    SetMousePointer(0);
}

void VentanaIncidencias::Cancela_Click() {
    SetMousePointer(11);
    limpia(false);
    SetMousePointer(0);
}

void VentanaIncidencias::teclaEscape() {
    // The result of the save is not needed: a refused one leaves the window open with its boxes
    // filled, and a good one leaves it open for the next incident.
    if (hayClave())
        Grabar();
    else
        Salir();
}

// --- The bar ----------------------------------------------------------------------------------------------

void VentanaIncidencias::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& t = tabla();
        // Only the jump to the first row sets the key index; the other movements start from the
        // row on which the table stands.
        if (movimiento == general::Movimiento::Inicio) t.setIndex(forma_.indice);
        // When the move finds no row to show, the boxes and the remembered code stay as they were.
        if (general::MueveRegistro(t, movimiento)) {
            dao::DBEngine::Idle();
            MuestraRegistro();
            // The code on show is the window's, not one the user typed: leaving its box looks nothing up.
            CodigoAnterior = texto(forma_.cajaTrabajador);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Reached after an error too, so that the focus does not stay on the bar.
    enfocaCampoActivo();
    SetMousePointer(0);
}

void VentanaIncidencias::pendientes() {
    // Takes the focus away from the box being edited before the calculator starts.
    control(QStringLiteral("Pendientes")).SetFocus();
    SetMousePointer(11);
    try {
        // The sick-leave window lists nothing while its table is empty.
        if (forma_.tabla != ranuras::TincidenciasIT || tabla().RecordCount() > 0) {
            QApplication::processEvents();
            AbreImprgast(*this, sesion_);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// --- Lookups ----------------------------------------------------------------------------------------------

QString VentanaIncidencias::consulta(const std::vector<rt::Variant>& columnas, const QString& sql,
                                     const QString& fichero, const QString& titulo,
                                     const std::vector<rt::Variant>& parametros) {
    return general::ConsultaTabla(estado(), estado().OrdenLista, columnas, sql, fichero, titulo, parametros);
}

QString VentanaIncidencias::consultaLineas(const std::vector<rt::Variant>& lineas, const QString& titulo) {
    const QString devuelto = general::ConsultaLineas(estado().OrdenLista, lineas, titulo);
    // Lets the events left over from the dialog be handled before the caller works with the line
    // chosen.
    QApplication::processEvents();
    return devuelto;
}

bool VentanaIncidencias::hayParaConsulta(ranuras::Ranura ranura, const QString& titulo) const {
    if (estado().tablaAbierta(ranura).RecordCount() > 0) return true;
    general::AvisaConsultaVacia(titulo);
    return false;
}

std::optional<VentanaIncidencias::Trabajador> VentanaIncidencias::eligeTrabajador() {
    namespace fijo = campos::TrabajadoresFijo;
    const QString titulo = QStringLiteral("Trabajadores");
    if (!hayParaConsulta(ranuras::TrabajadoresFijo, titulo)) return std::nullopt;
    // Number (right-aligned), surnames and name, each as wide as its field, two blanks between them.
    const QString linea = consulta(
        {"001", "010", "020", "030"},
        QStringLiteral("SELECT Campo0, Campo1, Campo2, Campo3 FROM TrabajadoresFijo GROUP BY Campo0, Campo1, "
                       "Campo2, Campo3"),
        schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), titulo, {});
    // An empty line means that the user chose nobody.
    if (linea.isEmpty()) return std::nullopt;
    // The line is cut by position, so these offsets must match the columns asked for above and
    // their two blanks. With widths of 5 and 20, for example, the first surname would start at 7
    // and the second at 7 + 20 + 2 = 29.
    const int apellido1 = fijo::campo0.ancho + 2;
    const int apellido2 = apellido1 + fijo::campo1.ancho + 2;
    const int nombre = apellido2 + fijo::campo2.ancho + 2;
    QString primero = linea.mid(apellido1, fijo::campo1.ancho);
    QString segundo = linea.mid(apellido2, fijo::campo2.ancho);
    QString propio = linea.mid(nombre, fijo::campo3.ancho);
    // The number is handed over as wide as its column, with whatever blanks right-aligning it put
    // in front.
    return Trabajador{linea.left(fijo::campo0.ancho), general::ComponeNombre(primero, segundo, propio)};
}

} // namespace obrant
