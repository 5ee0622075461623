/*
 * Builds the menu bar from the table and runs what the user picks. An entry's handler looks up its
 * place and passes both to ejecutaEntrada, which switches on the action; cases that break out of
 * the switch reach the menu return at its end, while those that return skip it. Mouse presses and
 * access letters on the bar pass through eventFilter first, and the two handlers there share
 * tituloPedido_, the title last asked for. The bar must exist before construyeMenus() runs.
 */
#include "main/app/about.h"
#include "main/app/brouser.h"
#include "main/app/menu_keys.h"
#include "main/app/menuih.h"
#include "main/settings/actualiz.h"
#include "main/settings/emfema01.h"
#include "main/settings/genema01.h"
#include "main/settings/mclaves.h"
#include "main/settings/mpresentador.h"

#include "platform/com/create_object.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/send_keys.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/system/help.h"

#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>

namespace app {
namespace {

void agregaEntradas(QMenu& menu, const std::vector<EntradaMenu>& entradas,
                    const std::function<void(QAction*, const EntradaMenu&)>& conecta) {
    for (const EntradaMenu& e : entradas) {
        QAction* a = nullptr;
        if (e.accion == Accion::Separador) {
            a = menu.addSeparator();
        } else if (e.accion == Accion::Submenu) {
            QMenu* sub = menu.addMenu(e.caption);
            sub->setObjectName(e.control);
            a = sub->menuAction();
            agregaEntradas(*sub, e.submenu, conecta);
        } else {
            a = menu.addAction(e.caption);
            conecta(a, e);
        }
        a->setObjectName(e.control);
    }
}

} // namespace

void MENUIH::construyeMenus() {
    auto conecta = [this](QAction* a, const EntradaMenu& e) {
        // The entry is captured by reference, which holds because barraMenus() returns a static
        // vector that is never changed.
        connect(a, &QAction::triggered, this, [this, &e] {
            PosicionMenu posicion;
            buscaEntrada(e.control, &posicion);
            forms::guarded([&] { ejecutaEntrada(e, posicion); });
        });
    };
    for (const MenuPrincipal& m : app::barraMenus()) {
        if (m.comando) {
            QAction* a = barra_->addAction(m.caption);
            a->setObjectName(m.control);
            connect(a, &QAction::triggered, this, [this] {
                forms::guarded([this] {
                    About about(sesion_.VersionPublicidad);
                    forms::showModal(about);
                });
            });
            continue;
        }
        QMenu* menu = barra_->addMenu(m.caption);
        menu->setObjectName(m.control);
        menu->menuAction()->setObjectName(m.control);
        agregaEntradas(*menu, m.entradas, conecta);
    }
    // The library windows that no entry opens are public procedures of the window, called by name.
    for (const EntradaMenu& e : operacionesSinMenu())
        defineProcedure(e.control, [this, &e](std::vector<rt::Variant>&) {
            llamada_.ejecuta(e);
            return rt::Variant();
        });
}

bool MENUIH::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == barra_ && evento->type() == QEvent::Shortcut)
        return atajoDeBarra(*static_cast<QShortcutEvent*>(evento));
    if (objeto == barra_ && evento->type() == QEvent::MouseButtonPress)
        return pulsacionEnBarra(*static_cast<QMouseEvent*>(evento));
    return Ventana::eventFilter(objeto, evento);
}

bool MENUIH::atajoDeBarra(const QShortcutEvent& atajo) {
    QAction* titulo = nullptr;
    for (QAction* a : barra_->actions())
        if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == atajo.key()) {
            titulo = a;
            break;
        }
    tituloPedido_ = titulo;
    // Returning false leaves an unshared letter to the menu bar itself. For a shared one, such as
    // C, the first title in bar order, Convenio, is opened here and true stops the event, so
    // repeated presses do not move on to "A&cerca de".
    if (!atajo.isAmbiguous() || !titulo) return false;
    if (titulo->menu())
        barra_->setActiveAction(titulo);
    else
        titulo->trigger();
    return true;
}

bool MENUIH::pulsacionEnBarra(const QMouseEvent& pulsacion) {
    if (pulsacion.button() != Qt::LeftButton) return false;
    QAction* titulo = barra_->actionAt(pulsacion.position().toPoint());
    // Open because the pointer passed over its title on its way from the menu asked for: the click asks for
    // it.
    const bool abiertoAlPasar =
        titulo && titulo != tituloPedido_ && titulo->menu() && titulo->menu()->isVisible();
    tituloPedido_ = titulo;
    // True swallows the press, so a menu that opened as the pointer passed stays open. The title
    // is now tituloPedido_, so a second click goes through to the bar and closes the menu; the
    // comparison above has to come before that assignment.
    return abiertoAlPasar;
}

// Searches the bar's descendants, submenus included, by the object names set while building; an
// unknown name gives null.
QAction* MENUIH::accion(const QString& control) const {
    for (QAction* a : barra_->findChildren<QAction*>())
        if (a->objectName() == control) return a;
    return nullptr;
}

