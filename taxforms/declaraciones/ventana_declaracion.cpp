/*
 * Turns a DisenoDeclaracion into a working return window: the constructor hands frame, scrolling
 * limits and field table to the base window and attaches the bar's handlers, and onLoad publishes
 * the window's boxes, periodicity and table slot in the shared module. Extraction and calculation
 * are free functions that reach the boxes through cajas_; the methods here call them, keep the
 * resulting total and tell the user the outcome. Extraction has to come before calculation,
 * because the total is summed from the extracted boxes. The click handlers defined here show an
 * rt::Error instead of letting it escape.
 */
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/declaraciones/calculos_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/fun_ad.h"
#include "store/records/carga_configuracion.h"

#include "platform/com/create_object.h"
#include "platform/dao/recordset.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/events.h"
#include "platform/forms/message_box.h"
#include "platform/forms/picture_box.h"
#include "platform/runtime/numbers.h"
#include "platform/system/help.h"

#include <QApplication>
#include <QDir>

namespace fiscarn {
namespace {

// The bar's buttons, with the tooltips of their own; the others take the tax windows' standard text.
constexpr std::pair<const char*, const char*> kBotones[] = {
    {"Grabar", ""},
    {"Cancela", ""},
    {"Borrar", ""},
    {"Pendientes", ""},
    {"Impresora", ""},
    {"Calculadora", ""},
    {"Mantenimiento", " Extrae datos Modelo 190 "},
    {"Laser", " Impresión en láser "},
    {"VerErrorLaser", " Visualizar Fichero de Errores de la Impresión en Laser "},
    {"Automatico", ""},
    {"Salir", ""},
};

// The same button list goes in for every design and the tooltips are left out; the constructor
// attaches those later, skipping the buttons a layout lacks.
general::MarcoEstandar marco(const DisenoDeclaracion& diseno) {
    general::MarcoEstandar m{QString::fromUtf8(diseno.titulo), {}, QString::fromLatin1(diseno.layout)};
    for (const auto& [boton, ayuda] : kBotones) m.botones.push_back({QString::fromLatin1(boton), {}, false});
    return m;
}

// Just the number of boxes varies with the design; the limits are the same for all layouts.
general::Deslizamiento deslizamientoDe(const DisenoDeclaracion& diseno) {
    return {.cajas = diseno.cajas, .topeArriba = 4, .topeAbajo = 44, .panelBanner = 0, .pieSobreBarra = true};
}

} // namespace

// The design is kept by reference, not copied, so it must outlive the window.
VentanaDeclaracion::VentanaDeclaracion(ModuloFiscarn& modulo, const DisenoDeclaracion& diseno)
    : VentanaEmpresaModelo(modulo, QString::fromLatin1(diseno.nombre), marco(diseno),
                           deslizamientoDe(diseno)),
      diseno_(diseno), cajas_(*this, diseno.indices) {
    preparaDocumento();
    // filas() sizes the two row lists that the field sources are bound to, so it runs in the body,
    // once those members exist. A box that maps to a position outside its table's schema raises
    // error 3265 here, before the window is ever shown.
    defineCampos(filas(), numerosDelDeclarante());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaPulsada(a); });
    for (const auto& [boton, ayuda] : kBotones) {
        if (!findControl(QString::fromLatin1(boton))) continue;
        // Without ayudaBorrar the button just loses its tooltip; its click is still attached
        // below.
        if (!diseno.ayudaBorrar && QLatin1String(boton) == u"Borrar") continue;
        const QString texto = QString::fromUtf8(ayuda);
        // The text is captured by value because the handler outlives this turn of the loop.
        on(boton, forms::Evento::MouseMove, [texto](forms::EventArgs& a) {
            float posicion = 0;
            AsignaToolTipModelo(texto, posicion, *a.control);
        });
    }
    // The inner handler copies `this` and the member pointer, so it stays valid after this local
    // helper is gone.
    const auto pulsa = [this](const char* boton, void (VentanaDeclaracion::*accion)()) {
        if (findControl(QString::fromLatin1(boton)))
            on(boton, forms::Evento::Click, [this, accion](forms::EventArgs&) { (this->*accion)(); });
    };
    pulsa("Cancela", &VentanaDeclaracion::Cancela_Click);
    pulsa("Borrar", &VentanaDeclaracion::Borrar_Click);
    pulsa("Automatico", &VentanaDeclaracion::Automatico_Click);
    pulsa("Mantenimiento", &VentanaDeclaracion::Mantenimiento_Click);
    pulsa("Pendientes", &VentanaDeclaracion::Pendientes_Click);
    pulsa("Impresora", &VentanaDeclaracion::Impresora_Click);
    pulsa("Laser", &VentanaDeclaracion::Laser_Click);
    pulsa("VerErrorLaser", &VentanaDeclaracion::VerErrorLaser_Click);
}

VentanaDeclaracion::~VentanaDeclaracion() {
    // Each pointer is cleared just when it still refers to this window: another one may have taken
    // its place, while leaving our own address would make the module point at a destroyed object.
    if (modulo_.FormularioActivo == &cajas_) modulo_.FormularioActivo = nullptr;
    if (modulo_.FormularioModelo == this) modulo_.FormularioModelo = nullptr;
}

