#include "taxforms/m190_pa01.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/muestra_pendientes.h"
#include "taxforms/ventanas_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/files/folders.h"
#include "platform/forms/events.h"
#include "platform/forms/picture_box.h"
#include "platform/runtime/numbers.h"
#include "platform/system/help.h"

#include <QApplication>
#include <cstdint>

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
    {"Disco", " Genera el 190 en disco "},
    {"Mantenimiento", " Extrae datos del mantenimiento "},
    {"Importa", " Importa datos del disco para generar caratula colectiva "},
    {"Laser", " Impresión en láser "},
    {"ValidacionDisco", " Validación del Disco e Impresión Caratula "},
    {"VerErrorDisco", " Visualizar Fichero de Errores del Disco "},
    {"VerErrorLaser", " Visualizar Fichero de Errores de la Impresión en Laser "},
    {"Automatico", ""},
    {"Salir", ""},
};

// The vertical caption bars' gradient.
const QString ColorInicial = QStringLiteral("16744576");
const QString ColorFinal = QStringLiteral("16761024");

general::MarcoEstandar marco() {
    general::MarcoEstandar m{QStringLiteral("Resumen anual. Modelo 190"), {}, QStringLiteral("m190_pa01")};
    for (const auto& [boton, ayuda] : kBotones) m.botones.push_back({QString::fromLatin1(boton), {}, false});
    return m;
}

constexpr general::Deslizamiento kDeslizamiento{
    .cajas = M190Pa01::Cajas, .topeArriba = 4, .topeAbajo = 32, .panelBanner = 0};

constexpr IndicesModelo kIndices{.CampoFecha = 33};

} // namespace

M190Pa01::M190Pa01(ModuloFiscarn& modulo)
    : VentanaEmpresaModelo(modulo, QStringLiteral("M190PA01"), marco(), kDeslizamiento),
      cajas_(*this, kIndices) {
    preparaDocumento();
    defineCampos(filas(), numerosDelDeclarante());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaPulsada(a); });
    for (const auto& [boton, ayuda] : kBotones) {
        const QString texto = QString::fromUtf8(ayuda);
        on(boton, forms::Evento::MouseMove, [texto](forms::EventArgs& a) {
            float posicion = 0;
            AsignaToolTipModelo(texto, posicion, *a.control);
        });
    }
    const auto pulsa = [this](const char* boton, void (M190Pa01::*accion)()) {
        on(boton, forms::Evento::Click, [this, accion](forms::EventArgs&) { (this->*accion)(); });
    };
    pulsa("Cancela", &M190Pa01::Cancela_Click);
    pulsa("Borrar", &M190Pa01::Borrar_Click);
    pulsa("Pendientes", &M190Pa01::Pendientes_Click);
    pulsa("Impresora", &M190Pa01::Impresora_Click);
    pulsa("Disco", &M190Pa01::Disco_Click);
    pulsa("Mantenimiento", &M190Pa01::Mantenimiento_Click);
    pulsa("Automatico", &M190Pa01::Automatico_Click);
    pulsa("Importa", &M190Pa01::Importa_Click);
    pulsa("Laser", &M190Pa01::Laser_Click);
    pulsa("ValidacionDisco", &M190Pa01::ValidacionDisco_Click);
    pulsa("VerErrorDisco", &M190Pa01::VerErrorDisco_Click);
    pulsa("VerErrorLaser", &M190Pa01::VerErrorLaser_Click);
    defineProcedure("INDICE",
                    [this](std::vector<rt::Variant>&) { return rt::Variant(std::int16_t(CampoActual())); });
}

M190Pa01::~M190Pa01() {
    if (modulo_.FormularioActivo == &cajas_) modulo_.FormularioActivo = nullptr;
}

void M190Pa01::onLoad() {
    VentanaEmpresaModelo::onLoad();
    try {
        for (int i = 1; i <= Cajas; ++i) campo(i).SetTabIndex(i);
        modulo_.FormularioActivo = &cajas_;
        records::CargaConfiguracion(modulo_.sesion);
        modulo_.Periodicidad = QStringLiteral("Anual");
        modulo_.TablaModelo = ranuras::C190;
        general::PintaTitulo(get<forms::PictureBox>(QStringLiteral("Picture3"), 0),
                             QStringLiteral("Identificación (1)"), ColorInicial, ColorFinal);
        general::PintaTitulo(get<forms::PictureBox>(QStringLiteral("Picture3"), 1),
                             QStringLiteral("Devengo (2)"), ColorInicial, ColorFinal);
        sys::help().setHelpFile(files::programFolder() + QStringLiteral("Modelos.hlp"));
        SetHelpContextID(44005);
        colocaDocumento();
        QApplication::processEvents();
        AsignaDatosGenerales();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::teclaEscape() {
    if (cifra(CajaEmpresa) != 0)
        Grabar();
    else
        Salir();
}

bool M190Pa01::puedeBajarPagina() {
    return CompruebaEmpresaAnio();
}

void M190Pa01::Automatico_Click() {
    enfocaCampoActual();
    QApplication::processEvents();
    ponModo(!automatico());
    try {
        cuadraTotales(Cuadre::Mostrada);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::Mantenimiento_Click() {
    try {
        enfocaCampoActual();
        QApplication::processEvents();
        if (CompruebaEmpresaAnio()) AlEntrar();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::Pendientes_Click() {
    modulo_.FormularioModelo = this;
    enfocaCampoActual();
    MuestraPendientes(modulo_, ranuras::C190);
}

// The diskette window works on the summary sheet through FormularioModelo.
// The diskette brings each stored sheet it writes to what its file carries: the sheet on screen then shows
// the payees' sums in automatic mode, and in manual mode what the user chose there, so that a later save
// never stores other totals than the file's without a word.
void M190Pa01::Disco_Click() {
    modulo_.FormularioModelo = this;
    const std::optional<TotalesHoja> antes = totalesGuardados();
    AbreVentanaModelo(modulo_, QStringLiteral("ModDisco"));
    try {
        if (automatico()) return cuadraTotales(Cuadre::Mostrada);
        const std::optional<TotalesHoja> despues = totalesGuardados();
        if (despues && despues != antes) ponTotales(*despues);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The print dialog of the printing library over this window, saved first when company and year are there.
// The dialog loads each sheet it prints into the window: once it closes, the window shows the saved sheet
// again, or is emptied when nothing was saved.
void M190Pa01::Impresora_Click() {
    // The box being typed in is left first, as a save leaves it: a year typed is looked up.
    if (!dejaCajaActual()) return;
    SetMousePointer(11);
    try {
        modulo_.FormularioModelo = this;
        modulo_.EmpresaImpresion.clear();
        const QString anio = texto(CajaEjercicio);
        const bool completa = cifra(CajaEmpresa) != 0 && rt::Val(anio) != 0;
        if (completa) {
            cuadraTotales(Cuadre::Fichero);
            const Grabacion g = graba();
            if (g == Grabacion::EmpresaOcupada || g == Grabacion::Fallida) return SetMousePointer(0);
            modulo_.EmpresaImpresion = texto(CajaEmpresa);
        }
        imprimeEnDialogo(QString());
        if (modulo_.EmpresaImpresion.isEmpty())
            Cancela_Click();
        else
            recarga(modulo_.EmpresaImpresion, anio);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace fiscarn