void MENUIH::pulsa(const QString& control) {
    if (QAction* a = accion(control)) a->trigger();
}

void MENUIH::ejecutaEntrada(const EntradaMenu& e, const PosicionMenu& posicion) {
    if (cargando_) return; // the tables are not all open before the load step ends
    switch (e.accion) {
    case Accion::Libreria:
    case Accion::Modelo:
        return llamada_.ejecutaDesdeMenu(e, posicion);
    case Accion::TraspasoDos:
        llamada_.llamaLibreria(e);
        // The databases are opened again after the library call and before the menu return hands
        // control back to the user.
        abreDatos(sesion_, *this);
        break;
    case Accion::FechaEnCurso:
        cambiaFechaTrabajo();
        break;
    case Accion::Descarga: {
        Brouser navegador;
        navegador.Load();
        navegador.navega(session::kSitioFabricante + e.ventana);
        forms::showModal(navegador);
        break;
    }
    case Accion::PaginaPublicidad:
        abrePaginaPublicidad(e.ventana);
        break;
    case Accion::Consultas:
        forms::guarded([this] { sesion_.ObjPublicidad.creaOFalla().CrearConsultas(); });
        break;
    case Accion::Tarifas:
        // The price list is optional: when it is missing the user is told so and the menu comes back.
        forms::guarded([&e] {
            com::CreateObject<session::ClsTarifas>(QString::fromLatin1(session::kTarifasProgId))
                ->Carga_Formulario(e.ventana);
        });
        break;
    case Accion::VentanaModal:
    case Accion::VentanaSinEspera:
        // A check other than Ninguna runs only the active-company test, which suffices because the
        // table gives these windows Ninguna or Empresa.
        if (e.comprobacion != Comprobacion::Ninguna && !llamada_.compruebaEmpresa()) return;
        abreVentanaAjustes(e);
        break;
    case Accion::AyudaIndice:
        muestraAyuda();
        return;
    case Accion::AyudaContenido:
        forms::SendKeys(QStringLiteral("{F1}"), this);
        return;
    case Accion::Salir:
        Unload();
        return;
    case Accion::Separador:
    case Accion::Submenu:
        return;
    }
    // The window cases arrive here too, but enviaTeclasAlVolver() is false for them, since those
    // windows reopen the menu as they close.
    if (enviaTeclasAlVolver(e.accion)) llamada_.retornoMenu(posicion);
}

void MENUIH::abreVentanaAjustes(const EntradaMenu& e) {
    std::unique_ptr<forms::Ventana> ventana;
    if (e.ventana == "EmFema01") ventana = std::make_unique<settings::EmFema01>(ajustes_);
    if (e.ventana == "Genema01") ventana = std::make_unique<settings::Genema01>(ajustes_);
    if (e.ventana == "Actualiz") ventana = std::make_unique<settings::Actualiz>(ajustes_);
    if (e.ventana == "MClaves") ventana = std::make_unique<settings::MClaves>(ajustes_);
    if (e.ventana == "Mpresentador") ventana = std::make_unique<settings::Mpresentador>(ajustes_);
    // A name that matches none of the five, case included, stops here, before the main window is
    // disabled with nothing over it.
    if (!ventana) return;
    if (e.accion == Accion::VentanaModal) {
        forms::showModal(*ventana);
        return;
    }
    habilitaVentana(false);
    // The member keeps the window alive after this method returns, and onUnload closes it before
    // the main window goes. The modal window above lives only as long as the local pointer.
    ventanaSinEspera_ = std::move(ventana);
    ventanaSinEspera_->Show();
}

void MENUIH::muestraAyuda() {
    forms::guarded([this] {
        if (sys::help().showHelp(0)) return;
        const QString fichero = sys::help().helpFile();
        mensaje(fichero.isEmpty()
                    ? QStringLiteral("La ayuda del programa no está instalada.")
                    : QStringLiteral("La ayuda del programa no está instalada: falta el archivo %1.")
                          .arg(QDir::toNativeSeparators(fichero)),
                forms::vbExclamation);
    });
}

void MENUIH::cambiaFechaTrabajo() {
    rt::Date& fecha = sesion_.FechaTrabajo;
    QString respuesta;
    // Asks again until the text converts to a date, which also makes the dereferences below valid.
    // An empty answer becomes the current date's text, so it keeps the working date.
    while (!rt::textToDate(respuesta)) {
        respuesta = forms::InputBox(QStringLiteral("Introduzca Nueva fecha  Dia/Mes/Año:"),
                                    QStringLiteral("Cambio de fecha Activa"), rt::Format(fecha, "dd/mm/yy"));
        if (respuesta.isEmpty()) respuesta = rt::dateText(fecha);
    }
    // Written with a two-digit year and read back, as the working date always is.
    fecha = *rt::textToDate(rt::Format(*rt::textToDate(respuesta), "dd/mm/yy"));
    // fecha refers to the session's own FechaTrabajo, already changed by the line above; this
    // hands objEstadol the same date.
    sesion_.objEstadol().setFecha(fecha);
}

} // namespace app
