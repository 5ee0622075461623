/*
 * Runs the life of the advertising component: start, idle watch, installation of waiting files,
 * hidden window and end. The two-character program code in the shared state doubles as the started
 * flag, so the point at which it is set or cleared decides what later calls do. Windows are known
 * by handles that are their addresses, and each may register a rectangle for the banner.
 * Registering places nothing itself; it only makes the hidden window's next position tick decide
 * again.
 */
#include "advertising/publicidad/componente_publicidad.h"

#include "advertising/core/convierte_segundos.h"
#include "advertising/core/destino_pagina.h"
#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "advertising/core/primera_linea.h"
#include "advertising/instalador/frm_esperar.h"
#include "advertising/instalador/instala_pendientes.h"
#include "advertising/publicidad/frm_consultas.h"
#include "advertising/publicidad/frm_navegador.h"
#include "advertising/publicidad/frm_publicidad_oculta.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "platform/system/desktop.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace publicidad {
namespace {

// Both kinds of slash count, so a path in Windows style is handled too.
bool TerminaEnSeparador(const QString& ruta) {
    return ruta.endsWith('/') || ruta.endsWith('\\');
}

} // namespace

// The handle is the widget's address, so it names the window only while that lives; a later widget
// may get the same number.
Manejador ManejadorDe(const QWidget* ventana) {
    return reinterpret_cast<Manejador>(ventana);
}

QWidget* VentanaDe(Manejador manejador) {
    if (manejador == 0) return nullptr;
    // Compared by address only: a handle that names no window of ours is never followed.
    for (QWidget* w : QApplication::allWidgets())
        if (ManejadorDe(w) == manejador) return w;
    return nullptr;
}

Componente::Componente() : escucha_(estado) {}

Componente& Componente::instancia() {
    static Componente componente;
    return componente;
}

// An empty code, as before the first start or after advertising is found switched off, means not
// started.
bool Componente::Iniciado() const {
    return rt::Trim(estado.CodigoProgramaPublicidad).size() == 2;
}

FrmPublicidadOculta* Componente::Oculta() const {
    return oculta_.data();
}

void Componente::IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                                  std::int32_t TiempoEsperaSegundos,
                                  const std::function<void()>& aplicaPropiedades) {
    // A code that is not two characters long after trimming is refused without a message: "05"
    // goes on, "5 " does not.
    if (rt::Trim(CodPrograma).size() != 2) return;
    // One trailing separator is dropped so that the joins below do not double it: "/opt/x/" gives
    // "/opt/x" and then "/opt/x/banner/".
    estado.CarpetaAplicacion =
        TerminaEnSeparador(ruta_aplicacion) ? ruta_aplicacion.chopped(1) : ruta_aplicacion;
    estado.CarpetaBanner = estado.CarpetaAplicacion + QStringLiteral("/banner/");
    QString datos;
    try {
        datos = EnCarpetaBanner(estado, FicheroDatos(CodPrograma));
    } catch (const rt::Error&) {
        // a code that makes no file name names no file
    }
    if (datos.isEmpty() || !QFileInfo::exists(datos)) {
        forms::MsgBox(QStringLiteral("Imposible cargar el fichero de datos,será necesario volver a "
                                     "conectarse a Internet"),
                      forms::vbCritical, QStringLiteral("Falta fichero"));
        return;
    }
    // From here Iniciado is true. It is set only after the data file was found, so a first start
    // without that file leaves the component stopped; FinalizaPublicidad in the failure paths
    // below relies on it and would otherwise return at once.
    estado.CodigoProgramaPublicidad = rt::Format(CodPrograma, QStringLiteral("00"));
    MuestraEspera(estado.CarpetaAplicacion, estado.CodigoProgramaPublicidad);
    // An unreadable data file (an empty one, one without read access) or a missing key fail as a data file
    // that cannot be loaded: the component says so and stops, instead of raising into the program half
    // started.
    try {
        estado.Clave = ClavePublicidad();
        if (PrimeraLinea(estado, datos) == QLatin1String(kPublicidadApagada)) {
            // Clearing the code undoes the start, so members guarded by Iniciado stay idle.
            estado.CodigoProgramaPublicidad.clear();
            return;
        }
    } catch (const rt::Error& error) {
        FrmPublicidadOculta::AvisaErrorCarga(TextoError(error));
        FinalizaPublicidad();
        return;
    }
    estado.UltimaActividad = estado.reloj();
    estado.TiempoEspera = ConvierteSegundos(TiempoEsperaSegundos);
    // A repeated start keeps the existing window but still applies the caller's properties. If
    // loading fails, FinalizaPublicidad empties oculta_, and the next test then skips the
    // properties.
    if (!oculta_) {
        oculta_ = new FrmPublicidadOculta(*this);
        oculta_->Load();
        if (!oculta_->Cargada()) FinalizaPublicidad();
    }
    if (oculta_ && aplicaPropiedades) aplicaPropiedades();
    // No wait given is no idle watch; a wait of 13 hours, whose text is the same, is a wait like any other.
    if (TiempoEsperaSegundos > 0) escucha_.IniciaEscucha();
    forms::DoEvents();
}

