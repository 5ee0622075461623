/*
 * Sets the printer up for one page of an official form, prints the page's texts and ends it.
 * ImpTab runs the whole sequence: configuration, device and paper, font, tags, end of page. The
 * order matters, because the printer and font names come from the configuration just read and the
 * texts are placed in the scale and font already set. The smaller functions take their values as
 * arguments and keep no state between calls.
 */
#include "formprint/paginas/pagina_oficial.h"

#include "formprint/paginas/etiquetas_buscadas.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"

#include "platform/printer/page_setup.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>

namespace tipral {
namespace {

namespace generales = records::datos_generales;

constexpr double LargoHojasSueltas = 297;
constexpr double LargoPapelContinuo = 304.8;
constexpr double LargoLargasSueltas = 394;
constexpr double LargoLargasContinuo = 431.8;
constexpr double AnchoPagina = 203;
constexpr int Borrador = -1;
constexpr int Vertical = 1;
constexpr float TamanoTabla = 9;
constexpr int InvalidPropertyValue = 380;

// Only the stored name loses its trailing blanks; it must then equal a device name exactly, case
// included. On a null result preparaPagina skips setDevice.
printer::DevicePtr impresoraLlamada(const QString& guardada) {
    const QString nombre = rt::RTrim(guardada);
    for (const printer::DevicePtr& dispositivo : printer::Printers())
        if (dispositivo->deviceName() == nombre) return dispositivo;
    return nullptr;
}

} // namespace

double largoPagina(const QString& nombrePagina, bool continuo) {
    const QString modelo = rt::Left(nombrePagina, 4);
    if (modelo == u"M370" || modelo == u"M371") return continuo ? LargoLargasContinuo : LargoLargasSueltas;
    return continuo ? LargoPapelContinuo : LargoHojasSueltas;
}

void preparaPagina(printer::Printer& impresora, const printer::DevicePtr& dispositivo, double largo) {
    if (dispositivo) impresora.setDevice(dispositivo);
    impresora.setPrintQuality(Borrador);
    impresora.setOrientation(Vertical);
    impresora.setHeight(printer::paperTwips(largo));
    impresora.setWidth(printer::paperTwips(AnchoPagina));
    impresora.setScaleMode(printer::ScaleMillimetres);
}

void ponFuente(printer::Printer& impresora, printer::Font& fuente, const QString& nombre, float tamano) {
    // Tested before the font object is touched, so a refused size leaves its face and weight as
    // they were.
    if (tamano <= 0) rt::raise(InvalidPropertyValue);
    fuente.name = nombre;
    fuente.bold = false;
    fuente.size = tamano;
    impresora.setFont(fuente);
}

void terminaPagina(printer::Printer& impresora) {
    impresora.NewPage();
    // Pending events are handled here, so their handlers run before the caller goes on.
    QCoreApplication::processEvents();
}

void ImpTab(general::EstadoGeneral& estado, printer::Printer& impresora, printer::Font& fuente,
            const mudral::ModeloContrato& pagina) {
    records::CargaConfiguracion(estado);
    const files::Record& generales = estado.RegDatosGenerales;
    preparaPagina(impresora, impresoraLlamada(generales::NombreImpresora.lee(generales)), LargoPapelContinuo);
    const QString guardada = rt::Trim(generales::NombreFuente.lee(generales));
    // FontName is read after preparaPagina, so the fallback face is asked of the printer with its
    // device already chosen.
    ponFuente(impresora, fuente, guardada.isEmpty() ? impresora.FontName() : guardada, TamanoTabla);
    ImprimeEtiquetas(
        impresora, pagina,
        {.continuo = true, .imprimeNumEmpresa = generales::ImprimirNumEmpresa.lee(generales) == u"S"});
    terminaPagina(impresora);
}

} // namespace tipral