void VentanaDeclaracion::onLoad() {
    VentanaEmpresaModelo::onLoad();
    try {
        for (int i = 1; i <= diseno_.cajas; ++i) campo(i).SetTabIndex(i);
        modulo_.FormularioActivo = &cajas_;
        // Pendientes_Click reads the periodicity and the table slot back from the module, so they
        // must be set before the list is asked for.
        modulo_.Periodicidad = QString::fromLatin1(diseno_.periodicidad);
        modulo_.TablaModelo = std::int16_t(diseno_.tabla);
        records::CargaConfiguracion(modulo_.sesion);
        for (const BarraTitulo& barra : diseno_.barras)
            general::PintaTitulo(get<forms::PictureBox>(QStringLiteral("Picture3"), barra.indice),
                                 QString::fromUtf8(barra.titulo), QString::fromLatin1(barra.colorInicial),
                                 QString::fromLatin1(barra.colorFinal));
        sys::help().setHelpFile(files::programFolder() + QStringLiteral("Tribel.hlp"));
        SetHelpContextID(diseno_.contextoAyuda);
        colocaDocumento();
        QApplication::processEvents();
        // Boxes 1 to 3 start with the general tax office; loading a company on file replaces them
        // with its own fields, while a new code clears from the year box on and so keeps them.
        AsignaDelegacionGeneral(1, 2, 3);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::teclaEscape() {
    // ConEjercicio accepts whatever text the year box holds, so "0" counts as filled; the other
    // rule needs a figure different from zero.
    const bool ejercicio = diseno_.escape == EscapeGraba::ConEjercicio ? !texto(CajaEjercicio).isEmpty()
                                                                       : cifra(CajaEjercicio) != 0;
    // The period counts by its leading number: "1T" gives 1 and, with company and year present,
    // Escape saves; an empty period gives 0 and Escape leaves.
    if (cifra(CajaEmpresa) != 0 && numeroDePeriodo() != 0 && ejercicio)
        Grabar();
    else
        Salir();
}

bool VentanaDeclaracion::puedeBajarPagina() {
    // Not a silent test: when part of the key is missing, the check tells the user and moves the
    // focus to that box.
    return !CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo);
}

void VentanaDeclaracion::AlEntrar(bool pedida) {
    const QString ejercicio = EjercicioDeLaCaja(modulo_.sesion, texto(CajaEjercicio));
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    const Extraccion extraccion = fiscarn::AlEntrar(modulo_, cajas_, diseno_);
    // The year is also noted when there was no database or no payees, as the emptied boxes then
    // stand for that year; in the two excluded cases the earlier note remains.
    if (extraccion != Extraccion::Tecleada && extraccion != Extraccion::FueraDelAnio) anotaCifras(ejercicio);
    // dejaPeriodo passes false, so a layout with typed boxes does not repeat this message at each
    // new period.
    if (extraccion == Extraccion::Tecleada && pedida)
        forms::MsgBox(QStringLiteral("Las casillas de este modelo se escriben a mano: no se extraen de los "
                                     "perceptores del Modelo 190."),
                      forms::vbInformation);
    if (extraccion == Extraccion::SinBaseDelAnio) {
        forms::MsgBox(SinBaseDelEjercicio(modulo_.sesion, ejercicio) +
                          QStringLiteral(": no se ha extraído nada de los perceptores del Modelo 190 y "
                                         "las casillas de la liquidación quedan vacías. Los perceptores "
                                         "de un año se toman de sus nóminas con Hacienda › \"Traspaso "
                                         "de Datos a Modelo I.R.P.F.\", con ese año activo."),
                      forms::vbInformation);
    }
    // The payees come from the payroll only through the transfer; a code not on file has none to look for.
    if (extraccion == Extraccion::SinPerceptores && !modulo_.EmpresaNueva)
        forms::MsgBox(
            QStringLiteral("La empresa %1 no tiene perceptores del Modelo 190 con importes en el "
                           "periodo %2 del ejercicio %3: las casillas de la liquidación quedan vacías. Los "
                           "perceptores se toman de las nóminas con Hacienda › \"Traspaso de Datos a Modelo "
                           "I.R.P.F.\"; después, F5 extrae de nuevo los datos.")
                .arg(texto(CajaEmpresa), texto(CajaPeriodo), ejercicio),
            forms::vbInformation);
}

void VentanaDeclaracion::CALCULOS() {
    // The text is kept because teclaPulsada needs it again to reassign the payment part when cash
    // and debit are swapped.
    ImporteFormateado = fiscarn::CALCULOS(modulo_, cajas_, diseno_);
}

void VentanaDeclaracion::Automatico_Click() {
    try {
        enfocaCampoActual();
        QApplication::processEvents();
        // Switching off leaves the boxes as they are. Switching on recalculates at once; otherwise
        // the total would wait until a box was left.
        if (automatico()) return ponModo(false);
        ponModo(true);
        CALCULOS();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::Mantenimiento_Click() {
    try {
        enfocaCampoActual();
        QApplication::processEvents();
        if (CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo)) return SetMousePointer(0);
        // Extraction on request also runs in manual mode, unlike the one on leaving the period
        // box; there the total stays as typed.
        AlEntrar(true);
        if (automatico()) CALCULOS();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::Pendientes_Click() {
    try {
        // The list is of the returns of the year in use.
        if (modulo_.sesion.tablaAbierta(diseno_.tabla).RecordCount() == 0) return;
        // The pointer is put back after the catch block, so a list that fails to load restores it
        // too.
        SetMousePointer(11);
        modulo_.FormularioModelo = this;
        auto lista = com::CreateObject<lookup::FunAd>(lookup::kFunAdClassId);
        store::Sesion& s = modulo_.sesion;
        lista->Carga_ListaPendientes(QStringLiteral("DbGridListaPen"), s.MiBD, s.MiBE, s.MiT,
                                     modulo_.Periodicidad, modulo_.TablaModelo, modulo_.FormularioModelo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace fiscarn