// The idle watch stops first, then waiting files are installed, and the window closes last. The
// program code stays set, so a second call goes through the same steps again.
void Componente::FinalizaPublicidad() {
    if (!Iniciado()) return;
    escucha_.FinalizaEscucha();
    InstalaPendientes(estado.CarpetaAplicacion, estado.CodigoProgramaPublicidad);
    CierraOculta();
    forms::DoEvents();
}

// The member is emptied before Unload, so code that runs during the unload finds no window and a
// nested call returns at once. Deletion is left to the event loop because code of the window may
// still be on the call stack.
void Componente::CierraOculta() {
    if (!oculta_) return;
    FrmPublicidadOculta* oculta = oculta_.data();
    oculta_.clear();
    oculta->Unload();
    oculta->deleteLater();
}

// Dropping the old registration first keeps a repeated call from leaving a second connection to
// the same window. Only the pointer is stored, and the rectangle is read when the banner is
// placed, so the caller may change its values in between.
void Componente::PosicionBanner(Manejador ventana, PosicionPublicidad* posicion) {
    SinBanner(ventana);
    Registro& registro = registros_[ventana];
    registro.posicion = posicion;
    // Removes the entry when the window is destroyed, or a new widget at the same address would
    // inherit its rectangle. A handle that matches no widget is registered without this and stays
    // until SinBanner.
    if (QWidget* w = VentanaDe(ventana))
        registro.alDesaparecer =
            QObject::connect(w, &QObject::destroyed, [this, ventana] { registros_.erase(ventana); });
    ActualizaPublicidad();
}

// The connection is cut before its entry goes, as the entry holds the only means to cut it. An
// unknown handle removes nothing.
void Componente::SinBanner(Manejador ventana) {
    if (const auto r = registros_.find(ventana); r != registros_.end()) {
        QObject::disconnect(r->second.alDesaparecer);
        registros_.erase(r);
    }
    ActualizaPublicidad();
}

const PosicionPublicidad* Componente::PosicionDe(Manejador ventana) const {
    const auto r = registros_.find(ventana);
    return r == registros_.end() ? nullptr : r->second.posicion;
}

// TicPosicion skips a window it has already placed the banner in; this value replaces the
// remembered handle so that the same window is considered again.
void Componente::ActualizaPublicidad() {
    if (Iniciado()) UltimaVentanaColocada = kDecidirDeNuevo;
}

void Componente::AbrirNavegador(const QString& url) {
    const DestinoPagina destino = DestinoDe(estado, url);
    switch (destino.tipo) {
    case DestinoPagina::Tipo::Local:
        FrmNavegador::Abre(*this, destino.url);
        break;
    case DestinoPagina::Tipo::Web:
        sys::desktop().open(destino.url);
        break;
    case DestinoPagina::Tipo::Ninguno:
        break;
    }
}

// The window lives on this stack frame while showModal runs it. consultas_ has to be set
// beforehand, because CierraConsultas can only be of use during that call.
void Componente::CrearConsultas() {
    if (!Iniciado()) return;
    FrmConsultas consultas(*this);
    consultas_ = &consultas;
    forms::showModal(consultas);
}

void Componente::CierraConsultas() {
    if (consultas_) consultas_->Unload();
}

} // namespace publicidad
